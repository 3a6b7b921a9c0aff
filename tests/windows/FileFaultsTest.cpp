// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the file system met through the real dialogs and the main window: a full disk, a
// file that vanishes between listing and click, a file replaced while the load dialog is open,
// a catalogue that names a missing figure. Each is told with its message, and no file is lost.
#include "MainWindowFixture.h"
#include "FileDialogFixture.h"

#include "core/actions/FileRuns.h"
#include "core/files/FigureFile.h"
#include "core/model/Messages.h"
#include "core/runtime/Cp932.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/SmallDisk.h"
#include "windows/ClickList.h"
#include "windows/RunDriver.h"
#include "windows/VertexEditorWindow.h"
#include "windows/LoadWindow.h"
#include "windows/SaveWindow.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace {

const QByteArray kFlatTriangle = QByteArrayLiteral("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n");
const QByteArray kSolidSegment = QByteArrayLiteral("@A-B\r\nA\r\n .8,-1, 0\r\nB\r\n-.25, 1.5, 2\r\n");
const QByteArray kOldFile = QByteArrayLiteral("@A-B\r\nA\r\n 9, 9, 9\r\nB\r\n 8, 8, 8\r\n");

// Replaces path by the given bytes the way an editor's save does: a new file renamed over it.
void ReplaceAtOnce(const QString& path, const QByteArray& bytes)
{
    const QString fresh = path + QStringLiteral(".新");
    QFile file(fresh);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

bool SameFigure(const FigureStore& a, const FigureStore& b)
{
    if (a.wire != b.wire || a.vertexCount != b.vertexCount || a.savedWire != b.savedWire || a.savedCount != b.savedCount)
        return false;
    for (int i = 0; i < kVertexSlots; ++i)
        if (!SameVertex(a.vertices[i], b.vertices[i]) || !SameVertex(a.savedVertices[i], b.savedVertices[i]))
            return false;
    return true;
}

class FileFaults : public FileDialogTest {
protected:
    QString OverwriteQuestion(const QString& path)
    {
        const QString lineBreak = ToQString(program().state.lineBreak);
        return path + lineBreak + ToQString(msg::kOverwriteExists) + lineBreak + ToQString(msg::kOverwriteAsk);
    }
};

TEST_F(FileFaults, FullDiskKeepsTheOldFileAndLeavesNoPartOfTheNewOne)
{
    folder = tmp.path() + QStringLiteral("/小さいディスク");
    SmallDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString old = PathOf(QStringLiteral("三角形.usd"));
    WriteBytes(old, kOldFile);
    disk.Fill();
    const QStringList before = EntriesOfFolder();
    UseMovedTriangle();

    // Over the old file, after answering はい: the write error, and the old file as it was.
    boxes.Answer(rt::IdYes).AcceptOkBoxes();
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) { TypeAndOk(d, QStringLiteral("三角形")); });
    EXPECT_EQ(boxes.texts(), (QStringList{OverwriteQuestion(old), QStringLiteral(" 61書き込みエラーです")}));
    EXPECT_EQ(boxes.shown().last().style, rt::MbOkOnly);
    EXPECT_EQ(boxes.shown().last().title, rt::ProgramTitle());
    EXPECT_EQ(ReadBytes(old), kOldFile);
    EXPECT_EQ(EntriesOfFolder(), before);

    // Under a new name: the write error, and no empty or half-written file.
    ScriptedMsgBox second;
    second.AcceptOkBoxes();
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) { TypeAndOk(d, QStringLiteral("新しい図形")); });
    EXPECT_EQ(second.texts(), QStringList{QStringLiteral(" 61書き込みエラーです")});
    EXPECT_EQ(EntriesOfFolder(), before);

    // Once there is room again, the same save succeeds.
    disk.Free();
    ScriptedMsgBox third;
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) { TypeAndOk(d, QStringLiteral("新しい図形")); });
    EXPECT_TRUE(third.shown().isEmpty());
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("新しい図形.usd"))), MovedTriangleFile());
    EXPECT_EQ(ReadBytes(old), kOldFile);
}

// The save dialog's list still shows a file that another program removed: its click tells the
// user, and saving under that name then writes a new file without the overwrite question.
TEST_F(FileFaults, FileRemovedBetweenListingAndClickInTheSaveDialog)
{
    WriteBytes(PathOf(QStringLiteral("消える.usd")), kFlatTriangle);
    WriteBytes(PathOf(QStringLiteral("残る.usd")), kSolidSegment);
    UseMovedTriangle();
    boxes.AcceptOkBoxes();
    InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) {
        auto* files = Child<FileList>(d, "File1");
        ASSERT_EQ(Entries(files), (QStringList{QStringLiteral("残る.usd"), QStringLiteral("消える.usd")}));
        ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("消える.usd"))));
        ClickRow(files, 1);
        EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("消える.usd"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kNoFilePrefix) + PathOf(QStringLiteral("消える.usd")) + ToQString(msg::kNoFileSuffix)});
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("消える.usd"))), MovedTriangleFile());
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("残る.usd"))), kSolidSegment);
}

