// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session as a front end makes it, with text services that need no fonts, its start values
// and a small figure; and what the tests read back from its canvases and record.
#include "core/actions/Session.h"
#include "core/display/CanvasSetup.h"
#include "core/drawing/Canvas.h"
#include "support/FakeText.h"
#include "support/StepScript.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace coretest {

inline SessionServices TestServices()
{
    SessionServices services;
    services.text = NewFakeText();
    services.systemColours.fill(rt::kWhite);
    services.systemColours[8] = rt::kBlack; // window text
    services.programFolder = u"/program";
    return services;
}

// Canvases set up as a session's drawing area and report panel (cleared, no axes), to draw what
// a test expects on.
inline rt::Canvas DrawingAreaLike(const Session& session)
{
    rt::Canvas canvas(NewFakeText());
    ConfigureDrawingArea(canvas, session.systemColours());
    return canvas;
}

inline rt::Canvas ReportPanelLike(const Session& session)
{
    rt::Canvas canvas(NewFakeText());
    ConfigureReportPanel(canvas, session.systemColours());
    return canvas;
}

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(TestServices())
    {
        InitialiseState(session.program().state);
        SetFigure({{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, u"@A-B-C-A");
    }

    void SetFigure(std::initializer_list<Vertex> vertices, std::u16string wire)
    {
        FigureStore& figure = session.program().figure;
        int i = 0;
        for (const Vertex& v : vertices)
            figure.vertices[static_cast<size_t>(i++)] = v;
        figure.vertexCount = static_cast<int16_t>(i);
        figure.wire = std::move(wire);
        figure.TakeSnapshot();
    }

    const Vertex& At(int i) { return session.program().figure.vertices[static_cast<size_t>(i)]; }
    std::vector<std::u16string> Report() { return rt::PrintedTexts(session.reportPanel()); }
    const LessonRecord& Record() { return session.lesson().record(); }

    Session session;
    StepScript script;
};

} // namespace coretest
