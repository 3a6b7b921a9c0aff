// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom zoom: the whole program at a factor of its design, changed at run time without
// losing anything, and full screen at the largest factor that fits.
#include "DialogFixture.h"
#include "MainWindowFixture.h"

#include "core/display/CanvasSetup.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MsgBox.h"
#include "support/DesktopCanvas.h"
#include "platform/ui/SurfaceWidget.h"
#include "windows/ImageBox.h"
#include "windows/Zoom.h"
#include "windows/HelpWindow.h"
#include "windows/TranslationWindow.h"
#include "windows/ContinuousWindow.h"
#include "windows/VertexEditorWindow.h"
#include "windows/ReflectionWindow.h"
#include "windows/RotationWindow.h"
#include "windows/ScalingWindow.h"

#include <QAction>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <vector>

namespace {

constexpr QSize kMainDesign(640, 376);
constexpr QRect kCoodDesign(312, 72, 323, 299);
constexpr QRect kShikiDesign(312, 0, 324, 73);
// The control font, ＭＳ Ｐゴシック 9 points, is 12 pixels at 100 %.
constexpr int kControlPixels = 12;
// The largest factor at which the main window fits the projector's 1920 x 1080 (no frames).
constexpr double kProjectorFits = 1080.0 / 376;

// Logical pixels whose device pixels text or a circle may cover: those are drawn at device
// resolution, not as enlarged logical pixels.
std::vector<QRect> DeviceResolutionAreas(const rt::Canvas& surface)
{
    std::vector<QRect> areas;
    const rt::DrawingList& drawing = surface.drawing();
    for (int i = 0; i < drawing.size(); ++i) {
        const rt::DrawingOp& op = drawing.at(i);
        const QPoint at(static_cast<int>(std::nearbyint(op.x1)), static_cast<int>(std::nearbyint(op.y1)));
        if (op.kind == rt::DrawingOp::Kind::Text) {
            const QFontMetrics metrics(rt::ClassicFont(drawing.fontOf(op)));
            areas.emplace_back(at.x() - 2, at.y() - 2,
                               metrics.horizontalAdvance(QString::fromStdU16String(drawing.textOf(op).text)) + 6,
                               metrics.height() + 4);
        } else if (op.kind == rt::DrawingOp::Kind::Disc) {
            const int r = static_cast<int>(std::ceil(op.x2)) + 2;
            areas.emplace_back(at.x() - r, at.y() - r, 2 * r + 1, 2 * r + 1);
        }
    }
    return areas;
}

// Whether the surface shows the 100 % picture scaled to its ratio: every logical pixel outside
// texts and circles is a block of its colour, the block of pixel x being device columns
// floor(x * ratio) up to floor((x + 1) * ratio) (the surfaces' nearest-pixel rule, which for a
// whole ratio is an f x f block). Counts the line pixels (not the back colour) it compared.
::testing::AssertionResult ShowsScaled(const rt::Canvas& zoomed, const QImage& design, int* linePixels = nullptr)
{
    const double ratio = zoomed.ratio();
    const QImage image = desktop::ImageOf(zoomed);
    if (desktop::SizeOf(zoomed) != design.size())
        return ::testing::AssertionFailure() << "logical size changed";
    const std::vector<QRect> skipped = DeviceResolutionAreas(zoomed);
    const QRgb back = zoomed.backColor | 0xFF000000u;
    int lines = 0;
    for (int y = 0; y < design.height(); ++y) {
        for (int x = 0; x < design.width(); ++x) {
            bool skip = false;
            for (const QRect& area : skipped)
                skip = skip || area.contains(x, y);
            if (skip)
                continue;
            const QRgb wanted = design.pixel(x, y) | 0xFF000000u;
            lines += wanted != back;
            const int x0 = static_cast<int>(std::floor(x * ratio));
            const int x1 = std::min(image.width(), static_cast<int>(std::floor((x + 1) * ratio)));
            const int y0 = static_cast<int>(std::floor(y * ratio));
            const int y1 = std::min(image.height(), static_cast<int>(std::floor((y + 1) * ratio)));
            for (int dy = y0; dy < y1; ++dy)
                for (int dx = x0; dx < x1; ++dx)
                    if ((image.pixel(dx, dy) | 0xFF000000u) != wanted)
                        return ::testing::AssertionFailure()
                               << "logical pixel " << x << "," << y << " differs at device " << dx << "," << dy;
        }
    }
    if (linePixels)
        *linePixels = lines;
    return ::testing::AssertionSuccess();
}

class ZoomTest : public DialogFixture {
protected:
    // The program started with a zoom option: the factor is set before the load handler runs.
    void StartAt(double factor)
    {
        main.reset();
        main = std::make_unique<MainWindow>(qEnvironmentVariable("FIGURAN_DATA"));
        main->SetZoom(factor);
        main->Start();
    }

