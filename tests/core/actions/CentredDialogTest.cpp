// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog 中心・軸・面を決めて移動: its boxes and looks, its 実行 (steps, report lines, the record,
// undo), the geometry it shows while open and keeps in the trace, and its letters in the
// continuous transformation.
#include "SessionFixture.h"
#include "support/CanvasPixels.h"

#include "core/actions/CentredDialog.h"
#include "core/actions/ContinuousDialog.h"
#include "core/actions/FigureRuns.h"
#include "core/display/GuideDrawing.h"
#include "core/model/CentredTransformations.h"
#include "core/model/Messages.h"

namespace {

using coretest::SessionTest;

class CentredDialog : public SessionTest {
protected:
    CentredFields Fields(CentredKind kind)
    {
        return CentredFieldsOf(session, static_cast<int>(kind));
    }

    void Run(const CentredFields& fields) { script.Take(CentredRun(session, fields)); }

    int GuidePixels(const rt::Canvas& canvas) { return static_cast<int>(coretest::PixelsOfColour(canvas, GuideColour()).size()); }
};

TEST_F(CentredDialog, BoxesShowTheParametersLastRunInStrForm)
{
    CentredFields f = Fields(CentredKind::RotationAboutPoint);
    EXPECT_EQ(f.first, (std::array<std::u16string, 3>{u" 0", u" 0", u" 0"}));
    EXPECT_EQ(f.angle, u" 90");
    f.first = {u"1", u"-2", u""};
    f.angle = u"45";
    f.count = u"1";
    Run(f);
    const CentredFields again = Fields(CentredKind::RotationAboutPoint);
    EXPECT_EQ(again.first, (std::array<std::u16string, 3>{u" 1", u"-2", u" 0"}));
    EXPECT_EQ(again.angle, u" 45");
    EXPECT_EQ(Fields(CentredKind::ScalingAboutCentre).factor, u" 2");
    EXPECT_EQ(Fields(CentredKind::ReflectionInPlane).way, 0); // the xy plane
}

TEST_F(CentredDialog, EachKindShowsItsOwnBoxesAndLetter)
{
    struct LookCase {
        CentredKind kind;
        int way;
        size_t ways;
        bool first, firstZ, second, angle, factor, count;
        const char16_t* letter;
    };
    const LookCase cases[] = {
        {CentredKind::RotationAboutPoint, 0, 0, true, false, false, true, false, true, u"連続変形の文字：Ｃ"},
        {CentredKind::RotationAboutLine, 0, 0, true, true, true, true, false, true, u"連続変形の文字：Ｌ"},
        {CentredKind::ReflectionInLine, 1, 2, true, false, true, false, false, false, u"連続変形の文字：Ｍ"},
        {CentredKind::ReflectionInPlane, 0, 4, false, false, false, false, false, false, u"連続変形の文字：Ｐ"},
        {CentredKind::ReflectionInPlane, 3, 4, true, true, true, false, false, false, u"連続変形の文字：Ｐ"},
        {CentredKind::PointReflection, 0, 0, true, true, false, false, false, false, u"連続変形の文字：Ｏ"},
        {CentredKind::ScalingAboutCentre, 0, 0, true, true, false, false, true, true, u"連続変形の文字：Ｅ"},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.way);
        const CentredLook look = CentredLookOf(static_cast<int>(c.kind), c.way);
        EXPECT_EQ(look.ways.size(), c.ways);
        EXPECT_EQ(!look.firstLabel.empty(), c.first);
        EXPECT_EQ(look.firstZ, c.firstZ);
        EXPECT_EQ(!look.secondLabel.empty(), c.second);
        EXPECT_EQ(look.angle, c.angle);
        EXPECT_EQ(look.factor, c.factor);
        EXPECT_EQ(look.count, c.count);
        EXPECT_EQ(look.letter, c.letter);
    }
    EXPECT_TRUE(CentredLookOf(kCentredKinds, 0).letter.empty());
}

TEST_F(CentredDialog, AVertexChosenBecomesTheCentre)
{
    EXPECT_EQ(CentredVertexChoices(session), (std::vector<std::u16string>{u"頂点", u"A", u"B", u"C"}));
    CentredFields f = Fields(CentredKind::ScalingAboutCentre);
    f.first = {u"7", u"7", u"7"};
    EXPECT_EQ(CentredFieldsAtVertex(session, f, 2).first, (std::array<std::u16string, 3>{u" 2", u" 0", u" 0"}));
    EXPECT_EQ(CentredFieldsAtVertex(session, f, 0).first, f.first);
    EXPECT_EQ(CentredFieldsAtVertex(session, f, 4).first, f.first);
}

