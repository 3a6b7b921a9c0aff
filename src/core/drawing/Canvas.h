// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A persistent drawing surface: everything is drawn into a pixel image that the front end
// shows, so drawings survive covering and uncovering the window.
//
// Coordinates are logical pixels, x to the right and y downwards from the top-left corner.
// A float coordinate names the whole pixel it rounds to: nearest, ties to even (159.5 -> 160,
// 160.5 -> 160, 148.8 -> 149). Lines and points are aliased and one logical pixel wide; a line
// includes both of its end points. The image is rendered at the device pixel ratio: a logical
// pixel covers a block of device pixels, and text is drawn at device resolution by the front
// end's TextServices. Whatever lies off the image is silently not drawn.
//
// Drawing records the operation at once and draws it into the image when the image is next
// read (by the front end's paint, or a test): what is cleared again before anyone looks, such
// as a please-wait line, costs no drawing, and text is the costly part of it.
#include "core/drawing/Colour.h"
#include "core/drawing/DrawingList.h"
#include "core/drawing/Font.h"
#include "core/drawing/PixelImage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class TextServices;
struct RasterTarget;

// Everything a canvas holds besides its size and ratio: the drawing since the last clear and
// the pen settings that the next drawing starts from.
struct CanvasState {
    DrawingList drawing;
    float currentX = 0;
    float currentY = 0;
    Rgb foreColor = kBlack;
    Rgb backColor = kWhite;
    int drawStyle = 0;
    int drawMode = 13;
    int fillStyle = 1;
    Rgb fillColor = kBlack;
    FontDescription font;
};

// The pen settings a drawing starts from and leaves behind: the current point, the colours and
// the line and fill styles (not the back colour, the draw mode or the font).
struct Pen {
    float currentX = 0;
    float currentY = 0;
    Rgb foreColor = kBlack;
    int drawStyle = 0;
    int fillStyle = 1;
    Rgb fillColor = kBlack;
};

class Canvas {
public:
    // width x height logical pixels, rendered at ratio; text measured and drawn by text.
    explicit Canvas(std::shared_ptr<TextServices> text, int width = 1, int height = 1, double ratio = 1.0);

    // Keeps what is drawn at its place, drawn anew at the new ratio; new area gets the back
    // colour. Sizes below 1 are 1; a ratio that is not a positive number is 1.
    void Resize(int width, int height, double ratio);
    int width() const { return width_; }
    int height() const { return height_; }
    double ratio() const { return ratio_; }
    // The image (device pixels), with everything drawn so far.
    const PixelImage& image() const;
    // The drawing at one device pixel per logical pixel without its texts: every pixel here is
    // the core's own, the same in every front end (the texts are each front end's fonts).
    PixelImage ImageWithoutTexts() const;
    // Colour at a logical pixel (sampled at the centre of its device pixels); none when off the
    // canvas.
    std::optional<Rgb> PixelAt(int x, int y) const;

    // Cls: clears to the back colour; the current point goes to (0, 0).
    void Cls();
    // Line from (x1, y1) to (x2, y2) in colour; the current point becomes (x2, y2).
    void Line(float x1, float y1, float x2, float y2, Rgb colour);
    // Line from the current point.
    void LineTo(float x2, float y2, Rgb colour);
    // Line from the current point in the hidden edges' short dashes (core/drawing/Raster.h),
    // whatever the draw style.
    void HiddenEdgeTo(float x2, float y2, Rgb colour);
    // PSet: one pixel in the fore colour; the current point becomes (x, y).
    void PSet(float x, float y);
    // Circle of radius r pixels, outline in colour, filled with fillColor when fillStyle is 0.
    // The current point becomes the centre. Radius 3 gives a 7 x 7 disc with a one-pixel ring.
    void Circle(float x, float y, float radius, Rgb colour);
    // Print: text at (currentX, currentY) in the font and fore colour; then x 0 of the next
    // line. A CR LF inside the text starts a new line, too.
    void Print(std::u16string_view text);
    // Height of one printed line in logical pixels.
    int LineHeight() const;

    float currentX = 0;
    float currentY = 0;
    Rgb foreColor = kBlack;
    Rgb backColor = kWhite;
    int drawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid
    int drawMode = 13;  // 13 copy pen; other modes are kept but draw as copy pen
    int fillStyle = 1;  // 0 solid, 1 transparent
    Rgb fillColor = kBlack;
    Pen pen() const { return {currentX, currentY, foreColor, drawStyle, fillStyle, fillColor}; }
    void SetPen(const Pen& pen);
    void SetFont(const FontDescription& font);
    const FontDescription& font() const { return font_; }

    // Called after every change of the image (the front end repaints from it).
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    // A drawing shown over the canvas's own until it is replaced or taken away, drawn with the
    // same rules: the geometry of an open dialog, the frames of a step that moves. It is no part
    // of the drawing, its state and snapshots, or ImageWithoutTexts; image() and PixelAt show it.
    void SetOverlay(const DrawingList& overlay);
    void ClearOverlay();
    const DrawingList& overlay() const { return overlay_; }

    // What was drawn since the last clear.
    const DrawingList& drawing() const { return drawing_; }
    // The drawing and the pen settings, to be put back later with Restore (which draws the
    // image anew from them).
    CanvasState State() const;
    void Restore(const CanvasState& state);

private:
    void Changed();
    // Draws one operation into the image, or onto another target.
    void Render(const DrawingOp& op) const;
    void RenderOn(const RasterTarget& target, const DrawingOp& op) const;
    void RenderOn(const RasterTarget& target, const DrawingOp& op, const DrawingList& list) const;
    // Draws the operations recorded since the image was last read.
    void RenderPending() const;
    // Draws the whole image anew from the list.
    void RenderAll();
    // Records an operation and tells the front end.
    void Draw(const DrawingOp& op);
    void LineInStyle(float x1, float y1, float x2, float y2, Rgb colour, int style);
    void CompactWhenFull();

    std::shared_ptr<TextServices> text_;
    int width_ = 0;
    int height_ = 0;
    double ratio_ = 1.0;
    // The image holds the first rendered_ operations of the list.
    mutable PixelImage image_;
    mutable int rendered_ = 0;
    FontDescription font_;
    // Measured at first use: loading a font is slow, and a canvas made with the default font
    // is usually given its own before it prints anything.
    mutable int lineHeight_ = -1;
    DrawingList drawing_;
    DrawingList overlay_;
    // The image with the overlay on it, while there is one; drawn anew after every change.
    mutable PixelImage shown_;
    mutable bool shownStale_ = true;
    std::function<void()> changed_;
};

// The texts printed on a canvas since its last clear, in the order they were printed.
std::vector<std::u16string> PrintedTexts(const Canvas& canvas);

} // namespace rt
