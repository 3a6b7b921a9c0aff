// SPDX-License-Identifier: GPL-3.0-or-later
// The vertex editor's buttons on a set of controls kept in memory.
#include "SessionFixture.h"

#include "core/actions/VertexEditor.h"
#include "core/runtime/MessageBoxStyle.h"

namespace {

using coretest::SessionTest;

// The editor's window as plain values.
struct Controls : EditorControls {
    int EntryCount() override { return static_cast<int>(entries.size()); }
    int SelectedEntry() override { return selected; }
    void AddEntry(const std::u16string& text) override { entries.push_back(text); }
    void SetEntry(int index, const std::u16string& text) override { entries[static_cast<size_t>(index)] = text; }
    // The selection is left as it was, so after a removal it is up to the editor to select the
    // right entry again.
    void RemoveEntry(int index) override { entries.erase(entries.begin() + index); }
    void ClearEntries() override
    {
        entries.clear();
        selected = -1;
    }
    // Only the index changes here; nothing calls the editor back, whereas a user's choice also
    // leads to Select, as in Pick.
    void SelectEntryQuietly(int index) override { selected = index; }
    std::u16string WireText() override { return wire; }
    void SetWireText(const std::u16string& text) override { wire = text; }
    void SetVertexLabel(const std::u16string& text) override { label = text; }
    std::u16string CoordinateText(int axis) override { return boxes[static_cast<size_t>(axis)]; }
    void SetCoordinateText(int axis, const std::u16string& text) override { boxes[static_cast<size_t>(axis)] = text; }
    void FocusCoordinate(int axis) override { focused = axis; }
    void SelectAllOfCoordinate(int axis) override { selectedAll = axis; }

    std::vector<std::u16string> entries;
    int selected = -1;
    std::u16string wire;
    std::u16string label;
    std::array<std::u16string, 3> boxes;
    // In this field and the next one, -1 means that the editor has not yet touched a box.
    int focused = -1;
    int selectedAll = -1;
};

class VertexEditorTest : public SessionTest {
protected:
    // The wire text is filled in after the editor has been built, so the editor finds it only when
    // a button is used.
    VertexEditorTest() : editor(session, controls) { controls.wire = session.program().figure.wire; }

    // Stands in for a click in the list: the selection has to change first, because Select takes
    // no index and has to ask the controls for it.
    void Pick(int k)
    {
        controls.selected = k;
        editor.Select();
    }