struct Replacement {
    const char* name;
    enum Kind { Bytes, Folder, Removed } kind;
    QByteArray bytes;
    bool read; // the new content becomes the figure
    QStringList messages; // %1 is the path
};

// The file was clicked (its details shown) and then replaced or removed before OK: what is on
// the disk at OK is what counts, and a file that cannot be read is left on the disk as it is.
TEST_F(FileFaults, FileReplacedWhileTheLoadDialogIsOpen)
{
    const Replacement cases[] = {
        {"another figure", Replacement::Bytes, kSolidSegment, true, {}},
        {"a malformed file", Replacement::Bytes, QByteArrayLiteral("@A-B\r\nA\r\n"), false,
         {QStringLiteral("%1のデータ構造が異常です。")}},
        {"an empty file", Replacement::Bytes, QByteArray(), false, {QStringLiteral("%1のデータ構造が異常です。")}},
        // It was told as missing ("CODE: 70　エラーが発生しました", "ファイル…がありません"): it is there.
        {"a folder", Replacement::Folder, {}, false,
         {QStringLiteral("「%1」を読み込めません。\r\nファイルではなくフォルダです。")}},
        {"nothing", Replacement::Removed, {}, false, {QStringLiteral("ファイル%1がありません")}},
    };
    for (const Replacement& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(QStringLiteral("差し替え.usd"));
        QDir(path).removeRecursively();
        QFile::remove(path);
        WriteBytes(path, kFlatTriangle);
        UseMovedTriangle();
        const FigureStore before = program().figure;
        const QImage canvas = Canvas();
        const QImage panel = Panel();

        ScriptedMsgBox shown;
        shown.AcceptOkBoxes();
        InFolder<LoadWindow>(&MainWindow::OpenLoad, [&](LoadWindow& d) {
            auto* files = Child<FileList>(d, "File1");
            ASSERT_EQ(Entries(files), QStringList{QStringLiteral("差し替え.usd")});
            ClickRow(files, 0);
            EXPECT_TRUE(Child<QLabel>(d, "lblFileSpec")->text().endsWith(QStringLiteral(" 49ﾊﾞｲﾄ")));
            switch (c.kind) {
            case Replacement::Bytes: ReplaceAtOnce(path, c.bytes); break;
            case Replacement::Folder: ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path)); break;
            case Replacement::Removed: ASSERT_TRUE(QFile::remove(path)); break;
            }
            Click(Child<QPushButton>(d, "cmdOK"));
        });
        EXPECT_EQ(loadPath, path);
        QStringList expected;
        for (const QString& m : c.messages)
            expected.append(m.contains(QLatin1String("%1")) ? m.arg(path) : m);
        EXPECT_EQ(shown.texts(), expected);
        if (c.read) {
            EXPECT_EQ(program().figure.vertexCount, 2);
            EXPECT_EQ(program().figure.vertices[1].z, 2.0f);
            EXPECT_EQ(Panel(), PanelShowing(path));
        } else {
            EXPECT_TRUE(SameFigure(program().figure, before)) << "a refused file changed the figure";
            EXPECT_EQ(Canvas(), canvas) << "a refused file was drawn";
            EXPECT_EQ(Panel(), panel);
        }
        if (c.kind == Replacement::Bytes) {
            EXPECT_EQ(ReadBytes(path), c.bytes) << "loading changed the file";
        }
        EXPECT_EQ(EntriesOfFolder(), c.kind == Replacement::Removed ? QStringList{} : QStringList{QStringLiteral("差し替え.usd")});
    }
}

struct PastedWire {
    const char* name;
    QString before;    // the box's text
    int cursor;        // where the paste goes (nothing is selected)
    QString clipboard; // what is pasted
    QString wire;      // what the box and then the figure hold
};