    template <class T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*main, name);
    }

    // A key pressed in the main window, as the pupil presses it (the window is the active one).
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        if (!main->isActiveWindow()) {
            main->activateWindow();
            EXPECT_TRUE(WaitFor([this] { return main->isActiveWindow(); }));
        }
        QWidget* target = main->focusWidget() ? main->focusWidget() : main.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    double Factor() const { return main->zoom().factor(); }
    rt::SurfaceWidget* CoodWidget() const { return Control<rt::SurfaceWidget>("pctCood"); }
};

class StartZoomed : public ZoomTest, public ::testing::WithParamInterface<double> {};

TEST_P(StartZoomed, WindowControlsFontsPicturesAndDrawingAreTheDesignScaled)
{
    // 300 % is more than the projector holds: the windows stop at the largest factor that fits.
    const double f = std::min(GetParam(), kProjectorFits);
    StartAt(f);
    // The drawing as the same start at 100 % leaves it, vertex circles on.
    const QImage design = mainwindow::FreshDrawing(program(), true);

    EXPECT_EQ(main->size(), zoom::Scaled(kMainDesign, f));
    if (f == 2.0) {
        EXPECT_EQ(main->size(), QSize(1280, 752));
    }
    EXPECT_EQ(main->minimumSize(), main->maximumSize()) << "fixed size";
    EXPECT_EQ(CoodWidget()->geometry(), zoom::Scaled(kCoodDesign, f));
    EXPECT_EQ(Control("pctShiki")->geometry(), zoom::Scaled(kShikiDesign, f));
    EXPECT_EQ(Control("optNameOn")->geometry(), zoom::Scaled(QRect(8, 24, 73, 18), f)); // inside its frame
    EXPECT_EQ(Control("cmdIdou")->font().pixelSize(), std::lround(kControlPixels * f));
    EXPECT_EQ(Control("Frame1")->font().pixelSize(), std::lround(kControlPixels * f));

    // The style's sizes grow with the text: option buttons' indicators, the list's scroll bar.
    const int indicator = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    auto* option = Control("optNameOn");
    EXPECT_EQ(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
              std::lround(indicator * f));
    auto* list = Control<QListWidget>("lstZukei");
    EXPECT_EQ(list->verticalScrollBar()->style(), list->style());
    EXPECT_EQ(list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list),
              std::lround(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) * f));

    // The pictures are drawn anew at their size, at the device pixel ratio.
    auto* picture = Control<ImageBox>("imgIdou");
    EXPECT_EQ(picture->size(), zoom::Scaled(QSize(32, 32), f));
    EXPECT_EQ(picture->pixmap().size(), picture->size() * picture->devicePixelRatioF());

    // The surfaces keep their logical size and render at f times the screen's ratio.
    const rt::Canvas& drawingArea = main->drawingArea();
    EXPECT_EQ(desktop::SizeOf(drawingArea), desktop::kDrawingAreaSize);
    EXPECT_EQ(desktop::SizeOf(main->reportPanel()), desktop::kReportPanelSize);
    EXPECT_DOUBLE_EQ(drawingArea.ratio(), f * main->devicePixelRatioF());
    EXPECT_DOUBLE_EQ(main->reportPanel().ratio(), f * main->devicePixelRatioF());
    int linePixels = 0;
    EXPECT_TRUE(ShowsScaled(drawingArea, design, &linePixels));
    EXPECT_GT(linePixels, 500) << "axes and wire compared";

    // What the widget shows is the surface's image, device pixel for device pixel.
    const QImage shown = CoodWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), CoodWidget()->size() * CoodWidget()->devicePixelRatioF());
    const QPoint axis(static_cast<int>(std::floor(300 * f)), static_cast<int>(std::floor(160 * f)));
    EXPECT_EQ(shown.pixel(axis), desktop::ImageOf(drawingArea).pixel(axis));
}

