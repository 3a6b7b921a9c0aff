// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Zoom.h"

#include "windows/Accessibility.h"

#include "platform/ui/GroupFrames.h"
#include "platform/ui/SurfaceWidget.h"
#include "platform/ui/UiScale.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

// A window's design, kept as a child object of the window, so that it goes with it.
class WindowDesign : public QObject {
    Q_OBJECT
public:
    struct Control {
        QPointer<QWidget> widget;
        bool placed = false; // placed by the form: its geometry is zoomed
        QRect geometry;      // in its parent
        bool sized = false;  // has a minimum or maximum size of its own
        QSize minimum;
        QSize maximum;
        bool ownFont = false;
        QFont font;
    };

    explicit WindowDesign(QWidget& window) : QObject(&window) {}

    bool form = false; // zoomed control by control; otherwise only its font
    QSize size;
    QSize minimum;
    QSize maximum;
    bool ownFont = false;
    QFont font;
    std::vector<Control> controls; // parents before their children

    // What the window shows now.
    double factor = 1.0;
    QPoint origin; // where the design's corner lies in the window
};

namespace zoom {

namespace {
constexpr double kSlack = 1e-9;
}

double StepUp(double factor)
{
    for (double step : kSteps) {
        if (step > factor + kSlack)
            return step;
    }
    return factor;
}

double StepDown(double factor)
{
    double below = kLeast;
    for (double step : kSteps) {
        if (step < factor - kSlack)
            below = step;
    }
    return below;
}

std::optional<double> FactorFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    const std::string bytes = trimmed.toStdString();
    if (bytes.empty())
        return std::nullopt;
    double value = 0;
    const char* end = bytes.data() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < kLeast || value > kMost)
        return std::nullopt;
    return value;
}

namespace {

int Times(int design, double factor)
{
    if (design >= QWIDGETSIZE_MAX)
        return QWIDGETSIZE_MAX;
    return static_cast<int>(std::min<double>(QWIDGETSIZE_MAX, std::lround(design * factor)));
}

} // namespace

QRect Scaled(const QRect& design, double factor)
{
    return QRect(Times(design.x(), factor), Times(design.y(), factor), Times(design.width(), factor),
                 Times(design.height(), factor));
}

QSize Scaled(QSize design, double factor)
{
    return QSize(Times(design.width(), factor), Times(design.height(), factor));
}

QFont ScaledFont(const QFont& design, double factor)
{
    if (factor == 1.0)
        return design;
    QFont font = design;
    if (design.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(design.pixelSize() * factor))));
    else if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * factor);
    return font;
}

} // namespace zoom

namespace {

WindowDesign* DesignOf(const QWidget& window)
{
    return window.findChild<WindowDesign*>(QString(), Qt::FindDirectChildrenOnly);
}

constexpr char kFormMark[] = "figuranForm";

// Our forms place every control themselves; everything else is laid out by the toolkit.
bool IsForm(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !window.layout() && window.property(kFormMark).toBool();
}

// The widgets of a form that hold placed controls; the inside of any other widget is its own.
bool IsContainer(const QWidget& widget)
{
    const QMetaObject* kind = widget.metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
        || kind == &QGroupBox::staticMetaObject;
}

bool HasOwnSizes(const QWidget& widget)
{
    return widget.minimumSize() != QSize(0, 0)
        || widget.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CaptureControls(QWidget& parent, WindowDesign& design)
{
    for (QObject* child : parent.children()) {
        if (!child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        if (widget->isWindow())
            continue;
        WindowDesign::Control control;
        control.widget = widget;
        control.placed = !parent.layout();
        control.geometry = widget->geometry();
        control.sized = HasOwnSizes(*widget);
        control.minimum = widget->minimumSize();
        control.maximum = widget->maximumSize();
        control.ownFont = widget->testAttribute(Qt::WA_SetFont);
        control.font = widget->font();
        if (control.placed || control.sized || control.ownFont)
            design.controls.push_back(control);
        if (IsContainer(*widget))
            CaptureControls(*widget, design);
    }
}

WindowDesign& Capture(QWidget& window)
{
    auto* design = new WindowDesign(window);
    design->form = IsForm(window);
    design->size = window.size();
    design->minimum = window.minimumSize();
    design->maximum = window.maximumSize();
    design->ownFont = window.testAttribute(Qt::WA_SetFont);
    design->font = window.font();
    if (design->form)
        CaptureControls(window, *design);
    return *design;
}

WindowDesign& DesignFor(QWidget& window)
{
    WindowDesign* design = DesignOf(window);
    return design ? *design : Capture(window);
}

void ApplyFont(QWidget& widget, bool own, const QFont& design, double factor)
{
    if (!own && factor == 1.0) {
        if (widget.testAttribute(Qt::WA_SetFont))
            widget.setFont(QFont()); // inherits again
        return;
    }
    const QFont wanted = zoom::ScaledFont(design, factor);
    if (!widget.testAttribute(Qt::WA_SetFont) || !(widget.font() == wanted))
        widget.setFont(wanted);
}

// The application's style with every size it gives times the factor: indicators, scroll bars,
// frames, margins and icons grow with the text, as they would on a screen of that ratio.
class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(double factor)
        : QProxyStyle(rt::NewApplicationStyle()), factor_(factor)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return Zoomed(QProxyStyle::pixelMetric(metric, option, widget));
    }

    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option, const QWidget* widget) const override
    {
        return Zoomed(QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget));
    }