// Regression: text pasted into the wire box kept its line breaks, the figure was saved with
// the wire spread over several lines, and the file no longer read back as that figure. The box
// now takes pasted text up to its first line break, as a single-line box does.
TEST_F(FileFaults, PastedLineBreakInTheWireNoLongerBreaksTheSavedFile)
{
    const PastedWire cases[] = {
        {"whole box", QString(), 0, QStringLiteral("@A-B\r\nC-A"), QStringLiteral("@A-B")},
        {"in the middle", QStringLiteral("@A-C"), 3, QStringLiteral("B-\nX-Y\nZ"), QStringLiteral("@A-B-C")},
        {"lone CR at the start", QStringLiteral("@A-B"), 4, QStringLiteral("\r-C"), QStringLiteral("@A-B")},
    };
    for (const PastedWire& c : cases) {
        SCOPED_TRACE(c.name);
        UseTriangle();
        Drive<VertexEditorWindow>(&MainWindow::EditVertices, [&](VertexEditorWindow& d) {
            auto* box = Child<QLineEdit>(d, "txtWire");
            box->setText(c.before);
            box->setFocus();
            box->deselect();
            box->setCursorPosition(c.cursor);
            QApplication::clipboard()->setText(c.clipboard);
            box->paste();
            EXPECT_EQ(box->text(), c.wire);
            Click(Child<QPushButton>(d, "cmdOK"));
        });
        ASSERT_EQ(ToQString(program().figure.wire), c.wire);

        InFolder<SaveWindow>(&MainWindow::OpenSave, [&](SaveWindow& d) { TypeAndOk(d, QStringLiteral("貼り付け")); });
        const QString path = PathOf(QStringLiteral("貼り付け.usd"));
        EXPECT_TRUE(ReadBytes(path).startsWith(c.wire.toLatin1() + "\r\nA\r\n"));
        program().figure.wire.clear();
        int16_t loaded = kFalse;
        ::Drive(LoadFigure(main->session(), ToUtf16(path), loaded));
        ASSERT_TRUE(loaded != kFalse);
        EXPECT_EQ(ToQString(program().figure.wire), c.wire);
        EXPECT_EQ(program().figure.vertexCount, 3);
        QFile::remove(path);
    }
}

// A catalogue folder of the test's own: an index whose entries name figures that may be missing.
class MissingCatalogueFigure : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/カタログ");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    void WriteIndex(const QString& text)
    {
        QFile file(folder + QStringLiteral("/index.ind"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToQByteArray(rt::EncodeCp932(ToUtf16(text))));
    }
    void WriteFigure(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QListWidget* List() const { return qobject_cast<QListWidget*>(mainwindow::Control(*window, "lstZukei")); }
    void ClickEntry(int row)
    {
        QListWidget* list = List();
        ASSERT_NE(list, nullptr);
        ASSERT_LT(row, list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    QString NoFile(const QString& base) const
    {
        return ToQString(msg::kNoFilePrefix) + folder + QLatin1Char('/') + base + QStringLiteral(".dat") + ToQString(msg::kNoFileSuffix);
    }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(MissingCatalogueFigure, ClickOnTheEntryTellsAndKeepsTheFigureOnTheScreen)
{
    WriteIndex(QStringLiteral("三角形,sankaku\r\n幽霊,ghost\r\n"));
    WriteFigure(QStringLiteral("sankaku.dat"), kFlatTriangle);
    StartOn(folder);
    ASSERT_TRUE(boxes.shown().isEmpty());
    ASSERT_EQ(program().figure.vertexCount, 3);
    const FigureStore before = program().figure;
    const QImage canvas = Canvas();
    const QImage panel = desktop::ImageOf(window->reportPanel());

    boxes.Answer(rt::IdOk);
    ClickEntry(1);
    EXPECT_EQ(boxes.texts(), QStringList{NoFile(QStringLiteral("ghost"))});
    EXPECT_EQ(boxes.shown().last().style, rt::MbOkOnly);
    EXPECT_TRUE(SameFigure(program().figure, before));
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), panel);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("index.ind"), QStringLiteral("sankaku.dat")}));
}

// The first entry is the missing one: start-up tells once and goes on; the other entries work.
TEST_F(MissingCatalogueFigure, MissingFirstEntryAtStartUpLeavesTheProgramUsable)
{
    WriteIndex(QStringLiteral("幽霊,ghost\r\n三角形,sankaku\r\n"));
    WriteFigure(QStringLiteral("sankaku.dat"), kFlatTriangle);
    boxes.Answer(rt::IdOk);
    StartOn(folder);
    EXPECT_EQ(boxes.texts(), QStringList{NoFile(QStringLiteral("ghost"))});
    EXPECT_EQ(List()->count(), 2);

    ClickEntry(1);
    EXPECT_EQ(boxes.shown().size(), 1) << "the present entry showed a message";
    EXPECT_EQ(program().figure.vertexCount, 3);
    EXPECT_EQ(ToQString(program().figure.wire), QStringLiteral("@A-B-C-A"));
}

} // namespace
