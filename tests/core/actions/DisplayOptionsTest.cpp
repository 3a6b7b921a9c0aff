// SPDX-License-Identifier: GPL-3.0-or-later
// 頂点の名前, 頂点の丸 and 表示モード: the whole trace drawn anew in the new look from the record
// (at start) or, the classic way, the drawing area cleared and the figure alone; the report
// panel's note of which it was; 編集 → キャンセル putting back everything; the drawing area's
// description for assistive technology.
#include "FigureRunsFixture.h"

#include "core/actions/DrawingDescription.h"
#include "core/actions/HeldAction.h"
#include "core/actions/MainWindowRuns.h"
#include "core/actions/VertexEditor.h"
#include "core/display/FigureDrawing.h"
#include "core/display/ReportPanel.h"
#include "core/display/TraceDrawing.h"
#include "core/model/Messages.h"

#include <functional>
#include <string>

namespace {

using coretest::SameImage;

class DisplayOptionsTest : public coretest::FigureRunsTest {
protected:
    DisplayOptionsTest()
    {
        SetFigure({{-5, -3, 0}, {3, -5, 0}, {1, 2, 0}}, u"@A-B-C-A");
        Draw();
        for (int i = 0; i < 2; ++i) {
            for (Vertex& v : Figure().vertices)
                v = {v.x + 1, v.y, v.z};
            Draw();
            PrintReport(Panel(), u"平行移動( 1, 0, 0)");
            session.lesson().ReportPrinted(u"平行移動( 1, 0, 0)");
        }
    }

    // The trace redrawn on a canvas of its own in the look of now.
    void ExpectTrace()
    {
        DrawAxes(State(), expected);
        DrawTrace(State(), expected, Record(), State().showNames != 0, State().showCircles != 0, false);
    }
};

struct OptionCase {
    const char* name;
    std::function<std::unique_ptr<Run>(Session&)> choose;
    std::function<bool(const ProgramState&)> chosen;
};

const OptionCase kOptions[] = {
    {"NamesOn", [](Session& s) { return ChooseNames(s, true); }, [](const ProgramState& st) { return st.showNames != 0; }},
    {"CirclesOff", [](Session& s) { return ChooseCircles(s, false); },
     [](const ProgramState& st) { return st.showCircles == 0; }},
    {"FlatView", [](Session& s) { return ChooseDisplayMode(s, 2); },
     [](const ProgramState& st) { return st.displayMode == 2; }},
};

class EachOption : public DisplayOptionsTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EachOption, DrawsTheWholeTraceInTheNewLookAndKeepsThePanelWithANote)
{
    ASSERT_TRUE(session.lesson().switchesRedrawTrace());
    const int positions = Record().size();
    script.Take(GetParam().choose(session));
    EXPECT_TRUE(GetParam().chosen(State()));
    ExpectTrace();
    EXPECT_TRUE(SameImage(Area(), expected));
    EXPECT_EQ(Record().size(), positions) << "the figure shown is the last position already";
    EXPECT_EQ(Report(), (std::vector<std::u16string>{u"平行移動( 1, 0, 0)", std::u16string(msg::kSwitchDrewTrace)}));
    // One action: an undo gives back the look and the picture before it.
    ASSERT_TRUE(session.lesson().Undo());
    EXPECT_FALSE(GetParam().chosen(State()));
}

TEST_P(EachOption, TheClassicWayClearsAndDrawsTheFigureAloneAndSaysSo)
{
    session.lesson().SetSwitchesRedrawTrace(false);
    script.Take(GetParam().choose(session));
    EXPECT_TRUE(GetParam().chosen(State()));
    rt::Canvas alone = coretest::DrawingAreaLike(session);
    DrawAxes(State(), alone);
    const FigureStore& figure = Figure();
    PositionLook look;
    look.names = State().showNames != 0;
    look.circles = State().showCircles != 0;
    DrawPosition(alone, State(), PositionOf(figure), look);
    EXPECT_TRUE(SameImage(Area(), alone));
    EXPECT_EQ(Report(), (std::vector<std::u16string>{std::u16string(msg::kSwitchDrewFigure)}));
}

INSTANTIATE_TEST_SUITE_P(DisplayOptions, EachOption, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayOptionsTest, AfterAClearTheFigureBecomesThePositionTheTraceShows)
{
    script.Take(Clear(session));
    ASSERT_TRUE(Record().isEmpty());
    script.Take(ChooseNames(session, true));
    ASSERT_EQ(Record().size(), 1);
    EXPECT_EQ(Record().at(0).kind, PositionKind::Display);
    ExpectTrace();
    EXPECT_TRUE(SameImage(Area(), expected));
}

