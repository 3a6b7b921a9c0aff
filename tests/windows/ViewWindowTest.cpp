// SPDX-License-Identifier: GPL-3.0-or-later
// The 見え方 window and the drawing area's mouse on the view: the directions, the boxes, the fit
// and the classic scale, the drag that turns and the wheel that scales, each one user action
// that undo takes back; and a press in the classic view that does nothing, as ever.
#include "LessonFixture.h"

#include "core/actions/Session.h"
#include "core/actions/ViewCommands.h"
#include "core/display/Axes.h"
#include "core/display/TraceDrawing.h"
#include "platform/ui/SurfaceWidget.h"
#include "support/DesktopCanvas.h"
#include "windows/ViewWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

namespace {

// The catalogue's cube, as a file of its own.
const QByteArray kCubeFile = QByteArrayLiteral(
    "@A-B-C-D-A-E-F-G-H-E@B-F@C-G@D-H\r\nA\r\n 1, 1, 0\r\nB\r\n 4, 1, 0\r\nC\r\n 4, 4, 0\r\nD\r\n 1, 4, 0\r\n"
    "E\r\n 1, 1, 3\r\nF\r\n 4, 1, 3\r\nG\r\n 4, 4, 3\r\nH\r\n 1, 4, 3\r\n");

class ViewWindowTest : public LessonTest {
protected:
    ViewWindow* Open()
    {
        Press("Ctrl+M");
        auto* window = main->findChild<ViewWindow*>();
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(window->isVisible());
        }
        return window;
    }

    QString Text(ViewWindow* window, const char* label) { return Child<QLabel>(*window, label)->text(); }

    // The drawing area as the whole trace drawn anew in the view of now shows it.
    QImage TraceInTheView()
    {
        const ProgramState& state = program().state;
        rt::Canvas canvas = desktop::NewDrawingArea();
        DrawAxes(state, canvas);
        DrawTrace(state, canvas, record(), state.showNames != 0, state.showCircles != 0, false);
        return desktop::ImageOf(canvas);
    }
    QImage Area() { return desktop::ImageOf(main->drawingArea()); }

    QWidget* Surface() { return Child<QWidget>(*main, "pctCood"); }

    void DragOnArea(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Surface(), button, {}, from);
        QTest::mouseMove(Surface(), (from + to) / 2);
        QTest::mouseMove(Surface(), to);
        QTest::mouseRelease(Surface(), button, {}, to);
    }

    void Wheel(QPoint at, int units)
    {
        QWheelEvent wheel(QPointF(at), QPointF(Surface()->mapToGlobal(at)), {}, QPoint(0, units), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Surface(), &wheel);
    }
};

TEST_F(ViewWindowTest, TheMenuOpensItAndEachDirectionDrawsTheTraceAnewUntilUndone)
{
    Load(QStringLiteral("三角形.usd"), kTriangleFile);
    const QImage classic = Area();
    auto* entry = main->findChild<QAction*>(QStringLiteral("actView"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("見え方…"));
    ViewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window, "lblDirection"), QStringLiteral("見取図"));
    EXPECT_EQ(Text(window, "lblScale"), QStringLiteral("縮尺 100%"));
    EXPECT_FALSE(Child<QCheckBox>(*window, "chkHidden")->isChecked());
    // The triangle is shown flat: a view of it turns to the three-dimensional mode.
    ASSERT_EQ(program().state.displayMode, 2);
    Click(Child<QPushButton>(*window, "cmdHeimen"));
    EXPECT_EQ(program().state.displayMode, 3);
    EXPECT_TRUE(Child<QRadioButton>(*main, "opt3D")->isChecked());
    EXPECT_EQ(Text(window, "lblDirection"), QStringLiteral("平面図"));
    EXPECT_TRUE(Child<QCheckBox>(*window, "chkHidden")->isChecked());
    EXPECT_EQ(Area(), TraceInTheView());
    EXPECT_NE(Area(), classic);

    Press("Ctrl+Z");
    EXPECT_EQ(program().state.displayMode, 2);
    EXPECT_TRUE(Child<QRadioButton>(*main, "opt2D")->isChecked());
    EXPECT_EQ(Text(window, "lblDirection"), QStringLiteral("見取図"));
    EXPECT_EQ(Area(), classic);
}

