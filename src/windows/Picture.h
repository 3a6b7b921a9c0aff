// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a worksheet: what the pupil sees, the report panel above the drawing area as
// the main window lays them out (the drawing area covers the panel's last row), taken from the
// two canvases' lists of operations. The same picture becomes an image at any scale, or vectors
// on any painter.
#include "core/drawing/Canvas.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// 324 x 371 logical pixels: the panel's 324 x 73 at the top, the drawing area's 323 x 299 from
// row 72 (1080 twips). Where neither lies, the window's white shows.
inline constexpr QSize kPictureSize{324, 371};
inline constexpr int kDrawingAreaTop = 72;

struct Picture {
    rt::CanvasState panel;
    QSize panelSize;
    rt::CanvasState area;
    QSize areaSize;
    QString name; // the figure's name, for titles
};

// A snapshot: later drawing on the canvases does not change it.
Picture TakePicture(const rt::Canvas& panel, const rt::Canvas& area, const QString& name);

// The picture at scale device pixels per logical pixel (1 to 4): both canvases drawn anew at that
// ratio by their own pixel rules, so lines and points are the screen's scaled and text is drawn
// at full resolution. The image says 96 x scale dots per inch.
QImage PictureImage(const Picture& picture, int scale);
// The picture as vectors, in logical pixels from the painter's origin.
void PaintPicture(QPainter& painter, const Picture& picture);
// The report panel's lines of text, top to bottom.
QStringList ReportLines(const Picture& picture);
