// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history on its own: the order of undo and redo, and the two bounds that keep its
// memory in check.
#include "core/actions/UndoHistory.h"

#include "core/drawing/Canvas.h"
#include "support/FakeText.h"

#include <gtest/gtest.h>

namespace {

Moment MomentAt(float x, LessonRecord record = {})
{
    FigureStore figure;
    figure.vertexCount = 1;
    figure.vertices[0] = {x, 0, 0};
    figure.wire = u"@A";
    Moment moment;
    moment.figure = std::make_shared<const FigureStore>(figure);
    moment.record = std::move(record);
    return moment;
}

// A record whose one position takes about bytes of memory.
LessonRecord RecordOfSize(size_t bytes)
{
    RecordedPosition position;
    position.vertices.resize(bytes / sizeof(Vertex));
    LessonRecord record;
    record.Append(std::move(position));
    record.Seal();
    return record;
}

float XOf(const Moment* moment)
{
    return moment ? moment->figure->vertices[0].x : -999.0f;
}

TEST(UndoHistory, UndoAndRedoWalkTheActionsOneAtATime)
{
    UndoHistory history;
    EXPECT_EQ(history.Undo(), nullptr);
    history.Push(MomentAt(0), MomentAt(1));
    history.Push(MomentAt(1), MomentAt(2));
    history.Push(MomentAt(2), MomentAt(3));
    EXPECT_EQ(history.undoable(), 3);
    EXPECT_EQ(XOf(history.Undo()), 2.0f);
    EXPECT_EQ(XOf(history.Undo()), 1.0f);
    EXPECT_EQ(history.redoable(), 2);
    EXPECT_EQ(XOf(history.Redo()), 2.0f);
    EXPECT_EQ(XOf(history.Redo()), 3.0f);
    EXPECT_EQ(history.Redo(), nullptr);

    history.Undo();
    history.Undo();
    history.Push(MomentAt(1), MomentAt(7)); // another way: what could be redone goes
    EXPECT_EQ(history.redoable(), 0);
    EXPECT_EQ(history.undoable(), 2);
    EXPECT_EQ(XOf(history.Undo()), 1.0f);
    EXPECT_EQ(XOf(history.Undo()), 0.0f);
    EXPECT_EQ(history.Undo(), nullptr);
}

TEST(UndoHistory, KeepsTheNewestActionsUpToTheCap)
{
    UndoHistory history;
    const int pushed = UndoHistory::kMostActions + 5;
    for (int i = 0; i < pushed; ++i)
        history.Push(MomentAt(static_cast<float>(i)), MomentAt(static_cast<float>(i + 1)));
    EXPECT_EQ(history.undoable(), UndoHistory::kMostActions);
    const Moment* oldest = nullptr;
    while (const Moment* moment = history.Undo())
        oldest = moment;
    EXPECT_EQ(XOf(oldest), 5.0f);
}

TEST(UndoHistory, KeepsTheBytesOfItsActionsUnderTheBudgetButAlwaysTheNewest)
{
    UndoHistory history;
    const size_t eighth = UndoHistory::kMostBytes / 8;
    for (int i = 0; i < 20; ++i)
        history.Push(MomentAt(static_cast<float>(i)), MomentAt(static_cast<float>(i + 1), RecordOfSize(eighth)));
    EXPECT_LE(history.bytes(), UndoHistory::kMostBytes);
    EXPECT_GE(history.undoable(), 6);
    EXPECT_LT(history.undoable(), 8);
    EXPECT_EQ(XOf(history.Undo()), 19.0f);

    UndoHistory huge;
    huge.Push(MomentAt(0), MomentAt(1, RecordOfSize(UndoHistory::kMostBytes + 1)));
    EXPECT_EQ(huge.undoable(), 1);
    huge.Push(MomentAt(1), MomentAt(2, RecordOfSize(UndoHistory::kMostBytes + 1)));
    EXPECT_EQ(huge.undoable(), 1);
    EXPECT_EQ(XOf(huge.Undo()), 1.0f);
}

TEST(UndoHistory, SharesEqualFigureStoresAndCountsRecordsBySharedPart)
{
    UndoHistory history;
    LessonRecord record = RecordOfSize(1 << 20);
    const LessonRecord first = record;
    RecordedPosition small;
    small.vertices.resize(10);
    record.Append(small);
    record.Seal();
    history.Push(MomentAt(0), MomentAt(1, first));
    const size_t afterFirst = history.bytes();
    history.Push(MomentAt(1, first), MomentAt(2, record));
    // The second action added one small position to a record it shares with the first.
    EXPECT_LT(history.bytes() - afterFirst, size_t(64) << 10);

    const Moment* before2 = history.Undo();
    const Moment* before1 = history.Undo();
    const Moment* after1 = history.Redo();
    ASSERT_NE(before1, nullptr);
    EXPECT_EQ(before2->figure.get(), after1->figure.get());
    EXPECT_NE(before1->figure.get(), after1->figure.get());
}

// Undo, then a new action: the canvas's list is copied (the undone future needed the shared
// one), and once that future is dropped the snapshots move onto the copy.
TEST(UndoHistory, SnapshotsMoveOntoTheCopyTakenAfterAnUndo)
{
    rt::Canvas surface(coretest::NewFakeText(), 320, 320);
    for (int i = 0; i < 10000; ++i)
        surface.Line(0, 0, static_cast<float>(i % 320), 100, rt::kBlack);
    auto at = [&](float x) {
        Moment moment = MomentAt(x);
        moment.drawingArea = surface.State();
        return moment;
    };
    UndoHistory history;
    const Moment m0 = at(0);
    surface.Line(0, 0, 1, 1, rt::kBlack);
    const Moment m1 = at(1);
    surface.Line(0, 0, 2, 2, rt::kBlack);
    history.Push(m0, m1);
    history.Push(m1, at(2));
    const size_t before = history.bytes();

    const Moment* back = history.Undo();
    surface.Restore(back->drawingArea);
    surface.Line(0, 0, 3, 3, rt::kBlack);
    ASSERT_FALSE(surface.drawing().SharesOperationsWith(back->drawingArea.drawing)) << "a copy was taken";
    history.Push(m1, at(3)); // drops the second action, undone
    EXPECT_LT(history.bytes(), before + (size_t(16) << 10));
    const Moment* start = history.Undo();
    start = history.Undo();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->drawingArea.drawing.SharesOperationsWith(surface.drawing()));
    EXPECT_EQ(start->drawingArea.drawing.size(), 10000);

    // A list that does not begin with the old one stays where it is.
    history.Redo();
    history.Redo();
    const Moment m3 = at(3);
    surface.Cls();
    surface.Line(5, 5, 6, 6, 0xFFFF0000u);
    history.Push(m3, at(4));
    EXPECT_FALSE(history.Undo()->drawingArea.drawing.SharesOperationsWith(surface.drawing()));
}

} // namespace