TEST_F(ViewWindowTest, TheBoxesTheFitAndTheClassicScale)
{
    Load(QStringLiteral("立方体.usd"), kCubeFile);
    const QImage classic = Area();
    ViewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Click(Child<QCheckBox>(*window, "chkGrid"));
    Click(Child<QCheckBox>(*window, "chkWholeAxes"));
    Click(Child<QCheckBox>(*window, "chkHidden"));
    const ViewSettings& view = program().state.view;
    EXPECT_TRUE(view.grid);
    EXPECT_TRUE(view.wholeAxes);
    EXPECT_EQ(view.hiddenEdges, HiddenEdges::Dashed);
    EXPECT_EQ(Area(), TraceInTheView());
    Click(Child<QPushButton>(*window, "cmdFit"));
    EXPECT_FALSE(AtClassicScale(view));
    EXPECT_NE(Text(window, "lblScale"), QStringLiteral("縮尺 100%"));
    EXPECT_EQ(Area(), TraceInTheView());
    Click(Child<QPushButton>(*window, "cmdClassicScale"));
    EXPECT_EQ(Text(window, "lblScale"), QStringLiteral("縮尺 100%"));
    // Each was one action.
    for (int i = 0; i < 5; ++i)
        Press("Ctrl+Z");
    EXPECT_EQ(view, ViewSettings{});
    EXPECT_FALSE(Child<QCheckBox>(*window, "chkGrid")->isChecked());
    EXPECT_EQ(Area(), classic);
}

TEST_F(ViewWindowTest, APressInTheClassicViewDoesNothingUntilTheWindowIsOpen)
{
    Load(QStringLiteral("立方体.usd"), kCubeFile);
    const QImage classic = Area();
    const int undoable = lesson().history().undoable();
    DragOnArea(QPoint(100, 100), QPoint(160, 140));
    Wheel(QPoint(100, 100), 120);
    EXPECT_EQ(program().state.view, ViewSettings{});
    EXPECT_EQ(lesson().history().undoable(), undoable);
    EXPECT_EQ(Area(), classic);

    ViewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Click(Child<QPushButton>(*window, "cmdShoumen"));
    DragOnArea(QPoint(100, 100), QPoint(160, 140));
    EXPECT_EQ(program().state.view.yaw, 30.0f);
    EXPECT_EQ(program().state.view.pitch, 20.0f);
    EXPECT_EQ(Text(window, "lblDirection"), QStringLiteral("左右 30°　上下 20°"));
    EXPECT_EQ(Area(), TraceInTheView());
    // The turned view follows the mouse with the window closed too; the middle button moves
    // the plane and the wheel scales about the pointer.
    Click(Child<QPushButton>(*window, "cmdClose"));
    DragOnArea(QPoint(100, 100), QPoint(110, 90), Qt::MiddleButton);
    EXPECT_EQ(program().state.view.originX, 170.0f);
    EXPECT_EQ(program().state.view.originY, 150.0f);
    Wheel(QPoint(170, 150), 120);
    EXPECT_EQ(program().state.view.scale, 20.0f);
    EXPECT_EQ(program().state.view.originX, 170.0f);
    EXPECT_EQ(Area(), TraceInTheView());
    // The drag was one action, as is each move and each notch.
    Press("Ctrl+Z");
    Press("Ctrl+Z");
    Press("Ctrl+Z");
    EXPECT_EQ(program().state.view.yaw, 0.0f);
    EXPECT_EQ(program().state.view.projection, ViewProjection::Orthographic);
}

} // namespace
