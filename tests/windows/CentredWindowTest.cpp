// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the drawing area's menu that the classic program did not have, driven through
// the real main window: 中心・軸・面を決めて移動 and 動き.
#include "DialogFixture.h"

#include "core/actions/Presentation.h"
#include "core/actions/Session.h"
#include "core/display/GuideDrawing.h"
#include "core/model/CentredTransformations.h"
#include "core/model/Messages.h"
#include "platform/core/QtText.h"
#include "windows/CentredWindow.h"
#include "windows/MotionWindow.h"
#include "windows/RunDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The pixels of the geometry's own colour in an image of the drawing area.
int GuidePixels(const QImage& image)
{
    const QRgb guide = 0xFF000000u | (GuideColour() & 0xFFFFFFu);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == guide ? 1 : 0;
    return count;
}

class CentredWindowTest : public DialogFixture {
protected:
    Session& session() { return main->session(); }
};

TEST_F(CentredWindowTest, TheDrawingAreasMenuOpensBoth)
{
    for (const char* name : {"actKijun", "actUgoki"}) {
        auto* action = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->text().isEmpty());
    }
    bool shown = false;
    WhenModalShown([&](QWidget* modal) {
        shown = qobject_cast<CentredWindow*>(modal) != nullptr;
        modal->close();
    });
    main->findChild<QAction*>(QStringLiteral("actKijun"))->trigger();
    EXPECT_TRUE(shown);
}

// The view panel and both dialogs side by side in the menu; no key opens two entries.
TEST_F(CentredWindowTest, TheMenuHoldsTheViewAndBothWithoutASharedKey)
{
    auto* menu = main->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QList<QKeySequence> keys;
    for (const QAction* action : menu->actions()) {
        texts.append(action->text());
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_FALSE(keys.contains(key)) << key.toString().toStdString();
            keys.append(key);
        }
    }
    const qsizetype view = texts.indexOf(QStringLiteral("見え方…"));
    ASSERT_GE(view, 0);
    EXPECT_EQ(texts.mid(view, 3), (QStringList{QStringLiteral("見え方…"), QStringLiteral("中心・軸・面を決めて移動…"),
                                               QStringLiteral("動き…")}));
}

TEST_F(CentredWindowTest, FirstOpeningShowsARotationAboutTheOrigin)
{
    Drive<CentredWindow>(&MainWindow::OpenCentred, [&](CentredWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("中心・軸・面を決めて移動"));
        EXPECT_EQ(d.pos(), main->pos());
        EXPECT_EQ(Child<QComboBox>(d, "cboKind")->count(), 6);
        EXPECT_EQ(Child<QComboBox>(d, "cboKind")->currentText(), QStringLiteral("点を中心とする回転移動"));
        EXPECT_FALSE(Child<QComboBox>(d, "cboWay")->isVisible());
        EXPECT_EQ(Child<QLineEdit>(d, "txtPx")->text(), QStringLiteral(" 0"));
        EXPECT_FALSE(Child<QLineEdit>(d, "txtPz")->isVisible());
        EXPECT_EQ(Child<QLineEdit>(d, "txtAngle")->text(), QStringLiteral(" 90"));
        EXPECT_EQ(Child<QLabel>(d, "lblLetter")->text(), QStringLiteral("連続変形の文字：Ｃ"));
    });
}

TEST_F(CentredWindowTest, EnterPassesOverTheBoxesThatAreHidden)
{
    Drive<CentredWindow>(&MainWindow::OpenCentred, [&](CentredWindow& d) {
        auto* y = Child<QLineEdit>(d, "txtPy");
        y->setFocus();
        PressEnter(y);
        EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(d, "txtAngle")) << "past z and the second row";
    });
}

TEST_F(CentredWindowTest, AVertexChosenFillsTheCentre)
{
    UseTriangle();
    Drive<CentredWindow>(&MainWindow::OpenCentred, [&](CentredWindow& d) {
        auto* vertex = Child<QComboBox>(d, "cboVertex");
        ASSERT_EQ(vertex->count(), 4); // 頂点, A, B, C
        EXPECT_EQ(vertex->itemText(2), QStringLiteral("B"));
        vertex->setCurrentIndex(3);
        emit vertex->activated(3);
        EXPECT_EQ(Child<QLineEdit>(d, "txtPx")->text(), QStringLiteral(" 0"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtPy")->text(), QStringLiteral(" 3"));
        EXPECT_EQ(vertex->currentIndex(), 0);
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("回転移動 中心( 0, 3)  90°")}));
    EXPECT_EQ(At(2), (Vertex{0, 3, 0})) << "C, the centre, stays";
}

TEST_F(CentredWindowTest, RotationAboutAPointIsDrawnReportedAndShownWhileOpen)
{
    UseTriangle();
    const int drawsBefore = Draws();
    Drive<CentredWindow>(&MainWindow::OpenCentred, [&](CentredWindow& d) {
        Type(Child<QLineEdit>(d, "txtPx"), QStringLiteral("1"));
        Type(Child<QLineEdit>(d, "txtPy"), QStringLiteral("1"));
        Type(Child<QLineEdit>(d, "txtCount"), QStringLiteral("2"));
        EXPECT_GT(GuidePixels(Canvas()), 0) << "the centre and the arc over the drawing";
        Click(Child<QPushButton>(d, "cmdOK"));
        EXPECT_GT(GuidePixels(Canvas()), 0) << "drawn anew for the figure as it now stands";
    });
    EXPECT_EQ(Draws() - drawsBefore, 2);
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("回転移動 中心( 1, 1)  90°")}));
    EXPECT_EQ(GuidePixels(Canvas()), 0) << "gone with the dialog";
    EXPECT_TRUE(main->drawingArea().overlay().isEmpty());
}