private:
    // Zero and the negative values that mean "the default" stay.
    int Zoomed(int size) const { return size > 0 ? std::max(1, static_cast<int>(std::lround(size * factor_))) : size; }

    double factor_;
};

// One style per factor shown, kept until the program ends: a widget may hold it that long.
QStyle* StyleFor(double factor)
{
    if (factor == 1.0)
        return nullptr;
    static std::map<double, QStyle*> styles;
    QStyle*& style = styles[factor];
    if (!style) {
        style = new ZoomStyle(factor);
        style->setParent(qApp);
    }
    return style;
}

// setStyle reaches neither the children there are nor those to come.
void SetStyleTree(QWidget& widget, QStyle* style)
{
    if (style ? widget.style() != style : widget.testAttribute(Qt::WA_SetStyle))
        widget.setStyle(style);
    for (QObject* child : widget.children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            SetStyleTree(*static_cast<QWidget*>(child), style);
    }
}

void Unconstrain(QWidget& widget)
{
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ApplyControl(const WindowDesign::Control& control, const QWidget& window, double factor, QPoint origin)
{
    QWidget* widget = control.widget;
    if (!widget)
        return;
    if (control.ownFont)
        ApplyFont(*widget, true, control.font, factor);
    if (control.sized)
        Unconstrain(*widget);
    if (control.placed) {
        QRect place = zoom::Scaled(control.geometry, factor);
        if (widget->parentWidget() == &window)
            place.translate(origin);
        if (auto* surface = qobject_cast<rt::SurfaceWidget*>(widget))
            surface->SetZoom(factor, place);
        else if (widget->geometry() != place)
            widget->setGeometry(place);
    }
    if (control.sized) {
        widget->setMinimumSize(zoom::Scaled(control.minimum, factor));
        widget->setMaximumSize(zoom::Scaled(control.maximum, factor));
    }
}

// Shows window at factor from its design; a form's design corner goes to origin. windowSize,
// when given, is the window's size instead of its zoomed design size, with no constraint.
void Apply(WindowDesign& design, QWidget& window, double factor, QPoint origin = {},
           std::optional<QSize> windowSize = std::nullopt)
{
    design.factor = factor;
    design.origin = origin;
    SetStyleTree(window, StyleFor(factor));
    if (factor == 1.0)
        rt::DrawGroupFramesWithoutImageFiles(window); // as the window was made
    ApplyFont(window, design.ownFont, design.font, factor);
    if (!design.form)
        return;
    for (const WindowDesign::Control& control : design.controls)
        ApplyControl(control, window, factor, origin);
    Unconstrain(window);
    if (windowSize) {
        window.resize(*windowSize);
        return;
    }
    window.resize(zoom::Scaled(design.size, factor));
    window.setMinimumSize(zoom::Scaled(design.minimum, factor));
    window.setMaximumSize(zoom::Scaled(design.maximum, factor));
}

bool IsPopup(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

} // namespace

void MarkAsForm(QWidget& window)
{
    window.setProperty(kFormMark, true);
    // Every form passes here just after it is made: its controls get their accessible names.
    DescribeControls(window);
}

double ZoomOf(const QWidget& window)
{
    const WindowDesign* design = DesignOf(window);
    return design ? design->factor : 1.0;
}

QSize DesignSize(const QWidget& window)
{
    const WindowDesign* design = DesignOf(window);
    return design ? design->size : window.size();
}

void SetDesignWidth(QWidget& control, int width)
{
    const QWidget* window = control.window();
    WindowDesign* design = window ? DesignOf(*window) : nullptr;
    if (design) {
        for (WindowDesign::Control& entry : design->controls) {
            if (entry.widget == &control && entry.placed) {
                entry.geometry.setWidth(width);
                ApplyControl(entry, *window, design->factor, design->origin);
                return;
            }
        }
    }
    control.resize(width, control.height());
}

namespace {

// A factor this close to the largest that fits counts as that one.
constexpr double kFitSlack = 1e-9;
// The frame a window was last fitted on the screen with (a dynamic property).
constexpr char kFittedFrame[] = "figuranFittedFrame";

QRect Centred(QPointF centre, QSize size)
{
    return QRect((centre - QPointF(size.width(), size.height()) / 2.0).toPoint(), size);
}

const QScreen* ScreenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

// ---- WindowZoom ---------------------------------------------------------------------------------

WindowZoom::WindowZoom(QWidget& main) : main_(main) {}

WindowZoom::~WindowZoom()
{
    if (filtering_) {
        qApp->removeEventFilter(this);
        rt::SetUiScale(1.0);
    }
}

WindowZoom::Placement WindowZoom::Current() const
{
    if (fullScreen_)
        return {main_.geometry().topLeft() + origin_, fullFactor_};
    return {main_.pos(), factor_};
}

void WindowZoom::UpdateFilter()
{
    rt::SetUiScale(shownFactor());
    const bool wanted = fullScreen_ || factor_ != 1.0;
    if (wanted == filtering_)
        return;
    filtering_ = wanted;
    if (wanted)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void WindowZoom::ApplyToMain()
{
    WindowDesign& design = DesignFor(main_);
    mainDesign_ = &design;
    if (fullScreen_) {
        const QScreen* screen = ScreenOf(main_);
        Apply(design, main_, fullFactor_, origin_, screen ? screen->geometry().size() : main_.size());
    } else {
        Apply(design, main_, factor_);
    }
    main_.update();
}

void WindowZoom::ShowAll(const Placement& before, std::optional<QRect> mainGeometry, QPoint frameOffset)
{
    UpdateFilter();
    ApplyToMain();
    if (mainGeometry)
        main_.setGeometry(*mainGeometry);
    const QPoint corner = mainGeometry ? mainGeometry->topLeft() + frameOffset : main_.pos();
    const Placement after{fullScreen_ ? corner + origin_ : corner, shownFactor()};
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window == &main_)
            continue;
        WindowDesign* design = DesignOf(*window);
        if (!design && after.factor == 1.0)
            continue; // never zoomed: it shows its design already
        Apply(design ? *design : Capture(*window), *window, after.factor);
        if (window->parentWidget() == &main_ && !IsPopup(*window)) {
            // Its place relative to the main window's design corner, scaled; then whole on the
            // screen, at a smaller factor when it does not fit at this one.
            const QPointF offset = QPointF(window->pos() - before.anchor) * (after.factor / before.factor);
            window->move(after.anchor + offset.toPoint());
            KeepOnScreen(*window);
        }
    }
}

QMargins WindowZoom::FrameOf(const QWidget& window) const
{
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins frame = handle->frameMargins();
        if (!frame.isNull()) {
            lastFrame_ = frame;
            return frame;
        }
    }
    // Not framed yet, or full screen: a frame like the last one seen (none without a window
    // manager).
    return lastFrame_;
}