INSTANTIATE_TEST_SUITE_P(ZoomFactors, StartZoomed, ::testing::Values(2.0, 1.5, 2.5, 3.0),
                         [](const auto& info) { return "Percent" + std::to_string(std::lround(info.param * 100)); });

TEST_F(ZoomTest, TranslationThenZoomInTwiceKeepsTraceReportAndFigureAndZeroRestoresThePicture)
{
    Click(Control("imgIdou")); // one translation by (1, 0, 0): a second position on the trace
    const QImage trace = Canvas();
    const QImage panel = Panel();
    const auto vertices = program().figure.vertices;
    const int ops = main->drawingArea().drawing().size();
    ASSERT_EQ(main->reportPanel().drawing().size(), 1);

    Control("lstZukei")->setFocus();
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);
    EXPECT_EQ(Factor(), 2.0);
    EXPECT_EQ(main->size(), QSize(1280, 752));
    EXPECT_TRUE(ShowsScaled(main->drawingArea(), trace));
    EXPECT_EQ(main->drawingArea().drawing().size(), ops);
    EXPECT_TRUE(ShowsScaled(main->reportPanel(), panel));
    // The report line, in the report panel's font at device resolution.
    const rt::DrawingList& report = main->reportPanel().drawing();
    ASSERT_EQ(report.size(), 1);
    EXPECT_EQ(QString::fromStdU16String(report.textOf(report.at(0)).text), QStringLiteral("平行移動( 1, 0, 0)"));
    EXPECT_GT(mainwindow::TextPixelsInRows(*main, 0, 15), 20);
    for (int i = 0; i < kVertexSlots; ++i)
        EXPECT_TRUE(SameVertex(program().figure.vertices[i], vertices[i])) << i;

    Key(Qt::Key_0);
    EXPECT_EQ(Factor(), 1.0);
    EXPECT_EQ(main->size(), kMainDesign);
    EXPECT_TRUE(Canvas() == trace);
    EXPECT_TRUE(Panel() == panel);
    EXPECT_EQ(CoodWidget()->geometry(), kCoodDesign);
    EXPECT_EQ(Control("cmdIdou")->font(), rt::ClassicFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    EXPECT_EQ(Control("optNameOn")->style(), QApplication::style());
    EXPECT_FALSE(Control("optNameOn")->testAttribute(Qt::WA_SetStyle));
}

