// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelFixture.h"

#include "core/model/Messages.h"
#include "core/model/Transformations.h"

#include <vector>

namespace {

class TranslationScalingTest : public ModelTest {
protected:
    // Runs before each test, so a test may change the triangle freely.
    void SetUp() override { SetFigure({{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}); }
};

// Used for both operations: the vector is a translation in TranslationCases and a set of factors
// in ScalingCases, which sets a figure of two vertices and so expects two.
struct MoveCase {
    const char* name;
    Triple vector;
    std::vector<Vertex> expected; // the triangle A(0,0,0) B(2,0,0) C(0,3,0) afterwards
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class TranslationCases : public TranslationScalingTest,
                         public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TranslationCases, MovesEveryVertex)
{
    program.state.translation = GetParam().vector;
    EXPECT_TRUE(Translate(program).done());
    for (int i = 0; i < 3; ++i)
        EXPECT_VERTEX_EQ(At(i), GetParam().expected[i]) << "vertex " << i;
    EXPECT_EQ(program.figure.vertexCount, 3);
}

// In the last row C(0, 3, 0) plus (-1, 0.5, 4) gives (-1, 3.5, 4). The values are sums that
// singles hold exactly, so no tolerance is needed.
INSTANTIATE_TEST_SUITE_P(
    Vectors, TranslationCases,
    ::testing::Values(
        MoveCase{"AlongX", {1, 0, 0}, {{1, 0, 0}, {3, 0, 0}, {1, 3, 0}}},
        MoveCase{"OnlyZ", {0, 0, 2}, {{0, 0, 2}, {2, 0, 2}, {0, 3, 2}}},
        MoveCase{"AllThree", {-1, 0.5f, 4}, {{-1, 0.5f, 4}, {1, 0.5f, 4}, {-1, 3.5f, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

class ScalingCases : public TranslationScalingTest,
                     public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ScalingCases, ScalesAboutTheOrigin)
{
    // The triangle has mostly zero coordinates, which no factor changes; these vertices have none,
    // and show each factor at work.
    SetFigure({{1, 2, 3}, {-4, 5, -6}});
    program.state.scaleFactors = GetParam().vector;
    EXPECT_TRUE(Scale(program).done());
    for (int i = 0; i < 2; ++i)
        EXPECT_VERTEX_EQ(At(i), GetParam().expected[i]) << "vertex " << i;
}

// A factor of 0 means that the coordinate is left as it is, not that it becomes 0: (0, 2, 1) takes
// (1, 2, 3) to (1, 4, 3). Three zeros therefore change nothing, yet the operation counts as done;
// the refusal is kept for (1, 1, 1).
INSTANTIATE_TEST_SUITE_P(
    Factors, ScalingCases,
    ::testing::Values(
        MoveCase{"ZeroLeavesItsCoordinate", {0, 2, 1}, {{1, 4, 3}, {-4, 10, -6}}},
        MoveCase{"AllZeroChangesNothing", {0, 0, 0}, {{1, 2, 3}, {-4, 5, -6}}},
        MoveCase{"NegativeMirrors", {-1, 1, 1}, {{-1, 2, 3}, {4, 5, -6}}},
        MoveCase{"Halving", {0.5f, 0.5f, 0.5f}, {{0.5f, 1, 1.5f}, {-2, 2.5f, -3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslationScalingTest, ZeroTranslationIsRefusedWithItsMessage)
{
    program.state.translation = {0, 0, 0};
    ExpectNotDone(Translate(program), Outcome::Kind::Refused, u"移動量が x=0,y=0,z=0 です。");
    EXPECT_VERTEX_EQ(At(1), (Vertex{2, 0, 0}));
}

// Negative zero has another bit pattern but compares equal to zero, so the guard must compare
// values and not bits.
TEST_F(TranslationScalingTest, NegativeZeroCountsAsZero)
{
    program.state.translation = {-0.0f, 0, -0.0f};
    EXPECT_EQ(Translate(program).kind, Outcome::Kind::Refused);
}

TEST_F(TranslationScalingTest, UnitScalingIsRefusedWithItsMessage)
{
    program.state.scaleFactors = {1, 1, 1};
    ExpectNotDone(Scale(program), Outcome::Kind::Refused, u"拡大率が x=1,y=1,z=1 です。");
    EXPECT_VERTEX_EQ(At(2), (Vertex{0, 3, 0}));
}

// The factor 0.8 is held as a single slightly above 0.8. Five times it rounds to exactly 4, and
// four times it is exactly the single written 3.2f. The result is rounded to a single after each
// step.
TEST_F(TranslationScalingTest, StartUpFactorTwiceOnFiveGivesFourThenTheSingleNearest3Point2)
{
    SetFigure({{5, 5, 5}});
    ASSERT_TRUE(Scale(program).done());
    EXPECT_VERTEX_EQ(At(0), (Vertex{4, 4, 4}));
    ASSERT_TRUE(Scale(program).done());
    EXPECT_VERTEX_EQ(At(0), (Vertex{3.2f, 3.2f, 3.2f}));
}

TEST_F(TranslationScalingTest, EmptyFigureStillGuardedOtherwiseDone)
{
    // Only the count is cleared; the triangle's coordinates stay in their slots and can be checked
    // afterwards.
    program.figure.vertexCount = 0;
    EXPECT_TRUE(Translate(program).done());
    EXPECT_TRUE(Scale(program).done());
    EXPECT_VERTEX_EQ(At(1), (Vertex{2, 0, 0})); // slots above the count are left alone

    // The guards look at the parameters whatever the count is, so an empty figure gets the same
    // refusals as a full one.
    program.state.translation = {};
    program.state.scaleFactors = {1, 1, 1};
    ExpectNotDone(Translate(program), Outcome::Kind::Refused, msg::kZeroTranslation);
    ExpectNotDone(Scale(program), Outcome::Kind::Refused, msg::kUnitScale);
}

TEST_F(TranslationScalingTest, OnlyTheVerticesInUseMove)
{
    // With three vertices in use, index 3 is the first slot above the count.
    At(3) = {9, 9, 9};
    program.state.translation = {1, 1, 1};
    ASSERT_TRUE(Translate(program).done());
    program.state.scaleFactors = {2, 2, 2};
    ASSERT_TRUE(Scale(program).done());
    EXPECT_VERTEX_EQ(At(3), (Vertex{9, 9, 9}));
}

// A step that would take one coordinate beyond the single range used to stop halfway, with the
// vertices before the overflowing one already moved.
TEST_F(TranslationScalingTest, OverflowingTranslationLeavesEveryVertexUnchanged)
{
    // The overflowing vertex, 3e38 + 3e38, stands in the middle: the first shows that nothing was
    // written before the overflow was found, the last that nothing was written after it.
    SetFigure({{1, 1, 1}, {3e38f, 0, 0}, {2, 2, 2}});
    const Triple translation{3e38f, 1, 0};
    program.state.translation = translation;
    ExpectNotDone(Translate(program), Outcome::Kind::Overflow, u"オーバーフローしました。");
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, 1, 1}));
    EXPECT_VERTEX_EQ(At(1), (Vertex{3e38f, 0, 0}));
    EXPECT_VERTEX_EQ(At(2), (Vertex{2, 2, 2}));
    // The parameters survive the overflow as well as the figure.
    EXPECT_TRIPLE_EQ(program.state.translation, translation);
}

TEST_F(TranslationScalingTest, OverflowingScalingLeavesEveryVertexUnchanged)
{
    // Here the range is left on the negative side and in the last coordinate, -2e38 times 3, so a
    // check of x alone or of positive values alone would miss it.
    SetFigure({{1, 1, 1}, {0, 0, -2e38f}});
    program.state.scaleFactors = {3, 3, 3};
    ExpectNotDone(Scale(program), Outcome::Kind::Overflow, msg::kOverflow);
    EXPECT_VERTEX_EQ(At(0), (Vertex{1, 1, 1}));
    EXPECT_VERTEX_EQ(At(1), (Vertex{0, 0, -2e38f}));
}

// The sum is 3.4e38, just under the largest single of about 3.4028e38, so the overflow check must
// not refuse it.
TEST_F(TranslationScalingTest, LargestSingleStillFits)
{
    SetFigure({{3e38f, 0, 0}});
    program.state.translation = {4e37f, 0, 0};
    EXPECT_TRUE(Translate(program).done());
    EXPECT_EQ(At(0).x, 3e38f + 4e37f);
}

} // namespace
