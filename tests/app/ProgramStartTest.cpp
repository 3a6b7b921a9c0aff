// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start with a figure file named on the command line, and how it names itself to
// the desktop.
#include "app/CommandLine.h"
#include "app/ProgramStart.h"
#include "core/actions/LessonRecorder.h"
#include "core/display/CanvasSetup.h"
#include "core/display/ReportPanel.h"
#include "core/model/Messages.h"
#include "core/model/Program.h"
#include "platform/core/QtText.h"
#include "platform/ui/MsgBox.h"
#include "support/DesktopCanvas.h"
#include "support/ModalDriver.h"
#include "support/ScriptedMsgBox.h"
#include "support/TemporaryHome.h"
#include "windows/ExportDialog.h"
#include "windows/NoSettings.h"
#include "windows/MainWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSignalSpy>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QByteArray kFlatTriangle = QByteArrayLiteral("@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n");

bool Selected(const MainWindow& window, const char* option)
{
    const auto* button = window.findChild<QRadioButton*>(QString::fromLatin1(option));
    EXPECT_NE(button, nullptr) << option;
    return button && button->isChecked();
}

QImage PanelShowing(const QString& text)
{
    rt::Canvas panel = desktop::NewReportPanel();
    PrintOnPanel(panel, 0, 1, ToUtf16(text));
    return desktop::ImageOf(panel);
}

class StartWithFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        folder = tmp.path() + QStringLiteral("/授業の図形");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // Starts a main window as the program does with these start options.
    std::unique_ptr<MainWindow> Started(const StartOptions& options)
    {
        auto window = std::make_unique<MainWindow>(qEnvironmentVariable("FIGURAN_DATA"));
        StartProgram(*window, options);
        return window;
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir tmp;
    QString folder;
};

TEST_F(StartWithFile, FileIsShownAsLoadShowsItWithItsPathOnRowOne)
{
    const QString path = Write(QStringLiteral("三角形.usd"), kFlatTriangle);
    ScriptedMsgBox boxes;
    auto window = Started(StartOptions{path});
    Program& program = window->program();

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(ToQString(program.figure.wire), QStringLiteral("@A-B-C-A"));
    ASSERT_EQ(program.figure.vertexCount, 3);
    EXPECT_EQ(program.figure.vertices[1].x, 4.0f);
    EXPECT_EQ(program.figure.savedVertices[1].x, 4.0f) << "the file's figure is the snapshot for ﾘｾｯﾄ";
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), PanelShowing(path));
    // A flat figure selects the flat view, as after LOAD.
    EXPECT_TRUE(Selected(*window, "opt2D"));
    EXPECT_EQ(program.state.displayMode, 2);

    // The same drawing as the LOAD button gives for the file.
    auto reference = Started(StartOptions{});
    reference->LoadFigureFile(path);
    EXPECT_EQ(desktop::ImageOf(window->drawingArea()), desktop::ImageOf(reference->drawingArea()));
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), desktop::ImageOf(reference->reportPanel()));
}

// Regression: undo right after the start went back to the catalogue figure that the file
// replaced, a picture that was never on the screen.
TEST_F(StartWithFile, TheStartWithTheFileIsTheFirstStateUndoHasNothingBefore)
{
    const QString path = Write(QStringLiteral("三角形.usd"), kFlatTriangle);
    ScriptedMsgBox boxes;
    auto window = Started(StartOptions{path});
    EXPECT_FALSE(window->lesson().canUndo());
    const QImage area = desktop::ImageOf(window->drawingArea());
    window->Undo();
    EXPECT_EQ(ToQString(window->program().figure.wire), QStringLiteral("@A-B-C-A"));
    EXPECT_EQ(desktop::ImageOf(window->drawingArea()), area);
    EXPECT_EQ(desktop::ImageOf(window->reportPanel()), PanelShowing(path));
}

TEST_F(StartWithFile, FileThatCannotBeReadKeepsTheStartUpFigureAfterTheReadersMessage)
{
    std::unique_ptr<MainWindow> reference;
    {
        ScriptedMsgBox none;
        reference = Started(StartOptions{});
    }
    const Program& plain = reference->program();
    const struct {
        const char* name;
        QByteArray bytes; // empty: the file is not there
        QString message;  // with the path in place of %1
    } cases[] = {
        {"ない.usd", {}, ToQString(msg::kNoFilePrefix) + QStringLiteral("%1") + ToQString(msg::kNoFileSuffix)},
        {"壊れた.usd", QByteArrayLiteral("@A-B\r\nA\r\n"), QStringLiteral("%1") + ToQString(msg::kBadStructure)},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString path = c.bytes.isEmpty() ? folder + QLatin1Char('/') + name : Write(name, c.bytes);
        ScriptedMsgBox boxes;
        boxes.AcceptOkBoxes();
        auto window = Started(StartOptions{path});
        Program& program = window->program();

        ASSERT_EQ(boxes.shown().size(), 1) << c.name;
        EXPECT_EQ(boxes.shown()[0].text, c.message.arg(path)) << c.name;
        EXPECT_EQ(program.figure.wire, plain.figure.wire) << c.name;
        EXPECT_EQ(program.figure.vertexCount, plain.figure.vertexCount) << c.name;
        EXPECT_EQ(desktop::ImageOf(window->drawingArea()), desktop::ImageOf(reference->drawingArea())) << c.name;
        EXPECT_EQ(desktop::ImageOf(window->reportPanel()), desktop::ImageOf(reference->reportPanel())) << c.name << ": the first figure's title";
    }
}

