// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A persistent drawing surface for the desktop: the core's canvas (core/drawing/Canvas.h: the
// pixel rules, the list of operations, lazy rendering, snapshots) with the toolkit's colours and
// texts drawn in the desktop's fonts (QtTextServices).
//
// Coordinates are logical pixels, x to the right and y downwards from the top-left corner.
// A float coordinate names the whole pixel it rounds to: nearest, ties to even (159.5 -> 160,
// 160.5 -> 160, 148.8 -> 149). Lines and points are aliased and one logical pixel wide; a line
// includes both of its end points. The image is rendered at the device pixel ratio: a logical
// pixel covers a block of dpr x dpr device pixels, and text is drawn at device resolution.
// Whatever lies off the image is silently not drawn.
//
// Drawing records the operation at once and draws it into the image when the image is next
// read (by the widget's paint, or a test): what is cleared again before anyone looks, such as
// a please-wait line, costs no drawing, and text is the costly part of it.
#include "core/drawing/Canvas.h"
#include "core/drawing/DrawingList.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace rt {

// Everything a surface holds besides its size and ratio: the drawing since the last clear and
// the pen settings that the next drawing starts from.
using SurfaceState = CanvasState;

class Surface {
public:
    // size in logical pixels; the image is rendered at devicePixelRatio.
    explicit Surface(QSize size = QSize(1, 1), qreal devicePixelRatio = 1.0);

    // Keeps what is drawn at its place, drawn anew at the new ratio; new area gets the back
    // colour.
    void Resize(QSize size, qreal devicePixelRatio);
    QSize size() const { return QSize(canvas_.width(), canvas_.height()); }
    qreal devicePixelRatio() const { return canvas_.ratio(); }
    // The image (device pixels), with everything drawn so far: a view of the canvas's pixels
    // that keeps what it shows when the surface draws on. Tests read pixels from it.
    QImage image() const;
    // Colour at a logical pixel (sampled at the centre of its device pixels); invalid when off
    // the surface.
    QColor PixelAt(int x, int y) const;

    // Cls: clears to the back colour; the current point goes to (0, 0).
    void Cls();
    // Line from (x1, y1) to (x2, y2) in colour; the current point becomes (x2, y2).
    void Line(float x1, float y1, float x2, float y2, const QColor& colour);
    // Line from the current point.
    void LineTo(float x2, float y2, const QColor& colour);
    // PSet: one pixel in the fore colour; the current point becomes (x, y).
    void PSet(float x, float y);
    // Circle of radius r pixels, outline in colour, filled with FillColor when FillStyle is 0.
    // The current point becomes the centre. Radius 3 gives a 7 x 7 disc with a one-pixel ring.
    void Circle(float x, float y, float radius, const QColor& colour);
    // Print: text at (CurrentX, CurrentY) in the font and fore colour; then x 0 of the next line.
    // A CR LF inside the text starts a new line, too.
    void Print(const QString& text);
    // Height of one printed line in logical pixels.
    int LineHeight() const { return canvas_.LineHeight(); }

    float currentX = 0;
    float currentY = 0;
    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
    int drawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid
    int drawMode = 13;  // 13 copy pen; other modes are kept but draw as copy pen
    int fillStyle = 1;  // 0 solid, 1 transparent
    QColor fillColor = Qt::black;
    // A classic font (rt::ClassicFont); an empty family is the toolkit's default font.
    void SetFont(const FontDescription& font) { canvas_.SetFont(font); }
    const FontDescription& fontDescription() const { return canvas_.font(); }
    QFont font() const;

    // Called after every change of the image (the widget repaints from it).
    void SetChangedCallback(std::function<void()> changed) { canvas_.SetChangedCallback(std::move(changed)); }

    // What was drawn since the last clear.
    const DrawingList& drawing() const { return canvas_.drawing(); }
    // The drawing and the pen settings, to be put back later with Restore (which draws the
    // image anew from them).
    SurfaceState State() const;
    void Restore(const SurfaceState& state);

private:
    // The pen settings to the canvas before it draws, and its current point back after.
    void Push();
    void PullCurrentPoint();

    Canvas canvas_;
};

} // namespace rt
