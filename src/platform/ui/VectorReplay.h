// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface's list of operations painted again on any painter as vectors: an SVG generator, a
// PDF writer, a printer or an image. The geometry is the surface's own, as the core's vector
// shapes give it (core/drawing/VectorShapes.h; the core's SVG is made from them too): a line
// joins the centres of the end pixels that the raster rules pick (one logical pixel wide, square
// ends when solid, so a line covers its end pixels as on the surface), a point is a square of one
// logical pixel, a disc is a circle with a ring one logical pixel wide, and a text is real text in
// its font with its top-left corner on its pixel. Coordinates are the surface's logical pixels;
// the painter's transform places and scales them.
//
// Nothing is painted outside the surface's rectangle: lines are cut at its border, discs that
// cross it become their areas cut there, texts that cross it are clipped to it (on the SVG
// generator, which ignores clipping, they become their outlines cut at the border), and the
// rest is left out.
#include "core/drawing/DrawingList.h"

#include <QColor>
#include <QSize>

class QPainter;

namespace rt {

// Paints the back colour over the whole surface, then every operation of drawing.
void ReplayAsVectors(QPainter& painter, const DrawingList& drawing, QSize size, const QColor& back);

} // namespace rt
