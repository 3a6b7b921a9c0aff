#include "platform/Fonts.h"

#include <QStringList>

#include <cmath>

namespace rt {

namespace {

// Drawings are laid out in pixels, so a point size is turned into pixels at the classic
// 96 dots per inch, whatever the screen says: 13.5 pt is 18 px, 14.25 pt is 19 px.
constexpr double kClassicDpi = 96.0;

struct FontChoice {
    const char16_t* asked;
    QStringList families;
    bool alwaysBold;
};

const FontChoice* ChoiceFor(const QString& family)
{
    static const FontChoice kChoices[] = {
        {u"ＭＳ Ｐゴシック",
         {QStringLiteral("MS PGothic"), QStringLiteral("ＭＳ Ｐゴシック"),
          QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")},
         false},
        {u"ＭＳ ゴシック",
         {QStringLiteral("MS Gothic"), QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"),
          QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP")},
         false},
        {u"System",
         {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
          QStringLiteral("DejaVu Sans")},
         true},
    };
    for (const FontChoice& choice : kChoices) {
        if (family == QString::fromUtf16(choice.asked))
            return &choice;
    }
    return nullptr;
}

} // namespace

QFont ClassicFont(const QString& family, double points, bool bold)
{
    QStringList families;
    bool makeBold = bold;
    if (const FontChoice* choice = ChoiceFor(family)) {
        families = choice->families;
        makeBold = bold || choice->alwaysBold;
    } else {
        families << family << QStringLiteral("IPAPGothic") << QStringLiteral("Noto Sans CJK JP");
    }
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    const double pixels = std::nearbyint(points * kClassicDpi / 72.0);
    font.setPixelSize(pixels >= 1.0 ? static_cast<int>(pixels) : 1);
    font.setBold(makeBold);
    return font;
}

} // namespace rt
