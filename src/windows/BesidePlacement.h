// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window that is not modal opens: beside the main window, to the right of its frame and
// level with its top, when the screen's available area has room there; else where fallback
// says. Its top stays inside the area as far as the window's height allows.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

enum class BesideFallback {
    // Against the area's right edge, over the main window's right part; never left of the area,
    // wherever it goes (記録).
    ScreenRight,
    // At the main window's left edge but not left of the area, over the main window's left part,
    // which keeps the drawing area in sight (見え方).
    MainLeft,
};

// The top-left corner of a window of size (without its frame) beside mainFrame, on area (none:
// no screen, simply beside).
QPoint BesidePosition(const QRect& mainFrame, QSize size, const std::optional<QRect>& area, BesideFallback fallback);

// Moves window there beside main, on main's screen.
void PlaceBeside(QWidget& window, const QWidget& main, BesideFallback fallback);