double WindowZoom::FittingFactor() const
{
    const QScreen* screen = ScreenOf(main_);
    if (!screen)
        return zoom::kMost;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(main_);
    const QSize design = DesignSize(main_);
    const double most = std::min((area.width() - frame.left() - frame.right()) / double(design.width()),
                                 (area.height() - frame.top() - frame.bottom()) / double(design.height()));
    return std::clamp(most, zoom::kLeast, zoom::kMost);
}

void WindowZoom::SetFactor(double factor)
{
    factor = std::isfinite(factor) ? std::clamp(factor, zoom::kLeast, zoom::kMost) : zoom::kLeast;
    const double most = FittingFactor();
    const bool limited = factor > most + kFitSlack;
    if (limited)
        factor = most;
    if (factor != factor_) {
        if (fullScreen_) {
            factor_ = factor;
        } else {
            const Placement before = Current();
            const QRect client = main_.geometry();
            const QPoint frameOffset = main_.pos() - client.topLeft();
            factor_ = factor;
            std::optional<QRect> place;
            if (main_.isVisible()) // the window keeps its centre on the screen
                place = Centred(QRectF(client).center(), zoom::Scaled(DesignFor(main_).size, factor_));
            ShowAll(before, place, frameOffset);
            KeepOnScreen(main_);
        }
    }
    if (limited)
        emit limitReached(factor);
}

void WindowZoom::StepUp()
{
    if (fullScreen_)
        return;
    const double most = FittingFactor();
    const double next = std::min(zoom::StepUp(factor_), most);
    if (next > factor_ + kFitSlack)
        SetFactor(next);
    if (next >= most - kFitSlack)
        emit limitReached(most);
}

