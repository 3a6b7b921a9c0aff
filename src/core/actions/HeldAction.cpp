// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/HeldAction.h"

#include "core/actions/FigureRuns.h"
#include "core/actions/Session.h"

// Opens a lesson action on construction; End hands its closing to a run, otherwise the destructor
// closes it, calling ActionEnds only when no outer action remains.
HeldAction::HeldAction(Session& session) : session_(session)
{
    session_.lesson().ActionBegins();
}

HeldAction::~HeldAction()
{
    if (!ended_ && session_.lesson().ActionEnding() != LessonRecorder::Ending::Inner)
        session_.lesson().ActionEnds();
}

std::unique_ptr<Run> HeldAction::End()
{
    if (ended_)
        return nullptr;
    ended_ = true;
    return EndAction(session_);
}
