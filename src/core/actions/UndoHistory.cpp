// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/UndoHistory.h"


namespace {

// A drawing operation with its share of the texts and fonts of the list.
constexpr size_t kBytesPerOp = 64;

size_t FigureBytes(const FigureStore& figure)
{
    return sizeof(FigureStore) + (figure.wire.size() + figure.savedWire.size()) * sizeof(char16_t);
}

size_t DrawingBytes(const rt::DrawingList& before, const rt::DrawingList& after)
{
    // A list that grew in the same storage shares the operations it had; any other list (cleared
    // and begun anew, or a copy taken after an undo) holds all of its own.
    const bool grew = after.SharesOperationsWith(before) && after.size() >= before.size();
    const int added = grew ? after.size() - before.size() : after.size();
    size_t bytes = static_cast<size_t>(added) * kBytesPerOp;
    if (!after.base().isNull() && !after.base().SharesPixelsWith(before.base()))
        bytes += after.base().sizeInBytes();
    return bytes;
}

bool Shares(const rt::DrawingList& a, const rt::DrawingList& b)
{
    return a.SharesOperationsWith(b);
}

bool Shares(const LessonRecord& a, const LessonRecord& b)
{
    return a.SharesPositionsWith(b);
}

int Length(const rt::DrawingList& list)
{
    return list.size();
}

int Length(const LessonRecord& record)
{
    return record.sealedCount();
}

bool Movable(const rt::DrawingList&)
{
    return true;
}

bool Movable(const LessonRecord& record)
{
    return !record.hasOpenPosition();
}

} // namespace

size_t AddedBytes(const Moment& before, const Moment& after)
{
    size_t bytes = 2 * sizeof(Moment);
    if (after.figure != before.figure)
        bytes += FigureBytes(*after.figure);
    bytes += before.record.IsPrefixOf(after.record) ? after.record.bytes() - before.record.bytes() : after.record.bytes();
    bytes += DrawingBytes(before.drawingArea.drawing, after.drawingArea.drawing);
    bytes += DrawingBytes(before.reportPanel.drawing, after.reportPanel.drawing);
    return bytes;
}

void UndoHistory::Push(Moment before, Moment after)
{
    DropRedoable();
    MoveOntoCopies(before, after);
    size_t bytes = sizeof(Entry);
    if (!entries_.empty() && SameFigureStore(*before.figure, *entries_.back().after.figure))
        before.figure = entries_.back().after.figure;
    else
        bytes += FigureBytes(*before.figure);
    if (SameFigureStore(*after.figure, *before.figure))
        after.figure = before.figure;
    bytes += AddedBytes(before, after);
    entries_.push_back(Entry{std::move(before), std::move(after), bytes});
    bytes_ += bytes;
    cursor_ = entries_.size();
    while (entries_.size() > 1 && (entries_.size() > static_cast<size_t>(kMostActions) || bytes_ > kMostBytes))
        DropOldest();
}

const Moment* UndoHistory::Undo()
{
    if (cursor_ == 0)
        return nullptr;
    --cursor_;
    return &entries_[cursor_].before;
}

const Moment* UndoHistory::Redo()
{
    if (cursor_ == entries_.size())
        return nullptr;
    ++cursor_;
    return &entries_[cursor_ - 1].after;
}

void UndoHistory::Clear()
{
    entries_.clear();
    cursor_ = 0;
    bytes_ = 0;
}

// After an undo, the drawing and the record that a new action adds to are copies of those it was
// put back to, whose storage the undone future shared (it needed what lay beyond). That future is
// dropped now; every snapshot still on the old storage moves onto the copy, which begins with the
// same, so the old storage is freed instead of kept beside the copy.
void UndoHistory::MoveOntoCopies(Moment& before, Moment& after)
{
    auto rebase = [&](auto select) {
        auto& old = select(before);
        const auto& copy = select(after);
        if (Shares(old, copy) || Length(old) > Length(copy) || !Movable(old) || !copy.BeginsWith(old))
            return;
        const auto stale = old;
        auto move = [&](auto& list) {
            if (Shares(list, stale) && Length(list) <= Length(stale) && Movable(list))
                list = copy.Prefix(Length(list));
        };
        move(old);
        for (Entry& entry : entries_) {
            move(select(entry.before));
            move(select(entry.after));
        }
    };
    rebase([](Moment& m) -> rt::DrawingList& { return m.drawingArea.drawing; });
    rebase([](Moment& m) -> rt::DrawingList& { return m.reportPanel.drawing; });
    rebase([](Moment& m) -> LessonRecord& { return m.record; });
}

void UndoHistory::DropRedoable()
{
    while (entries_.size() > cursor_) {
        bytes_ -= entries_.back().bytes;
        entries_.pop_back();
    }
}

void UndoHistory::DropOldest()
{
    bytes_ -= entries_.front().bytes;
    entries_.pop_front();
    if (cursor_ > 0)
        --cursor_;
}