void WindowZoom::KeepOnScreen(QWidget& window)
{
    const QScreen* screen = ScreenOf(main_);
    if (keeping_ || !screen || !window.isVisible() || (&window == &main_ && fullScreen_))
        return;
    keeping_ = true;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    window.setProperty(kFittedFrame, QVariant::fromValue(frame));
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    if (&window == &main_) {
        keeping_ = false;
        const double most = FittingFactor();
        if (factor_ > most + kFitSlack)
            SetFactor(most); // and it comes back here, inside the area
        keeping_ = true;
    } else if (WindowDesign* design = DesignOf(window); design && design->form) {
        // Smaller than the main window's factor when that does not fit; never below the design.
        const double most = std::min(room.width() / double(design->size.width()), room.height() / double(design->size.height()));
        const double factor = std::max(zoom::kLeast, std::min(shownFactor(), most));
        if (std::abs(factor - design->factor) > kFitSlack)
            Apply(*design, window, factor);
    } else if (window.minimumSize() != window.maximumSize() && !QSize(room).expandedTo(window.size()).isEmpty()
               && (window.width() > room.width() || window.height() > room.height())) {
        window.resize(window.size().boundedTo(room)); // a window the toolkit lays out
    }
    // Its frame whole in the area; a window larger than the area keeps its top left corner in it.
    QRect outer = window.frameGeometry();
    if (outer == window.geometry())
        outer = window.geometry().marginsAdded(frame);
    QPoint to = outer.topLeft();
    to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - outer.width())));
    to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - outer.height())));
    if (to != outer.topLeft())
        window.move(to);
    keeping_ = false;
}

void WindowZoom::StepDown()
{
    if (!fullScreen_)
        SetFactor(zoom::StepDown(factor_));
}

void WindowZoom::Reset()
{
    if (!fullScreen_)
        SetFactor(zoom::kLeast);
}

void WindowZoom::EnterFullScreen()
{
    const QScreen* screen = ScreenOf(main_);
    if (fullScreen_ || !screen)
        return;
    const Placement before = Current();
    const QRect area = screen->geometry();
    if (main_.isVisible()) {
        windowedCentre_ = QRectF(main_.geometry()).center();
        frameOffset_ = main_.pos() - main_.geometry().topLeft();
    } else {
        // Opened full screen: it leaves to the centre of the screen.
        windowedCentre_ = QRectF(area).center();
        frameOffset_ = QPoint();
    }
    const QSize design = DesignFor(main_).size;
    fullFactor_ = std::min(area.width() / double(design.width()), area.height() / double(design.height()));
    const QSize content = zoom::Scaled(design, fullFactor_);
    origin_ = QPoint((area.width() - content.width()) / 2, (area.height() - content.height()) / 2);
    fullScreen_ = true;
    // Without a window manager nobody else gives the window the screen.
    ShowAll(before, area, QPoint());
    // The state comes last: giving a window a size ends its full-screen state.
    main_.setWindowState(main_.windowState() | Qt::WindowFullScreen);
}

void WindowZoom::LeaveFullScreen()
{
    if (!fullScreen_)
        return;
    const Placement before = Current();
    fullScreen_ = false;
    main_.setWindowState(main_.windowState() & ~Qt::WindowFullScreen);
    ShowAll(before, Centred(windowedCentre_, zoom::Scaled(DesignFor(main_).size, factor_)), frameOffset_);
    KeepOnScreen(main_);
}

void WindowZoom::ToggleFullScreen()
{
    if (fullScreen_)
        LeaveFullScreen();
    else
        EnterFullScreen();
}

QRect WindowZoom::Place(const QRect& design) const
{
    if (!mainDesign_)
        return design;
    return zoom::Scaled(design, mainDesign_->factor).translated(mainDesign_->origin);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Polish && type != QEvent::Show && type != QEvent::Move) || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    if (type != QEvent::Polish) {
        // The main window and its dialogs stay whole on the screen: when shown, and when the
        // window manager has just framed them (their frame is not the one they were fitted
        // with); a move by the pupil leaves them where they are put.
        const bool ours = window == &main_ || (window->parentWidget() == &main_ && !IsPopup(*window));
        if (ours && (type == QEvent::Show || window->property(kFittedFrame).value<QMargins>() != FrameOf(*window)))
            KeepOnScreen(*window);
        return false;
    }
    if (window == &main_ || DesignOf(*window))
        return false;
    // Made at 100 % and about to be shown for the first time: zoom it now.
    Apply(Capture(*window), *window, shownFactor());
    // A dialog opens at the main window's corner; in full screen that is the design's corner.
    if (fullScreen_ && window->parentWidget() == &main_ && !IsPopup(*window) && window->testAttribute(Qt::WA_Moved))
        window->move(window->pos() + origin_);
    return false;
}

#include "Zoom.moc"
