// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts the windows ask for, with fall-backs to installed Japanese fonts.
#include "core/drawing/Font.h"

#include <QFont>
#include <QString>

namespace rt {

// family: "ＭＳ Ｐゴシック", "ＭＳ ゴシック", "System" or any other name; size in points.
QFont ClassicFont(const QString& family, double points, bool bold = false);
// The font for a description; the toolkit's default font for an empty family.
QFont ClassicFont(const FontDescription& font);

} // namespace rt
