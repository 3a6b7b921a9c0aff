// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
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

// The installed families of the list, in its order; the whole list when none is installed.
// The toolkit skips a missing family only after looking up fall-back fonts for it, and a list
// of several families makes it look up fall-backs for the first installed one as well, for
// every size and script: several milliseconds at start-up for fonts that are never used. A
// family counts as installed when the font database lists it by that name ("Family [Foundry]"
// when several foundries make it). The answer is kept per list: the installed fonts do not
// change while the program runs.
QStringList InstalledFamilies(const QStringList& families)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return families;
    static QHash<QString, QStringList> known;
    const QString key = families.join(QChar(u'\n'));
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return found.value();
    QStringList listed = QFontDatabase::families();
    for (QString& name : listed) {
        const qsizetype foundry = name.indexOf(QStringLiteral(" ["));
        if (foundry > 0)
            name.truncate(foundry);
    }
    QStringList installed;
    for (const QString& family : families) {
        if (listed.contains(family, Qt::CaseInsensitive))
            installed << family;
    }
    if (installed.isEmpty())
        installed = families;
    known.insert(key, installed);
    return installed;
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
    font.setFamilies(InstalledFamilies(families));
    font.setStyleHint(QFont::SansSerif);
    const double pixels = std::nearbyint(points * kClassicDpi / 72.0);
    font.setPixelSize(pixels >= 1.0 ? static_cast<int>(pixels) : 1);
    font.setBold(makeBold);
    // Unhinted: running the Japanese fonts' hinting programs for every glyph costs some 5 % of
    // the start-up time and 2 MB of memory, and hardly shows at these sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ClassicFont(const FontDescription& font)
{
    if (font.family.empty())
        return QFont();
    return ClassicFont(QString::fromStdU16String(font.family), font.points, font.bold);
}

} // namespace rt
