// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelFixture.h"

#include "core/model/Messages.h"
#include "core/model/Transformations.h"

#include <climits>
#include <cmath>
#include <optional>

namespace {

using RotationReflectionTest = ModelTest;

// One vertex turned by the angle, in degrees, about an axis through the origin.
struct RotationCase {
    const char* name;
    float angle;
    Triple axis;
    Vertex from;
    Vertex to; // exact singles
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RotationCase. A failed check then shows the row's name.
void PrintTo(const RotationCase& c, std::ostream* os)
{
    *os << c.name;
}

class RotationCases : public ModelTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationCases, GivesTheSinglesOfTheProgramsRounding)
{
    const RotationCase& c = GetParam();
    SetFigure({c.from});
    EXPECT_TRUE(RotateAboutAxis(program, c.angle, c.axis).done());
    EXPECT_VERTEX_EQ(At(0), c.to);
}

// The odd digits come from angles held as rounded singles. A quarter turn lies slightly above
// pi/2, so its cosine is -4.371139E-08 and not 0; a full turn leaves a sine of 1.7484555E-07.
// QuarterLongAxis equals QuarterX because only the direction of the axis counts, not its length.
// The row names become parts of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Angles, RotationCases,
    ::testing::Values(
        RotationCase{"Thirty", 30, {0, 0, 1}, {1, 0, 0}, {0.8660254f, 0.5f, 0}},
        RotationCase{"ThirtyLonger", 30, {0, 0, 1}, {4, 0, 0}, {3.4641016f, 2, 0}},
        RotationCase{"QuarterX", 90, {0, 0, 1}, {1, 0, 0}, {-4.371139E-08f, 1, 0}},
        RotationCase{"QuarterZ", 90, {0, 0, 1}, {0, 0, 3}, {0, 0, 2.9999998f}},
        RotationCase{"QuarterLongAxis", 90, {0, 0, 5}, {1, 0, 0}, {-4.371139E-08f, 1, 0}},
        RotationCase{"QuarterBack", -90, {0, 0, 1}, {1, 0, 0}, {-4.371139E-08f, -1, 0}},
        RotationCase{"QuarterAboutXTakesYToZ", 90, {1, 0, 0}, {0, 1, 0}, {0, -4.371139E-08f, 1}},
        RotationCase{"QuarterAboutYTakesZToX", 90, {0, 1, 0}, {0, 0, 1}, {1, 0, -4.371139E-08f}},
        RotationCase{"FullTurn", 360, {0, 0, 1}, {1, 0, 0}, {1, 1.7484555E-07f, 0}},
        RotationCase{"HalfTurnAboutX", 180, {1, 0, 0}, {1, 2, 3}, {1, -1.9999998f, -3.0000002f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotationReflectionTest, QuarterTurnMatrixHasTheRoundedDiagonal)
{
    SetFigure({{1, 0, 0}});
    ASSERT_TRUE(RotateAboutAxis(program, 90, {0, 0, 1}).done());
    // Row 0 is the image of (1, 0, 0) and row 1 that of (0, 1, 0): a vertex is multiplied from the
    // left, as a row.
    const RotationMatrix& m = LastRotationMatrix(program);
    EXPECT_EQ(m[0].x, -4.371139E-08f);
    EXPECT_EQ(m[0].y, 1.0f);
    EXPECT_EQ(m[1].x, -1.0f);
    // The entry on the axis is not exactly 1 either, which is why QuarterZ above takes (0, 0, 3)
    // to 2.9999998.
    EXPECT_EQ(m[2].z, 0.99999994f);
}

TEST_F(RotationReflectionTest, AxisIsNotChangedByTheRotation)
{
    SetFigure({{1, 0, 0}});
    const Triple axis{0, 0, 5};
    program.state.rotationAxis = axis;
    // The argument is the state's own axis, passed straight in. If the operation brought it to
    // unit length in place, the state would hold (0, 0, 1) afterwards and not (0, 0, 5).
    ASSERT_TRUE(RotateAboutAxis(program, 90, program.state.rotationAxis).done());
    EXPECT_TRIPLE_EQ(program.state.rotationAxis, axis);
}

struct RefusalCase {
    const char* name;
    float angle;
    Triple axis;
    const char16_t* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RotationRefusals : public ModelTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RotationRefusals, ShowOnlyTheirMessageAndChangeNothing)
{
    const RefusalCase& c = GetParam();
    SetFigure({{1, 2, 3}});
    // A successful turn comes first, so that the stored matrix has known contents which a refused
    // call could spoil.
    ASSERT_TRUE(RotateAboutAxis(program, 90, {0, 0, 1}).done());
    const Vertex before = At(0);
    // A copy, taken before the refused call; a reference to the stored matrix would only be
    // compared with itself below.
    const RotationMatrix matrix = LastRotationMatrix(program);

    ExpectNotDone(RotateAboutAxis(program, c.angle, c.axis), Outcome::Kind::Refused, c.message);
    EXPECT_VERTEX_EQ(At(0), before);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRIPLE_EQ(LastRotationMatrix(program)[row], matrix[row]);
}

// The first row has both faults and expects the message about the angle, which fixes the order of
// the checks: angle first, then axis. Negative zeros compare equal to zero, so the last row counts
// as a zero axis.
INSTANTIATE_TEST_SUITE_P(
    Guards, RotationRefusals,
    ::testing::Values(
        RefusalCase{"ZeroAngleLooksAtNoAxis", 0, {0, 0, 0}, u"回転角が０です。"},
        RefusalCase{"ZeroAngle", 0, {0, 0, 1}, u"回転角が０です。"},
        RefusalCase{"ZeroAxis", 45, {0, 0, 0}, u"軸ベクトルが不正です。"},
        RefusalCase{"NegativeZeroAxis", 45, {-0.0f, 0, -0.0f}, u"軸ベクトルが不正です。"}),
    [](const auto& info) { return std::string(info.param.name); });

// The square of 1e-30 is 1e-60, far below the smallest single, so a length computed in singles
// would come out as 0 and the axis would be refused. The result must equal that of a unit axis.
TEST_F(RotationReflectionTest, TinyAxisIsStillAnAxis)
{
    SetFigure({{1, 0, 0}});
    EXPECT_TRUE(RotateAboutAxis(program, 90, {0, 0, 1e-30f}).done());
    EXPECT_VERTEX_EQ(At(0), (Vertex{-4.371139E-08f, 1, 0}));
}

// An axis whose length is beyond the single range, or a vertex turned out of it, used to stop
// the program with an unhandled error.
TEST_F(RotationReflectionTest, OverflowingRotationChangesNothing)
{
    // Both rows leave the single range, about 3.4e38, by the same sum: 3e38 times the square root
    // of 2 is about 4.2e38. In the first it is the y of the turned vertex, in the second the
    // length of the axis.
    struct {
        float angle;
        Triple axis;
        Vertex vertex;
    } cases[] = {
        {45, {0, 0, 1}, {3e38f, 3e38f, 0}},  // the turned vertex leaves the range
        {45, {3e38f, 3e38f, 0}, {1, 2, 3}},  // the axis length does
    };
    for (const auto& c : cases) {
        // The harmless vertex stands before the other one, so a rotation that wrote its results
        // one by one would already have changed it when the overflow appears.
        SetFigure({{1, 1, 1}, c.vertex});
        ExpectNotDone(RotateAboutAxis(program, c.angle, c.axis), Outcome::Kind::Overflow, msg::kOverflow);
        EXPECT_VERTEX_EQ(At(0), (Vertex{1, 1, 1}));
        EXPECT_VERTEX_EQ(At(1), c.vertex);
    }
}

// ReflectAboutAxis goes through the rotation by 180 degrees and gives the same singles as
// HalfTurnAboutX. Reflect with XAxis only flips signs and stays exact. Replacing one by the other
// would change results in the last digits.
TEST_F(RotationReflectionTest, ReflectAboutAxisIsAHalfTurnNotAnExactSignChange)
{
    SetFigure({{1, 2, 3}});
    EXPECT_TRUE(ReflectAboutAxis(program).done()); // reflectionAxis (1, 0, 0) at start
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, -1.9999998f, -3.0000002f}));

