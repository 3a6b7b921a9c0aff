// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state, a figure and the main window's two canvases set up as the main window sets them up,
// with the fake text services (8 pixels a character, 16 a line) and the system colours of a
// plain desktop.
#include "core/display/CanvasSetup.h"
#include "core/display/Projection.h"
#include "core/drawing/Canvas.h"
#include "core/drawing/Colour.h"
#include "core/model/FigureStore.h"
#include "core/model/ProgramState.h"
#include "support/CanvasPixels.h"
#include "support/FakeText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace coretest {

// White window back (5) and black window text (8); every other system colour a grey of its
// own, so that a canvas taking the wrong entry shows.
inline rt::SystemColours PlainDesktopColours()
{
    rt::SystemColours colours{};
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = 0xFF404040u + static_cast<rt::Rgb>(i) * 0x00040404u;
    colours[5] = rt::kWhite;
    colours[8] = rt::kBlack;
    return colours;
}

// A text for a failure message: its ASCII characters, "?" for the others.
inline std::string AsciiName(std::u16string_view text)
{
    std::string name;
    for (const char16_t c : text)
        name += c < 0x80 ? static_cast<char>(c) : '?';
    return name;
}

class DisplayTest : public ::testing::Test {
protected:
    DisplayTest() : drawingArea(NewDrawingArea()), reportPanel(NewReportPanel())
    {
        InitialiseState(state);
    }

    rt::Canvas NewDrawingArea() const
    {
        rt::Canvas canvas(text);
        ConfigureDrawingArea(canvas, system);
        return canvas;
    }

    rt::Canvas NewReportPanel() const
    {
        rt::Canvas canvas(text);
        ConfigureReportPanel(canvas, system);
        return canvas;
    }

    void SetFigure(std::initializer_list<Vertex> points, std::u16string wire)
    {
        int i = 0;
        for (const Vertex& v : points)
            figure.vertices[static_cast<size_t>(i++)] = v;
        figure.vertexCount = static_cast<int16_t>(i);
        figure.wire = std::move(wire);
    }

    // The pixel of a vertex of the figure in the view of the state.
    PixelPoint PixelOf(int vertex) const
    {
        return Projection::Of(state).Pixel(figure.vertices[static_cast<size_t>(vertex)]);
    }
    Pixel WholePixelOf(int vertex) const
    {
        const PixelPoint p = PixelOf(vertex);
        return Whole(p.x, p.y);
    }

    std::shared_ptr<FakeText> text = NewFakeText();
    rt::SystemColours system = PlainDesktopColours();
    ProgramState state;
    FigureStore figure;
    rt::Canvas drawingArea;
    rt::Canvas reportPanel;
};

} // namespace coretest