TEST_F(ZoomTest, ZoomKeysWorkWhereverTheFocusIsAndTypeNothing)
{
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        double after;
    };
    // As the window system hands the keys over (a shifted "+" also as Ctrl++; the end-to-end
    // test presses the real keys).
    const Press presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1.5},
        {Qt::Key_Equal, Qt::ControlModifier, 2.0},
        {Qt::Key_Plus, Qt::ControlModifier, 2.5},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, kProjectorFits}, // not 300 %
        {Qt::Key_Plus, Qt::ControlModifier, kProjectorFits}, // the last step
        {Qt::Key_Minus, Qt::ControlModifier, 2.5},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 2.0},
        {Qt::Key_Equal, Qt::ControlModifier, 2.5},
        {Qt::Key_0, Qt::ControlModifier, 1.0},
        {Qt::Key_Minus, Qt::ControlModifier, 1.0}, // no step below 100 %
        {Qt::Key_Plus, Qt::ControlModifier, 1.5},
        {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 1.0},
    };
    auto* list = Control<QListWidget>("lstZukei");
    auto* bar = Control<QScrollBar>("hsbTangen");
    const int row = list->currentRow();
    const int value = bar->value();
    const char* focus[] = {"lstZukei", "hsbTangen", "cmdIdou", "opt3D"};
    int i = 0;
    for (const Press& press : presses) {
        Control(focus[i++ % 4])->setFocus();
        Key(press.key, press.modifiers);
        EXPECT_EQ(Factor(), press.after) << "press " << i;
    }
    EXPECT_EQ(list->currentRow(), row);
    EXPECT_EQ(bar->value(), value);
}

// The zoom's note over the report panel, hidden (a tooltip hides after a moment).
static void HideNote()
{
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// Regression: Ctrl++ went on to 300 % on 1920 x 1080 (a window of 1920 x 1128, its bottom row cut
// off) and --zoom 4 put the window at (-320, -212).
TEST_F(ZoomTest, ZoomStopsAtTheLargestFactorThatFitsTheScreenAndSaysSoOverThePanel)
{
    const QRect area = main->screen()->availableGeometry();
    const QString note = QStringLiteral("画面に入る最大の大きさです（287%）");
    for (double asked : {3.0, 4.0}) {
        StartAt(asked);
        EXPECT_DOUBLE_EQ(Factor(), kProjectorFits) << asked;
        EXPECT_TRUE(area.contains(main->frameGeometry())) << asked;
        EXPECT_EQ(main->size(), zoom::Scaled(kMainDesign, kProjectorFits));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), note);
        HideNote();
    }
    // The last step stops there and says so, and so does a step at the limit.
    Key(Qt::Key_0);
    Key(Qt::Key_Plus);
    EXPECT_FALSE(QToolTip::isVisible()) << "no note below the limit";
    for (int step = 0; step < 4; ++step)
        Key(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(Factor(), kProjectorFits);
    EXPECT_TRUE(area.contains(main->frameGeometry()));
    EXPECT_EQ(QToolTip::text(), note);
    HideNote();
    Key(Qt::Key_Plus);
    EXPECT_EQ(QToolTip::text(), note);
    HideNote();
}

// Every dialog lies whole on the screen at the largest factor and in full screen, wherever the
// main window's corner puts it.
TEST_F(ZoomTest, ZoomedDialogsLieWholeOnTheScreen)
{
    const QRect area = main->screen()->availableGeometry();
    auto whole = [&](const char* what) {
        return [&, what](QWidget& d) { EXPECT_TRUE(area.contains(d.frameGeometry())) << what << " " << d.frameGeometry().y(); };
    };
    for (bool full : {false, true}) {
        StartAt(4.0);
        HideNote();
        if (full)
            main->ToggleFullScreen();
        Drive<TranslationWindow>(&MainWindow::OpenTranslation, whole("平行移動"));
        Drive<RotationWindow>(&MainWindow::OpenRotation, whole("回転移動"));
        Drive<ScalingWindow>(&MainWindow::OpenScaling, whole("拡大縮小"));
        Drive<ReflectionWindow>(&MainWindow::OpenReflection, whole("対称移動"));
        Drive<ContinuousWindow>(&MainWindow::OpenContinuous, whole("連続変形"));
        Drive<VertexEditorWindow>(&MainWindow::EditVertices, [&](VertexEditorWindow& d) {
            whole("編集")(d);
            Click(Child<QPushButton>(d, "cmdCancel"));
        });
        Drive<HelpWindow>(&MainWindow::OpenHelp, [&](HelpWindow& d) {
            whole("使い方")(d);
            Click(Child<QPushButton>(d, "cmdReturn"));
        });
    }
}

