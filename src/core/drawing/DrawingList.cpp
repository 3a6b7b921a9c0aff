// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/DrawingList.h"

#include <algorithm>
#include <utility>

namespace rt {

void DrawingList::Clear()
{
    storage_ = std::make_shared<Storage>();
    opCount_ = 0;
    textCount_ = 0;
    base_ = PixelImage();
}

void DrawingList::Own()
{
    // Another copy may have appended beyond this one's end; it must keep what it appended.
    const bool longerCopyExists = storage_->ops.size() > opCount_ || storage_->texts.size() > textCount_;
    if (storage_.use_count() > 1 && longerCopyExists) {
        auto own = std::make_shared<Storage>();
        own->ops.assign(storage_->ops.begin(), storage_->ops.begin() + static_cast<std::ptrdiff_t>(opCount_));
        own->texts.assign(storage_->texts.begin(), storage_->texts.begin() + static_cast<std::ptrdiff_t>(textCount_));
        own->fonts = storage_->fonts;
        storage_ = std::move(own);
    } else {
        storage_->ops.resize(opCount_);
        storage_->texts.resize(textCount_);
    }
}

void DrawingList::Append(const DrawingOp& op)
{
    Own();
    storage_->ops.push_back(op);
    ++opCount_;
}

uint32_t DrawingList::FontIndex(const FontDescription& font)
{
    std::vector<FontDescription>& fonts = storage_->fonts;
    for (size_t i = fonts.size(); i-- > 0;) {
        if (fonts[i] == font)
            return static_cast<uint32_t>(i);
    }
    fonts.push_back(font);
    return static_cast<uint32_t>(fonts.size() - 1);
}

void DrawingList::AppendText(DrawingOp op, std::u16string text, const FontDescription& font)
{
    Own();
    op.text = static_cast<uint32_t>(textCount_);
    storage_->texts.push_back({std::move(text), FontIndex(font)});
    ++textCount_;
    storage_->ops.push_back(op);
    ++opCount_;
}

bool DrawingList::BeginsWith(const DrawingList& other) const
{
    if (other.opCount_ > opCount_ || !other.base_.SharesPixelsWith(base_))
        return false;
    if (storage_ == other.storage_)
        return true;
    for (size_t i = 0; i < other.opCount_; ++i) {
        const DrawingOp& a = storage_->ops[i];
        const DrawingOp& b = other.storage_->ops[i];
        if (a.kind != b.kind || a.style != b.style || a.colour != b.colour || a.fill != b.fill || a.x1 != b.x1 ||
            a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2)
            return false;
        if (a.kind == DrawingOp::Kind::Text) {
            if (textOf(a).text != other.textOf(b).text || !(fontOf(a) == other.fontOf(b)))
                return false;
        }
    }
    return true;
}

DrawingList DrawingList::Prefix(int count) const
{
    DrawingList prefix = *this;
    prefix.opCount_ = std::min(opCount_, static_cast<size_t>(std::max(count, 0)));
    prefix.textCount_ = 0;
    for (size_t i = prefix.opCount_; i-- > 0;) {
        const DrawingOp& op = storage_->ops[i];
        if (op.kind == DrawingOp::Kind::Text) {
            prefix.textCount_ = op.text + size_t(1);
            break;
        }
    }
    return prefix;
}

void DrawingList::Compact(int count, PixelImage base)
{
    auto kept = std::make_shared<Storage>();
    kept->fonts = storage_->fonts;
    const size_t from = static_cast<size_t>(count);
    for (size_t i = from; i < opCount_; ++i) {
        DrawingOp op = storage_->ops[i];
        if (op.kind == DrawingOp::Kind::Text) {
            kept->texts.push_back(storage_->texts[op.text]);
            op.text = static_cast<uint32_t>(kept->texts.size() - 1);
        }
        kept->ops.push_back(op);
    }
    storage_ = std::move(kept);
    opCount_ = storage_->ops.size();
    textCount_ = storage_->texts.size();
    base_ = std::move(base);
}

} // namespace rt
