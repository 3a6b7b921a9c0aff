// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet commands of the main window through their dialogs: the export dialog with its
// types and scale, the program's overwrite question and failure box, the print dialog's PDF
// entry, the keys and the menu, and the toolkit's Japanese texts.
#include "MainWindowFixture.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/FileFixtures.h"
#include "support/ModalDriver.h"
#include "support/SmallDisk.h"
#include "windows/ExportDialog.h"
#include "windows/MainCommands.h"
#include "windows/Picture.h"
#include "windows/ToolkitTranslations.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace mainwindow;

namespace {

// The toolkit's Japanese texts for the life of the object.
class JapaneseToolkit {
public:
    // A null translator means that the texts could not be loaded; loaded() passes that on, so a
    // test can stop before it compares Japanese texts.
    JapaneseToolkit() : translator_(LoadToolkitTranslations()) {}
    ~JapaneseToolkit()
    {
        // The object owns the translator. Taking it out of the application here gives later tests
        // in the same process the toolkit's untranslated texts again.
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
    }
    // A copy would delete the same translator a second time.
    JapaneseToolkit(const JapaneseToolkit&) = delete;
    JapaneseToolkit& operator=(const JapaneseToolkit&) = delete;
    bool loaded() const { return translator_ != nullptr; }

private:
    QTranslator* translator_;
};

// Picks a type in the dialog's list of types, as a click there does.
void ChooseType(QFileDialog& dialog, int index)
{
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    // setCurrentIndex() alone does not emit activated() or textActivated(), which Qt keeps for a
    // choice made by the user, so both are emitted by hand. The index is set first, so that a slot
    // reading the box already finds the new type.
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(types->itemText(index));
}

struct ExportChoice {
    QString name;          // typed into the file name box
    int filter = 0;        // 0 PNG, 1 SVG, 2 PDF
    int scale = 0;         // 0: leave the scale as proposed
};

class ExportDialogTest : public MainWindowTest {
protected:
    // Runs the export command and answers its dialog; returns what the dialog showed.
    struct Seen {
        QStringList filters;
        QString proposedName;
        int proposedScale = 0;
        // Starts as true, the opposite of what the test expects, so a handler that stopped early
        // cannot pass for a disabled scale box.
        bool scaleEnabledForSvg = true;
        QString title;
    };
    // The handler has to be registered before ExportPicture() is called, because that call does
    // not return until the dialog is closed. The handler runs meanwhile and fills seen by
    // reference. An ASSERT in it leaves only the handler, so the fields not yet filled keep their
    // defaults.
    Seen Export(const ExportChoice& choice, bool cancel = false)
    {
        Seen seen;
        WhenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            seen.title = dialog->windowTitle();
            seen.filters = dialog->nameFilters();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            // The proposed name and scale are read before any type is picked, so they are the
            // dialog's own proposals and not an effect of the choices below.
            seen.proposedName = edit->text();
            auto* scale = dialog->findChild<QComboBox*>(QStringLiteral("scaleChoice"));
            ASSERT_NE(scale, nullptr);
            seen.proposedScale = scale->currentData().toInt();
            // SVG is picked for a moment only to see whether the scale box goes grey; the type
            // that the caller wants follows and is the one in force at accept().
            ChooseType(*dialog, 1);
            seen.scaleEnabledForSvg = scale->isEnabled();
            ChooseType(*dialog, choice.filter);
            // The choice counts from 1 and the box from 0: scale 4 picks the entry at index 3,
            // while 0 skips this step and keeps the proposal.
            if (choice.scale)
                scale->setCurrentIndex(choice.scale - 1);
            if (cancel) {
                dialog->reject();
                return;
            }
            // The names in the choices carry no folder, so the dialog must stand in the temporary
            // folder for the file to land there.
            dialog->setDirectory(folder.path());
            edit->setText(choice.name);
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base class is virtual and still runs the file dialog's own version, with its
            // handling of the typed name.
            static_cast<QDialog*>(dialog)->accept();
        });
        window->ExportPicture();
        return seen;
    }

    JapaneseTempDir folder;
};

} // namespace