TEST_F(ZoomTest, DrawingAreaMenuHasTheZoomCommands)
{
    const auto actions = main->actions();
    auto find = [&](const char* name) {
        for (QAction* action : actions)
            if (action->objectName() == QLatin1String(name))
                return action;
        return static_cast<QAction*>(nullptr);
    };
    const std::pair<const char*, const char16_t*> entries[] = {
        {"actZoomIn", u"拡大表示"}, {"actZoomOut", u"縮小表示"},
        {"actZoomReset", u"標準の大きさ"}, {"actFullScreen", u"全画面表示"}};
    QMenu* menu = main->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    for (const auto& [name, text] : entries) {
        QAction* action = find(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf16(text));
        EXPECT_TRUE(menu->actions().contains(action)) << name;
    }
    find("actZoomIn")->trigger();
    EXPECT_EQ(Factor(), 1.5);
    find("actZoomOut")->trigger();
    EXPECT_EQ(Factor(), 1.0);
}

TEST_F(ZoomTest, ZoomKeepsTheMainWindowsCentreAndTheDialogsPlaceScaled)
{
    // The translation dialog, moved away from the main window's corner and left with a text.
    QPoint offset(12, 20);
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        d.move(main->pos() + offset);
        Type(Child<QLineEdit>(d, "txtKyori"), QStringLiteral("2.5"));
    });
    // Each change keeps the centre of the window's frame.
    auto keepsCentre = [this](int key) {
        const QPointF centre = QRectF(main->frameGeometry()).center();
        Key(key);
        return (QRectF(main->frameGeometry()).center() - centre).manhattanLength() <= 1.0;
    };
    EXPECT_TRUE(keepsCentre(Qt::Key_Plus));
    EXPECT_TRUE(keepsCentre(Qt::Key_Plus));
    ASSERT_EQ(Factor(), 2.0);

    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        EXPECT_EQ(d.size(), QSize(610, 752));
        EXPECT_EQ(d.pos(), main->pos() + offset * 2);
        EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->geometry(), QRect(352, 288, 178, 130));
        EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->font().pixelSize(), 2 * kControlPixels);
        EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->text(), QStringLiteral("2.5"));
    });
    EXPECT_TRUE(keepsCentre(Qt::Key_0));
    Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
        EXPECT_EQ(d.size(), QSize(305, 376));
        EXPECT_EQ(d.pos(), main->pos() + offset);
        EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->geometry(), QRect(176, 144, 89, 65));
        EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->font().pixelSize(), kControlPixels);
        EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->text(), QStringLiteral("2.5"));
    });
}

