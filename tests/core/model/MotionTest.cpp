// SPDX-License-Identifier: GPL-3.0-or-later
// The movement of a step: it starts where the figure is and ends where the classic step takes
// it (to the rounding of the step), passing between.
#include "model/ModelFixture.h"

#include "core/model/Motion.h"
#include "core/model/TransformationTable.h"

#include <cmath>

namespace {

using MotionTest = ModelTest;

// Compares the animated movement of a step with the step itself. MotionOf turns the program's
// parameters into a motion, or into nothing where the step would refuse, and MotionAt places a
// vertex along it for a time from 0 to 1. The tests look at both ends, at the halfway point and at
// parameters that allow no motion.
TEST_F(MotionTest, EveryKindStartsAtTheFigureAndEndsOnItsStep)
{
    const TransformationKind kinds[] = {
        TransformationKind::Translation,      TransformationKind::Rotation,          TransformationKind::Scaling,
        TransformationKind::Reflection,       TransformationKind::RotationAboutPoint, TransformationKind::RotationAboutLine,
        TransformationKind::ReflectionInLine, TransformationKind::ReflectionInPlane, TransformationKind::PointReflection,
        TransformationKind::ScalingAboutCentre,
    };
    // These parameters serve the kinds with a centre, line or plane of their own; the other four
    // run on the start-up values the fixture has set.
    CentredParameters& c = program.state.centred;
    c.turnCentre = {1, 2, 0};
    c.axisPoint = {0, 1, 0};
    c.axisDirection = {1, 1, 1};
    c.axisAngle = 120;
    c.mirrorPoint = {1, 0, 0};
    c.mirrorOther = {2, 3, 0};
    c.plane = MirrorPlane::PointNormal;
    c.planePoint = {0, 0, 1};
    c.planeNormal = {1, 0, 2};
    c.pointCentre = {1, -1, 2};
    c.scaleCentre = {-1, 1, 0};
    c.scaleFactor = 0.5f;
    SetFigure({{3, 1, 2}, {-2, 4, 0.5f}});
    for (const TransformationKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::optional<Motion> motion = MotionOf(program, kind);
        ASSERT_TRUE(motion);
        // The step changes the figure it works on, so it gets a copy. The original stays as the
        // starting point for the comparison and for the next kind.
        Program stepped = program;
        ASSERT_TRUE(TransformationOf(kind).step(stepped).done());
        for (int i = 0; i < 2; ++i) {
            const Vertex& from = At(i);
            EXPECT_VERTEX_EQ(MotionAt(*motion, from, 0), from);
            // The start must match exactly, but the end may differ by rounding, hence the
            // tolerance below.
            const Vertex end = MotionAt(*motion, from, 1);
            const Vertex& to = stepped.figure.vertices[static_cast<size_t>(i)];
            EXPECT_NEAR(end.x, to.x, 1e-5);
            EXPECT_NEAR(end.y, to.y, 1e-5);
            EXPECT_NEAR(end.z, to.z, 1e-5);
        }
    }
}

TEST_F(MotionTest, ARotationTurnsThroughItsAngleAndAFoldCrossesTheMirrorHalfway)
{
    Motion turn;
    turn.kind = Motion::Kind::Turn;
    turn.point = {1, 1, 0};
    turn.axis = {0, 0, 1};
    turn.degrees = 90;
    // The vertex is one unit from the centre (1, 1, 0), so half of 90° takes it to 1 + cos 45° and
    // 1 + sin 45°, both 1 + √0.5.
    const Vertex half = MotionAt(turn, {2, 1, 0}, 0.5);
    EXPECT_NEAR(half.x, 1 + std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(half.y, 1 + std::sqrt(0.5), 1e-6);

    program.state.centred.plane = MirrorPlane::YZ;
    const std::optional<Motion> fold = MotionOf(program, TransformationKind::ReflectionInPlane);
    ASSERT_TRUE(fold);
    // A fold in the YZ plane takes x from 4 to -4 and leaves y and z alone, so halfway the vertex
    // lies in the mirror at x = 0.
    EXPECT_VERTEX_EQ(MotionAt(*fold, {4, 1, 2}, 0.5), (Vertex{0, 1, 2}));
}

TEST_F(MotionTest, StepsThatRefuseForAZeroVectorHaveNoMotion)
{
    program.state.rotationAxis = {0, 0, 0};
    EXPECT_FALSE(MotionOf(program, TransformationKind::Rotation));
    program.state.centred.axisDirection = {0, 0, 0};
    EXPECT_FALSE(MotionOf(program, TransformationKind::RotationAboutLine));
    // The plane has to be given by point and normal here, the form that takes its direction from
    // planeNormal.
    program.state.centred.plane = MirrorPlane::PointNormal;
    program.state.centred.planeNormal = {0, 0, 0};
    EXPECT_FALSE(MotionOf(program, TransformationKind::ReflectionInPlane));
}

} // namespace
