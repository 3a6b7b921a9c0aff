// SPDX-License-Identifier: GPL-3.0-or-later
// The reflection dialog, driven through the real main window.
#include "DialogFixture.h"

#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "windows/ReflectionWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ReflectionWindowTest : public DialogFixture {
protected:
    // Takes the object name of a radio button and runs that kind once. The free axis gets whatever
    // its boxes hold, so tests that need other values drive the dialog themselves.
    void Run(const char* kind)
    {
        Drive<ReflectionWindow>(&MainWindow::OpenReflection, [&](ReflectionWindow& d) {
            Click(Child<QRadioButton>(d, kind));
            Click(Child<QPushButton>(d, "cmdOk"));
        });
    }
};

TEST_F(ReflectionWindowTest, FirstOpeningSelectsTheXAxisWithTheFreeAxisBoxesHidden)
{
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, [&](ReflectionWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("対称移動"));
        EXPECT_EQ(d.size(), QSize(305, 376));
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_TRUE(Child<QRadioButton>(d, "optXjiku")->isChecked());
        EXPECT_EQ(Child<QRadioButton>(d, "optFree")->text(), QStringLiteral("任意の軸に対称"));
        // The kinds met in these tests are 0 for the X axis, 3 for the origin and 4 for the free
        // axis.
        EXPECT_EQ(d.kind(), 0);
        for (const char* box : {"Text1", "Text2", "Text3"}) {
            EXPECT_FALSE(Child<QLineEdit>(d, box)->isVisible()) << box;
            EXPECT_EQ(Child<QLineEdit>(d, box)->text(), QStringLiteral("1")) << box;
        }
        // Only the boxes are hidden; the labels stay visible for every kind.
        for (const char* label : {"Label1", "Label2", "Label3"})
            EXPECT_TRUE(Child<QLabel>(d, label)->isVisible()) << label;
        EXPECT_EQ(Child<QLabel>(d, "Label2")->text(), QStringLiteral("Y"));
        // At 96 pixels to the inch a point is 4/3 pixels: 20.25 points make 27 pixels and 9 points
        // make 12.
        EXPECT_EQ(Child<QLabel>(d, "Label3")->font().pixelSize(), 27) << "20.25 points";
        EXPECT_EQ(Child<QLineEdit>(d, "Text3")->font().pixelSize(), 12) << "9 points";
        EXPECT_EQ(Child<QLabel>(d, "Label3")->geometry(), QRect(48, 336, 25, 25));
    });
}

TEST_F(ReflectionWindowTest, FreeAxisShowsItsBoxesAndOtherKindsHideThem)
{
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, [&](ReflectionWindow& d) {
        Click(Child<QRadioButton>(d, "optFree"));
        EXPECT_EQ(d.kind(), 4);
        for (const char* box : {"Text1", "Text2", "Text3"})
            EXPECT_TRUE(Child<QLineEdit>(d, box)->isVisible()) << box;
        // Choosing the free axis also moves the focus to its first box, so the values can be typed
        // straight away.
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "Text1"));
        Click(Child<QRadioButton>(d, "optGenten"));
        EXPECT_EQ(d.kind(), 3);
        for (const char* box : {"Text1", "Text2", "Text3"})
            EXPECT_FALSE(Child<QLineEdit>(d, box)->isVisible()) << box;
        // Left on the free axis, which differs from the first opening's X axis, so the second
        // opening below can show what was kept.
        Click(Child<QRadioButton>(d, "optFree"));
    });
    // The kind and the visible boxes survive the closing.
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, [&](ReflectionWindow& d) {
        EXPECT_EQ(d.kind(), 4);
        EXPECT_TRUE(Child<QRadioButton>(d, "optFree")->isChecked());
        EXPECT_TRUE(Child<QLineEdit>(d, "Text2")->isVisible());
    });
}

