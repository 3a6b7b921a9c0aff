// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue beside the program: index.ind (title, base name) and base + ".dat" figures.
#include "core/model/Outcome.h"
#include "core/model/ProgramState.h"

#include <string>
#include <vector>

namespace rt { class ByteSource; }

inline constexpr std::u16string_view kIndexName = u"index.ind";
inline constexpr std::u16string_view kCatalogueExtension = u".dat";

struct IndexRead {
    std::vector<std::u16string> titles; // to append to the list, in file order
    Outcome outcome; // done, FileError(Find, number, index path), or Unreadable with its reason
};

// Reads the index that source holds into state.catalogueBases (at most 20 records). On a
// failure the titles read so far are kept, with their base names, and reading stops. path
// names the index in the outcome.
IndexRead ReadCatalogueIndex(ProgramState& state, rt::ByteSource& source, const std::u16string& path);
// The index file in the program folder.
std::u16string IndexPath(std::u16string_view programFolder);
// Whether list position has a slot for a base name.
bool HasCatalogueSlot(const ProgramState& state, int position);
// The figure file of list position; empty for a position without a slot.
std::u16string CataloguePath(const ProgramState& state, std::u16string_view programFolder, int position);
