// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/LessonRecord.h"

#include <algorithm>
#include <cstring>

// ---- Positions --------------------------------------------------------------------------------

RecordedPosition PositionOf(const FigureStore& figure)
{
    RecordedPosition position;
    position.vertexCount = std::clamp<int>(figure.vertexCount, 0, kMaxVertices);
    // Any letter A to Z in the wire extends the copy to its slot, even past the vertex count: 3
    // vertices and a wire with "E" give 5 copied slots, while vertexCount stays 3. "Z" asks for
    // 26, still within the table.
    int used = position.vertexCount;
    for (const char16_t c : figure.wire) {
        if (c >= u'A' && c <= u'Z')
            used = std::max(used, c - u'A' + 1);
    }
    position.vertices.assign(figure.vertices.begin(), figure.vertices.begin() + used);
    position.wire = figure.wire;
    return position;
}

bool SameDrawing(const RecordedPosition& a, const RecordedPosition& b)
{
    // The sizes are compared before memcmp, so its length fits both vectors. Number, action, kind
    // and report are left out, as they do not affect the drawing.
    return a.vertexCount == b.vertexCount && a.wire == b.wire && a.vertices.size() == b.vertices.size() &&
           (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0) &&
           a.guide == b.guide;
}

size_t BytesOf(const RecordedPosition& position)
{
    size_t bytes = sizeof(RecordedPosition) + position.vertices.capacity() * sizeof(Vertex);
    for (const std::u16string& line : position.report)
        bytes += sizeof(std::u16string) + line.size() * sizeof(char16_t);
    if (position.guide)
        bytes += sizeof(Guide) + position.guide->links.capacity() * sizeof(position.guide->links[0]);
    // The wire is shared with the figure and the neighbouring positions; counted once here all
    // the same, as an upper bound.
    return bytes + position.wire.size() * sizeof(char16_t);
}

// ---- The record -------------------------------------------------------------------------------

const RecordedPosition& LessonRecord::at(int i) const
{
    const auto index = static_cast<size_t>(i);
    // The open position sits just after the sealed ones, at index count_. The index must be from 0
    // to size() - 1, so last() needs a record that is not empty.
    if (index == count_ && open_)
        return *open_;
    return storage_->positions[index];
}

// Makes the storage end exactly at count_, so that Push can append. If no longer copy shares it,
// the storage is extended in place; shorter copies do not notice, because each reads only up to
// its own count_.
void LessonRecord::Own()
{
    // Another copy may have appended beyond this one's end; it must keep what it appended.
    if (storage_.use_count() > 1 && storage_->positions.size() > count_) {
        auto own = std::make_shared<Storage>();
        own->positions.assign(storage_->positions.begin(),
                              storage_->positions.begin() + static_cast<std::ptrdiff_t>(count_));
        storage_ = std::move(own);
    } else {
        // This cuts a tail only when the record is the sole owner; with shared storage the size
        // already equals count_ here.
        storage_->positions.resize(count_);
    }
}

void LessonRecord::Push(RecordedPosition position)
{
    // This must come before push_back, which appends at the end of the storage and not at count_.
    Own();
    if (count_ >= static_cast<size_t>(kMostPositions))
        DropOldestHalf();
    // The size is taken before the move, which leaves the vectors and the wire without their
    // contents.
    bytes_ += BytesOf(position);
    storage_->positions.push_back(std::move(position));
    ++count_;
}

void LessonRecord::DropOldestHalf()
{
    // A new storage is built instead of erasing in place, since other copies index into the old
    // one. An odd count keeps the larger part: of 5 positions, 2 go and 3 stay. Afterwards the
    // record no longer shares storage with its earlier copies.
    auto kept = std::make_shared<Storage>();
    const auto from = static_cast<std::ptrdiff_t>(count_ / 2);
    kept->positions.assign(storage_->positions.begin() + from,
                           storage_->positions.begin() + static_cast<std::ptrdiff_t>(count_));
    storage_ = std::move(kept);
    count_ = storage_->positions.size();
    bytes_ = 0;
    for (const RecordedPosition& position : storage_->positions)
        bytes_ += BytesOf(position);
}

void LessonRecord::Append(RecordedPosition position)
{
    // The number passed in is overwritten. Counting on from the last number, not from the size,
    // keeps numbers rising after the oldest half has gone.
    position.number = isEmpty() ? 1 : last().number + 1;
    Seal();
    open_ = std::move(position);
}

void LessonRecord::AddReport(const std::u16string& line)
{
    if (open_)
        open_->report.push_back(line);
}

void LessonRecord::AddGuide(const Guide& guide)
{
    if (open_)
        open_->guide = guide;
}

void LessonRecord::Seal()
{
    if (!open_)
        return;
    RecordedPosition position = std::move(*open_);
    open_.reset();
    Push(std::move(position));
}

bool LessonRecord::IsPrefixOf(const LessonRecord& later) const
{
    // Comparing pointer and counts is enough, because Own keeps positions within a sharing
    // record's count from being overwritten. Open positions are not considered.
    return storage_ == later.storage_ && count_ <= later.count_;
}

bool LessonRecord::BeginsWith(const LessonRecord& other) const
{
    if (other.count_ > count_)
        return false;
    if (storage_ == other.storage_)
        return true;
    for (size_t i = 0; i < other.count_; ++i) {
        const RecordedPosition& a = storage_->positions[i];
        const RecordedPosition& b = other.storage_->positions[i];
        if (a.number != b.number || a.action != b.action || a.kind != b.kind || a.report != b.report ||
            !SameDrawing(a, b))
            return false;
    }
    return true;
}

LessonRecord LessonRecord::Prefix(int count) const
{
    LessonRecord prefix;
    prefix.storage_ = storage_;
    // A negative count gives an empty prefix, and one that is too large gives all sealed
    // positions. The open position is not carried over.
    prefix.count_ = std::min(count_, static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < prefix.count_; ++i)
        prefix.bytes_ += BytesOf(storage_->positions[i]);
    return prefix;
}
