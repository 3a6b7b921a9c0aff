// SPDX-License-Identifier: GPL-3.0-or-later
// The transformations about any centre, line or plane: their singles are those of the classic
// steps they are made of; their refusals and overflows; what a reflection done twice gives back.
#include "model/ModelFixture.h"

#include "core/model/CentredTransformations.h"
#include "core/model/Messages.h"
#include "core/model/ReportLines.h"
#include "core/model/TransformationTable.h"
#include "core/model/Transformations.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using CentredTest = ModelTest;

const std::initializer_list<Vertex> kFigure = {{2, 1, 0}, {-3.5f, 0.25f, 1.5f}, {0.1f, -7, 3}, {10, 10, -2}};

// The classic translation by v (nothing for the zero vector), as a classic pupil would do it.
void ClassicShift(Program& p, const Triple& v)
{
    if (v.All(0))
        return;
    p.state.translation = v;
    ASSERT_TRUE(Translate(p).done());
}

struct ThreeStepCase {
    const char* name;
    Triple centre;
    std::function<Outcome(Program&)> centred;   // the transformation about centre
    std::function<Outcome(Program&)> aboutOrigin; // the classic operation about the origin
};

void PrintTo(const ThreeStepCase& c, std::ostream* os)
{
    *os << c.name;
}

class ThreeStepCases : public ModelTest, public ::testing::WithParamInterface<ThreeStepCase> {};

// About a point P: the classic translation by -P, the classic operation, the translation by P,
// bit for bit.
TEST_P(ThreeStepCases, AreTheThreeClassicStepsBitForBit)
{
    const ThreeStepCase& c = GetParam();
    SetFigure(kFigure);
    Program classic = program;
    ClassicShift(classic, {-c.centre.x, -c.centre.y, -c.centre.z});
    ASSERT_TRUE(c.aboutOrigin(classic).done());
    ClassicShift(classic, c.centre);

    const Triple translationBefore = program.state.translation;
    ASSERT_TRUE(c.centred(program).done());
    for (int i = 0; i < program.figure.vertexCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_VERTEX_EQ(At(i), classic.figure.vertices[i]);
    }
    // The parameters of the classic dialogs are not touched.
    EXPECT_TRIPLE_EQ(program.state.translation, translationBefore);
}

