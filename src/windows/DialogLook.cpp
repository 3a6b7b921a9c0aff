// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DialogLook.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Palette.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace {

// Dresses a dialog's controls from tables whose rows name each control by its object name.
// ApplyColours chooses the palette roles by the kind of widget and ApplyFonts builds a font from
// each row; both pass over names that are not found. The controls must exist already, so both
// belong after setupUi.
QWidget* Find(QWidget& root, const char* name)
{
    if (*name == '\0')
        return &root;
    return root.findChild<QWidget*>(QString::fromUtf8(name));
}

} // namespace

void ApplyColours(QWidget& root, std::span<const ControlLook> looks)
{
    for (const ControlLook& look : looks) {
        QWidget* w = Find(root, look.name);
        if (!w)
            continue;
        const QColor back = rt::ColourFromNumber(look.back);
        const QColor fore = rt::ColourFromNumber(look.fore);
        // Starts from the current palette, so roles that are not set below keep their colours.
        QPalette p = w->palette();
        if (qobject_cast<QPushButton*>(w)) {
            p.setColor(QPalette::Button, back);
            p.setColor(QPalette::ButtonText, fore);
        } else if (qobject_cast<QLineEdit*>(w)) {
            p.setColor(QPalette::Base, back);
            p.setColor(QPalette::Text, fore);
        } else {
            // Option buttons paint with the button roles, labels with the window roles.
            p.setColor(QPalette::Window, back);
            p.setColor(QPalette::WindowText, fore);
            p.setColor(w->backgroundRole(), back);
            p.setColor(w->foregroundRole(), fore);
            // Without this a label would not paint its background, and the back colour would not
            // show.
            w->setAutoFillBackground(true);
        }
        w->setPalette(p);
    }
}

void ApplyFonts(QWidget& root, std::span<const FontLook> fonts)
{
    for (const FontLook& f : fonts) {
        if (QWidget* w = Find(root, f.name))
            w->setFont(rt::ClassicFont(QString::fromUtf8(f.family), f.points, f.bold));
    }
}
