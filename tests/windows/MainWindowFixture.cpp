// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "core/display/Axes.h"
#include "platform/ui/Palette.h"

#include <QTest>
#include <QWidget>

namespace mainwindow {

// Helpers and fixture for the tests of the main window. The helpers find and click controls and
// turn canvases into images or pixel counts to compare; the fixture owns one started window and
// its scripted message boxes. StartOn may be called again within a test to change the catalogue
// folder.
QWidget* Control(const MainWindow& window, const char* name)
{
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

void LeftClick(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

QImage FreshDrawing(const Program& program, bool circles)
{
    return desktop::ImageOf(desktop::FreshDrawing(program, circles));
}

QImage AxesOnly(const Program& program)
{
    rt::Canvas area = desktop::NewDrawingArea();
    DrawAxes(program.state, area);
    return desktop::ImageOf(area);
}

int TextPixelsInRows(MainWindow& window, int top, int bottom)
{
    const rt::Canvas& panel = window.reportPanel();
    // The panel's text is drawn in the system's window background colour.
    const QColor text = rt::ColourFromNumber(rt::kSysWindowBack);
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < panel.width(); ++x)
            count += desktop::PixelAt(panel, x, y) == text;
    return count;
}

bool ColumnHasColour(const QImage& image, int x, int top, int bottom, int index)
{
    const QRgb wanted = rt::PaletteColour(index).rgb();
    for (int y = top; y <= bottom; ++y) {
        // Alpha is forced to full on both sides, so colour alone decides.
        if ((image.pixel(x, y) | 0xFF000000u) == (wanted | 0xFF000000u))
            return true;
    }
    return false;
}

} // namespace mainwindow

void MainWindowTest::SetUp()
{
    StartOn(qEnvironmentVariable("FIGURAN_DATA"));
    ASSERT_TRUE(boxes.shown().isEmpty()) << "start-up showed a message box";
}

void MainWindowTest::StartOn(const QString& folder)
{
    // The old window goes before its successor is built, so two never exist together.
    window.reset();
    window = std::make_unique<MainWindow>(folder);
    // Set before Start, and counts requests so that ending does not stop the test program.
    window->SetEndAction([this] { ++endRequests; });
    window->Start();
}

void MainWindowTest::TearDown()
{
    window.reset();
}

QImage MainWindowTest::Canvas() const
{
    return desktop::ImageOf(window->drawingArea());
}
