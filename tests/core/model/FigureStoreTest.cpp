// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelFixture.h"

#include "core/model/Transformations.h"

namespace {

// Exercises the figure's live tables against their saved copy. TakeSnapshot copies the vertices in
// use, the count and the wire; RestoreSnapshot brings all three back, while ResetCoordinates
// brings back coordinates only. Copying stops at the count, so slots above it keep what they held,
// and several tests plant differing values there to show it.
class FigureStoreTest : public ModelTest {
protected:
    FigureStore& figure = program.figure;

    // Fills slots 0..count-1 with distinct points, sets the count and snapshots.
    void Load(int count, float base, const std::u16string& wire)
    {
        // With base 10, slot 44 becomes (10 + 44, 10 + 88, 10 - 44) = (54, 98, -34).
        for (int i = 0; i < count; ++i)
            figure.vertices[i] = {base + i, base + 2 * i, base - i};
        figure.vertexCount = static_cast<int16_t>(count);
        figure.wire = wire;
        figure.TakeSnapshot();
    }
};

TEST_F(FigureStoreTest, ResetAfterTwoTranslationsGivesBackTheLoadedCoordinates)
{
    SetFigure({{0, 0, 0}, {2, 0, 0}, {0, 3, 0}});
    figure.wire = u"@A-B-C-A";
    figure.TakeSnapshot();
    program.state.translation = {1, 2, 0};
    ASSERT_TRUE(Translate(program).done());
    ASSERT_TRUE(Translate(program).done());
    // Two translations by (1, 2, 0) take (2, 0, 0) to (4, 4, 0); the saved copy stays at the
    // loaded point.
    EXPECT_VERTEX_EQ(At(1), (Vertex{4, 4, 0}));

    figure.ResetCoordinates();
    EXPECT_VERTEX_EQ(At(0), (Vertex{0, 0, 0}));
    EXPECT_VERTEX_EQ(At(1), (Vertex{2, 0, 0}));
    EXPECT_VERTEX_EQ(At(2), (Vertex{0, 3, 0}));
    EXPECT_EQ(figure.vertexCount, 3);
    EXPECT_EQ(figure.wire, u"@A-B-C-A");
}

TEST_F(FigureStoreTest, ResetKeepsCountAndWire)
{
    Load(3, 1, u"@A-B");
    // The saved count is still 3 and the saved wire @A-B, so a reset that copied either back would
    // show.
    figure.vertexCount = 2; // as during an edit
    figure.wire = u"@A-C";
    figure.ResetCoordinates();
    EXPECT_EQ(figure.vertexCount, 2);
    EXPECT_EQ(figure.wire, u"@A-C");
}

TEST_F(FigureStoreTest, EmptyFigureStillSnapshotsCountAndWire)
{
    // The live and saved slot 0 differ, so a copy in either direction would be noticed even though
    // the count is 0.
    figure.savedVertices[0] = {9, 9, 9};
    figure.vertices[0] = {5, 5, 5};
    figure.vertexCount = 0;
    figure.wire = u"@A";
    figure.TakeSnapshot();
    EXPECT_EQ(figure.savedCount, 0);
    EXPECT_EQ(figure.savedWire, u"@A");
    EXPECT_VERTEX_EQ(figure.savedVertices[0], (Vertex{9, 9, 9}));

    figure.wire = u"@B";
    // Restoring goes by the saved count of 0, not this live 1; otherwise slot 0 would turn into
    // (9, 9, 9).
    figure.vertexCount = 1;
    figure.savedCount = 0;
    figure.RestoreSnapshot();
    EXPECT_EQ(figure.vertexCount, 0);
    EXPECT_EQ(figure.wire, u"@A");
    EXPECT_VERTEX_EQ(figure.vertices[0], (Vertex{5, 5, 5}));

    figure.ResetCoordinates();
    EXPECT_VERTEX_EQ(figure.vertices[0], (Vertex{5, 5, 5}));
}

TEST_F(FigureStoreTest, FullFigureCopiesSlots0To44AndNeverSlot45)
{
    // Slot 45 lies past the last vertex; different values in the two tables reveal a copy that
    // runs one slot too far.
    figure.vertices[45] = {7, 7, 7};
    figure.savedVertices[45] = {8, 8, 8};
    Load(kMaxVertices, 10, u"@A-Z");
    EXPECT_EQ(figure.savedCount, 45);
    for (int i = 0; i < kMaxVertices; ++i)
        EXPECT_VERTEX_EQ(figure.savedVertices[i], figure.vertices[i]) << "slot " << i;
    EXPECT_VERTEX_EQ(figure.savedVertices[45], (Vertex{8, 8, 8}));

    for (int i = 0; i < kMaxVertices; ++i)
        figure.vertices[i] = {};
    figure.ResetCoordinates();
    EXPECT_VERTEX_EQ(figure.vertices[0], (Vertex{10, 10, 10}));
    EXPECT_VERTEX_EQ(figure.vertices[44], (Vertex{54, 98, -34}));
    EXPECT_VERTEX_EQ(figure.vertices[45], (Vertex{7, 7, 7}));
}

TEST_F(FigureStoreTest, SlotsAboveTheCountKeepTheLargerFiguresCoordinates)
{
    Load(20, 100, u"@A-T");
    // A smaller figure read over it: only slots 0..9 and the count are replaced.
    for (int i = 0; i < 10; ++i)
        figure.vertices[i] = {1, 1, 1};
    figure.vertexCount = 10;
    figure.TakeSnapshot();
    for (int i = 10; i < 20; ++i) {
        EXPECT_VERTEX_EQ(figure.vertices[i], (Vertex{100.0f + i, 100.0f + 2 * i, 100.0f - i}));
        // The first snapshot, taken with 20 vertices, filled these saved slots; the second, with
        // 10, left them alone.
        EXPECT_VERTEX_EQ(figure.savedVertices[i], figure.vertices[i]);
    }

    // Slot 12 is above the count of 10, so neither the reset nor the restore may carry this zero
    // into the live table.
    figure.savedVertices[12] = {0, 0, 0};
    figure.vertices[12] = {3, 3, 3};
    figure.ResetCoordinates();
    figure.RestoreSnapshot();
    EXPECT_VERTEX_EQ(figure.vertices[12], (Vertex{3, 3, 3}));
}

TEST_F(FigureStoreTest, AcceptedEditSurvivesALaterCancel)
{
    Load(3, 0, u"@A-B-C");
    // Editor: append D, OK.
    figure.vertices[3] = {4, 4, 4};
    figure.vertexCount = 4;
    figure.wire = u"@A-B-C-D";
    // This snapshot replaces the one from Load, so the later cancel returns to four vertices, not
    // three.
    figure.TakeSnapshot();
    // Editor again: delete a vertex and change the wire, Cancel.
    figure.vertexCount = 3;
    figure.wire = u"@A";
    figure.vertices[0] = {-1, -1, -1};
    figure.RestoreSnapshot();
    EXPECT_EQ(figure.vertexCount, 4);
    EXPECT_EQ(figure.wire, u"@A-B-C-D");
    EXPECT_VERTEX_EQ(figure.vertices[0], (Vertex{0, 0, 0}));
    EXPECT_VERTEX_EQ(figure.vertices[3], (Vertex{4, 4, 4}));
}

TEST_F(FigureStoreTest, CancelUndoesTranslationsSinceTheSnapshot)
{
    Load(2, 0, u"@A-B");
    ASSERT_TRUE(Translate(program).done()); // translation (1, 0, 0)
    figure.RestoreSnapshot();
    // Translate moved only the live vertices, so the restore finds the points as Load wrote them.
    EXPECT_VERTEX_EQ(figure.vertices[0], (Vertex{0, 0, 0}));
    EXPECT_VERTEX_EQ(figure.vertices[1], (Vertex{1, 2, -1}));
}

// The undo history shares equal figure stores, so "equal" must mean bit for bit, in every slot
// of both tables: a -0 where a 0 was is another figure.
TEST_F(FigureStoreTest, SameFigureStoreComparesEveryFieldBitForBit)
{
    Load(3, 1, u"@A-B-C");
    const FigureStore copy = figure;
    EXPECT_TRUE(SameFigureStore(figure, copy));

    // Starting from the copy each time leaves exactly one field different, so each check tests
    // that field alone.
    FigureStore other = copy;
    other.vertices[kMaxVertices].x = 1; // the spare slot
    EXPECT_FALSE(SameFigureStore(other, copy));
    other = copy;
    // Ordinary float comparison treats -0 and 0 as equal, and slot 10 is above the count of 3, so
    // only a bitwise comparison of the whole table sees this.
    other.savedVertices[10].z = -0.0f;
    EXPECT_FALSE(SameFigureStore(other, copy));
    other = copy;
    other.savedWire = u"@A";
    EXPECT_FALSE(SameFigureStore(other, copy));
    other = copy;
    other.savedCount = 2;
    EXPECT_FALSE(SameFigureStore(other, copy));
}

// The name is the character with code 65 + index: 26 gives 91, the bracket after Z, and 32 gives
// 97, a small a. Index 44 is the last vertex, m.
TEST(VertexNameTest, NamesFollowTheCharacterCodesFrom65)
{
    const struct {
        int index;
        const char16_t* name;
    } cases[] = {{0, u"A"}, {25, u"Z"}, {26, u"["}, {27, u"\\"}, {31, u"`"}, {32, u"a"}, {44, u"m"}};
    for (const auto& c : cases)
        EXPECT_EQ(VertexName(c.index), c.name) << c.index;
}

} // namespace