    // The first call has changed the vertex, so the figure is set again.
    SetFigure({{1, 2, 3}});
    Reflect(program, ReflectionKind::XAxis);
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, -2, -3}));
}

struct ReflectionCase {
    ReflectionKind kind;
    Vertex to;         // image of (1, 2, 3)
    Triple axisAfter;  // reflectionAxis afterwards, starting from (5, 6, 7)
};

TEST_F(RotationReflectionTest, ExactKindsChangeSignsAndLeaveTheirAxis)
{
    const ReflectionCase cases[] = {
        {ReflectionKind::XAxis, {1, -2, -3}, {1, 0, 0}},
        {ReflectionKind::YAxis, {-1, 2, -3}, {0, 1, 0}},
        {ReflectionKind::ZAxis, {-1, -2, 3}, {0, 0, 1}},
        {ReflectionKind::Origin, {-1, -2, -3}, {5, 6, 7}},
    };
    for (const ReflectionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SetFigure({{1, 2, 3}});
        // This slot lies above the vertex count and must keep its value.
        At(1) = {9, 9, 9};
        // A start value that differs from each coordinate axis shows whether the kind replaced the
        // axis or, as Origin does, left it alone.
        program.state.reflectionAxis = {5, 6, 7};
        // The exact kinds ignore the axis argument; if (8, 8, 8) were stored, the check of
        // axisAfter would fail.
        EXPECT_TRUE(Reflect(program, c.kind, {8, 8, 8}).done());
        EXPECT_VERTEX_EQ(At(0), c.to);
        EXPECT_VERTEX_EQ(At(1), (Vertex{9, 9, 9}));
        EXPECT_TRIPLE_EQ(program.state.reflectionAxis, c.axisAfter);
    }
}