TEST_F(ReflectionWindowTest, OriginAfterTheYAxisReportsTheYAxis)
{
    UseTriangle();
    // Three different coordinates, none of them zero, so that each change of sign can be seen.
    program().figure.vertices[0] = {1, 2, 3};
    const int drawsBefore = Draws();
    Run("optYjiku");
    // Reflection in the Y axis keeps y and turns the signs of x and z: (1, 2, 3) becomes (-1, 2,
    // -3).
    EXPECT_TRUE(SameVertex(At(0), Vertex{-1, 2, -3}));
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("対称移動( 0, 1, 0)")}));
    Run("optGenten");
    // The origin turns all three signs, starting from the result of the first run: (-1, 2, -3)
    // becomes (1, -2, 3).
    EXPECT_TRUE(SameVertex(At(0), Vertex{1, -2, 3}));
    // Reflection in the origin leaves the stored axis alone, and the panel reports that axis. So
    // it names the Y axis of the run before.
    EXPECT_EQ(program().state.reflectionAxis.y, 1.0f);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("対称移動( 0, 1, 0)")}));
    EXPECT_EQ(Draws() - drawsBefore, 2);
}

TEST_F(ReflectionWindowTest, FreeAxisOfZerosIsRefusedYetRedrawnAndReported)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    const int drawsBefore = Draws();
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, [&](ReflectionWindow& d) {
        Click(Child<QRadioButton>(d, "optFree"));
        for (const char* box : {"Text1", "Text2", "Text3"})
            Type(Child<QLineEdit>(d, box), QStringLiteral("0"));
        Click(Child<QPushButton>(d, "cmdOk"));
    });
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kBadAxis)}));
    // The refusal skips the reflection but not what follows it: the figure is drawn once and the
    // panel gets its line.
    EXPECT_EQ(Draws() - drawsBefore, 1);
    EXPECT_TRUE(SameVertex(At(1), Vertex{2, 0, 0}));
    // The zeros are stored although they are refused, and the panel shows them.
    EXPECT_EQ(program().state.reflectionAxis.x, 0.0f);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("対称移動( 0, 0, 0)")}));
}

TEST_F(ReflectionWindowTest, FreeAxisTakesFullWidthDigitsAndRefusesOverflow)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, [&](ReflectionWindow& d) {
        Click(Child<QRadioButton>(d, "optFree"));
        Type(Child<QLineEdit>(d, "Text1"), QStringLiteral("０"));
        Type(Child<QLineEdit>(d, "Text2"), QStringLiteral("０"));
        Type(Child<QLineEdit>(d, "Text3"), QStringLiteral("２"));
        Click(Child<QPushButton>(d, "cmdOk"));
        // Checked between the two clicks, since the second try must leave this value as it is.
        EXPECT_EQ(program().state.reflectionAxis.z, 2.0f);
        // 1E40 is beyond the largest float, about 3.4E38, so the value cannot be stored as a
        // component of the axis.
        Type(Child<QLineEdit>(d, "Text1"), QStringLiteral("1E40"));
        Click(Child<QPushButton>(d, "cmdOk"));
    });
    EXPECT_EQ(boxes.texts(), QStringList({ToQString(msg::kOverflow)}));
    // The failed try changes nothing: x is still the 0 of the first run, z still its 2, and the
    // panel holds only that run's line.
    EXPECT_EQ(program().state.reflectionAxis.x, 0.0f);
    EXPECT_EQ(program().state.reflectionAxis.z, 2.0f);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("対称移動( 0, 0, 2)")}));
}

TEST_F(ReflectionWindowTest, EnterWalksThroughTheFreeAxisBoxesToRun)
{
    Drive<ReflectionWindow>(&MainWindow::OpenReflection, [&](ReflectionWindow& d) {
        // The boxes are visible only with this kind, so it has to be chosen before Enter can walk
        // through them.
        Click(Child<QRadioButton>(d, "optFree"));
        PressEnter(Child<QLineEdit>(d, "Text1"));
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "Text2"));
        PressEnter(Child<QLineEdit>(d, "Text2"));
        EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "Text3"));
        // Arriving by Enter selects the whole content, so that typing replaces the old value.
        EXPECT_EQ(Child<QLineEdit>(d, "Text3")->selectedText(), QStringLiteral("1"));
        // Enter in the last box only moves the focus to the button; it takes another key or click
        // to run the reflection.
        PressEnter(Child<QLineEdit>(d, "Text3"));
        EXPECT_EQ(d.focusWidget(), Child<QPushButton>(d, "cmdOk"));
    });
}

} // namespace