TEST_F(ExportDialogTest, OffersPngSvgAndPdfWithTheScaleForPngAndTheFigureAsName)
{
    // An empty choice with cancel set: the handler notes what the dialog shows and rejects it
    // before a folder or name is entered.
    const Seen seen = Export({}, true);
    EXPECT_EQ(seen.title, QStringLiteral("画像として保存"));
    EXPECT_EQ(seen.filters, (QStringList{QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("SVG 画像 (*.svg)"),
                                         QStringLiteral("PDF 文書 (*.pdf)")}));
    EXPECT_EQ(seen.proposedName, QStringLiteral("立方体.png"));
    EXPECT_EQ(seen.proposedScale, kDefaultScale);
    EXPECT_FALSE(seen.scaleEnabledForSvg);
    EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(ExportDialogTest, WritesTheChosenTypeAtTheChosenScale)
{
    struct Case {
        ExportChoice choice;
        QString file;
        QByteArray start;
        // 0 for the types that are not decoded as an image.
        int width; // PNG
    };
    // The second case has neither an extension nor the proposed scale: 図2 becomes 図2.png through
    // the chosen type, and scale 4 gives a width of 1296, twice the 648 of the first case.
    const Case cases[] = {
        {{QStringLiteral("図1.png"), 0, 0}, QStringLiteral("図1.png"), QByteArrayLiteral("\x89PNG"), 648},
        {{QStringLiteral("図2"), 0, 4}, QStringLiteral("図2.png"), QByteArrayLiteral("\x89PNG"), 1296},
        {{QStringLiteral("図3"), 1, 0}, QStringLiteral("図3.svg"), QByteArrayLiteral("<?xml"), 0},
        {{QStringLiteral("図4"), 2, 0}, QStringLiteral("図4.pdf"), QByteArrayLiteral("%PDF"), 0},
        // The name's own extension decides over the type chosen below it.
        {{QStringLiteral("図5.PDF"), 0, 0}, QStringLiteral("図5.PDF"), QByteArrayLiteral("%PDF"), 0},
    };
    for (const Case& c : cases) {
        Export(c.choice);
        const QByteArray bytes = ReadBytes(folder.file(c.file));
        EXPECT_TRUE(bytes.startsWith(c.start)) << c.file.toStdString();
        if (c.width) {
            QImage image;
            // The signature alone would also match a file cut short, so the PNG has to decode
            // before its width counts.
            ASSERT_TRUE(image.loadFromData(bytes));
            EXPECT_EQ(image.width(), c.width) << c.file.toStdString();
        }
    }
    // Each case writes a name of its own, so neither the overwrite question nor a failure box has
    // a reason to appear.
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ExportDialogTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    const QString path = folder.file(QStringLiteral("図.png"));
    WriteBytes(path, QByteArrayLiteral("old"));
    const QString question = path + QStringLiteral("\r\n") + ToQString(msg::kOverwriteExists) + QStringLiteral("\r\n") + ToQString(msg::kOverwriteAsk);

    // いいえ: the dialog again, cancelled there; the file as it was.
    boxes.Answer(rt::IdNo);
    bool secondDialog = false;
    // Export() answers the dialog once and is done. Here the same dialog has to be met a second
    // time, after the question, so the test brings its own handler.
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(folder.path());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("図.png"));
        static_cast<QDialog*>(dialog)->accept();
        // The same dialog shows again after the question.
        auto* again = new QTimer(dialog);
        // The handler has returned by the time this runs, so its local pointers are captured by
        // value; secondDialog belongs to the test body, which is still waiting in ExportPicture().
        // The timer is a child of the dialog and goes with it.
        QObject::connect(again, &QTimer::timeout, dialog, [&secondDialog, dialog, again] {
            if (!dialog->isVisible())
                return;
            // Stopped before reject(), so that no further tick reaches a dialog that is already
            // dismissed.
            again->stop();
            secondDialog = true;
            dialog->reject();
        });
        again->start(5);
    });
    window->ExportPicture();
    EXPECT_TRUE(secondDialog);
    // One box exactly: the cancelled second showing must not ask again.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, question);
    EXPECT_EQ(boxes.shown()[0].style, rt::MbYesNo | rt::MbQuestion);
    EXPECT_EQ(boxes.shown()[0].title, ToQString(msg::kTitleConfirm));
    EXPECT_EQ(ReadBytes(path), QByteArrayLiteral("old"));

    // はい: replaced.
    boxes.Answer(rt::IdYes);
    // The same name with the other answer. The PNG signature in place of "old" shows that the file
    // was really rewritten.
    Export({QStringLiteral("図.png"), 0, 0});
    EXPECT_TRUE(ReadBytes(path).startsWith("\x89PNG"));
}

