// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the help texts shipped beside the program.
#include "FileDialogFixture.h"

#include "core/files/FilePaths.h"
#include "core/files/HelpText.h"
#include "core/runtime/Cp932.h"
#include "core/runtime/RuntimeError.h"
#include "platform/core/FileSource.h"
#include "platform/core/QtText.h"
#include "windows/LongLines.h"
#include "windows/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>

namespace {

// Opens the help window from the main window and compares its text box with help files that the
// test reads from the program folder by itself. Show carries each window test: it registers the
// action, opens the window and closes it again if the action left it open. Shown turns the file's
// line ends into those of the text box, so the two sides can be compared directly. The later tests
// need no window: they check BreakLongLines on small strings and the shipped files for encoding,
// line ends and quoted names.
class HelpWindowTest : public DialogFixture {
protected:
    // Opens the window, runs action and leaves it through 閉じる unless action did.
    void Show(const std::function<void(HelpWindow&)>& action)
    {
        // The handler has to be in place before OpenHelp brings up the window, or nothing would
        // run the action or leave the window.
        WhenModalShown([&](QWidget* modal) {
            auto* help = qobject_cast<HelpWindow*>(modal);
            // Any other dialog is closed after the failure is recorded, so the run goes on instead
            // of staying inside it.
            if (!help) {
                ADD_FAILURE() << "another dialog was shown";
                modal->close();
                return;
            }
            action(*help);
            // An action may have closed the window itself, as the Esc test does; the button is
            // clicked only if the window is still up.
            if (help->isVisible())
                Click(Child<QPushButton>(*help, "cmdReturn"));
        });
        main->OpenHelp();
    }

    // A help file of the program folder read from the disk as the program reads it.
    QString ReadHelpText(const QString& fileName)
    {
        const QString path = ToQString(WithSeparator(program().programFolder)) + fileName;
        try {
            rt::FileSource source(path);
            // The leading :: is needed because this method has the same name as the free function
            // and hides it.
            return ToQString(::ReadHelpText(source, ToUtf16(path)));
        } catch (const rt::RuntimeError&) {
            // A file that cannot be read gives the missing-file message here instead of a failure,
            // so comparing with Shown alone does not prove that the file was there.
            return ToQString(HelpMissingText(ToUtf16(path)));
        }
    }

