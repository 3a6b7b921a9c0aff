// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classroom zoom: every window of the program shown at one factor of its design, and the
// main window full screen on a projector.
//
// A window is zoomed from its design, the 100 % geometry and fonts it was made with, kept the
// first time it is zoomed; any factor is applied from the design, never from the last factor. A
// window made from one of our forms (marked so with MarkAsForm) is zoomed control by control: its size, fixed
// sizes, every control's geometry and font, its pictures (which draw themselves anew at their
// size) and its drawing surfaces (which keep their logical pixels and render at the factor
// times the screen's ratio). Windows the toolkit lays out itself (message boxes, the standard
// dialogs, menus) get their font zoomed and size themselves to it.
//
// Windows made later come up at the current factor: while the factor is not 1, an
// application-wide filter zooms every window as it is polished, just before it is first shown.
// At 100 % nothing is kept and nothing filters: start-up does no extra work.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

class QFont;
class QString;
class QWidget;
class WindowDesign;

namespace zoom {

// The steps of the zoom keys.
inline constexpr double kSteps[] = {1.0, 1.5, 2.0, 2.5, 3.0};
// The factors the start-up option takes.
inline constexpr double kLeast = 1.0;
inline constexpr double kMost = 4.0;

// The next step above factor (factor itself above the last step), the next below (1 at least).
double StepUp(double factor);
double StepDown(double factor);

// A factor as typed on the command line ("2", "1.5"), read the same in every locale; none when
// the text is not a number from kLeast to kMost.
std::optional<double> FactorFromText(const QString& text);

// A design rectangle or size at a factor. Position and size are rounded to whole pixels each on
// its own, so a zoomed size is within half a pixel of the exact one and a drawing surface's
// widget always gives back the surface's logical size.
QRect Scaled(const QRect& design, double factor);
QSize Scaled(QSize design, double factor);
// A font at a factor: its pixel size, or point size, times the factor.
QFont ScaledFont(const QFont& design, double factor);

} // namespace zoom

// Marks window as one of the program's forms, whose controls are placed one by one: the zoom
// scales each of them from its design. Every other window is laid out by the toolkit.
void MarkAsForm(QWidget& window);

// The factor a window is shown at: 1 when it was never zoomed.
double ZoomOf(const QWidget& window);
// A window's size at 100 %.
QSize DesignSize(const QWidget& window);
// Gives a control a new width at 100 %; it is shown at its window's factor.
void SetDesignWidth(QWidget& control, int width);

// The zoom of the program's windows, owned by the main window. Cheap to make: it keeps nothing
// and installs nothing until the factor first leaves 1.
class WindowZoom : public QObject {
    Q_OBJECT
public:
    explicit WindowZoom(QWidget& main);
    ~WindowZoom() override;

    // The factor of the windowed main window and its dialogs.
    double factor() const { return factor_; }
    // The factor the windows are shown at now: in full screen the largest at which the main
    // window fits its screen.
    double shownFactor() const { return fullScreen_ ? fullFactor_ : factor_; }
    bool fullScreen() const { return fullScreen_; }

    // Shows the windows at factor (kLeast to kMost; the nearest of them otherwise), and at most
    // at the largest factor that fits the screen (FittingFactor; limitReached tells when it
    // stopped there). The main window keeps its centre on the screen, and the whole of it stays
    // in the screen's available area; a dialog keeps its place relative to the main window's
    // corner, scaled. In full screen the factor is kept for when full screen ends.
    void SetFactor(double factor);
    // The largest factor at which the main window, its frame included, fits the available area
    // of its screen (at least kLeast).
    double FittingFactor() const;
    // The zoom keys; in full screen they change nothing. A step up stops at FittingFactor.
    void StepUp();
    void StepDown();
    void Reset();

    // Full screen on the main window's screen, at the largest factor that fits, the design
    // centred on the window's own back colour; the window takes the screen's geometry itself,
    // so that it works without a window manager. Before the window is first shown, it opens so.
    void EnterFullScreen();
    // Back to the windowed size and factor, centred where the window was.
    void LeaveFullScreen();
    void ToggleFullScreen();

    // Where a rectangle of the main window's design lies in it now.
    QRect Place(const QRect& design) const;

signals:
    // A factor asked for (a step up, --zoom) was more than the screen holds: the windows show
    // factor, the largest that fits, instead.
    void limitReached(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The screen point of the main window's design corner, and the factor shown there.
    struct Placement {
        QPoint anchor;
        double factor = 1.0;
    };
    Placement Current() const;
    // Zooms every window from before to the current settings; the main window takes
    // mainGeometry when given, its frame lying frameOffset from it.
    void ShowAll(const Placement& before, std::optional<QRect> mainGeometry, QPoint frameOffset);
    void ApplyToMain();
    // Filters the windows' polish while anything is zoomed.
    void UpdateFilter();
    // The frame around a window's client area: as the window system tells it once the window
    // has one, else as the last framed window had (none without a window manager).
    QMargins FrameOf(const QWidget& window) const;
    // The main window, or a dialog of it, whole in the available area of the main window's
    // screen: a dialog shown at a smaller factor when it does not fit at the main window's,
    // then moved in; the main window shown at FittingFactor when it does not fit.
    void KeepOnScreen(QWidget& window);

    QWidget& main_;
    double factor_ = 1.0;
    bool fullScreen_ = false;
    double fullFactor_ = 1.0;
    QPoint origin_;          // the design's corner in the full-screen window
    QPointF windowedCentre_; // the window's centre before full screen
    QPoint frameOffset_;     // its frame's corner from its client area's corner
    bool filtering_ = false;
    mutable QMargins lastFrame_; // of the last window that had a frame
    bool keeping_ = false;       // KeepOnScreen is moving a window
    const WindowDesign* mainDesign_ = nullptr; // a child of the main window, once it was zoomed
};
