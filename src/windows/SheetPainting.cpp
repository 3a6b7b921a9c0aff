// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SheetPainting.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VectorReplay.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// Paints composed worksheet pages, whose measures are in millimetres, with the toolkit's painter.
// PaintSheet sends each item to the ItemPainter overload for its type; SheetImage scales a painter
// from millimetres to dots and paints through it. Composing and the SVG font list use the
// desktop's fonts, the latter the same ClassicFont as the painted text.
constexpr double kMillimetresPerInch = 25.4;

QColor Ink(rt::Rgb rgb)
{
    return QColor::fromRgb(rgb | 0xFF000000u);
}

struct ItemPainter {
    QPainter& painter;

    void operator()(const PageText& text) const
    {
        // The fonts are measured in logical pixels of 96 to the inch; so they are drawn.
        const QFont font = rt::ClassicFont(text.font);
        painter.save();
        // The origin moves in millimetres first, and only then does the scale change to text
        // pixels; restore brings the millimetres back for the next item.
        painter.translate(text.x, text.y);
        painter.scale(kMillimetresPerTextPixel, kMillimetresPerTextPixel);
        painter.setFont(font);
        painter.setPen(Ink(text.colour));
        // drawText places the baseline, so the ascent is added to make y the top of the text.
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString::fromStdU16String(text.text));
        painter.restore();
    }

    void operator()(const PageLine& line) const
    {
        QPen pen(Ink(line.colour));
        pen.setWidthF(line.width);
        pen.setCapStyle(Qt::FlatCap);
        // A zero width would divide by zero below, and fewer than two runs leave the line solid.
        if (line.dashes.size() >= 2 && line.width > 0) {
            // The toolkit counts dashes in pen widths.
            QList<qreal> pattern;
            for (const double run : line.dashes)
                pattern.append(run / line.width);
            // A dash pattern needs pairs of dash and gap, so an odd list repeats its last entry:
            // 4, 2, 1 becomes 4, 2, 1, 1.
            if (pattern.size() % 2)
                pattern.append(pattern.back());
            pen.setDashPattern(pattern);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }

    void operator()(const PageBox& box) const
    {
        const QRectF rect(box.x, box.y, box.width, box.height);
        // The fill comes first, because the outline is centred on the edge and its inner half
        // would otherwise be covered.
        if (box.fill)
            painter.fillRect(rect, Ink(*box.fill));
        if (box.outline) {
            QPen pen(Ink(*box.outline));
            pen.setWidthF(box.outlineWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }

    void operator()(const PagePicture& picture) const
    {
        painter.save();
        painter.translate(picture.x, picture.y);
        painter.scale(picture.scale, picture.scale);
        rt::ReplayAsVectors(painter, picture.drawing, QSize(picture.width, picture.height),
                            picture.back ? Ink(*picture.back) : QColor(Qt::transparent));
        painter.restore();
    }
};

} // namespace

std::vector<WorksheetPage> ComposeDesktopWorksheet(const std::vector<WorksheetFigure>& figures,
                                                   const WorksheetOptions& options)
{
    return ComposeWorksheet(figures, options, std::make_shared<rt::QtTextServices>());
}

// Expects a painter already scaled to millimetres. Items are painted in list order, so later ones
// lie over earlier ones.
void PaintSheet(QPainter& painter, const WorksheetPage& page)
{
    painter.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
    const ItemPainter paint{painter};
    for (const PageItem& item : page.items)
        std::visit(paint, item);
}

QImage SheetImage(const WorksheetPage& page, double dotsPerInch)
{
    // Dots per millimetre: 254 dots per inch give 10, so a page 210 mm wide becomes 2100 pixels,
    // with 10000 dots per metre noted in the image.
    const double dots = dotsPerInch / kMillimetresPerInch;
    QImage image(static_cast<int>(std::lround(page.width * dots)), static_cast<int>(std::lround(page.height * dots)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    const int perMetre = static_cast<int>(std::lround(dots * 1000));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(dots, dots);
    PaintSheet(painter, page);
    return image;
}

rt::SvgFonts DesktopSvgFonts()
{
    return [](const rt::FontDescription& description) {
        const QFont font = rt::ClassicFont(description);
        QStringList families;
        for (const QString& family : font.families())
            families << QLatin1Char('\'') + QString(family).remove(QLatin1Char('\'')) + QLatin1Char('\'');
        families << QStringLiteral("sans-serif");
        return rt::SvgFont{families.join(QStringLiteral(", ")).toStdString(), static_cast<double>(font.pixelSize()),
                           font.bold()};
    };
}
