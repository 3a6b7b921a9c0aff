// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program joins folders and names, and names the files the pupil types.
#include <string>
#include <string_view>

// The folder followed by "/", unless it already ends in one (an empty folder gives "/").
std::u16string WithSeparator(std::u16string_view folder);

// The extension of the pupil's figure files.
inline constexpr std::u16string_view kFigureExtension = u".usd";

// A typed figure file name as the load and save dialogs use it: ".usd" appended when it holds
// no "." anywhere ("tri" gives "tri.usd"; "tri.dat" and "my.fig" stay). Empty stays empty.
std::u16string FigureFileName(std::u16string_view typed);