    // Must stay declared before editor: members are built in this order, and the editor already
    // adds its entries to the controls while it is being built.
    Controls controls;
    VertexEditor editor;
};

TEST_F(VertexEditorTest, OpensWithAnEntryPerVertexAndNoneSelected)
{
    EXPECT_EQ(controls.entries, (std::vector<std::u16string>{u"A( 0, 0, 0)", u"B( 2, 0, 0)", u"C( 0, 3, 0)"}));
    EXPECT_EQ(controls.selected, -1);
    EXPECT_EQ(editor.Assign(), nullptr); // nothing selected: nothing to do
}

TEST_F(VertexEditorTest, SelectingShowsTheVertexAndAnAssignStoresItAndRedraws)
{
    Pick(1);
    EXPECT_EQ(controls.label, u"B");
    EXPECT_EQ(controls.boxes, (std::array<std::u16string, 3>{u"2", u"0", u"0"}));
    EXPECT_EQ(controls.focused, 0);
    // The three boxes cover a negative number, a fraction without its leading zero and a
    // full-width digit.
    controls.boxes = {u"-2", u".5", u"０"};
    script.Take(editor.EnterInCoordinate(0));
    EXPECT_EQ(At(1), (Vertex{-2, 0.5f, 0}));
    // A number that is not negative has a blank where the minus sign would stand, and .5 is
    // written without a zero before the point.
    EXPECT_EQ(controls.entries[1], u"B(-2, .5, 0)");
    // Enter in the x box stores all three coordinates, then moves the focus on to y.
    EXPECT_EQ(controls.focused, 1);
    EXPECT_EQ(Record().size(), 1); // 表示: the figure drawn anew
}

TEST_F(VertexEditorTest, ANumberThatDoesNotFitKeepsTheVertexAndSelectsTheBox)
{
    Pick(0);
    // 1E39 is beyond the single range. The vertex stays whole, one message is shown, and the
    // offending box has its text selected, ready to be typed over.
    controls.boxes = {u"1E39", u"0", u"0"};
    script.Take(editor.EnterInCoordinate(0));
    EXPECT_EQ(At(0), (Vertex{0, 0, 0}));
    EXPECT_EQ(controls.selectedAll, 0);
    EXPECT_EQ(script.boxes.size(), 1u);
}

TEST_F(VertexEditorTest, AppendAddsAZeroVertexAndItsNameAfterTheWire)
{
    script.Take(editor.Append());
    EXPECT_EQ(session.program().figure.vertexCount, 4);
    EXPECT_EQ(controls.entries.back(), u"D( 0, 0, 0)");
    // The new name is put straight after the wire's last character, with no hyphen between A and
    // D.
    EXPECT_EQ(controls.wire, u"@A-B-C-AD");
    EXPECT_EQ(controls.selected, 3);
    EXPECT_EQ(controls.boxes, (std::array<std::u16string, 3>{u"0", u"0", u"0"}));
}

TEST_F(VertexEditorTest, InsertPutsAZeroVertexBeforeTheSelectedOne)
{
    Pick(1);
    script.Take(editor.Insert());
    const FigureStore& figure = session.program().figure;
    ASSERT_EQ(figure.vertexCount, 4);
    EXPECT_EQ(figure.vertices[1], (Vertex{0, 0, 0}));
    EXPECT_EQ(figure.vertices[2], (Vertex{2, 0, 0}));
    EXPECT_EQ(figure.vertices[3], (Vertex{0, 3, 0}));
    // Names belong to positions, not to vertices: the old B at (2, 0, 0) is now called C, and the
    // old C is called D.
    EXPECT_EQ(controls.entries, (std::vector<std::u16string>{u"A( 0, 0, 0)", u"B( 0, 0, 0)", u"C( 2, 0, 0)",
                                                              u"D( 0, 3, 0)"}));
    // The wire gains D, the name that is new at the end of the list, although the vertex put in is
    // B. The names already in the wire are left alone.
    EXPECT_EQ(controls.wire, u"@A-B-C-AD");
    EXPECT_EQ(controls.selected, 1);
}

TEST_F(VertexEditorTest, DeleteTakesTheSelectedVertexAndTheLaterOnesMoveDown)
{
    Pick(0);
    script.Take(editor.Delete());
    const FigureStore& figure = session.program().figure;
    ASSERT_EQ(figure.vertexCount, 2);
    EXPECT_EQ(figure.vertices[0], (Vertex{2, 0, 0}));
    EXPECT_EQ(controls.entries, (std::vector<std::u16string>{u"A( 2, 0, 0)", u"B( 0, 3, 0)"}));
    // The index stays at 0, which now means the vertex that was B before the deletion.
    EXPECT_EQ(controls.selected, 0);
}

TEST_F(VertexEditorTest, ClearAsksAndOnlyYesEmptiesTheFigure)
{
    // The answers are used up in order: the first question gets No and must leave all three
    // vertices, the second gets Yes.
    script.answers = {rt::IdNo, rt::IdYes};
    script.Take(editor.Clear());
    EXPECT_EQ(session.program().figure.vertexCount, 3);
    script.Take(editor.Clear());
    EXPECT_EQ(session.program().figure.vertexCount, 0);
    EXPECT_TRUE(controls.entries.empty());
    // The bare @ is what remains of an empty wire.
    EXPECT_EQ(controls.wire, u"@");
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[0].text, u"クリアしてもいいですか。");
    EXPECT_EQ(script.boxes[0].style, rt::MbYesNo | rt::MbQuestion);
}

TEST_F(VertexEditorTest, OkKeepsTheWireAndTakesASnapshotCancelPutsItBack)
{
    script.Take(editor.Append());
    // Starts as false, so that a true afterwards can only come from the accepted run.
    bool accepted = false;
    script.Take(editor.Accept(accepted));
    EXPECT_TRUE(accepted);
    // A reference, not a copy, so the last check below sees what the second editor has done to the
    // same store.
    const FigureStore& figure = session.program().figure;
    EXPECT_EQ(figure.wire, u"@A-B-C-AD");
    EXPECT_EQ(figure.savedCount, 4);

    // A second editor on new controls stands for opening the window again. Its append makes five
    // vertices, and Cancel must return to the four of the accepted snapshot, not to the three of
    // the start.
    Controls again;
    VertexEditor second(session, again);
    again.wire = figure.wire;
    script.Take(second.Append());
    second.Cancel();
    EXPECT_EQ(figure.vertexCount, 4);
}

} // namespace
