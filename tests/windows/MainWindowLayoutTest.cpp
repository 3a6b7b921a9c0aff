// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's form: every control where the twips put it, with its caption, font,
// colours and picture.
#include "MainWindowFixture.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Palette.h"
#include "support/DesktopCanvas.h"
#include "windows/ImageBox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace mainwindow;

namespace {

// Holds the form's layout and captions as tables and compares the running window with them,
// control by control. Positions are kept in twips and divided by this number to give pixels; the
// values in the tables are multiples of 15, so nothing is lost in the division. The placement
// table serves twice, for the geometry and for finding the picture boxes. Further tests look at
// the options selected at the start, at fonts and colours, and at the moment the window icon
// arrives.
constexpr int kTwips = 15;

// left and top count from the corner of the parent, as Qt's geometry does, so an option button's
// numbers are small although its frame may stand far to the right.
struct Placement {
    const char* name;
    const char* parent; // the frame an option button lies in; nullptr for the window itself
    int left, top, width, height; // twips
};

// For example, optNameOn at 120, 360 with size 1095 by 270 must lie at pixel 8, 24 of Frame2 and
// measure 73 by 18. A control added to the form needs a row here, or neither its place nor its
// picture is checked.
const Placement kPlacements[] = {
    {"lblZukei", nullptr, 120, 0, 2055, 255},
    {"lstZukei", nullptr, 120, 240, 2295, 2190},
    {"hsbTangen", nullptr, 120, 2400, 2295, 270},
    {"pctShiki", nullptr, 4680, 0, 4860, 1095},
    {"pctCood", nullptr, 4680, 1080, 4845, 4485},
    {"Frame2", nullptr, 2520, 120, 2055, 735},
    {"optNameOn", "Frame2", 120, 360, 1095, 270},
    {"optNameOff", "Frame2", 1200, 360, 735, 270},
    {"frmClear", nullptr, 2520, 960, 2055, 735},
    {"optClear", "frmClear", 120, 360, 735, 270},
    {"optNotClear", "frmClear", 1200, 360, 735, 270},
    {"Frame3", nullptr, 2520, 1800, 2055, 735},
    {"optMaruOn", "Frame3", 120, 360, 1095, 270},
    {"optMaruoff", "Frame3", 1200, 360, 735, 270},
    {"Frame1", nullptr, 120, 2760, 2295, 735},
    {"opt2D", "Frame1", 120, 240, 975, 390},
    {"opt3D", "Frame1", 1200, 240, 975, 390},
    {"cmdSenClear", nullptr, 480, 3720, 855, 375},
    {"imgSenClear", nullptr, 120, 3720, 375, 375},
    {"cmdReset", nullptr, 480, 4200, 855, 375},
    {"imgAllClear", nullptr, 120, 4200, 375, 375},
    {"cmdHelp", nullptr, 480, 4680, 855, 375},
    {"imgHelp", nullptr, 120, 4680, 375, 375},
    {"cmdEnd", nullptr, 480, 5160, 855, 375},
    {"imgEnd", nullptr, 120, 5160, 375, 375},
    {"cmdDispAll", nullptr, 1920, 3720, 855, 375},
    {"imgDispAll", nullptr, 1560, 3720, 375, 375},
    {"cmdChouten", nullptr, 1920, 4200, 855, 375},
    {"imgZahyo", nullptr, 1560, 4200, 375, 375},
    {"cmdLoad", nullptr, 1920, 4680, 855, 390},
    {"Image1", nullptr, 1560, 4680, 375, 375},
    {"cmdSave", nullptr, 1920, 5160, 855, 375},
    {"Image3", nullptr, 1560, 5160, 375, 375},
    {"cmdIdou", nullptr, 3360, 2640, 1215, 495},
    {"imgIdou", nullptr, 2880, 2640, 480, 480},
    {"cmdRotate", nullptr, 3360, 3240, 1215, 495},
    {"imgRotate", nullptr, 2880, 3240, 480, 480},
    {"cmdTaisho", nullptr, 3360, 3840, 1215, 495},
    {"Image2", nullptr, 2880, 3840, 480, 480},
    {"cmdScale", nullptr, 3360, 4440, 1215, 510},
    {"imgScale", nullptr, 2880, 4440, 480, 480},
    {"cmdFukugou", nullptr, 3360, 5040, 1215, 495},
    {"imgTaisho", nullptr, 2880, 5040, 480, 480},
};

// The text is UTF-8 and is converted with fromUtf8 when it is compared.
struct Caption {
    const char* name;
    const char* text;
};

// Captions are compared with the & still in them. The letters after it must differ from button to
// button, or Alt with that letter would no longer point to a single one.
const Caption kCaptions[] = {
    {"lblZukei", "図形ファイル"}, {"Frame2", "頂点の名前"}, {"optNameOn", "付ける"},
    {"optNameOff", "なし"},       {"frmClear", "前の図形"}, {"optClear", "消す"},
    {"optNotClear", "残す"},      {"Frame3", "頂点の丸"},   {"optMaruOn", "付ける"},
    {"optMaruoff", "なし"},       {"Frame1", "表示モード"}, {"opt2D", "２次元"},
    // The buttons' captions carry their mnemonics (Alt and the letter presses the button).
    {"opt3D", "３次元"},          {"cmdSenClear", "消去(&C)"},  {"cmdReset", "ﾘｾｯﾄ(&A)"},
    {"cmdHelp", "使い方(&H)"},    {"cmdEnd", "終 了(&Q)"},      {"cmdDispAll", "表示(&D)"},
    {"cmdChouten", "編集(&E)"},   {"cmdLoad", "&LOAD"},         {"cmdSave", "&SAVE"},
    {"cmdIdou", "平行移動(&T)"},  {"cmdRotate", "回転移動(&R)"}, {"cmdTaisho", "対称移動(&M)"},
    {"cmdScale", "拡大縮小(&K)"}, {"cmdFukugou", "連続変形(&F)"},
};

// Labels, group boxes and buttons keep their captions under different accessors, so each kind is
// tried in turn; push buttons and option buttons share QAbstractButton. Another kind of control,
// or a null pointer, gives an empty string, which then fails the comparison with the table.
QString CaptionOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QString();
}

} // namespace