TEST_F(ExportDialogTest, AFailedExportIsToldAndKeepsTheOldFile)
{
    const QString mount = folder.file(QStringLiteral("円盤"));
    SmallDisk disk(mount);
    // Without a small disk of its own the test cannot bring about a full one, so it is skipped
    // with the reason and not failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    const QString path = mount + QStringLiteral("/図.png");
    // The old file has to be written before Fill(), while there is still room for it.
    WriteBytes(path, QByteArrayLiteral("old"));
    disk.Fill();
    boxes.Answer(rt::IdYes).AcceptOkBoxes();
    // Export() would move the dialog to the temporary folder itself; this one has to save on the
    // small disk mounted below it.
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(mount);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("図.png"));
        static_cast<QDialog*>(dialog)->accept();
    });
    window->ExportPicture();
    // The first box is the overwrite question, answered with はい; the second tells of the failed
    // write. The size is asserted because the lines below index the list.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, path + ToQString(msg::kPictureNotSaved));
    EXPECT_EQ(boxes.shown()[1].style, rt::MbExclamation);
    EXPECT_EQ(boxes.shown()[1].title, ToQString(msg::kTitleConfirm));
    disk.Free();
    EXPECT_EQ(ReadBytes(path), QByteArrayLiteral("old"));
}

TEST_F(ExportDialogTest, TheCommandsHaveTheirKeysAndMenuEntries)
{
    struct Row {
        const char* name;
        const char16_t* text;
        const char* keys;
    };
    const Row rows[] = {
        {"actExportPicture", u"画像として保存…", "Ctrl+E"},
        {"actPrintPicture", u"印刷…", "Ctrl+P"},
        {"actCopyPicture", u"図をコピー", "Ctrl+C"},
    };
    for (const Row& row : rows) {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(row.name));
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action->text(), QString::fromUtf16(row.text));
        // fromString() reads the portable form by default, so "Ctrl+E" means the same key whatever
        // language the toolkit speaks.
        EXPECT_EQ(action->shortcut(), QKeySequence::fromString(QString::fromLatin1(row.keys)));
    }
}

TEST_F(ExportDialogTest, CtrlEOpensTheExportDialogAndCtrlCCopiesFromTheCatalogueList)
{
    bool opened = false;
    WhenModalShown([&](QWidget* modal) {
        opened = qobject_cast<QFileDialog*>(modal) != nullptr;
        // Closing the dialog ends the modal loop; otherwise the command started by the key would
        // not return.
        qobject_cast<QDialog*>(modal)->reject();
    });
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return opened; }));

    // Emptied first, so that an image left by an earlier copy cannot satisfy the check at the end.
    QApplication::clipboard()->clear();
    auto* list = Control(*window, "lstZukei");
    window->activateWindow();
    // A widget holds the keyboard focus only in the active window, so activation is awaited before
    // setFocus() and the focus before the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    list->setFocus();
    ASSERT_TRUE(WaitFor([&] { return list->hasFocus(); }));
    // A Qt item view answers Ctrl+C itself by copying the current entry's text. Asking for an
    // image therefore tells the program's command from the list's own copy.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    ASSERT_NE(QApplication::clipboard()->mimeData(), nullptr);
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
}

TEST_F(ExportDialogTest, TheToolkitsDialogsSpeakJapanese)
{
    // Has to exist before the dialog does, because the dialog's texts are looked up while it is
    // being built.
    JapaneseToolkit japanese;
    ASSERT_TRUE(japanese.loaded());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("名前を付けて保存"));
    QString acceptText;
    WhenModalShown([&](QWidget* modal) {
        auto* box = modal->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        // Without a Save button the text stays empty and the comparison after the dialog fails,
        // where a null pointer would end the whole run.
        acceptText = box->button(QDialogButtonBox::Save) ? box->button(QDialogButtonBox::Save)->text() : QString();
        qobject_cast<QDialog*>(modal)->reject();
    });
    window->ExportPicture();
    EXPECT_EQ(acceptText, QStringLiteral("保存"));
}

