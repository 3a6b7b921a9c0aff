// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh program with its start-up values, and helpers to set and compare figures.
#include "core/model/Outcome.h"
#include "core/model/Program.h"
#include "core/model/ProgramState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string_view>

inline void PrintTo(const Triple& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// Exact comparison of the three singles (0 and -0 count as equal).
inline bool SameVertex(const Vertex& a, const Vertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline bool SameTriple(const Triple& a, const Triple& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// A step that did not change the figure, with the kind and the words it came back with.
inline void ExpectNotDone(const Outcome& outcome, Outcome::Kind kind, std::u16string_view text)
{
    EXPECT_EQ(outcome.kind, kind);
    EXPECT_EQ(MessageText(outcome), text);
}

#define EXPECT_VERTEX_EQ(actual, expected) \
    EXPECT_PRED2(SameVertex, actual, expected)
#define EXPECT_TRIPLE_EQ(actual, expected) \
    EXPECT_PRED2(SameTriple, actual, expected)

class ModelTest : public ::testing::Test {
protected:
    ModelTest() { InitialiseState(program.state); }

    // Puts the vertices into slots 0.. and sets the count; other slots keep their values.
    void SetFigure(std::initializer_list<Vertex> vertices)
    {
        int i = 0;
        for (const Vertex& v : vertices)
            program.figure.vertices[i++] = v;
        program.figure.vertexCount = static_cast<int16_t>(i);
    }

    Vertex& At(int i) { return program.figure.vertices[i]; }

    Program program;
};