TEST_F(MainWindowTest, EveryControlStandsWhereItsTwipsPutIt)
{
    EXPECT_EQ(window->size(), QSize(9600 / kTwips, 5640 / kTwips));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()); // fixed size
    for (const Placement& p : kPlacements) {
        QWidget* control = Control(*window, p.name);
        // Control reports a missing name without stopping the test, so this assertion is needed
        // before the pointer is used.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(),
                  QRect(p.left / kTwips, p.top / kTwips, p.width / kTwips, p.height / kTwips))
            << p.name;
        // The parent is checked along with the geometry because the same numbers in another frame
        // would put the control elsewhere on the screen.
        const QWidget* expectedParent = p.parent ? Control(*window, p.parent) : window.get();
        EXPECT_EQ(control->parentWidget(), expectedParent) << p.name;
    }
}

TEST_F(MainWindowTest, CaptionsAreTheProgramsOwn)
{
    for (const Caption& c : kCaptions)
        EXPECT_EQ(CaptionOf(Control(*window, c.name)), QString::fromUtf8(c.text)) << c.name;
    // The mask leaves the vertical alignment out of the comparison.
    EXPECT_EQ(qobject_cast<QLabel*>(Control(*window, "lblZukei"))->alignment() & Qt::AlignHCenter,
              Qt::AlignHCenter);
}

TEST_F(MainWindowTest, OneOptionOfEachFrameStartsSelectedAndTheStateMatches)
{
    // The two lists name both buttons of each of the four frames, so a frame with no selection or
    // with a wrong one is caught.
    for (const char* name : {"optNameOff", "optNotClear", "optMaruOn", "opt3D"})
        EXPECT_TRUE(qobject_cast<QRadioButton*>(Control(*window, name))->isChecked()) << name;
    for (const char* name : {"optNameOn", "optClear", "optMaruoff", "opt2D"})
        EXPECT_FALSE(qobject_cast<QRadioButton*>(Control(*window, name))->isChecked()) << name;
    // The state behind the buttons is compared too, since a button could be checked while the
    // program still holds another value.
    EXPECT_EQ(program().state.showNames, kFalse);
    EXPECT_EQ(program().state.clearPrevious, kFalse);
    EXPECT_EQ(program().state.displayMode, 3);
}

