// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/MovingSteps.h"

#include "core/actions/Session.h"

#include <algorithm>

namespace {

// Shows the figure in intermediate positions, one per Advance, each followed by a wait. The
// program is only read: frames are built from a copied position and handed to the presentation,
// and shown_ remembers whether one is still up, so that it is taken away at the end, on
// cancellation or on destruction.
class FramesRun : public Run {
public:
    FramesRun(Session& session, const Motion& motion) : session_(session), motion_(motion) {}
    ~FramesRun() override
    {
        // Dropped midway: no frame is left over the drawing.
        if (shown_)
            session_.presentation().ShowFrame(std::nullopt);
    }

protected:
    std::optional<Step> Advance() override
    {
        Presentation& presentation = session_.presentation();
        if (frame_ == 0) {
            start_ = PositionOf(session_.program().figure);
            const int milliseconds = presentation.motionMilliseconds();
            frames_ = Presentation::FrameCount(milliseconds);
            wait_ = Presentation::FrameMilliseconds(milliseconds);
        }
        if (cancelled() || ++frame_ >= frames_) {
            if (shown_) {
                shown_ = false;
                presentation.ShowFrame(std::nullopt);
            }
            return Step::Finished();
        }
        // With frames_ at 4 the frames stand at t 0.25, 0.5 and 0.75; the fourth call removes the
        // last one and finishes, leaving t = 1 to the real step.
        const double t = static_cast<double>(frame_) / frames_;
        // Each frame is computed from start_, so rounding does not build up from frame to frame.
        RecordedPosition position = start_;
        const int moved = std::min<int>(position.vertexCount, static_cast<int>(position.vertices.size()));
        for (int i = 0; i < moved; ++i) {
            Vertex& v = position.vertices[static_cast<size_t>(i)];
            v = MotionAt(motion_, v, t);
        }
        shown_ = true;
        presentation.ShowFrame(std::move(position));
        return Step::Wait(wait_);
    }

private:
    Session& session_;
    Motion motion_;
    RecordedPosition start_;
    int frame_ = 0;
    int frames_ = 0;
    int wait_ = 0;
    bool shown_ = false;
};

} // namespace

std::unique_ptr<Run> MoveStep(Session& session, const std::optional<Motion>& motion)
{
    if (!motion || !session.presentation().moving())
        return nullptr;
    return std::make_unique<FramesRun>(session, *motion);
}

std::unique_ptr<Run> MoveStepOf(Session& session, TransformationKind kind)
{
    if (!session.presentation().moving())
        return nullptr;
    // The step is tried on a copy, so a refusal is discovered without touching the session's
    // program; the motion is then taken from the untouched one.
    Program trial = session.program();
    if (!TransformationOf(kind).step(trial).done())
        return nullptr;
    return MoveStep(session, MotionOf(session.program(), kind));
}
