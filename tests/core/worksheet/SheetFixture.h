// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures for worksheet tests, and what a page holds by kind.
#include "SizedText.h"

#include "core/display/CanvasSetup.h"
#include "core/display/ReportPanel.h"
#include "core/drawing/Canvas.h"
#include "core/model/ProgramState.h"
#include "core/worksheet/WorksheetFigure.h"
#include "core/worksheet/WorksheetPage.h"

#include <string>
#include <vector>

namespace coretest {

// Builds whole worksheet figures without running the program, and sorts a composed page's items by
// kind. Triangle fills state, record, panel and area in turn; ScreenColours sets up both of its
// canvases, and NewSizedText measures for them. ItemsOf copies out the items of one type in page
// order, TextsOf reduces them to strings, and FindText searches a list that the caller keeps.
inline rt::SystemColours ScreenColours()
{
    rt::SystemColours colours{};
    colours.fill(rt::kWhite);
    colours[8] = rt::kBlack;
    return colours;
}

// The triangle A(-6, -5) B(-2, -5) C(-4, -2) in the flat view, loaded and then translated by
// (1, 0, 0) steps times, the panel showing the last report line as the program leaves it.
inline WorksheetFigure Triangle(int steps, std::u16string name = u"三角形", int vertices = 3)
{
    WorksheetFigure figure;
    figure.name = std::move(name);
    InitialiseState(figure.state);
    figure.state.displayMode = 2;
    // Runs steps + 1 times, the load being position 0: Triangle(2) records three positions, with x
    // shifted by 0, 1 and 2.
    for (int i = 0; i <= steps; ++i) {
        RecordedPosition p;
        p.kind = i == 0 ? PositionKind::Load : PositionKind::Step;
        p.vertexCount = vertices;
        const float x = static_cast<float>(i);
        // Vertices past the third are made up from their index: v = 7 at i = 1 gives (8, 0.5,
        // -0.25).
        for (int v = 0; v < vertices; ++v)
            p.vertices.push_back(v < 3 ? std::vector<Vertex>{{-6 + x, -5, 0}, {-2 + x, -5, 0}, {-4 + x, -2, 0}}[v]
                                       : Vertex{x + v, 0.5f, -0.25f});
        p.wire = u"@A-B-C-A";
        figure.record.Append(p);
        if (i > 0)
            figure.record.AddReport(u"平行移動( 1, 0, 0)");
    }
    figure.record.Seal();
    rt::Canvas panel(NewSizedText());
    ConfigureReportPanel(panel, ScreenColours());
    // Without steps the panel stays as configured, with no report in it.
    if (steps > 0)
        PrintReport(panel, u"平行移動( 1, 0, 0)");
    figure.panel = panel.State();
    rt::Canvas area(NewSizedText());
    ConfigureDrawingArea(area, ScreenColours());
    figure.area = area.State();
    return figure;
}

template <class Item>
std::vector<Item> ItemsOf(const WorksheetPage& page)
{
    std::vector<Item> found;
    for (const PageItem& item : page.items) {
        if (const Item* it = std::get_if<Item>(&item))
            found.push_back(*it);
    }
    return found;
}

inline std::vector<std::u16string> TextsOf(const WorksheetPage& page)
{
    std::vector<std::u16string> texts;
    for (const PageText& text : ItemsOf<PageText>(page))
        texts.push_back(text.text);
    return texts;
}

// The first match, or null. The pointer leads into texts, so that vector must outlive it.
inline const PageText* FindText(const std::vector<PageText>& texts, std::u16string_view text)
{
    for (const PageText& t : texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

} // namespace coretest
