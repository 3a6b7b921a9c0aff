// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/LongLines.h"

// Copies the text in stretches with a break between them, and returns it unchanged when no line
// was too long.
QString BreakLongLines(const QString& text, qsizetype most)
{
    QString shown;
    qsizetype run = 0; // characters since the last line break
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            run = 0;
            continue;
        }
        // With most at 4, "abcdefghi" becomes "abcd", "efgh" and "i". A low surrogate puts the
        // break off by one.
        if (run >= most && !text[i].isLowSurrogate()) {
            if (shown.isEmpty())
                shown.reserve(text.size() + text.size() / most + 1);
            shown.append(QStringView(text).mid(copied, i - copied));
            shown.append(u'\n');
            copied = i;
            run = 0;
        }
        ++run;
    }
    if (copied == 0)
        return text;
    shown.append(QStringView(text).mid(copied));
    return shown;
}
