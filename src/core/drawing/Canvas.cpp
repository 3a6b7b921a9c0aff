// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/Canvas.h"

#include "core/drawing/Raster.h"
#include "core/drawing/TextFit.h"
#include "core/drawing/TextServices.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rt {

namespace {

constexpr int kTransparentStyle = 5;
constexpr std::u16string_view kLineEnd = u"\r\n";

} // namespace

Canvas::Canvas(std::shared_ptr<TextServices> text, int width, int height, double ratio)
    : text_(std::move(text))
{
    Resize(width, height, ratio);
}

void Canvas::Resize(int width, int height, double ratio)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!(ratio > 0.0) || !std::isfinite(ratio))
        ratio = 1.0;
    if (width == width_ && height == height_ && ratio == ratio_ && !image_.isNull())
        return;
    width_ = width;
    height_ = height;
    ratio_ = ratio;
    RenderAll();
}

void Canvas::RenderAll()
{
    const int deviceWidth = DeviceExtent(width_, ratio_);
    const int deviceHeight = DeviceExtent(height_, ratio_);
    if (image_.isNull() || image_.width() != deviceWidth || image_.height() != deviceHeight)
        image_ = PixelImage(deviceWidth, deviceHeight, ratio_);
    image_.SetRatio(ratio_);
    image_.Fill(Opaque(backColor));
    // The compacted oldest part, one pixel per logical pixel, each drawn as its block.
    RasterImage(RasterTarget{image_, width_, height_}, drawing_.base());
    for (int i = 0; i < drawing_.size(); ++i)
        Render(drawing_.at(i));
    rendered_ = drawing_.size();
    Changed();
}

void Canvas::RenderPending() const
{
    if (rendered_ < drawing_.size())
        shownStale_ = true;
    for (; rendered_ < drawing_.size(); ++rendered_)
        Render(drawing_.at(rendered_));
}

const PixelImage& Canvas::image() const
{
    RenderPending();
    if (overlay_.isEmpty())
        return image_;
    if (shownStale_) {
        shown_ = image_;
        const RasterTarget target{shown_, width_, height_};
        for (int i = 0; i < overlay_.size(); ++i)
            RenderOn(target, overlay_.at(i), overlay_);
        shownStale_ = false;
    }
    return shown_;
}

void Canvas::SetOverlay(const DrawingList& overlay)
{
    overlay_ = overlay;
    Changed();
}

void Canvas::ClearOverlay()
{
    if (overlay_.isEmpty())
        return;
    overlay_.Clear();
    shown_ = PixelImage();
    Changed();
}

void Canvas::Render(const DrawingOp& op) const
{
    RenderOn(RasterTarget{image_, width_, height_}, op);
}

void Canvas::RenderOn(const RasterTarget& target, const DrawingOp& op) const
{
    RenderOn(target, op, drawing_);
}

void Canvas::RenderOn(const RasterTarget& target, const DrawingOp& op, const DrawingList& list) const
{
    switch (op.kind) {
    case DrawingOp::Kind::Line:
        RasterLine(target, op.x1, op.y1, op.x2, op.y2, op.colour, op.style);
        break;
    case DrawingOp::Kind::Point:
        RasterPoint(target, op.x1, op.y1, op.colour);
        break;
    case DrawingOp::Kind::Disc:
        RasterDisc(target, op.x1, op.y1, op.x2, op.colour, op.fill, op.style != 0);
        break;
    case DrawingOp::Kind::Text:
        if (text_) {
            RasterText(target, op.x1, op.y1, list.textOf(op).text, list.fontOf(op), op.colour, *text_);
        }
        break;
    }
}

void Canvas::Draw(const DrawingOp& op)
{
    CompactWhenFull();
    drawing_.Append(op);
    Changed();
}

void Canvas::CompactWhenFull()
{
    if (static_cast<size_t>(drawing_.size()) < DrawingList::kMostOps)
        return;
    // The image gets every operation before some of them go into the base.
    RenderPending();
    // The oldest half, drawn on the previous base at one pixel per logical pixel.
    const int count = drawing_.size() / 2;
    PixelImage base(width_, height_, 1.0);
    base.Fill(Opaque(backColor));
    const RasterTarget flat{base, width_, height_};
    RasterImage(flat, drawing_.base());
    for (int i = 0; i < count; ++i)
        RenderOn(flat, drawing_.at(i));
    drawing_.Compact(count, std::move(base));
    rendered_ = drawing_.size();
}

PixelImage Canvas::ImageWithoutTexts() const
{
    PixelImage image(width_, height_, 1.0);
    image.Fill(Opaque(backColor));
    const RasterTarget flat{image, width_, height_};
    RasterImage(flat, drawing_.base());
    for (int i = 0; i < drawing_.size(); ++i) {
        const DrawingOp& op = drawing_.at(i);
        if (op.kind != DrawingOp::Kind::Text)
            RenderOn(flat, op);
    }
    return image;
}

