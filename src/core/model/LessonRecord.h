// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson record: every position of the figure drawn since the last clear of the drawing
// area, with the user action that drew it and the report printed after it.
//
// A record is a value. Copying it costs next to nothing: the positions are shared, and a copy
// serves as a snapshot that can be put back later (the undo history keeps them). Appending to a
// record whose positions a longer copy also holds first takes a private copy of its own part.
#include "core/model/FigureStore.h"
#include "core/model/Guide.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How a position came to be drawn. It names the operation where no report line was printed.
enum class PositionKind : uint8_t {
    Step,       // a transformation step (its report line names it)
    Load,       // a catalogue figure or a figure file: 読み込み
    Display,    // 表示, or the figure shown anew in another view: 表示
    Edit,       // the vertex editor's OK: 編集
    Reset,      // ﾘｾｯﾄ
    Continuous, // a pass of the continuous transformation: 連続変形
};

struct RecordedPosition {
    int number = 0; // 1 = the first position after the clear
    int action = 0; // serial number of the user action that drew it
    PositionKind kind = PositionKind::Step;
    std::vector<std::u16string> report; // the report lines printed after its drawing; empty where none
    int vertexCount = 0;                // the figure's vertices: named, listed, circled
    std::vector<Vertex> vertices;       // the vertex table as drawn: the figure's vertices, and the higher slots its wire names
    std::u16string wire;
    std::optional<Guide> guide; // the transformation's geometry drawn with it (作図を残す)
};

// The current figure as a position (number, action, kind and report left to the caller).
RecordedPosition PositionOf(const FigureStore& figure);
// Whether two positions draw the same: the same vertices, bit for bit, the same wire and guide.
bool SameDrawing(const RecordedPosition& a, const RecordedPosition& b);

class LessonRecord {
public:
    // A record keeps at most this many positions: when it is full, the oldest half goes (the
    // numbers of the others stay). A continuous transformation of many passes so stays bounded.
    static constexpr int kMostPositions = 10000;

    int size() const { return static_cast<int>(count_) + (open_ ? 1 : 0); }
    bool isEmpty() const { return size() == 0; }
    const RecordedPosition& at(int i) const;
    const RecordedPosition& last() const { return at(size() - 1); }

    // Adds a position numbered after the last one. The previous position is sealed: report
    // lines go to the newest position only.
    void Append(RecordedPosition position);
    // Adds a report line to the newest position, unless it has been sealed.
    void AddReport(const std::u16string& line);
    // Gives the newest position the geometry drawn with it, unless it has been sealed.
    void AddGuide(const Guide& guide);
    // Seals the newest position (the end of the action that drew it).
    void Seal();
    bool hasOpenPosition() const { return open_.has_value(); }

    // Approximate heap bytes of the sealed positions.
    size_t bytes() const { return bytes_; }
    // Whether this record is later's past: later holds all of this one's sealed positions, in
    // the same shared storage (so later's extra bytes are all the two together take).
    bool IsPrefixOf(const LessonRecord& later) const;
    bool SharesPositionsWith(const LessonRecord& other) const { return storage_ == other.storage_; }
    // Whether this record's sealed positions begin with all of other's, equal in every field.
    bool BeginsWith(const LessonRecord& other) const;
    // The first count sealed positions, sharing this record's storage.
    LessonRecord Prefix(int count) const;
    int sealedCount() const { return static_cast<int>(count_); }

private:
    struct Storage {
        std::vector<RecordedPosition> positions;
    };
    void Own();
    void Push(RecordedPosition position);
    void DropOldestHalf();

    std::shared_ptr<Storage> storage_ = std::make_shared<Storage>();
    size_t count_ = 0;
    size_t bytes_ = 0;
    std::optional<RecordedPosition> open_;
};

// Approximate heap bytes of one position.
size_t BytesOf(const RecordedPosition& position);
