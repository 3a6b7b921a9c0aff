// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounding what is laid out of a text line: laying out a line of hundreds of thousands of
// characters takes long and overflows the toolkit's glyph positions, while only its start can
// be seen.
#include <QStringView>

class QFont;
class QPaintDevice;

namespace rt {

// The start of line that can show in room pixels to the right of where it is printed, in font
// on device: the whole line when it is short, else a start that reaches past room by at least
// the widest character (never cut inside a surrogate pair). Empty when room is 0 or less.
QStringView VisibleStart(QStringView line, const QFont& font, QPaintDevice* device, double room);

} // namespace rt
