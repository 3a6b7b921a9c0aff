// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user action the front end holds open across a modal dialog: the vertex editor's whole
// session is one action, every assign it redraws belongs to it.
#include "core/actions/Run.h"

#include <memory>

class Session;

class HeldAction {
public:
    explicit HeldAction(Session& session);
    // Ends the action without a redraw, unless End's run has taken over.
    ~HeldAction();
    HeldAction(const HeldAction&) = delete;
    HeldAction& operator=(const HeldAction&) = delete;

    // The end of the action (it may draw the trace anew in colour first, which yields).
    std::unique_ptr<Run> End();

private:
    Session& session_;
    bool ended_ = false;
};
