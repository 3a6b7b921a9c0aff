// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What was drawn on a canvas since its last clear, as a list of its own operations with their
// colours and fonts: enough to draw the same picture again at another device pixel ratio, or on
// another device.
//
// A list is a value: copying it costs nothing (the operations are shared), so a copy serves as
// a snapshot that can be put back later. Appending to a list whose operations a longer copy
// also holds first takes a private copy of its own part.
#include "core/drawing/Colour.h"
#include "core/drawing/Font.h"
#include "core/drawing/PixelImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct DrawingOp {
    enum class Kind : uint8_t { Line, Point, Disc, Text };
    Kind kind = Kind::Line;
    uint8_t style = 0;  // Line: the draw style; Disc: 1 when filled
    Rgb colour = 0;     // line, point and text colour; the disc's ring
    Rgb fill = 0;       // the disc's fill
    float x1 = 0;       // Line: from (x1, y1) to (x2, y2); the others at (x1, y1)
    float y1 = 0;
    float x2 = 0;       // Disc: the radius
    float y2 = 0;
    uint32_t text = 0;  // Text: index of its text and font
};

struct DrawingText {
    std::u16string text;
    uint32_t font = 0; // index of its font in the list
};

class DrawingList {
public:
    // Operations beyond this many are not kept one by one: the oldest half is replaced by the
    // image it produced, one pixel per logical pixel (see base()). A long continuous run keeps
    // the memory bounded that way; a later change of the device pixel ratio shows that part of
    // the drawing scaled instead of drawn anew.
    static constexpr size_t kMostOps = size_t(1) << 18;

    int size() const { return static_cast<int>(opCount_); }
    bool isEmpty() const { return opCount_ == 0 && base_.isNull(); }
    const DrawingOp& at(int i) const { return storage_->ops[static_cast<size_t>(i)]; }
    const DrawingText& textOf(const DrawingOp& op) const { return storage_->texts[op.text]; }
    const FontDescription& fontOf(const DrawingOp& op) const { return storage_->fonts[textOf(op).font]; }
    // The oldest operations drawn into one image of the canvas's logical size, or a null image.
    const PixelImage& base() const { return base_; }
    // Whether the two lists hold their operations in one storage: the shorter is then the start
    // of the longer, and the two together take no more memory than the longer alone.
    bool SharesOperationsWith(const DrawingList& other) const { return storage_ == other.storage_; }
    // Whether this list begins with every operation of other (the same kinds, places, colours,
    // texts and fonts) on the same compacted base; in storage of its own or not.
    bool BeginsWith(const DrawingList& other) const;
    // The first count operations, sharing this list's storage (a snapshot held elsewhere can so
    // be moved onto a copy that holds the same operations, and the old storage freed).
    DrawingList Prefix(int count) const;

    void Clear();
    void Append(const DrawingOp& op);
    void AppendText(DrawingOp op, std::u16string text, const FontDescription& font);
    // Replaces the oldest operations by base, the image they produced (with the previous base).
    void Compact(int count, PixelImage base);

private:
    struct Storage {
        std::vector<DrawingOp> ops;
        std::vector<DrawingText> texts;
        // Every font a text of the storage was printed in, once: a list holds a few fonts and
        // many texts, and a copy of the texts (after an undo) copies no font.
        std::vector<FontDescription> fonts;
    };
    void Own();
    uint32_t FontIndex(const FontDescription& font);

    std::shared_ptr<Storage> storage_ = std::make_shared<Storage>();
    size_t opCount_ = 0;
    size_t textCount_ = 0;
    PixelImage base_;
};

} // namespace rt
