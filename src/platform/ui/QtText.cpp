// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/QtText.h"

#include "core/drawing/PixelImage.h"
#include "platform/ui/Fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace rt {

namespace {

// A surface prints in one or two fonts; more are kept no longer.
constexpr size_t kMostFaces = 4;
constexpr size_t kMostTexts = 256;

QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace

QtTextServices::Face& QtTextServices::FaceOf(const FontDescription& font)
{
    if (lastFace_ < faces_.size() && faces_[lastFace_].description == font)
        return faces_[lastFace_];
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].description == font) {
            lastFace_ = i;
            return faces_[i];
        }
    }
    if (faces_.size() >= kMostFaces)
        faces_.clear();
    faces_.push_back(Face{font, ClassicFont(font), {}});
    lastFace_ = faces_.size() - 1;
    return faces_.back();
}

const QStaticText& QtTextServices::LaidOut(Face& face, std::u16string_view text)
{
    const auto found = face.laidOut.find(text);
    if (found != face.laidOut.end())
        return found->second;
    if (face.laidOut.size() >= kMostTexts)
        face.laidOut.clear();
    QStaticText laidOut(ToQString(text));
    laidOut.setTextFormat(Qt::PlainText);
    return face.laidOut.emplace(std::u16string(text), laidOut).first->second;
}

QImage& QtTextServices::TargetFor(PixelImage& image)
{
    uchar* const pixels = reinterpret_cast<uchar*>(image.MutablePixels());
    if (target_.constBits() != pixels || target_.width() != image.width() || target_.height() != image.height()
        || target_.devicePixelRatio() != image.ratio()) {
        target_ = QImage(pixels, image.width(), image.height(),
                         static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
        target_.setDevicePixelRatio(image.ratio());
    }
    return target_;
}

int QtTextServices::LineHeight(const FontDescription& font)
{
    return QFontMetrics(FaceOf(font).font).height();
}

double QtTextServices::WidestCharacter(const FontDescription& font)
{
    return QFontMetricsF(FaceOf(font).font, &device_).maxWidth();
}

double QtTextServices::Advance(std::u16string_view text, const FontDescription& font)
{
    return QFontMetricsF(FaceOf(font).font, &device_).horizontalAdvance(ToQString(text));
}

void QtTextServices::Draw(PixelImage& image, int x, int y, std::u16string_view text, const FontDescription& font,
                          Rgb colour)
{
    Face& face = FaceOf(font);
    const QStaticText& laidOut = LaidOut(face, text);
    QPainter painter(&TargetFor(image));
    painter.setFont(face.font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawStaticText(QPointF(x, y), laidOut);
}

} // namespace rt
