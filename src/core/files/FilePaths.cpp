// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FilePaths.h"

// Builds folder prefixes and figure file names by plain text rules, without looking at the disk.
std::u16string WithSeparator(std::u16string_view folder)
{
    std::u16string joined(folder);
    // empty() is tested first, since back() needs at least one character.
    if (joined.empty() || joined.back() != u'/')
        joined += u'/';
    return joined;
}

std::u16string FigureFileName(std::u16string_view typed)
{
    std::u16string name(typed);
    if (!name.empty() && name.find(u'.') == std::u16string::npos)
        name += kFigureExtension;
    return name;
}
