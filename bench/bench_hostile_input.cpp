// SPDX-License-Identifier: GPL-3.0-or-later
// Reading hostile files: the time must follow what the format can use (45 vertices, 20 records,
// one line of at most SeqReader::kMaxLineBytes), not the size of the file.
#include "BenchSupport.h"
#include "core/actions/FileRuns.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray FigureText(int pairs)
{
    QByteArray text = "@A-B-C-A\r\n";
    for (int k = 0; k < pairs; ++k)
        text += "A\r\n " + QByteArray::number(k % 1000) + ", " + QByteArray::number(k % 7) + ", 0\r\n";
    return text;
}

void Write(const QString& path, const QByteArray& bytes, qint64 sparseSize = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    if (sparseSize > 0 && !file.resize(sparseSize))
        std::abort();
}

struct QuietBoxes {
    QuietBoxes()
    {
        rt::SetMsgBoxResponder([](const rt::MsgBoxRequest&) { return rt::IdOk; });
    }
    ~QuietBoxes() { rt::SetMsgBoxResponder({}); }
};

// A figure file of state.range(0) line pairs: the reader stops after 45 of them.
void BM_LoadFigureOfManyPairs(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/敵対ベンチ-XXXXXX"));
    const QString path = dir.path() + QStringLiteral("/多すぎる.usd");
    Write(path, FigureText(static_cast<int>(state.range(0))));
    const std::unique_ptr<Session> session = FullSession();
    for (auto _ : state) {
        int16_t read = 0;
        Drive(LoadFigure(*session, ToUtf16(path), read));
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::to_string(QFileInfo(path).size()) + " bytes");
}
BENCHMARK(BM_LoadFigureOfManyPairs)->Arg(45)->Arg(1000)->Arg(1000000);

// One endless wire line (8 GiB of NUL bytes in a sparse file): refused after the line limit.
void BM_LoadFigureWithEndlessLine(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/敵対ベンチ-XXXXXX"));
    const QString path = dir.path() + QStringLiteral("/終わらない行.usd");
    Write(path, "@A-B", qint64(8) << 30);
    const std::unique_ptr<Session> session = FullSession();
    QuietBoxes quiet;
    for (auto _ : state) {
        int16_t read = 0;
        Drive(LoadFigure(*session, ToUtf16(path), read));
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_LoadFigureWithEndlessLine)->Unit(benchmark::kMillisecond);

// An index of state.range(0) records: the reader stops after 20.
void BM_ReadIndexOfManyRecords(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/敵対ベンチ-XXXXXX"));
    QByteArray index;
    for (int i = 0; i < state.range(0); ++i)
        index += "title" + QByteArray::number(i) + ",base" + QByteArray::number(i) + "\r\n";
    Write(dir.path() + QStringLiteral("/index.ind"), index);
    const std::unique_ptr<Session> session = FullSession();
    session->program().programFolder = ToUtf16(dir.path());
    for (auto _ : state) {
        std::vector<std::u16string> titles;
        Drive(ReadCatalogue(*session, titles));
        benchmark::DoNotOptimize(titles);
    }
}
BENCHMARK(BM_ReadIndexOfManyRecords)->Arg(20)->Arg(1000000);

// A help file far longer than the help window holds: read up to kMaxHelpTextChars.
void BM_ReadHelpTextBeyondTheLimit(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/敵対ベンチ-XXXXXX"));
    QByteArray text;
    const QByteArray line = "The help text goes on and on and on.\r\n";
    while (text.size() < state.range(0))
        text += line;
    Write(dir.path() + QStringLiteral("/usage.txt"), text);
    const std::unique_ptr<Session> session = FullSession();
    session->program().programFolder = ToUtf16(dir.path());
    for (auto _ : state) {
        std::u16string text;
        Drive(ReadHelp(*session, u"usage.txt", text));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReadHelpTextBeyondTheLimit)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

} // namespace
