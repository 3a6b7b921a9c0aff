// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A core pixel image seen as the toolkit's image, without copying its pixels.
#include "core/drawing/PixelImage.h"

#include <QImage>

namespace rt {

// A read-only image of the same device pixels and ratio (a null image for a null one). It
// holds the pixels as a copy of the pixel image does: drawing on the canvas afterwards gives
// the canvas pixels of its own, and the view keeps what it showed. Writing to the view takes a
// copy of the view's own.
QImage ImageView(const PixelImage& image);

} // namespace rt
