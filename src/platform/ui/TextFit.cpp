// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/TextFit.h"

#include <QFontMetricsF>

#include <algorithm>

namespace rt {

namespace {

// Lines up to this length are laid out whole without measuring. Beyond it the start is
// measured in steps of doubling length.
constexpr qsizetype kShortLine = 256;
// No more than this is ever laid out, even of characters that take no width.
constexpr qsizetype kMostLaidOut = qsizetype(1) << 16;

QStringView StartOf(QStringView line, qsizetype length)
{
    if (length < line.size() && line[length - 1].isHighSurrogate())
        ++length;
    return line.left(length);
}

} // namespace

QStringView VisibleStart(QStringView line, const QFont& font, QPaintDevice* device, double room)
{
    if (room <= 0)
        return {};
    if (line.size() <= kShortLine)
        return line;
    const QFontMetricsF metrics(font, device);
    const double reach = room + metrics.maxWidth();
    for (qsizetype length = kShortLine;; length *= 2) {
        if (length >= line.size())
            return line;
        const QStringView start = StartOf(line, std::min(length, kMostLaidOut));
        if (start.size() >= kMostLaidOut || metrics.horizontalAdvance(start.toString()) > reach)
            return start;
    }
}

} // namespace rt
