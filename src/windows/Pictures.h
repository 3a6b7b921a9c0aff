#pragma once
// The program's pictograms and icon, drawn from the SVGs in icons/. The sizes the windows show
// them at are built into the program as pixels, at 100 % and 200 % (icons/sizes.txt, drawn
// when the program is built), so that showing them loads neither the SVG renderer nor an
// image-format plug-in. Any other size or device pixel ratio is drawn from the SVG the first
// time it is shown, through the SVG image-format plug-in, which loads the SVG renderer only
// then; built-in pixels are used only at exactly the size and ratio they were drawn for.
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

// One picture built into the program: icons/<name>.svg at width x height logical pixels and
// the device pixel ratio, as premultiplied ARGB32 pixels, rows from the top.
struct BuiltInPicture {
    const char16_t* name;
    int width;
    int height;
    double ratio;
    const uint32_t* pixels;
};
std::span<const BuiltInPicture> BuiltInPictures();
// The resource of a picture's SVG: ":/icons/<name>.svg".
QString PictureResource(const BuiltInPicture& picture);
// The built-in pixels as an image of the device size (sharing them, read-only).
QImage BuiltInImage(const BuiltInPicture& picture);
// The SVG drawn afresh at a size in device pixels, as the pictures not built in are drawn; a
// null image when it cannot be drawn.
QImage DrawSvg(const QString& resource, QSize deviceSize);
