// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of a long record: the page with the table of 10,000 positions of an
// eight-vertex figure (cut to the rows that fit), against the floor of the same page with a
// table of the rows that fit only. Measured by turns, so the ratio holds on a noisy machine.
#include "BenchSupport.h"
#include "windows/Picture.h"
#include "windows/PrintPage.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>

namespace {

TextTable Positions(int rows)
{
    TextTable table{{QStringLiteral("番号"), QStringLiteral("操作")}};
    for (char v = 'A'; v < 'A' + 8; ++v)
        table[0].append(QString(QLatin1Char(v)));
    for (int i = 1; i <= rows; ++i) {
        QStringList row{QString::number(i), QStringLiteral("連続変形")};
        for (int v = 0; v < 8; ++v)
            row.append(QStringLiteral("A′(%1.00, -2.50, 3.75)").arg(i % 97));
        table.append(row);
    }
    return table;
}

void PaintPage(const Picture& picture, const TextTable& table)
{
    QImage page(595, 842, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    PaintPrintPage(painter, QRectF(0, 0, 595, 842), 72, picture, table);
}

void BM_PrintPageOfALongRecordVersusTheRowsThatFit(benchmark::State& bench)
{
    const std::unique_ptr<Session> session = FullSession();
    const Picture picture = TakePicture(session->reportPanel(), session->drawingArea(), QStringLiteral("立方体"));
    const TextTable record = Positions(10000);
    const TextTable fitting = Positions(60);
    using Clock = std::chrono::steady_clock;
    Clock::duration longRecord{};
    Clock::duration floor{};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        PaintPage(picture, record);
        const auto t1 = Clock::now();
        PaintPage(picture, fitting);
        const auto t2 = Clock::now();
        longRecord += t1 - t0;
        floor += t2 - t1;
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["record_ms"] = std::chrono::duration<double, std::milli>(longRecord).count() / n;
    bench.counters["floor_ms"] = std::chrono::duration<double, std::milli>(floor).count() / n;
    bench.counters["ratio"] = std::chrono::duration<double>(longRecord).count() /
                              std::max(1e-12, std::chrono::duration<double>(floor).count());
}
BENCHMARK(BM_PrintPageOfALongRecordVersusTheRowsThatFit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
