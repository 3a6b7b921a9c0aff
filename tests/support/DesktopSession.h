// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session (core/actions/Session.h) as the desktop makes one, its text in the desktop's fonts,
// over a folder of the test's choice, with the display-mode choices of its loads told: for
// the tests that take the core's file runs with the desktop's driver on real files.
#include "core/actions/MainWindowRuns.h"
#include "core/actions/Session.h"
#include "platform/core/QtText.h"
#include "platform/ui/Palette.h"
#include "platform/ui/QtText.h"

#include <QString>

#include <functional>
#include <memory>

class DesktopSession : public SessionObserver {
public:
    explicit DesktopSession(const QString& folder = {})
        : session(SessionServices{std::make_shared<rt::QtTextServices>(), rt::DesktopSystemColours(), ToUtf16(folder)})
    {
        session.SetObserver(this);
        // The start values, but no display mode chosen yet: every load chooses one.
        StartSession(session);
        session.program().state.displayMode = 0;
    }
    ~DesktopSession() override { session.SetObserver(nullptr); }

    // Called when a load chooses the display mode of its figure (3 for a solid one).
    std::function<void(int mode)> modeChosen;

    void DisplayModeChosen(int mode) override
    {
        if (modeChosen)
            modeChosen(mode);
    }

    Session session;
};
