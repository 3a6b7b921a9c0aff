// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help texts beside the program.
#include <QString>

// The help window shows at most this many characters (whole lines; the line that reaches the
// limit is the last one), so that an endless file cannot fill the memory.
constexpr qsizetype kMaxHelpTextChars = qsizetype(1) << 20;

// The whole text of fileName in programFolder, every line followed by CR LF; on a failure
// the path followed by "がありません。".
QString ReadHelpText(const QString& programFolder, const QString& fileName);
