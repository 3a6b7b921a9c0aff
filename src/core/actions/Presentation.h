// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the steps are shown beyond the classic drawing (not in the classic program): whether a step
// moves before it is drawn, and for how long (動き); and what the drawing area shows over its own
// drawing (the canvas's overlay): the geometry of an open dialog (作図) and the frames of a step
// that moves. Nothing here enters the drawing, the record or the history.
#include "core/model/Guide.h"
#include "core/model/LessonRecord.h"
#include "core/model/Program.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace rt {
class Canvas;
class TextServices;
}

class Presentation {
public:
    // The times a step may take to move, in milliseconds; 0 is the classic instant step.
    static std::span<const int> MotionChoices();
    // A moving step shows about this many frames a second.
    static constexpr int kFramesPerSecond = 30;
    // The frames of a movement of milliseconds, the last of which is the step itself (so one
    // fewer are drawn between), and how long each stands.
    static int FrameCount(int milliseconds);
    static int FrameMilliseconds(int milliseconds);

    Presentation(std::shared_ptr<rt::TextServices> text, rt::Canvas& drawingArea, const Program& program);

    // The time of a step; 0 (at start) for the instant step. Any other time is taken as the
    // nearest of MotionChoices.
    int motionMilliseconds() const { return motion_; }
    void SetMotion(int milliseconds);
    bool moving() const { return motion_ > 0; }

    // The guide shown while a dialog is open, worked out afresh (for the figure as it is then)
    // at every Refresh; an empty function takes it away.
    void ShowGuide(std::function<std::optional<Guide>()> guide);
    bool showsGuide() const { return static_cast<bool>(guide_); }
    // A frame of a step that moves: the figure at a moment of its movement; none takes it away.
    void ShowFrame(std::optional<RecordedPosition> frame);
    const std::optional<RecordedPosition>& frame() const { return frame_; }
    // The overlay drawn anew: the guide, then the frame over it, in the look and the view of now.
    void Refresh();

private:
    std::shared_ptr<rt::TextServices> text_;
    rt::Canvas& drawingArea_;
    const Program& program_;
    int motion_ = 0;
    std::function<std::optional<Guide>()> guide_;
    std::optional<RecordedPosition> frame_;
};
