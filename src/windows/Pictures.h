// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictograms and icon, drawn from the SVGs in icons/. A picture is its SVG drawn
// into so many device pixels (its logical size times the device pixel ratio). The device sizes
// the windows need at 100 % and 200 % (zoomed or on a screen of ratio 2) are built into the
// program (icons/sizes.txt, drawn when the program is built), so that showing them loads
// neither the SVG renderer nor an image-format plug-in. Any other device size is drawn from the
// SVG the first time it is shown, through the SVG image-format plug-in, which loads the SVG
// renderer only then. Built-in pixels are used only where they are exactly the pixels to show:
// nothing is ever stretched.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstdint>
#include <span>

// The pictogram stretched to size (logical pixels), at the device pixel ratio.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);
// The program's icon, for the window frames, at the application's device pixel ratio.
QIcon ProgramIcon();
inline const QString kProgramIconResource = QStringLiteral(":/icons/figuran.svg");

// One picture built into the program: icons/<name>.svg drawn into width x height device
// pixels, premultiplied ARGB32, rows from the top.
struct BuiltInPicture {
    const char16_t* name;
    int width;
    int height;
    const uint32_t* pixels;
};
std::span<const BuiltInPicture> BuiltInPictures();
// The resource of a picture's SVG: ":/icons/<name>.svg".
QString PictureResource(const BuiltInPicture& picture);
// The built-in pixels as an image (sharing them, read-only).
QImage BuiltInImage(const BuiltInPicture& picture);
// The SVG drawn afresh at a size in device pixels, as the pictures not built in are drawn; a
// null image when it cannot be drawn.
QImage DrawSvg(const QString& resource, QSize deviceSize);
