// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program in its start state with the main window's two canvases as the desktop makes them,
// for the tests that draw a figure with the desktop's fonts.
#include "core/model/ProgramState.h"
#include "support/DesktopCanvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class FigureCanvasTest : public ::testing::Test {
protected:
    FigureCanvasTest() : cood(desktop::NewDrawingArea()), shiki(desktop::NewReportPanel())
    {
        InitialiseState(program.state);
    }

    void SetFigure(std::initializer_list<Vertex> points, const std::u16string& wire)
    {
        int i = 0;
        for (const Vertex& v : points)
            program.figure.vertices[static_cast<size_t>(i++)] = v;
        program.figure.vertexCount = static_cast<int16_t>(i);
        program.figure.wire = wire;
    }

    // The figure drawn over what cood shows, as DrawGraph draws it.
    void DrawGraph() { desktop::DrawFigureOn(cood, program, circlesOn); }

    Program program;
    rt::Canvas cood;
    rt::Canvas shiki;
    bool circlesOn = true;
};