TEST_F(ZoomTest, WindowsOpenedLaterComeUpAtTheFactor)
{
    QSize settei;
    int label = 0;
    Drive<ContinuousWindow>(&MainWindow::OpenContinuous, [&](ContinuousWindow& d) {
        settei = d.size();
        label = Child<QLabel>(d, "lblIdouL")->font().pixelSize();
    });
    main->SetZoom(2.0);

    // A dialog discarded when closed, made afresh at 200 %.
    Drive<ContinuousWindow>(&MainWindow::OpenContinuous, [&](ContinuousWindow& d) {
        EXPECT_EQ(d.size(), settei * 2);
        EXPECT_EQ(Child<QLabel>(d, "lblIdouL")->font().pixelSize(), 2 * label);
        EXPECT_EQ(d.pos(), main->pos());
    });
    // A kept dialog opened for the first time: the main window's size at 200 %.
    Drive<HelpWindow>(&MainWindow::OpenHelp, [&](HelpWindow& d) {
        EXPECT_EQ(d.size(), QSize(1280, 752));
        EXPECT_EQ(Child<QPushButton>(d, "cmdReturn")->geometry(), QRect(16, 672, 162, 50));
        EXPECT_EQ(Child<QPushButton>(d, "cmdReturn")->font().pixelSize(), 2 * kControlPixels);
        Click(Child<QPushButton>(d, "cmdReturn"));
    });
    // The toolkit's own file dialog (the picture export): twice its font and its style's sizes.
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        const QFont natural = QApplication::font(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        if (natural.pixelSize() > 0)
            EXPECT_EQ(name->font().pixelSize(), 2 * natural.pixelSize());
        else
            EXPECT_DOUBLE_EQ(name->font().pointSizeF(), 2 * natural.pointSizeF());
        const int frame = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_EQ(name->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, name), 2 * frame);
        dialog->reject();
    });
    main->ExportPicture();

    // A message box: twice its font, and an icon twice the style's size.
    rt::SetMsgBoxResponder({});
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        const QFont natural = QApplication::font(box);
        if (natural.pixelSize() > 0)
            EXPECT_EQ(box->font().pixelSize(), 2 * natural.pixelSize());
        else
            EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 2 * natural.pointSizeF());
        const int side = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        EXPECT_EQ(box->iconPixmap().deviceIndependentSize().toSize(), QSize(2 * side, 2 * side));
        // Its style's sizes too: margins, spacing, the buttons' frames.
        EXPECT_EQ(box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box), 2 * side);
        box->accept();
    });
    const int result = rt::MsgBox(QStringLiteral("確認します。"), rt::MbExclamation);
    rt::SetMsgBoxResponder(UnexpectedBoxFails());
    EXPECT_EQ(result, rt::IdOk);
}

TEST_F(ZoomTest, ListWidthFromTheScrollBarFollowsTheZoom)
{
    auto* list = Control("lstZukei");
    main->SetZoom(2.0);
    Control<QScrollBar>("hsbTangen")->setValue(2815);
    EXPECT_EQ(list->width(), 2 * 188);
    main->SetZoom(1.0);
    EXPECT_EQ(list->width(), 188);
    EXPECT_EQ(list->height(), 146);
}

TEST_F(ZoomTest, FullScreenTakesTheLargestFactorThatFitsAndF11OrEscRestores)
{
    const QImage trace = Canvas();
    Key(Qt::Key_Plus);
    const QRect windowed = main->geometry();
    const QRect screen = main->screen()->geometry();
    const double best = std::min(screen.width() / 640.0, screen.height() / 376.0);
    const QSize content = zoom::Scaled(kMainDesign, best);
    const QPoint origin((screen.width() - content.width()) / 2, (screen.height() - content.height()) / 2);

    for (int leave : {Qt::Key_F11, Qt::Key_Escape}) {
        Control("cmdIdou")->setFocus();
        Key(Qt::Key_F11, Qt::NoModifier);
        ASSERT_TRUE(main->zoom().fullScreen());
        EXPECT_TRUE(main->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(main->geometry(), screen);
        EXPECT_DOUBLE_EQ(main->zoom().shownFactor(), best);
        EXPECT_EQ(CoodWidget()->geometry(), zoom::Scaled(kCoodDesign, best).translated(origin));
        EXPECT_DOUBLE_EQ(main->drawingArea().ratio(), best * main->devicePixelRatioF());
        EXPECT_TRUE(ShowsScaled(main->drawingArea(), trace));
        // The window colour around the design.
        EXPECT_EQ(main->palette().color(QPalette::Window), QColor(255, 255, 255));
        EXPECT_TRUE(main->autoFillBackground());
        // A dialog opens at the design's corner, zoomed like the main window.
        Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
            EXPECT_EQ(d.pos(), screen.topLeft() + origin);
            EXPECT_EQ(d.size(), zoom::Scaled(QSize(305, 376), best));
        });
        // The zoom keys wait until full screen ends.
        Key(Qt::Key_Plus);
        EXPECT_DOUBLE_EQ(main->zoom().shownFactor(), best);

        Key(leave, Qt::NoModifier);
        EXPECT_FALSE(main->zoom().fullScreen());
        EXPECT_FALSE(main->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(Factor(), 1.5);
        EXPECT_EQ(main->geometry(), windowed);
        EXPECT_EQ(CoodWidget()->geometry(), zoom::Scaled(kCoodDesign, 1.5));
        EXPECT_TRUE(ShowsScaled(main->drawingArea(), trace));
        Drive<TranslationWindow>(&MainWindow::OpenTranslation, [&](TranslationWindow& d) {
            EXPECT_EQ(d.pos(), main->pos());
            EXPECT_EQ(d.size(), zoom::Scaled(QSize(305, 376), 1.5));
        });
    }
    // Esc outside full screen changes nothing.
    Key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(main->geometry(), windowed);
}

