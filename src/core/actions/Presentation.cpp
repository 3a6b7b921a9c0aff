// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/Presentation.h"

#include "core/display/FigureDrawing.h"
#include "core/display/GuideDrawing.h"
#include "core/drawing/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMotionChoices[] = {0, 500, 1000, 2000, 4000};

} // namespace

std::span<const int> Presentation::MotionChoices()
{
    return kMotionChoices;
}

int Presentation::FrameCount(int milliseconds)
{
    return std::max(2, static_cast<int>(std::lround(milliseconds * kFramesPerSecond / 1000.0)));
}

int Presentation::FrameMilliseconds(int milliseconds)
{
    return std::max(1, milliseconds / FrameCount(milliseconds));
}

Presentation::Presentation(std::shared_ptr<rt::TextServices> text, rt::Canvas& drawingArea, const Program& program)
    : text_(std::move(text)), drawingArea_(drawingArea), program_(program)
{
}

void Presentation::SetMotion(int milliseconds)
{
    int nearest = 0;
    for (const int choice : kMotionChoices) {
        if (std::abs(choice - milliseconds) < std::abs(nearest - milliseconds))
            nearest = choice;
    }
    motion_ = nearest;
}

void Presentation::ShowGuide(std::function<std::optional<Guide>()> guide)
{
    guide_ = std::move(guide);
    Refresh();
}

void Presentation::ShowFrame(std::optional<RecordedPosition> frame)
{
    frame_ = std::move(frame);
    Refresh();
}

void Presentation::Refresh()
{
    const std::optional<Guide> guide = guide_ ? guide_() : std::nullopt;
    if (!guide && !frame_) {
        drawingArea_.ClearOverlay();
        return;
    }
    // Drawn on a canvas of its own with the drawing area's pen settings, so that a frame's wire
    // starts from where the drawing area's last drawing left off and its points take its colour.
    rt::Canvas scratch(text_, drawingArea_.width(), drawingArea_.height());
    scratch.SetFont(drawingArea_.font());
    scratch.SetPen(drawingArea_.pen());
    const ProgramState& state = program_.state;
    if (guide)
        DrawGuide(scratch, state, *guide);
    if (frame_)
        DrawPosition(scratch, state, *frame_, PositionLook{state.showNames != 0, state.showCircles != 0, std::nullopt});
    drawingArea_.SetOverlay(scratch.drawing());
}