Outcome HalfTurnAboutOrigin(Program& p)
{
    return Reflect(p, ReflectionKind::Origin);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ThreeStepCases,
    ::testing::Values(
        ThreeStepCase{"RotationAboutAPoint", {1, 1, 0},
                      [](Program& p) { return RotateAboutPoint(p, {1, 1, 0}, 90); },
                      [](Program& p) { return RotateAboutAxis(p, 90, {0, 0, 1}); }},
        ThreeStepCase{"RotationAboutAPointOfThirds", {0.3f, -2.7f, 0},
                      [](Program& p) { return RotateAboutPoint(p, {0.3f, -2.7f, 0}, 30); },
                      [](Program& p) { return RotateAboutAxis(p, 30, {0, 0, 1}); }},
        ThreeStepCase{"RotationAboutTheOriginIsTheClassicOne", {0, 0, 0},
                      [](Program& p) { return RotateAboutPoint(p, {0, 0, 0}, 45); },
                      [](Program& p) { return RotateAboutAxis(p, 45, {0, 0, 1}); }},
        ThreeStepCase{"RotationAboutALine", {1, 2, 3},
                      [](Program& p) { return RotateAboutLine(p, {1, 2, 3}, {1, 1, 0}, 60); },
                      [](Program& p) { return RotateAboutAxis(p, 60, {1, 1, 0}); }},
        ThreeStepCase{"PointReflection", {1.5f, -0.5f, 2},
                      [](Program& p) { return ReflectInPoint(p, {1.5f, -0.5f, 2}); }, &HalfTurnAboutOrigin},
        ThreeStepCase{"ScalingAboutACentre", {2, 2, 0},
                      [](Program& p) { return ScaleAboutCentre(p, {2, 2, 0}, 1.5f); },
                      [](Program& p) {
                          p.state.scaleFactors = {1.5f, 1.5f, 1.5f};
                          return Scale(p);
                      }},
        ThreeStepCase{"ScalingDownAboutACentre", {-1, 0.5f, 4},
                      [](Program& p) { return ScaleAboutCentre(p, {-1, 0.5f, 4}, 0.8f); },
                      [](Program& p) {
                          p.state.scaleFactors = {0.8f, 0.8f, 0.8f};
                          return Scale(p);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExactCase {
    const char* name;
    std::function<Outcome(Program&)> step;
    Vertex from;
    Vertex to; // exact singles
};

void PrintTo(const ExactCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExactCases : public ModelTest, public ::testing::WithParamInterface<ExactCase> {};

TEST_P(ExactCases, GiveTheSinglesOfTheProgramsRounding)
{
    const ExactCase& c = GetParam();
    SetFigure({c.from});
    ASSERT_TRUE(c.step(program).done());
    EXPECT_VERTEX_EQ(At(0), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ExactCases,
    ::testing::Values(
        // A quarter turn about (1, 1) takes (2, 1) to (1, 2), with the classic rotation's
        // rounding of the cosine of 90°.
        ExactCase{"QuarterAboutAPoint", [](Program& p) { return RotateAboutPoint(p, {1, 1, 0}, 90); }, {2, 1, 0},
                  {0.99999994f, 2, 0}},
        // z of the centre is not used: about the line through (1, 1) parallel to z, and z
        // rounded as the classic rotation rounds it.
        ExactCase{"QuarterAboutAPointIgnoresTheCentresZ", [](Program& p) { return RotateAboutPoint(p, {1, 1, 9}, 90); },
                  {2, 1, 5}, {0.99999994f, 2, 4.9999995f}},
        // 「ｙ軸について対称」 in the plane: the mirror x = 0, through two points.
        ExactCase{"MirrorTheYAxisOfThePlane", [](Program& p) { return ReflectInLineThrough(p, {0, 0, 0}, {0, 1, 0}); },
                  {-1, 7, 3}, {1, 7, 3}},
        // The mirror matrix's entries are rounded: 1 - 2n² is 3.4e-8, not 0.
        ExactCase{"MirrorYEqualsX", [](Program& p) { return ReflectInLine(p, {0, 0, 0}, {1, 1, 0}); }, {3, 1, 0},
                  {1, 2.9999998f, 0}},
        ExactCase{"MirrorXEqualsTwo", [](Program& p) { return ReflectInLine(p, {2, 0, 0}, {0, 1, 0}); }, {5, 4, 1},
                  {-1, 4, 1}},
        // In 3D the yz plane changes x only (the classic 「ｙ軸について対称」 is a half turn).
        ExactCase{"PlaneYZ", [](Program& p) { return ReflectInPlane(p, MirrorPlane::YZ); }, {-1, 7, 3}, {1, 7, 3}},
        ExactCase{"PlaneXY", [](Program& p) { return ReflectInPlane(p, MirrorPlane::XY); }, {-1, 7, 3}, {-1, 7, -3}},
        ExactCase{"PlaneZX", [](Program& p) { return ReflectInPlane(p, MirrorPlane::ZX); }, {-1, 7, 3}, {-1, -7, 3}},
        ExactCase{"PlaneZEqualsOne",
                  [](Program& p) { return ReflectInPlane(p, MirrorPlane::PointNormal, {0, 0, 1}, {0, 0, 2}); },
                  {4, 5, 3}, {4, 5, -1}},
        ExactCase{"PointReflection", [](Program& p) { return ReflectInPoint(p, {1, 1, 1}); }, {3, 0, -1},
                  {-1, 2, 3}},
        ExactCase{"DoubleAboutACentre", [](Program& p) { return ScaleAboutCentre(p, {1, 1, 0}, 2); }, {2, 3, 1},
                  {3, 5, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::function<Outcome(Program&)> step;
    std::u16string_view reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusalCases : public ModelTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalCases, LeaveTheFigureAndSayWhy)
{
    const RefusalCase& c = GetParam();
    SetFigure(kFigure);
    const Program before = program;
    ExpectNotDone(c.step(program), Outcome::Kind::Refused, c.reason);
    for (int i = 0; i < program.figure.vertexCount; ++i)
        EXPECT_VERTEX_EQ(At(i), before.figure.vertices[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RefusalCases,
    ::testing::Values(
        RefusalCase{"ZeroAngleAboutAPoint", [](Program& p) { return RotateAboutPoint(p, {1, 1, 0}, 0); }, msg::kZeroAngle},
        RefusalCase{"ZeroAngleAboutALine", [](Program& p) { return RotateAboutLine(p, {}, {0, 0, 1}, 0); }, msg::kZeroAngle},
        RefusalCase{"ZeroAxis", [](Program& p) { return RotateAboutLine(p, {1, 0, 0}, {0, 0, 0}, 30); }, msg::kBadAxis},
        RefusalCase{"ZeroDirection", [](Program& p) { return ReflectInLine(p, {1, 0, 0}, {0, 0, 5}); }, msg::kBadDirection},
        RefusalCase{"SamePoints", [](Program& p) { return ReflectInLineThrough(p, {1, 2, 0}, {1, 2, 7}); }, msg::kSamePoints},
        RefusalCase{"ZeroNormal", [](Program& p) { return ReflectInPlane(p, MirrorPlane::PointNormal, {1, 0, 0}, {}); }, msg::kBadNormal},
        RefusalCase{"FactorOne", [](Program& p) { return ScaleAboutCentre(p, {1, 0, 0}, 1); }, msg::kUnitFactor},
        RefusalCase{"FactorZero", [](Program& p) { return ScaleAboutCentre(p, {1, 0, 0}, 0); }, msg::kZeroFactor}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CentredTest, AnOverflowOnTheWayBackLeavesTheFigureAsItWas)
{
    // 2e38 - 1e38, times 3, is a single; plus 1e38 again is not.
    SetFigure({{1, 1, 1}, {2e38f, 0, 0}});
    const Program before = program;
    EXPECT_EQ(ScaleAboutCentre(program, {1e38f, 0, 0}, 3).kind, Outcome::Kind::Overflow);
    EXPECT_VERTEX_EQ(At(0), before.figure.vertices[0]);
    EXPECT_VERTEX_EQ(At(1), before.figure.vertices[1]);
    EXPECT_TRIPLE_EQ(program.state.translation, before.state.translation);
    EXPECT_TRIPLE_EQ(program.state.scaleFactors, before.state.scaleFactors);
}

// A figure of whole numbers and halves, and one of tenths (which are not singles).
const std::vector<Vertex> kHalves = {{2, 1, 0}, {-3.5f, 0.5f, 1.5f}, {4, -7, 3}, {10, 10, -2}};
const std::vector<Vertex> kTenths = {{0.1f, 0.2f, 0.3f}, {0.7f, -1.3f, 2.9f}, {-5.1f, 3.3f, -0.7f}};

struct TwiceCase {
    const char* name;
    std::function<Outcome(Program&)> step;
    const std::vector<Vertex>* figure;
    bool bitForBit; // whether twice gives the figure back exactly
};

void PrintTo(const TwiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class TwiceCases : public ModelTest, public ::testing::WithParamInterface<TwiceCase> {};

// A reflection done twice gives the figure back bit for bit where every single of the way is
// exact: in the coordinate planes (a change of sign), in a mirror whose matrix has the entries 0
// and ±1, and about a centre whose translations are exact for the figure. A slanting mirror
// (its normal's singles are rounded) and a centre whose translations round (2 - 0.1 is not a
// single) give it back only to the last bits.
TEST_P(TwiceCases, GiveTheFigureBackWhereTheRoundingAllows)
{
    const TwiceCase& c = GetParam();
    for (size_t i = 0; i < c.figure->size(); ++i)
        At(static_cast<int>(i)) = (*c.figure)[i];
    program.figure.vertexCount = static_cast<int16_t>(c.figure->size());
    const Program before = program;
    ASSERT_TRUE(c.step(program).done());
    ASSERT_TRUE(c.step(program).done());
    bool same = true;
    for (int i = 0; i < program.figure.vertexCount; ++i) {
        SCOPED_TRACE(i);
        const Vertex& was = before.figure.vertices[i];
        same = same && SameVertex(At(i), was);
        EXPECT_NEAR(At(i).x, was.x, 1e-5 * (1 + std::fabs(was.x)));
        EXPECT_NEAR(At(i).y, was.y, 1e-5 * (1 + std::fabs(was.y)));
        EXPECT_NEAR(At(i).z, was.z, 1e-5 * (1 + std::fabs(was.z)));
    }
    EXPECT_EQ(same, c.bitForBit);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, TwiceCases,
    ::testing::Values(
        TwiceCase{"PlaneXY", [](Program& p) { return ReflectInPlane(p, MirrorPlane::XY); }, &kTenths, true},
        TwiceCase{"PlaneYZ", [](Program& p) { return ReflectInPlane(p, MirrorPlane::YZ); }, &kTenths, true},
        TwiceCase{"PlaneZX", [](Program& p) { return ReflectInPlane(p, MirrorPlane::ZX); }, &kTenths, true},
        TwiceCase{"PlaneThroughTheOriginAcrossZ",
                  [](Program& p) { return ReflectInPlane(p, MirrorPlane::PointNormal, {}, {0, 0, 3}); }, &kTenths, true},
        TwiceCase{"PlaneZEqualsOneOfHalves",
                  [](Program& p) { return ReflectInPlane(p, MirrorPlane::PointNormal, {0, 0, 1}, {0, 0, 1}); }, &kHalves, true},
        TwiceCase{"PlaneZEqualsOneOfTenths",
                  [](Program& p) { return ReflectInPlane(p, MirrorPlane::PointNormal, {0, 0, 1}, {0, 0, 1}); }, &kTenths, false},
        TwiceCase{"SlantingPlane",
                  [](Program& p) { return ReflectInPlane(p, MirrorPlane::PointNormal, {}, {1, 1, 1}); }, &kHalves, false},
        TwiceCase{"LineXEqualsZero", [](Program& p) { return ReflectInLine(p, {}, {0, 1, 0}); }, &kTenths, true},
        TwiceCase{"LineYEqualsX", [](Program& p) { return ReflectInLine(p, {}, {1, 1, 0}); }, &kHalves, false},
        TwiceCase{"PointAtTheOrigin", [](Program& p) { return ReflectInPoint(p, {}); }, &kTenths, true},
        TwiceCase{"PointOfHalves", [](Program& p) { return ReflectInPoint(p, {0.5f, 1, 0}); }, &kHalves, true},
        TwiceCase{"PointOfHalvesAndTenths", [](Program& p) { return ReflectInPoint(p, {0.5f, 1, 0}); }, &kTenths, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CentredTest, ReportLinesNameTheCentreLineOrPlane)
{
    CentredParameters& c = program.state.centred;
    struct Line {
        TransformationKind kind;
        std::function<void()> set;
        const char16_t* text;
    };
    const Line lines[] = {
        {TransformationKind::RotationAboutPoint, [&] { c.turnCentre = {1, -2, 0}; c.turnAngle = 90; },
         u"回転移動 中心( 1,-2)  90°"},
        {TransformationKind::RotationAboutLine, [&] { c.axisPoint = {0, 1, 0}; c.axisDirection = {0, 0, 1}; c.axisAngle = 45; },
         u"回転移動 点( 0, 1, 0)軸( 0, 0, 1)  45°"},
        {TransformationKind::ReflectionInLine, [&] { c.mirrorByTwoPoints = true; c.mirrorPoint = {0, 0, 0}; c.mirrorOther = {1, 1, 0}; },
         u"対称移動 直線 点( 0, 0)点( 1, 1)"},
        {TransformationKind::ReflectionInLine, [&] { c.mirrorByTwoPoints = false; c.mirrorOther = {0, 1, 0}; },
         u"対称移動 直線 点( 0, 0)向き( 0, 1)"},
        {TransformationKind::ReflectionInPlane, [&] { c.plane = MirrorPlane::YZ; }, u"対称移動 ｙｚ平面"},
        {TransformationKind::ReflectionInPlane, [&] { c.plane = MirrorPlane::PointNormal; c.planePoint = {0, 0, 1}; c.planeNormal = {0, 0, 1}; },
         u"対称移動 平面 点( 0, 0, 1)法線( 0, 0, 1)"},
        {TransformationKind::PointReflection, [&] { c.pointCentre = {1, 1, 0}; }, u"点対称移動 中心( 1, 1, 0)"},
        {TransformationKind::ScalingAboutCentre, [&] { c.scaleCentre = {0, 0, 0}; c.scaleFactor = 0.5f; },
         u"拡大縮小 中心( 0, 0, 0) 倍率 .5"},
    };
    for (const Line& line : lines) {
        line.set();
        EXPECT_EQ(TransformationOf(line.kind).report(program.state), line.text);
    }
}

TEST_F(CentredTest, LettersRunTheStepsWithTheStatesParameters)
{
    struct Letter {
        char16_t letter;
        TransformationKind kind;
    };
    const Letter letters[] = {
        {u'C', TransformationKind::RotationAboutPoint}, {u'L', TransformationKind::RotationAboutLine},
        {u'M', TransformationKind::ReflectionInLine},   {u'P', TransformationKind::ReflectionInPlane},
        {u'O', TransformationKind::PointReflection},    {u'E', TransformationKind::ScalingAboutCentre},
    };
    for (const Letter& l : letters) {
        SCOPED_TRACE(static_cast<char>(l.letter));
        ASSERT_NE(TransformationOfLetter(l.letter), nullptr);
        EXPECT_EQ(TransformationOfLetter(l.letter)->kind, l.kind);
        EXPECT_EQ(TransformationOfLetter(static_cast<char16_t>(l.letter - u'A' + u'a')), TransformationOfLetter(l.letter));
    }
    // The classic letters keep their rows, and no classic row's letter is taken.
    EXPECT_EQ(Transformations().size(), 4u);
    EXPECT_EQ(AllTransformations().size(), 10u);
}

} // namespace
