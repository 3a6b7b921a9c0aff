// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ImageView.h"

namespace rt {

namespace {

void Release(void* held)
{
    delete static_cast<PixelImage*>(held);
}

} // namespace

QImage ImageView(const PixelImage& image)
{
    if (image.isNull())
        return QImage();
    auto* held = new PixelImage(image);
    QImage view(reinterpret_cast<const uchar*>(held->pixels()), held->width(), held->height(),
                static_cast<qsizetype>(held->width()) * 4, QImage::Format_RGB32, Release, held);
    view.setDevicePixelRatio(image.ratio());
    return view;
}

} // namespace rt
