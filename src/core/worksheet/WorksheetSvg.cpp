// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/worksheet/WorksheetSvg.h"

#include "core/runtime/Text.h"

namespace {

using rt::SvgColour;
using rt::SvgNumber;

struct ItemWriter {
    std::string& svg;
    const rt::SvgFonts& fonts;

    void operator()(const PageText& text) const
    {
        const rt::SvgFont font = fonts(text.font);
        svg += "<text x=\"" + SvgNumber(text.x) + "\" y=\"" + SvgNumber(text.y) +
               "\" dominant-baseline=\"text-before-edge\" font-family=\"" + rt::SvgEscaped(font.family) +
               "\" font-size=\"" + SvgNumber(font.pixels * kMillimetresPerTextPixel) + "\"" +
               (font.bold ? " font-weight=\"bold\"" : "") + " fill=\"" + SvgColour(text.colour) +
               "\" xml:space=\"preserve\">" + rt::SvgEscaped(rt::Utf8(text.text)) + "</text>\n";
    }

    void operator()(const PageLine& line) const
    {
        svg += "<line x1=\"" + SvgNumber(line.x1) + "\" y1=\"" + SvgNumber(line.y1) + "\" x2=\"" + SvgNumber(line.x2) +
               "\" y2=\"" + SvgNumber(line.y2) + "\" stroke=\"" + SvgColour(line.colour) + "\" stroke-width=\"" +
               SvgNumber(line.width) + "\"";
        if (!line.dashes.empty()) {
            svg += " stroke-dasharray=\"";
            for (size_t i = 0; i < line.dashes.size(); ++i) {
                if (i)
                    svg += ' ';
                svg += SvgNumber(line.dashes[i]);
            }
            svg += "\"";
        }
        svg += "/>\n";
    }

    void operator()(const PageBox& box) const
    {
        svg += "<rect x=\"" + SvgNumber(box.x) + "\" y=\"" + SvgNumber(box.y) + "\" width=\"" + SvgNumber(box.width) +
               "\" height=\"" + SvgNumber(box.height) + "\" fill=\"" + (box.fill ? SvgColour(*box.fill) : "none") + "\"";
        if (box.outline)
            svg += " stroke=\"" + SvgColour(*box.outline) + "\" stroke-width=\"" + SvgNumber(box.outlineWidth) + "\"";
        svg += "/>\n";
    }

    void operator()(const PagePicture& picture) const
    {
        rt::AppendSvgDrawing(svg, picture.drawing, picture.width, picture.height, picture.back, picture.x, picture.y,
                             picture.width * picture.scale, picture.height * picture.scale, fonts);
    }
};

} // namespace

std::string WorksheetSvg(const WorksheetPage& page, const rt::SvgFonts& fonts)
{
    const std::string width = SvgNumber(page.width);
    const std::string height = SvgNumber(page.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#ffffff\"/>\n";
    const ItemWriter writer{svg, fonts};
    for (const PageItem& item : page.items)
        std::visit(writer, item);
    svg += "</svg>\n";
    return svg;
}