// A half turn about (1, 1, 0) exchanges x and y and negates z: (1, 0, 0) goes to (0, 1, 0) and (0,
// 0, 2) to (0, 0, -2), apart from the rounding.
TEST_F(RotationReflectionTest, FreeAxisHalfTurnSwapsXAndY)
{
    SetFigure({{1, 0, 0}, {0, 0, 2}});
    Reflect(program, ReflectionKind::FreeAxis, {1, 1, 0});
    EXPECT_TRIPLE_EQ(program.state.reflectionAxis, (Triple{1, 1, 0}));
    EXPECT_VERTEX_EQ(At(0), (Vertex{-3.4228542e-08f, 0.99999994f, 6.181724e-08f}));
    EXPECT_VERTEX_EQ(At(1), (Vertex{-1.2363448e-07f, 1.2363448e-07f, -2}));
    // The checks above pin the exact rounding; these two state the geometry, and still tell
    // whether the turn is right if only the last digits differ.
    EXPECT_NEAR(At(0).y, 1.0f, 1e-6);
    EXPECT_NEAR(At(1).z, -2.0f, 1e-6);
}

// A refused free axis is stored all the same, so the following ReflectAboutAxis meets the zero
// axis in the state and is refused too. An overflowing axis is treated differently, see
// OverflowingFreeAxisKeepsThePreviousAxis.
TEST_F(RotationReflectionTest, FreeZeroAxisIsRefusedButKept)
{
    SetFigure({{1, 2, 3}});
    ExpectNotDone(Reflect(program, ReflectionKind::FreeAxis, {0, 0, 0}), Outcome::Kind::Refused, u"軸ベクトルが不正です。");
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, 2, 3}));
    EXPECT_TRIPLE_EQ(program.state.reflectionAxis, (Triple{0, 0, 0}));

    ExpectNotDone(ReflectAboutAxis(program), Outcome::Kind::Refused, msg::kBadAxis);
}

TEST_F(RotationReflectionTest, OriginAfterYAxisKeepsTheYAxis)
{
    SetFigure({{1, 2, 3}});
    Reflect(program, ReflectionKind::YAxis);
    // Origin works on the result of the first reflection: (1, 2, 3) became (-1, 2, -3) and now
    // becomes (1, -2, 3). The axis given here is ignored.
    Reflect(program, ReflectionKind::Origin, {4, 4, 4});
    EXPECT_TRIPLE_EQ(program.state.reflectionAxis, (Triple{0, 1, 0}));
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, -2, 3}));
}

TEST_F(RotationReflectionTest, FreeAxisMayBeTheCurrentAxis)
{
    SetFigure({{1, 2, 3}});
    program.state.reflectionAxis = {1, 0, 0};
    // The argument is the very field that Reflect stores into, so the operation must cope with
    // both being the same object.
    Reflect(program, ReflectionKind::FreeAxis, program.state.reflectionAxis);
    EXPECT_TRIPLE_EQ(program.state.reflectionAxis, (Triple{1, 0, 0}));
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, -1.9999998f, -3.0000002f}));
}

// Unlike the refused zero axis, an axis that overflows must not remain in the state: the earlier
// (0, 1, 0) is still there afterwards.
TEST_F(RotationReflectionTest, OverflowingFreeAxisKeepsThePreviousAxis)
{
    SetFigure({{1, 2, 3}});
    program.state.reflectionAxis = {0, 1, 0};
    ExpectNotDone(Reflect(program, ReflectionKind::FreeAxis, {3e38f, 3e38f, 0}), Outcome::Kind::Overflow, msg::kOverflow);
    EXPECT_TRIPLE_EQ(program.state.reflectionAxis, (Triple{0, 1, 0}));
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, 2, 3}));
}

// The dialog holds a reflection by its code; a code without a kind reflects nothing.
TEST_F(RotationReflectionTest, UnknownKindDoesNothing)
{
    SetFigure({{1, 2, 3}});
    // The neighbours of the valid range 0 to 4, and the extremes of int.
    for (int kind : {-1, 5, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(kind);
        const std::optional<ReflectionKind> known = ReflectionKindOf(kind);
        EXPECT_FALSE(known.has_value());
        // An empty optional must not be dereferenced, so Reflect is called only for a code that
        // has a kind.
        if (known)
            Reflect(program, *known, {0, 0, 1});
        EXPECT_VERTEX_EQ(At(0), (Vertex{1, 2, 3}));
        EXPECT_TRIPLE_EQ(program.state.reflectionAxis, (Triple{1, 0, 0}));
    }
}

// The numbers are spelled out here, so reordering the enumerators or the mapping shows up as a
// failure. An empty optional compares unequal to each kind.
TEST(ReflectionKindOf, GivesTheKindOfEveryCodeFromZeroToFour)
{
    const std::pair<int, ReflectionKind> cases[] = {
        {0, ReflectionKind::XAxis},  {1, ReflectionKind::YAxis}, {2, ReflectionKind::ZAxis},
        {3, ReflectionKind::Origin}, {4, ReflectionKind::FreeAxis},
    };
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(ReflectionKindOf(code), kind) << code;
}

} // namespace