void Canvas::SetPen(const Pen& pen)
{
    currentX = pen.currentX;
    currentY = pen.currentY;
    foreColor = pen.foreColor;
    drawStyle = pen.drawStyle;
    fillStyle = pen.fillStyle;
    fillColor = pen.fillColor;
}

CanvasState Canvas::State() const
{
    return CanvasState{drawing_, currentX, currentY, foreColor, backColor, drawStyle, drawMode, fillStyle,
                       fillColor, font_};
}

void Canvas::Restore(const CanvasState& state)
{
    drawing_ = state.drawing;
    SetPen({state.currentX, state.currentY, state.foreColor, state.drawStyle, state.fillStyle, state.fillColor});
    backColor = state.backColor;
    drawMode = state.drawMode;
    if (!(state.font == font_))
        SetFont(state.font);
    RenderAll();
}

std::optional<Rgb> Canvas::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return std::nullopt;
    const PixelImage& shown = image();
    const int dx = std::min(shown.width() - 1, static_cast<int>(std::floor((x + 0.5) * ratio_)));
    const int dy = std::min(shown.height() - 1, static_cast<int>(std::floor((y + 0.5) * ratio_)));
    return shown.At(dx, dy);
}

void Canvas::Cls()
{
    drawing_.Clear();
    rendered_ = 0;
    image_.Fill(Opaque(backColor));
    currentX = 0;
    currentY = 0;
    Changed();
}

void Canvas::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    LineInStyle(x1, y1, x2, y2, colour, drawStyle >= 0 && drawStyle <= 6 ? drawStyle : 0);
}

void Canvas::HiddenEdgeTo(float x2, float y2, Rgb colour)
{
    LineInStyle(currentX, currentY, x2, y2, colour, kHiddenEdgeStyle);
}

void Canvas::LineInStyle(float x1, float y1, float x2, float y2, Rgb colour, int style)
{
    if (style != kTransparentStyle) {
        DrawingOp op;
        op.kind = DrawingOp::Kind::Line;
        op.style = static_cast<uint8_t>(style);
        op.colour = Opaque(colour);
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        Draw(op);
    } else {
        Changed();
    }
    currentX = x2;
    currentY = y2;
}

void Canvas::LineTo(float x2, float y2, Rgb colour)
{
    Line(currentX, currentY, x2, y2, colour);
}

void Canvas::PSet(float x, float y)
{
    DrawingOp op;
    op.kind = DrawingOp::Kind::Point;
    op.colour = Opaque(foreColor);
    op.x1 = x;
    op.y1 = y;
    Draw(op);
    currentX = x;
    currentY = y;
}

void Canvas::Circle(float x, float y, float radius, Rgb colour)
{
    currentX = x;
    currentY = y;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || radius < 0)
        return;
    DrawingOp op;
    op.kind = DrawingOp::Kind::Disc;
    op.style = fillStyle == 0 ? 1 : 0;
    op.colour = Opaque(colour);
    op.fill = Opaque(fillColor);
    op.x1 = x;
    op.y1 = y;
    op.x2 = radius;
    Draw(op);
}

void Canvas::SetFont(const FontDescription& font)
{
    font_ = font;
    lineHeight_ = -1;
}

int Canvas::LineHeight() const
{
    if (lineHeight_ < 0)
        lineHeight_ = text_ ? text_->LineHeight(font_) : 0;
    return lineHeight_;
}

void Canvas::Print(std::u16string_view text)
{
    size_t from = 0;
    for (;;) {
        const size_t end = text.find(kLineEnd, from);
        const std::u16string_view line = text.substr(from, end == std::u16string_view::npos ? end : end - from);
        const double x = WholePixel(currentX);
        const double y = WholePixel(currentY);
        // Only what can show is laid out and kept: a huge line would take long and misdraw.
        const std::u16string_view shown = text_ && !line.empty() && std::isfinite(x) && std::isfinite(y)
                && std::abs(x) < kExactRange && std::abs(y) < kExactRange
            ? VisibleStart(line, font_, *text_, width_ - x)
            : std::u16string_view();
        if (!shown.empty()) {
            DrawingOp op;
            op.kind = DrawingOp::Kind::Text;
            op.colour = Opaque(foreColor);
            op.x1 = currentX;
            op.y1 = currentY;
            CompactWhenFull();
            drawing_.AppendText(op, std::u16string(shown), font_);
            Changed();
        }
        currentX = 0;
        currentY += static_cast<float>(LineHeight());
        if (end == std::u16string_view::npos)
            break;
        from = end + kLineEnd.size();
    }
}

void Canvas::Changed()
{
    shownStale_ = true;
    if (changed_)
        changed_();
}

std::vector<std::u16string> PrintedTexts(const Canvas& canvas)
{
    std::vector<std::u16string> texts;
    const DrawingList& list = canvas.drawing();
    for (int i = 0; i < list.size(); ++i) {
        const DrawingOp& op = list.at(i);
        if (op.kind == DrawingOp::Kind::Text)
            texts.push_back(list.textOf(op).text);
    }
    return texts;
}

} // namespace rt