TEST_F(CentredDialog, RotationAboutAPointDrawsAndReportsEveryStepAsOneAction)
{
    CentredFields f = Fields(CentredKind::RotationAboutPoint);
    f.first = {u"1", u"1", u""};
    f.angle = u"90";
    f.count = u"2";
    Program expected = session.program();
    ASSERT_TRUE(RotateAboutPoint(expected, {1, 1, 0}, 90).done());
    ASSERT_TRUE(RotateAboutPoint(expected, {1, 1, 0}, 90).done());
    Run(f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At(i), expected.figure.vertices[static_cast<size_t>(i)]);
    ASSERT_EQ(Record().size(), 2);
    EXPECT_EQ(Record().at(1).report, std::vector<std::u16string>{u"回転移動 中心( 1, 1)  90°"});
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"回転移動 中心( 1, 1)  90°"});
    EXPECT_FALSE(Record().at(0).guide); // 作図を残す is not checked
    EXPECT_TRUE(session.lesson().Undo());
    EXPECT_EQ(At(1), (Vertex{2, 0, 0}));
    EXPECT_FALSE(session.lesson().canUndo());
}

TEST_F(CentredDialog, ReflectionsRunOnceAndRefusalsAreTold)
{
    CentredFields f = Fields(CentredKind::ReflectionInLine);
    f.way = 0;
    f.first = {u"1", u"1", u""};
    f.second = {u"1", u"1", u""};
    f.count = u"5"; // not shown for a reflection: one step
    Run(f);
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{std::u16string(msg::kSamePoints)});
    EXPECT_TRUE(Record().isEmpty());
    f.second = {u"1", u"5", u""};
    Run(f);
    EXPECT_EQ(Record().size(), 1);
    EXPECT_EQ(At(1), (Vertex{0, 0, 0})); // B (2, 0) in the mirror x = 1
    EXPECT_EQ(Report(), std::vector<std::u16string>{u"対称移動 直線 点( 1, 1)点( 1, 5)"});
}

TEST_F(CentredDialog, ANumberBeyondTheSingleRangeStoresNothing)
{
    CentredFields f = Fields(CentredKind::PointReflection);
    f.first = {u"1E39", u"0", u"0"};
    const CentredParameters before = session.program().state.centred;
    Run(f);
    EXPECT_EQ(script.BoxTexts(), std::vector<std::u16string>{std::u16string(msg::kOverflow)});
    EXPECT_EQ(session.program().state.centred.pointCentre, before.pointCentre);
    EXPECT_TRUE(Record().isEmpty());
}

TEST_F(CentredDialog, TheGeometryShowsOverTheDrawingWhileOpenAndFollowsTheFigure)
{
    script.Take(DrawFigure(session, PositionKind::Step));
    const int drawn = session.drawingArea().drawing().size();
    CentredFields f = Fields(CentredKind::RotationAboutPoint);
    f.count = u"1";
    ShowCentredGuide(session, f, true);
    EXPECT_GT(GuidePixels(session.drawingArea()), 0);
    EXPECT_EQ(session.drawingArea().drawing().size(), drawn); // no part of the drawing
    const std::optional<Guide> first = CentredGuide(session, f);
    ASSERT_TRUE(first && first->arc);
    EXPECT_EQ(first->arc->from, At(1)); // A is the centre: B turns

    Run(f);
    const std::optional<Guide> after = CentredGuide(session, f);
    ASSERT_TRUE(after);
    EXPECT_NE(after->links, first->links); // drawn anew for the figure as it now stands
    HideCentredGuide(session);
    EXPECT_TRUE(session.drawingArea().overlay().isEmpty());
    EXPECT_EQ(GuidePixels(session.drawingArea()), 0);
}

TEST_F(CentredDialog, KeptGeometryIsRecordedAndRedrawnWithTheTrace)
{
    CentredFields f = Fields(CentredKind::ReflectionInPlane);
    f.way = 1; // the yz plane
    f.keepGuide = true;
    Run(f);
    ASSERT_EQ(Record().size(), 1);
    ASSERT_TRUE(Record().at(0).guide);
    EXPECT_TRUE(Record().at(0).guide->plane);
    const int kept = GuidePixels(session.drawingArea());
    EXPECT_GT(kept, 0);
    EXPECT_TRUE(session.lesson().Undo());
    EXPECT_EQ(GuidePixels(session.drawingArea()), 0) << "undone with its step";
    EXPECT_TRUE(session.lesson().Redo());
    EXPECT_EQ(GuidePixels(session.drawingArea()), kept);
    script.Take(RedrawTrace(session));
    EXPECT_EQ(GuidePixels(session.drawingArea()), kept);
}

TEST_F(CentredDialog, TheNewLettersRunInTheContinuousTransformationAndReportAfterTheClassicOnes)
{
    CentredFields f = Fields(CentredKind::PointReflection);
    f.first = {u"1", u"0", u"0"};
    Run(f);
    ASSERT_EQ(At(1), (Vertex{0, 0, 0}));
    ContinuousFields c = OpenContinuousDialog(session);
    c.commands = u"OTo";
    c.passes = u"1";
    script.Take(ContinuousRun(session, c));
    // (0, 0) -> (2, 0) -> (3, 0) -> (-1, 0)
    EXPECT_EQ(At(1), (Vertex{-1, 0, 0}));
    const std::vector<std::u16string> report = Report();
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[report.size() - 2], u"平行移動( 1, 0, 0)");
    EXPECT_EQ(report.back(), u"点対称移動 中心( 1, 0, 0)");
}

} // namespace