TEST_F(ZoomTest, StartingFullScreenOpensOnTheScreenAndLeavesToTheCentredWindow)
{
    main.reset();
    main = std::make_unique<MainWindow>(qEnvironmentVariable("FIGURAN_DATA"));
    main->SetZoom(1.5);
    main->ToggleFullScreen();
    main->Start();
    const QRect screen = main->screen()->geometry();
    EXPECT_EQ(main->geometry(), screen);
    EXPECT_TRUE(main->isVisible());
    main->LeaveFullScreen();
    EXPECT_EQ(main->size(), QSize(960, 564));
    EXPECT_LE((QRectF(main->frameGeometry()).center() - QRectF(screen).center()).manhattanLength(), 1.0);
}

TEST(ZoomSteps, StepsAndTypedFactors)
{
    EXPECT_EQ(zoom::StepUp(1.0), 1.5);
    EXPECT_EQ(zoom::StepUp(1.2), 1.5);
    EXPECT_EQ(zoom::StepUp(3.0), 3.0);
    EXPECT_EQ(zoom::StepUp(3.5), 3.5);
    EXPECT_EQ(zoom::StepDown(3.5), 3.0);
    EXPECT_EQ(zoom::StepDown(1.2), 1.0);
    EXPECT_EQ(zoom::StepDown(1.0), 1.0);

    const std::pair<const char*, std::optional<double>> typed[] = {
        {"2", 2.0}, {"1.5", 1.5}, {"1", 1.0}, {"4", 4.0}, {"2.25", 2.25}, {" 3 ", 3.0},
        {"0", std::nullopt}, {"5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"0.99", std::nullopt}, {"4.01", std::nullopt}, {"1,5", std::nullopt}, {"2x", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e0", std::nullopt}, {"-2", std::nullopt},
        {"\xEF\xBC\x92", std::nullopt}, // a full-width ２
    };
    for (const auto& [text, factor] : typed)
        EXPECT_EQ(zoom::FactorFromText(QString::fromUtf8(text)), factor) << text;
}

} // namespace

namespace {

// The drawing area's drag on the view counts the surface's logical pixels, whatever the zoom:
// 120 by 80 widget pixels at 200 % turn the view as 60 by 40 at 100 %.
TEST_F(ZoomTest, ADragOnTheZoomedDrawingAreaTurnsTheViewByItsLogicalPixels)
{
    main->SetZoom(2.0);
    auto* entry = main->findChild<QAction*>(QStringLiteral("actView"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    auto* front = main->findChild<QPushButton*>(QStringLiteral("cmdShoumen"));
    ASSERT_NE(front, nullptr);
    front->click();
    QWidget* area = Child<QWidget>(*main, "pctCood");
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(area, QPoint(160, 140));
    QTest::mouseMove(area, QPoint(220, 180));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(220, 180));
    EXPECT_EQ(program().state.view.yaw, 30.0f);
    EXPECT_EQ(program().state.view.pitch, 20.0f);
}

} // namespace