    // What the text box shows for a file of the program folder.
    QString Shown(const QString& fileName)
    {
        // The text box reports its line breaks as a single LF, while the file has CR LF, so
        // "a\r\nb" is compared as "a\nb".
        QString text = ReadHelpText(fileName);
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    static QString TextOf(const HelpWindow& help) { return Child<QPlainTextEdit>(help, "txtHelp")->toPlainText(); }
};

TEST_F(HelpWindowTest, FirstOpeningCoversTheMainWindowWithUsage)
{
    Show([&](HelpWindow& help) {
        EXPECT_EQ(help.windowTitle(), QStringLiteral("使　い　方"));
        EXPECT_EQ(help.pos(), main->pos());
        EXPECT_EQ(help.size(), main->size());
        EXPECT_EQ(TextOf(help), Shown(QStringLiteral("usage.txt")));
        EXPECT_TRUE(TextOf(help).startsWith(QStringLiteral("■■　フィグラン　はじめに")));
        EXPECT_EQ(Child<QWidget>(help, "txtHelp")->geometry(), QRect(0, 0, 641, 329));
        EXPECT_EQ(Child<QPushButton>(help, "cmdEditCW")->geometry(), QRect(384, 336, 97, 25));
    });
    // The window object outlives its closing as a child of the main window, which is what lets a
    // later opening keep its text and place.
    EXPECT_NE(main->findChild<HelpWindow*>(), nullptr);
}

TEST_F(HelpWindowTest, ButtonsReplaceTheTextAndTheLastOneStaysForTheNextOpening)
{
    // The sequence ends on learn.txt on purpose: the first opening shows usage.txt, so a second
    // opening that started afresh would be told apart from one that kept the last text.
    const struct {
        const char* button;
        const char* file;
    } cases[] = {
        {"cmdLearn", "learn.txt"}, {"cmdEditCW", "edit.txt"}, {"cmdUsage", "usage.txt"}, {"cmdLearn", "learn.txt"},
    };
    Show([&](HelpWindow& help) {
        for (const auto& c : cases) {
            Click(Child<QPushButton>(help, c.button));
            EXPECT_EQ(TextOf(help), Shown(QString::fromLatin1(c.file))) << c.button;
            // helpText keeps the CR LF line ends as read, so it is compared with the raw text and
            // not with Shown.
            EXPECT_EQ(help.helpText(), ReadHelpText(QString::fromLatin1(c.file)));
        }
    });
    // The main window is moved between the two openings; a help window placed over it again would
    // have an equal position and fail the check below.
    main->move(main->pos() + QPoint(30, 20));
    Show([&](HelpWindow& help) {
        EXPECT_EQ(TextOf(help), Shown(QStringLiteral("learn.txt")));
        EXPECT_NE(help.pos(), main->pos()) << "the window stays where it was first placed";
    });
}

TEST_F(HelpWindowTest, TypedKeysChangeNothingAndEscCloses)
{
    Show([&](HelpWindow& help) {
        auto* box = Child<QPlainTextEdit>(help, "txtHelp");
        const QString before = box->toPlainText();
        box->setFocus();
        TypeKeys(box, QStringLiteral("abc あ"));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
            QTest::keyClick(box, key);
        // Paste is tried apart from typing, since it would bring in text by another way than the
        // typed characters.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), before);
        EXPECT_TRUE(help.isVisible());

        // The box must refuse edits yet keep a text cursor that the keyboard can move, so that the
        // text can be read without a mouse.
        const int start = box->textCursor().position();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_PageDown);
        EXPECT_GT(box->textCursor().position(), start) << "arrow and page keys still move";

        // Esc closes the window as 閉じる does.
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
    });
}

TEST_F(HelpWindowTest, MissingFileShowsItsPathInTheBox)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString programFolder = folder.path() + QStringLiteral("/フィグラン");
    ASSERT_TRUE(QDir().mkpath(programFolder));
    {
        QFile usage(programFolder + QStringLiteral("/usage.txt"));
        ASSERT_TRUE(usage.open(QIODevice::WriteOnly));
        // The last line is written without a line end, yet the expected text below ends in one:
        // the text read closes each line, so 三行目 comes back as 三行目 plus LF.
        usage.write(ToQByteArray(rt::EncodeCp932(u"一行目\r\n二行目\r\n三行目")));
    }
    // The folder is switched before the window first opens, so that usage.txt already comes from
    // the temporary folder.
    program().programFolder = ToUtf16(programFolder);
    Show([&](HelpWindow& help) {
        EXPECT_EQ(TextOf(help), QStringLiteral("一行目\n二行目\n三行目\n"));
        Click(Child<QPushButton>(help, "cmdLearn"));
        EXPECT_EQ(TextOf(help), programFolder + QStringLiteral("/learn.txtがありません。"));
        Click(Child<QPushButton>(help, "cmdUsage"));
        EXPECT_EQ(TextOf(help), QStringLiteral("一行目\n二行目\n三行目\n")) << "the window stays usable";
    });
    // The missing file is told in the text box alone; no message box may have come up.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Regression: a help text of one 1 MiB line without break points froze the help window for
// half a minute while the box laid the line out whole. The box now shows such a line in pieces
// of a few thousand characters; none of the text is lost.
TEST_F(HelpWindowTest, HugeLineWithoutBreakPointsIsShownInPieces)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString programFolder = folder.path() + QStringLiteral("/フィグラン");
    ASSERT_TRUE(QDir().mkpath(programFolder));
    // Nearly all the reader takes, and no point to break it at.
    const QString line = QString(kMaxHelpTextChars - 100, u'A');
    {
        QFile usage(programFolder + QStringLiteral("/usage.txt"));
        ASSERT_TRUE(usage.open(QIODevice::WriteOnly));
        // The short lines and line ends add 13 characters (4 + 2 before the long line, 2 + 3 + 2
        // after it), well within the 100 left free, so the whole text stays under the reader's
        // limit.
        usage.write(ToQByteArray(rt::EncodeCp932(ToUtf16(QStringLiteral("はじめに\r\n") + line + QStringLiteral("\r\nおわり\r\n")))));
    }
    program().programFolder = ToUtf16(programFolder);
    Show([&](HelpWindow& help) {
        auto* box = Child<QPlainTextEdit>(help, "txtHelp");
        const QString shown = box->toPlainText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("はじめに\n") + line.left(kLongestShownLine) + QStringLiteral("\n")));
        EXPECT_TRUE(shown.endsWith(QStringLiteral("\nおわり\n")));
        // Without line breaks the shown text must equal the source exactly. EXPECT_TRUE on the
        // comparison keeps a failure from printing two texts of this size.
        EXPECT_TRUE(QString(shown).remove(u'\n') == QStringLiteral("はじめに") + line + QStringLiteral("おわり"))
            << "the text shown lost or gained characters";
        int longest = 0;
        // A block's length counts its closing separator too, hence the 1 taken off.
        for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next())
            longest = std::max(longest, block.length() - 1);
        // Equality, not just an upper bound: the long line must be cut into full pieces, not
        // shorter ones.
        EXPECT_EQ(longest, kLongestShownLine);
        // The box lays out and paints what it shows.
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
        // Grabbing the viewport forces the middle of the long line to be laid out and painted;
        // pixels darker than mid-grey then count as text.
        const QImage painted = box->viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                ink += qGray(painted.pixel(x, y)) < 128;
        EXPECT_GT(ink, 0) << "the text box shows no text";
        // Breaking affects only what the box shows; the stored text still has its original end.
        EXPECT_TRUE(help.helpText().endsWith(QStringLiteral("おわり\r\n"))) << "the text read is whole";
    });
}