TEST_F(DisplayOptionsTest, ANoteWithoutRoomBelowTheLinesStandsAloneOnTheFirstLine)
{
    ClearPanel(Panel());
    for (int line = 0; line < 8; ++line)
        PrintReport(Panel(), u"回転移動( 0, 0, 1)  30°");
    script.Take(ChooseCircles(session, false));
    EXPECT_EQ(Report(), (std::vector<std::u16string>{std::u16string(msg::kSwitchDrewTrace)}));
    EXPECT_EQ(Panel().currentY, static_cast<float>(Panel().LineHeight()));
}

// The fault: 編集 followed by キャンセル wiped the drawing, and then the names were drawn while
// the option still said なし.
TEST_F(DisplayOptionsTest, EditorCancelPutsBackTheFigureTheSwitchesTheCanvasesAndTheRecord)
{
    for (const bool trace : {true, false}) {
        SCOPED_TRACE(trace ? "trace" : "classic");
        session.lesson().SetSwitchesRedrawTrace(trace);
        const FigureStore figure = Figure();
        const ProgramState state = State();
        const rt::PixelImage area = Area().image();
        const rt::PixelImage panel = Panel().image();
        const int positions = Record().size();
        const int undoable = session.lesson().history().undoable();
        {
            HeldAction action(session);
            script.Take(StartEditing(session));
            struct : EditorControls {
                int EntryCount() override { return 3; }
                int SelectedEntry() override { return 0; }
                void AddEntry(const std::u16string&) override {}
                void SetEntry(int, const std::u16string&) override {}
                void RemoveEntry(int) override {}
                void ClearEntries() override {}
                void SelectEntryQuietly(int) override {}
                std::u16string WireText() override { return u"@A-B"; }
                void SetWireText(const std::u16string&) override {}
                void SetVertexLabel(const std::u16string&) override {}
                std::u16string CoordinateText(int) override { return u"7"; }
                void SetCoordinateText(int, const std::u16string&) override {}
                void FocusCoordinate(int) override {}
                void SelectAllOfCoordinate(int) override {}
            } controls;
            VertexEditor editor(session, controls);
            script.Take(editor.Assign());
            script.Take(editor.Append());
            ASSERT_NE(Area().image(), area);
            editor.Cancel();
            script.Take(action.End());
        }
        EXPECT_TRUE(SameFigureStore(Figure(), figure));
        EXPECT_EQ(SwitchesOf(State()), SwitchesOf(state));
        EXPECT_TRUE(Area().image() == area);
        EXPECT_TRUE(Panel().image() == panel);
        EXPECT_EQ(Record().size(), positions);
        EXPECT_EQ(session.lesson().history().undoable(), undoable) << "nothing happened to undo";
    }
}

TEST_F(DisplayOptionsTest, DescriptionNamesTheFigureTheLastReportLineAndTheVertices)
{
    session.SetFigureName(u"三角形");
    const DrawingDescription description = DescribeDrawing(session);
    EXPECT_EQ(description.figure, u"三角形");
    PrintReport(Panel(), u"回転移動( 0, 0, 1)  30°");
    EXPECT_EQ(DescribeDrawing(session).report, (std::vector<std::u16string>{u"平行移動( 1, 0, 0)", u"回転移動( 0, 0, 1)  30°"}));
    EXPECT_EQ(description.vertices, (std::vector<std::u16string>{u"A(-3,-3, 0)", u"B( 5,-5, 0)", u"C( 3, 2, 0)"}));
    EXPECT_EQ(DrawingAreaText(DescribeDrawing(session)), u"三角形。回転移動( 0, 0, 1)  30°。頂点 A(-3,-3, 0)、B( 5,-5, 0)、C( 3, 2, 0)");
    EXPECT_EQ(ReportPanelText(DescribeDrawing(session)), u"平行移動( 1, 0, 0)\n回転移動( 0, 0, 1)  30°");

    // What is empty is left out.
    session.SetFigureName(u"");
    ClearPanel(Panel());
    Figure().vertexCount = 0;
    EXPECT_EQ(DrawingAreaText(DescribeDrawing(session)), u"");
    Figure().vertexCount = 1;
    EXPECT_EQ(DrawingAreaText(DescribeDrawing(session)), u"頂点 A(-3,-3, 0)");
}

} // namespace
