// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson record saved as a CSV file: the bytes written, and a failed save that leaves the
// old file as it was.
#include "support/FileFixtures.h"

#include "core/model/LessonRecord.h"
#include "core/model/RecordTexts.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/QtText.h"
#include "platform/core/RecordFile.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

namespace {

// Enough positions that their CSV text does not fit into a full disk's last blocks.
LessonRecord ManyPositions(int count)
{
    // Position i holds A = (i, 0.5, -1) and B = (0, i, 2.25), so a row of the CSV can be traced
    // back to its index. For i = 2, the third position, B is (0, 2, 2.25).
    LessonRecord record;
    for (int i = 0; i < count; ++i) {
        RecordedPosition p;
        p.vertexCount = 2;
        p.vertices = {{static_cast<float>(i), 0.5f, -1}, {0, static_cast<float>(i), 2.25f}};
        p.wire = u"@A-B";
        record.Append(p);
        // The report text has commas of its own, which makes the writer put the field in quotes.
        record.AddReport(u"平行移動( 1, 0, 0)");
    }
    record.Seal();
    return record;
}

TEST(RecordFile, WritesTheCsvBytesUnderAJapaneseName)
{
    JapaneseTempDir dir;
    ASSERT_TRUE(dir.isValid());
    const LessonRecord record = ManyPositions(3);
    const QString path = dir.file(QStringLiteral("授業の記録.csv"));
    EXPECT_TRUE(rt::WriteRecordCsv(record, path).done());
    const QByteArray bytes = ReadBytes(path);
    // The file must match the core's bytes as a whole. The literal head and tail checked next pin
    // the text itself, since this comparison alone would pass if both sides changed together.
    EXPECT_EQ(bytes, ToQByteArray(RecordCsvBytes(record)));
    EXPECT_TRUE(bytes.startsWith(QByteArrayLiteral("\xEF\xBB\xBF番号,操作,頂点,x,y,z\r\n")));
    EXPECT_TRUE(bytes.endsWith(QByteArrayLiteral("3,\"平行移動( 1, 0, 0)\",B,0,2,2.25\r\n")));
    // Hidden entries are listed too, so a helper file left beside the record would fail here.
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("授業の記録.csv")});
}

TEST(RecordFile, FullDiskKeepsTheOldFileAsItWas)
{
    JapaneseTempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.file(QStringLiteral("小さいディスク"));
    SmallDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString path = folder + QStringLiteral("/記録.csv");
    const QByteArray old = QByteArrayLiteral("番号,操作\r\n1,前の記録\r\n");
    // The old file has to be written before the disk is filled, while there is still room for it.
    WriteBytes(path, old);
    disk.Fill();
    // Listed after Fill, so that whatever it leaves in the folder counts in both lists and only an
    // entry added or removed by the save makes a difference.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const Outcome outcome = rt::WriteRecordCsv(ManyPositions(2000), path);
    EXPECT_EQ(outcome.kind, Outcome::Kind::FileError);
    // Regression: told as " 61書き込みエラーです", without the file's name or the reason in words.
    EXPECT_EQ(outcome.task, FileTask::Unwritable);
    EXPECT_EQ(outcome.errorNumber, rt::ErrDiskFull);
    EXPECT_EQ(MessageText(outcome), u"「" + ToUtf16(path) + u"」に書き込めませんでした。\r\nディスクの空きがありません。");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

TEST(RecordFile, MissingFolderIsAPathErrorAndWritesNothing)
{
    JapaneseTempDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder ない is not there, and the save must not make it: the temporary folder has to stay
    // empty.
    const Outcome outcome = rt::WriteRecordCsv(ManyPositions(1), dir.file(QStringLiteral("ない/記録.csv")));
    EXPECT_EQ(outcome.errorNumber, rt::ErrPathNotFound);
    EXPECT_EQ(outcome.reason, FileReason::NoFolder);
    // Only the end of the message is compared, because the path before it holds the random part of
    // the temporary folder's name.
    EXPECT_TRUE(MessageText(outcome).ends_with(u"」に書き込めませんでした。\r\nフォルダがありません。"));
    EXPECT_TRUE(dir.entries().isEmpty());
}

} // namespace