TEST(BreakLongLines, BreaksOnlyLinesBeyondTheBoundAndKeepsEveryCharacter)
{
    // One character outside the basic plane, held as two UTF-16 units. After "abc" a cut at 4
    // units would split it, so the expected piece runs to 5 units and "de" follows on the next
    // line.
    const QString pair = QString::fromUcs4(U"\U0002000B");
    // With the bound of 4, "abcd" fits exactly and stays whole, while the ten letters "abcdefghij"
    // become pieces of 4, 4 and 2.
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("abc\ndefg\n"), QStringLiteral("abc\ndefg\n")},
        {QStringLiteral("abcd\n"), QStringLiteral("abcd\n")},
        {QStringLiteral("abcdefghij\nxy"), QStringLiteral("abcd\nefgh\nij\nxy")},
        {QStringLiteral("abc") + pair + QStringLiteral("de"), QStringLiteral("abc") + pair + QStringLiteral("\nde")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakLongLines(c.text, 4), c.shown) << c.text.toStdString();
}

// The shipped texts themselves: the code page and line ends the reader expects, and no
// reference to a catalogue figure or a button that the program does not have.
class ShippedHelpText : public ::testing::TestWithParam<const char*> {
protected:
    // A file that cannot be opened gives an empty array.
    static QByteArray Bytes(const QString& name)
    {
        QFile file(qEnvironmentVariable("FIGURAN_SOURCE") + QStringLiteral("/data/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_P(ShippedHelpText, IsCp932WithCrLfLineEnds)
{
    const QByteArray bytes = Bytes(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = ToQString(rt::DecodeCp932(ToByteView(bytes)));
    // U+FFFD is the replacement character, the sign of bytes that did not decode.
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Equal counts mean that each LF has a CR before it, and the next line that each CR has an LF
    // after it. "a\r\nb\n" would fail with two LFs against one pair. Counting raw bytes works
    // because neither value occurs inside a two-byte CP932 character.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
}

TEST_P(ShippedHelpText, NamesOnlyCatalogueFiguresThatExist)
{
    QFile index(qEnvironmentVariable("FIGURAN_SOURCE") + QStringLiteral("/data/index.ind"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    QStringList titles;
    // The title is the part before the first comma. An empty last line adds only an empty title,
    // which no quoted name can match.
    for (const QString& line : ToQString(rt::DecodeCp932(ToByteView(index.readAll()))).split(QStringLiteral("\r\n")))
        titles.append(line.section(QLatin1Char(','), 0, 0));
    const QString text = ToQString(rt::DecodeCp932(ToByteView(Bytes(QString::fromLatin1(GetParam())))));
    // Quoted names that are not figure titles must stand here, so a help text that quotes a new
    // caption needs a new entry.
    static const QStringList kOtherQuoted = {
        // captions of the program's buttons and options, and file names
        QStringLiteral("図形ファイル"), QStringLiteral("付ける"), QStringLiteral("なし"), QStringLiteral("残す"),
        QStringLiteral("消す"), QStringLiteral("２次元"), QStringLiteral("３次元"), QStringLiteral("実行"),
        QStringLiteral("ｘ軸方向"), QStringLiteral("ｚ軸回り"), QStringLiteral("ｙ軸について対称"),
        QStringLiteral("ｘ軸について対称"), QStringLiteral("平行移動"), QStringLiteral("回転移動"),
        QStringLiteral("拡大縮小"), QStringLiteral("対称移動"), QStringLiteral("連続変形"), QStringLiteral("編集"),
        QStringLiteral("ﾘｾｯﾄ"), QStringLiteral("SAVE"), QStringLiteral("LOAD"), QStringLiteral("OK"),
        QStringLiteral("クリア"), QStringLiteral("追加"), QStringLiteral("はい"), QStringLiteral("頂点の座標"),
        QStringLiteral("頂点の名前"), QStringLiteral("前の図形"), QStringLiteral("頂点"), QStringLiteral("代入"),
        QStringLiteral("学習の仕方"), QStringLiteral("図形の編集"), QStringLiteral("連続変形"), QStringLiteral("RS"),
        QStringLiteral("TR"), QStringLiteral("RT"), QStringLiteral("-"), QStringLiteral("."),
        QStringLiteral("index.ind"), QStringLiteral(".dat"), QStringLiteral(".usd"),
    };
    // The name stops at the first closing bracket, so two quoted names on one line are found
    // separately; group 1 leaves the brackets out.
    const QRegularExpression quoted(QStringLiteral("「([^」]+)」"));
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        EXPECT_TRUE(titles.contains(name) || kOtherQuoted.contains(name)) << name.toStdString();
    }
}

// Both tests above run once for each of these names; another help text is checked only when it is
// added here.
INSTANTIATE_TEST_SUITE_P(Texts, ShippedHelpText, ::testing::Values("usage.txt", "learn.txt", "edit.txt"));

} // namespace
