// SPDX-License-Identifier: GPL-3.0-or-later
// A list as the shapes of a vector device: which shapes stay, where they stand, and which the
// device must cut at the canvas's border.
#include "core/drawing/VectorShapes.h"

#include "core/drawing/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Kind = rt::VectorShape::Kind;

rt::DrawingOp Op(rt::DrawingOp::Kind kind, float x1, float y1, float x2 = 0, float y2 = 0)
{
    rt::DrawingOp op;
    op.kind = kind;
    op.colour = 0x123456;
    op.fill = 0x654321;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    return op;
}

rt::DrawingList ListOf(const rt::DrawingOp& op)
{
    rt::DrawingList list;
    if (op.kind == rt::DrawingOp::Kind::Text)
        list.AppendText(op, u"A", rt::FontDescription{u"System", 13.5, true});
    else
        list.Append(op);
    return list;
}

constexpr int kWidth = 40;
constexpr int kHeight = 30;

TEST(VectorShapes, EachKindStandsOnTheRasterisersPixels)
{
    rt::DrawingList list;
    rt::DrawingOp dotted = Op(rt::DrawingOp::Kind::Line, 2.4f, 3.6f, 20.5f, 3.6f);
    dotted.style = 2;
    list.Append(dotted);
    list.Append(Op(rt::DrawingOp::Kind::Line, 7.2f, 8.7f, 6.9f, 9.4f)); // no length: one pixel
    list.Append(Op(rt::DrawingOp::Kind::Point, 39.4f, 29.2f));
    rt::DrawingOp disc = Op(rt::DrawingOp::Kind::Disc, 20.2f, 10.6f, 3);
    disc.style = 1;
    list.Append(disc);
    list.AppendText(Op(rt::DrawingOp::Kind::Text, 4.6f, 2.2f), u"ｘ", rt::FontDescription{u"System", 13.5, true});

    const std::vector<rt::VectorShape> shapes = rt::VectorShapesOf(list, kWidth, kHeight);
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].kind, Kind::Line);
    EXPECT_EQ(shapes[0].x1, 2.5);
    EXPECT_EQ(shapes[0].y1, 4.5);
    EXPECT_EQ(shapes[0].x2, 20.5); // 20.5 rounds to even
    EXPECT_EQ(shapes[0].y2, 4.5);
    EXPECT_EQ(shapes[0].colour, rt::Opaque(0x123456));
    EXPECT_TRUE(std::equal(shapes[0].dashes.begin(), shapes[0].dashes.end(), rt::DashRuns(2).begin(),
                           rt::DashRuns(2).end()));
    EXPECT_FALSE(shapes[0].dashes.empty());
    EXPECT_EQ(shapes[1].kind, Kind::Square);
    EXPECT_EQ(shapes[1].x1, 7);
    EXPECT_EQ(shapes[1].y1, 9);
    EXPECT_EQ(shapes[2].kind, Kind::Square);
    EXPECT_EQ(shapes[2].x1, 39);
    EXPECT_EQ(shapes[2].y1, 29);
    EXPECT_EQ(shapes[3].kind, Kind::Disc);
    EXPECT_EQ(shapes[3].x1, 20.5);
    EXPECT_EQ(shapes[3].y1, 11.5);
    EXPECT_EQ(shapes[3].radius, 3);
    EXPECT_TRUE(shapes[3].filled);
    EXPECT_EQ(shapes[3].fill, rt::Opaque(0x654321));
    EXPECT_FALSE(shapes[3].acrossBorder);
    EXPECT_EQ(shapes[4].kind, Kind::Text);
    EXPECT_EQ(shapes[4].x1, 5);
    EXPECT_EQ(shapes[4].y1, 2);
    EXPECT_EQ(shapes[4].op, 4);
}

struct BorderCase {
    const char* what;
    rt::DrawingOp op;
    bool kept;
    bool across;
};

// A disc's bounds reach its ring's outer edge, half a pixel past its radius, round its pixel's
// centre: (x + 0.5) ± (radius + 0.5).
const BorderCase kBorderCases[] = {
    {"a disc within", Op(rt::DrawingOp::Kind::Disc, 20, 15, 3), true, false},
    {"a disc touching the left border", Op(rt::DrawingOp::Kind::Disc, 3, 15, 3), true, false},
    {"a disc touching the right border", Op(rt::DrawingOp::Kind::Disc, 36, 15, 3), true, false},
    {"a disc across the left border", Op(rt::DrawingOp::Kind::Disc, 2, 15, 3), true, true},
    {"a disc across the lower border", Op(rt::DrawingOp::Kind::Disc, 20, 27, 3), true, true},
    {"a disc touching the left border from outside", Op(rt::DrawingOp::Kind::Disc, -4, 15, 3), false, false},
    {"a disc touching the right border from outside", Op(rt::DrawingOp::Kind::Disc, 43, 15, 3), false, false},
    {"a text across the left border", Op(rt::DrawingOp::Kind::Text, -3, 10), true, true},
    {"a text across the upper border", Op(rt::DrawingOp::Kind::Text, 10, -3), true, true},
    {"a text the device measures at the right", Op(rt::DrawingOp::Kind::Text, 39, 10), true, false},
    {"a text beyond the right border", Op(rt::DrawingOp::Kind::Text, 40, 10), false, false},
    {"a text beyond the lower border", Op(rt::DrawingOp::Kind::Text, 10, 30), false, false},
};

TEST(VectorShapes, DiscsAndTextsAcrossTheBorderAreMarkedAndThoseWhollyOffLeftOut)
{
    for (const BorderCase& c : kBorderCases) {
        const std::vector<rt::VectorShape> shapes = rt::VectorShapesOf(ListOf(c.op), kWidth, kHeight);
        ASSERT_EQ(shapes.size(), c.kept ? 1u : 0u) << c.what;
        if (c.kept) {
            EXPECT_EQ(shapes[0].acrossBorder, c.across) << c.what;
        }
    }
}

} // namespace
