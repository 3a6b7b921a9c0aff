// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's text for the core's canvases: the classic fonts (rt::ClassicFont) measured and
// drawn by the toolkit, laid out with QStaticText and drawn unhinted at device resolution,
// straight onto the canvas's pixels.
#include "core/drawing/TextServices.h"

#include <QFont>
#include <QImage>
#include <QStaticText>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class QtTextServices final : public TextServices {
public:
    int LineHeight(const FontDescription& font) override;
    double WidestCharacter(const FontDescription& font) override;
    double Advance(std::u16string_view text, const FontDescription& font) override;
    void Draw(PixelImage& image, int x, int y, std::u16string_view text, const FontDescription& font,
              Rgb colour) override;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
    };
    struct Face {
        FontDescription description;
        QFont font;
        // Laid-out texts in this font: the vertex names and panel lines come again and again.
        std::unordered_map<std::u16string, QStaticText, TextHash, std::equal_to<>> laidOut;
    };
    Face& FaceOf(const FontDescription& font);
    const QStaticText& LaidOut(Face& face, std::u16string_view text);
    // The image's pixels as the toolkit's image to paint on. Kept from one text to the next:
    // a painter on a new image makes a new paint engine.
    QImage& TargetFor(PixelImage& image);

    std::vector<Face> faces_;
    size_t lastFace_ = 0;
    QImage target_;
    // Measures as on an image the canvas draws on.
    QImage device_{1, 1, QImage::Format_RGB32};
};

} // namespace rt