TEST_F(ExportDialogTest, ThePrintDialogOffersPdfAndPrintsIntoAFile)
{
    JapaneseToolkit japanese;
    const QString path = folder.file(QStringLiteral("印刷.pdf"));
    bool pdfEntry = false;
    WhenModalShown([&](QWidget* modal) {
        // The printer list is found by its entry and not by an object name. findText() gives -1
        // for the boxes without it; the Japanese text matches only while the translator is loaded.
        for (QComboBox* box : modal->findChildren<QComboBox*>()) {
            const int entry = box->findText(QStringLiteral("PDFとして印刷"));
            if (entry < 0)
                continue;
            pdfEntry = true;
            box->setCurrentIndex(entry);
        }
        auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        file->setText(path);
        qobject_cast<QDialog*>(modal)->accept();
    });
    window->PrintPicture();
    EXPECT_TRUE(pdfEntry);
    EXPECT_TRUE(ReadBytes(path).startsWith("%PDF"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ExportDialogTest, ThePrintDialogsWorksheetTabChoosesTheWorksheetOrThePicturePage)
{
    JapaneseToolkit japanese;
    struct Case {
        const char* what;
        bool worksheet;
        // Typed in both cases. For the picture page the word 使われない must not turn up in the print,
        // which shows that the title is left out there.
        QString title;
        QStringList has;
        QStringList hasNot;
    };
    const Case cases[] = {
        {"the worksheet with the teacher's title", true, QStringLiteral("回転移動の練習"),
         {QStringLiteral("回転移動の練習"), QStringLiteral("日付"), QStringLiteral("名前"), QStringLiteral("答え"),
          QStringLiteral("1目もり")},
         {}},
        {"the picture and the table alone", false, QStringLiteral("使われない"), {QStringLiteral("ｘ")},
         {QStringLiteral("答え"), QStringLiteral("使われない")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.file(QStringLiteral("ワークシート.pdf"));
        // Both cases print to the same path. Without the removal, a second print that wrote
        // nothing would be judged by the first one's file.
        QFile::remove(path);
        QString tabName;
        WhenModalShown([&](QWidget* modal) {
            auto* choices = modal->findChild<QWidget*>(QStringLiteral("printChoices"));
            ASSERT_NE(choices, nullptr);
            for (QTabWidget* tabs : modal->findChildren<QTabWidget*>()) {
                // The dialog may hold several tab widgets; indexOf() gives -1 for those without
                // the choices page, so the tab is found wherever it stands.
                const int at = tabs->indexOf(choices);
                if (at >= 0)
                    tabName = tabs->tabText(at);
            }
            choices->findChild<QRadioButton*>(c.worksheet ? QStringLiteral("worksheet") : QStringLiteral("picturePage"))
                ->setChecked(true);
            choices->findChild<QLineEdit*>(QStringLiteral("title"))->setText(c.title);
            choices->findChild<QCheckBox*>(QStringLiteral("grid"))->setChecked(true);
            for (QComboBox* box : modal->findChildren<QComboBox*>()) {
                const int entry = box->findText(QStringLiteral("PDFとして印刷"));
                if (entry >= 0)
                    box->setCurrentIndex(entry);
            }
            modal->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
            qobject_cast<QDialog*>(modal)->accept();
        });
        window->PrintPicture();
        EXPECT_EQ(tabName, QStringLiteral("ワークシート"));
        QProcess text;
        // The final "-" sends the text to standard output. If pdftotext is not installed,
        // waitForFinished() returns false and the test fails rather than skips.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& word : c.has)
            EXPECT_TRUE(printed.contains(word)) << word.toStdString() << " in " << printed.toStdString();
        for (const QString& word : c.hasNot)
            EXPECT_FALSE(printed.contains(word)) << word.toStdString() << " in " << printed.toStdString();
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
}

TEST_F(ExportDialogTest, EveryTextOfThePrintDialogIsJapanese)
{
    JapaneseToolkit japanese;
    QStringList english;
    WhenModalShown([&](QWidget* modal) {
        QStringList texts{modal->windowTitle()};
        for (QLabel* label : modal->findChildren<QLabel*>())
            texts << label->text();
        // QAbstractButton takes in push buttons, check boxes and radio buttons alike.
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            texts << button->text();
        for (QGroupBox* group : modal->findChildren<QGroupBox*>())
            texts << group->title();
        for (QTabWidget* tabs : modal->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        for (QComboBox* box : modal->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        // A word of Latin letters, bar the name of the format and "OK", which Japanese dialogs
        // write so too.
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        for (const QString& text : texts) {
            QString rest = text;
            // "PDFとして印刷" shrinks to "として印刷" and passes. A single letter passes too, as in "A4" or
            // a "(&P)" key mark, since the pattern needs two in a row.
            rest.remove(QStringLiteral("PDF"));
            if (rest == QStringLiteral("OK"))
                continue;
            // The full text is recorded, not the shortened one, so the failure message shows what
            // stands in the dialog.
            if (rest.contains(word))
                english << text;
        }
        qobject_cast<QDialog*>(modal)->reject();
    });
    window->PrintPicture();
    EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty());
}