TEST_F(CentredWindowTest, APlaneIsChosenByItsWayAndAZeroNormalIsTold)
{
    UseTriangle();
    boxes.AcceptOkBoxes();
    Drive<CentredWindow>(&MainWindow::OpenCentred, [&](CentredWindow& d) {
        Child<QComboBox>(d, "cboKind")->setCurrentIndex(3);
        auto* way = Child<QComboBox>(d, "cboWay");
        EXPECT_TRUE(way->isVisible());
        EXPECT_EQ(way->count(), 4);
        EXPECT_FALSE(Child<QLineEdit>(d, "txtPx")->isVisible());
        EXPECT_FALSE(Child<QLineEdit>(d, "txtCount")->isVisible());
        way->setCurrentIndex(1);
        Click(Child<QPushButton>(d, "cmdOK"));
        EXPECT_EQ(At(1).x, -2.0f);
        way->setCurrentIndex(3);
        EXPECT_TRUE(Child<QLineEdit>(d, "txtQz")->isVisible());
        Type(Child<QLineEdit>(d, "txtQx"), QStringLiteral("0"));
        Type(Child<QLineEdit>(d, "txtQy"), QStringLiteral("0"));
        Type(Child<QLineEdit>(d, "txtQz"), QStringLiteral("0"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(boxes.texts(), QStringList{ToQString(msg::kBadNormal)});
    EXPECT_EQ(Panel(), PanelWith({QStringLiteral("対称移動 ｙｚ平面")}));
}

TEST_F(CentredWindowTest, KeptGeometryStaysInTheTraceAfterTheDialogCloses)
{
    UseTriangle();
    Drive<CentredWindow>(&MainWindow::OpenCentred, [&](CentredWindow& d) {
        Child<QComboBox>(d, "cboKind")->setCurrentIndex(4); // 点対称移動
        Child<QCheckBox>(d, "chkKeep")->setChecked(true);
        Type(Child<QLineEdit>(d, "txtPx"), QStringLiteral("1"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    EXPECT_GT(GuidePixels(Canvas()), 0);
    const LessonRecord& record = main->lesson().record();
    ASSERT_GT(record.size(), 0);
    EXPECT_TRUE(record.at(record.size() - 1).guide);
}

TEST_F(CentredWindowTest, MovingStepsShowTheirFramesThenDrawAsWithout)
{
    int frames = 0;
    SetFrameWait([&](int) { ++frames; });
    Drive<MotionWindow>(&MainWindow::OpenMotion, [&](MotionWindow& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("動き"));
        EXPECT_TRUE(Child<QRadioButton>(d, "optOff")->isChecked());
        Child<QRadioButton>(d, "opt05")->click();
    });
    EXPECT_EQ(session().presentation().motionMilliseconds(), 500);
    UseTriangle();
    Program expected = program();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(RotateAboutPoint(expected, {0, 0, 0}, 90).done());
    const int drawsBefore = Draws();
    Drive<CentredWindow>(&MainWindow::OpenCentred, [&](CentredWindow& d) {
        Type(Child<QLineEdit>(d, "txtCount"), QStringLiteral("3"));
        Click(Child<QPushButton>(d, "cmdOK"));
    });
    SetFrameWait({});
    EXPECT_EQ(frames, 3 * (Presentation::FrameCount(500) - 1));
    EXPECT_EQ(Draws() - drawsBefore, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At(i), expected.figure.vertices[static_cast<size_t>(i)]) << "bit for bit as without";
    Drive<MotionWindow>(&MainWindow::OpenMotion, [&](MotionWindow& d) {
        EXPECT_TRUE(Child<QRadioButton>(d, "opt05")->isChecked()) << "kept between openings";
        Child<QRadioButton>(d, "optOff")->click();
    });
    EXPECT_FALSE(session().presentation().moving());
}

} // namespace
