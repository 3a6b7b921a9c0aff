// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"

#include "core/display/ReportPanel.h"
#include "platform/core/QtText.h"
#include "platform/ui/Yield.h"
#include "support/DesktopCanvas.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <QPushButton>
#include <QTest>

// Plays the user's part for the dialog tests and supplies the images they compare. SetUp starts a
// real main window and counts its drawings through the figureDrawn signal. WhileDrawing queues a
// probe that keeps re-posting itself until the busy pointer shows, so it must be called before the
// run it is to interrupt. The panel methods render either the live panel or a prediction of it.
void Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

namespace {

// Shared by the queued calls and, through ran, by the test, so it survives the return of
// WhileDrawing.
struct DrawingProbe {
    std::function<void()> action;
    std::shared_ptr<bool> ran = std::make_shared<bool>(false);
    int attemptsLeft = 10000;
};

// Posted again from every yield until one comes while the figure is being drawn.
void Attempt(const std::shared_ptr<DrawingProbe>& probe)
{
    if (rt::CurrentMousePointer() == rt::PointerBusy) {
        *probe->ran = true;
        // Runs after the flag is set and is not posted again, so the action happens at most once.
        probe->action();
        return;
    }
    // Gives up after 10000 looks, so a test in which nothing is drawn does not keep the queue busy
    // for ever.
    if (--probe->attemptsLeft > 0)
        QMetaObject::invokeMethod(qApp, [probe] { Attempt(probe); }, Qt::QueuedConnection);
}

} // namespace

std::shared_ptr<bool> WhileDrawing(std::function<void()> action)
{
    auto probe = std::make_shared<DrawingProbe>();
    probe->action = std::move(action);
    QMetaObject::invokeMethod(qApp, [probe] { Attempt(probe); }, Qt::QueuedConnection);
    return probe->ran;
}

void PressEnter(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::keyClick(widget, Qt::Key_Return);
}

void Type(QLineEdit* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    // The old text is removed first, so an empty text simply leaves the box empty.
    box->setFocus();
    box->selectAll();
    box->del();
    // ASCII as key presses; anything else as a Japanese input method hands it over, committed.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(box, &commit);
        }
    }
}

void DialogFixture::SetUp()
{
    main = std::make_unique<MainWindow>(qEnvironmentVariable("FIGURAN_DATA"));
    // Connected before Start, so drawings made during start-up count too; tests therefore compare
    // differences.
    QObject::connect(main.get(), &MainWindow::figureDrawn, [this] { ++draws_; });
    main->Start();
    ASSERT_TRUE(boxes.shown().isEmpty()) << "start-up showed a message box";
}

void DialogFixture::TearDown()
{
    main.reset();
}

void DialogFixture::UseTriangle()
{
    FigureStore& f = program().figure;
    f.vertices = {};
    f.vertices[0] = {0, 0, 0};
    f.vertices[1] = {2, 0, 0};
    f.vertices[2] = {0, 3, 0};
    f.vertexCount = 3;
    f.wire = u"@A-B-C-A";
    f.TakeSnapshot();
    main->ShowFigure();
}

QImage DialogFixture::PanelWith(const QStringList& lines) const
{
    rt::Canvas panel = main->reportPanel();
    // With no callback set, printing the prediction notifies nobody.
    panel.SetChangedCallback({});
    ClearPanel(panel);
    for (const QString& line : lines)
        PrintReport(panel, ToUtf16(line));
    return desktop::ImageOf(panel);
}

QImage DialogFixture::PanelPlus(const QStringList& lines) const
{
    rt::Canvas panel = main->reportPanel();
    panel.SetChangedCallback({});
    // No clearing here: the lines continue below the text already there.
    for (const QString& line : lines)
        PrintReport(panel, ToUtf16(line));
    return desktop::ImageOf(panel);
}

QImage DialogFixture::Panel() const
{
    return desktop::ImageOf(main->reportPanel());
}

QImage DialogFixture::Canvas() const
{
    return desktop::ImageOf(main->drawingArea());
}

void DialogFixture::CloseIfShown(QWidget& dialog)
{
    // The action may have closed the dialog itself.
    if (!dialog.isVisible())
        return;
    // The close button has one of two names, depending on the dialog; without either, the window
    // is closed directly.
    for (const char* name : {"btnClose", "Command1"}) {
        if (auto* close = dialog.findChild<QPushButton*>(QString::fromLatin1(name))) {
            QTest::mouseClick(close, Qt::LeftButton);
            return;
        }
    }
    dialog.close();
}
