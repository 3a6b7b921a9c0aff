// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help texts beside the program.
#include <cstddef>
#include <string>

namespace rt { class ByteSource; }

// The help window shows at most this many characters (whole lines; the line that reaches the
// limit is the last one), so that an endless file cannot fill the memory.
constexpr size_t kMaxHelpTextChars = size_t(1) << 20;

// The three help texts.
inline constexpr std::u16string_view kUsageHelp = u"usage.txt";
inline constexpr std::u16string_view kLearningHelp = u"learn.txt";
inline constexpr std::u16string_view kEditingHelp = u"edit.txt";

// The whole text that source holds, every line followed by CR LF; on a failure to read it, the
// text of a missing help file (HelpMissingText(path)).
std::u16string ReadHelpText(rt::ByteSource& source, const std::u16string& path);
// path followed by "がありません。".
std::u16string HelpMissingText(const std::u16string& path);