TEST_F(MainWindowTest, ControlsHaveTheirFontsAndColours)
{
    const QFont controlFont = rt::ClassicFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    const QColor windowBack = rt::ColourFromNumber(rt::kSysWindowBack);
    const QColor windowText = rt::ColourFromNumber(rt::kSysWindowText);
    // backRole differs by kind of control: labels, frames and option buttons paint their
    // background with Window, the list with Base and push buttons with Button. systemText marks
    // the controls whose text colour is compared as well.
    struct Look {
        const char* name;
        QPalette::ColorRole backRole;
        QColor back;
        bool systemText;
    };
    const Look looks[] = {
        {"lblZukei", QPalette::Window, rt::ColourFromNumber(0x00C0FFC0u), true},
        {"lstZukei", QPalette::Base, windowBack, false},
        {"Frame1", QPalette::Window, windowBack, true},
        {"Frame2", QPalette::Window, windowBack, true},
        {"Frame3", QPalette::Window, windowBack, true},
        {"frmClear", QPalette::Window, windowBack, true},
        {"optNameOn", QPalette::Window, windowBack, true},
        {"opt3D", QPalette::Window, windowBack, true},
        {"cmdSenClear", QPalette::Button, windowBack, false},
        {"cmdLoad", QPalette::Button, windowBack, false},
        {"cmdFukugou", QPalette::Button, windowBack, false},
    };
    for (const Look& look : looks) {
        QWidget* control = Control(*window, look.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->font(), controlFont) << look.name;
        EXPECT_EQ(control->palette().color(look.backRole), look.back) << look.name;
        if (look.systemText) {
            EXPECT_EQ(control->palette().color(QPalette::WindowText), windowText) << look.name;
        }
    }
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(window->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));

    // The two drawing surfaces.
    EXPECT_EQ(desktop::BackColour(window->drawingArea()), windowBack);
    EXPECT_EQ(desktop::BackColour(window->reportPanel()), QColor(0, 0, 255));
    // Both sides pass through ClassicFont, so the canvas's description of its font is compared as
    // the finished Qt font.
    EXPECT_EQ(rt::ClassicFont(window->reportPanel().font()), rt::ClassicFont(QStringLiteral("ＭＳ ゴシック"), 14.25, true));
    EXPECT_EQ(rt::ClassicFont(window->drawingArea().font()), rt::ClassicFont(QStringLiteral("System"), 13.5, true));
}

TEST_F(MainWindowTest, EveryPictureShowsItsOwnPictogram)
{
    QStringList seen;
    for (const Placement& p : kPlacements) {
        auto* image = qobject_cast<ImageBox*>(Control(*window, p.name));
        // The table lists controls of every kind, and those that are not picture boxes are passed
        // over. A picture box made as another class would be passed over too, which the count at
        // the end would show.
        if (!image)
            continue;
        EXPECT_FALSE(image->picture().isEmpty()) << p.name;
        EXPECT_FALSE(seen.contains(image->picture())) << p.name << " repeats a picture";
        seen.append(image->picture());
        const QPixmap shown = image->pixmap();
        ASSERT_FALSE(shown.isNull()) << p.name;
        // The size is taken in device-independent pixels, since on a scaled screen the pixmap
        // holds more pixels than the control's size says.
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), image->size()) << p.name;
        // Some pixels are drawn, not just the transparent background.
        const QImage pixels = shown.toImage();
        int opaque = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                opaque += qAlpha(pixels.pixel(x, y)) > 0;
        // More than a quarter of the pixels must be at least partly opaque. For a picture of 32 by
        // 32 pixels that means 257 or more of 1024.
        EXPECT_GT(opaque, pixels.width() * pixels.height() / 4) << p.name;
    }
    // Guards against the loop passing with too few pictures: the table has thirteen picture boxes,
    // four of 32 pixels square beside the larger buttons and the rest smaller, apart from the
    // fifth large one.
    EXPECT_EQ(seen.size(), 13);
}

// The icon goes to the display server in six sizes; nothing of it is in the first frame.
TEST_F(MainWindowTest, TheWindowIconFollowsTheFirstFrame)
{
    EXPECT_TRUE(window->windowIcon().isNull());
    // The spy has to exist before the event loop runs, or the signal could pass unseen and the
    // wait would fail.
    QSignalSpy shown(window.get(), &MainWindow::firstFrameShown);
    // Runs the event loop until the first frame is reported and gives up after five seconds.
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(window->windowIcon().availableSizes().size(), 6);
    // Once: later frames leave it.
    window->update();
    // Leaves time for the requested repaint to happen, so that a second signal would be counted if
    // one were sent.
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 1);
}