TEST_F(StartWithFile, NoFileStartsAsTheProgramAlwaysStarts)
{
    ScriptedMsgBox boxes;
    auto window = Started(StartOptions{});
    Program& program = window->program();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(Selected(*window, "opt3D"));
    EXPECT_FALSE(program.figure.wire.empty()) << "the first catalogue figure";
}

TEST_F(StartWithFile, WindowsWithoutAnIconOfTheirOwnGetTheProgramsAfterTheFirstFrame)
{
    QApplication::setWindowIcon(QIcon());
    const auto window = Started(StartOptions{});
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    QSignalSpy shown(window.get(), &MainWindow::firstFrameShown);
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 6);
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(StartWithFile, ZoomAndFullScreenOpenTheWindowSoAndKeepTheFile)
{
    const QString path = Write(QStringLiteral("三角形.usd"), kFlatTriangle);
    ScriptedMsgBox boxes;
    StartOptions zoomed{path};
    zoomed.zoom = 2.0;
    auto window = Started(zoomed);
    Program& program = window->program();
    EXPECT_EQ(window->size(), QSize(1280, 752));
    EXPECT_EQ(desktop::SizeOf(window->drawingArea()), desktop::kDrawingAreaSize);
    EXPECT_EQ(window->drawingArea().ratio(), 2.0 * window->devicePixelRatioF());
    EXPECT_EQ(program.figure.vertices[1].x, 4.0f);

    StartOptions full;
    full.zoom = 1.5;
    full.fullScreen = true;
    auto projector = Started(full);
    EXPECT_TRUE(projector->zoom().fullScreen());
    EXPECT_EQ(projector->geometry(), projector->screen()->geometry());
    projector->ToggleFullScreen();
    EXPECT_EQ(projector->size(), QSize(960, 564));
}

// The dock ties the window to its launcher through these names.
TEST(ProgramIdentity, WindowClassAndApplicationIdAreTheDesktopEntrysId)
{
    SetProgramIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), kDesktopId); // the X11 window class
    EXPECT_EQ(QGuiApplication::desktopFileName(), kDesktopId);  // the Wayland application id

    const QString packaging = qEnvironmentVariable("FIGURAN_SOURCE") + QStringLiteral("/packaging/");
    QFile entry(packaging + kDesktopId + QStringLiteral(".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + kDesktopId));
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=figuran %f")));
    // The projector's start, full screen.
    EXPECT_TRUE(lines.contains(QStringLiteral("Actions=projector;")));
    const qsizetype action = lines.indexOf(QStringLiteral("[Desktop Action projector]"));
    ASSERT_GE(action, 0);
    EXPECT_TRUE(lines.mid(action).contains(QStringLiteral("Name[ja]=プロジェクター（全画面）")));
    EXPECT_TRUE(lines.mid(action).contains(QStringLiteral("Exec=figuran --fullscreen")));

    QFile metainfo(packaging + kDesktopId + QStringLiteral(".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<id>%1</id>").arg(kDesktopId)));
    EXPECT_TRUE(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(kDesktopId)));
}

// Regression: the README says that no settings are kept, but the toolkit's file dialog wrote
// ~/.config/QtProject.conf, with the folders last visited. An export's dialog and a save dialog
// as the record's, used with an empty home folder, leave it empty.
TEST(ProgramSettings, TheFileDialogsKeepNothingInTheHomeFolder)
{
    TemporaryHome home;
    KeepNoSettings();
    QWidget parent;
    const QString folder = home.PathOf(QStringLiteral("授業"));
    ASSERT_TRUE(QDir().mkpath(folder));
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("図.png"));
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<ExportTarget> target = AskExportTarget(parent, QStringLiteral("図"));
    ASSERT_TRUE(target.has_value());
    {
        QFileDialog dialog(&parent, QStringLiteral("記録の保存"), folder, QStringLiteral("CSV (*.csv)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        WhenModalShown([&](QWidget* modal) {
            modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("記録.csv"));
            qobject_cast<QDialog*>(modal)->accept();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
    // The fixture's own empty folders (授業, .config) stay; no file was written.
    QStringList files;
    for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next().mid(home.path().size());
    EXPECT_EQ(files, QStringList{});
}

} // namespace
