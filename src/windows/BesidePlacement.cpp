// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/BesidePlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint BesidePosition(const QRect& mainFrame, QSize size, const std::optional<QRect>& area, BesideFallback fallback)
{
    QPoint at(mainFrame.right() + 1, mainFrame.top());
    if (!area)
        return at;
    const int pastRight = area->right() + 1;
    const bool room = at.x() + size.width() <= pastRight;
    switch (fallback) {
    case BesideFallback::ScreenRight:
        at.setX(std::max(room ? at.x() : pastRight - size.width(), area->left()));
        break;
    case BesideFallback::MainLeft:
        if (!room)
            at.setX(std::max(area->left(), mainFrame.left()));
        break;
    }
    at.setY(std::clamp(at.y(), area->top(), std::max(area->top(), area->bottom() + 1 - size.height())));
    return at;
}

void PlaceBeside(QWidget& window, const QWidget& main, BesideFallback fallback)
{
    std::optional<QRect> area;
    if (const QScreen* screen = main.screen())
        area = screen->availableGeometry();
    window.move(BesidePosition(main.frameGeometry(), window.size(), area, fallback));
}
