// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed worksheet: one page with the figure's name as its title, the picture as large as
// fits, the report lines, and a table of the positions' coordinates when there is one.
#include "windows/Picture.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>

class QPainter;

// Rows of text; the first row is the header. Empty: no table.
using TextTable = QList<QStringList>;
using TableProvider = std::function<TextTable()>;

// Lays the page out in page (the printable area in the painter's units, dotsPerInch of them to
// the inch). On a page wider than high the table stands beside the picture, else below it. A
// table too large for its place is set smaller, down to a legible size, and then cut, its last
// row saying so.
void PaintPrintPage(QPainter& painter, const QRectF& page, double dotsPerInch, const Picture& picture,
                    const TextTable& table);
