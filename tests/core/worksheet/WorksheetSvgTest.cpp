// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet page as SVG: its size in millimetres, its texts in the front end's fonts, its
// pictures cut at their borders at their scale.
#include "SheetFixture.h"

#include "core/worksheet/WorksheetLayout.h"
#include "core/worksheet/WorksheetSvg.h"

#include <gtest/gtest.h>

namespace {

using namespace coretest;

rt::SvgFont Fonts(const rt::FontDescription& font)
{
    return {font.family == u"ＭＳ ゴシック" ? "monospace" : "sans-serif", font.points * 96 / 72, font.bold};
}

TEST(WorksheetSvg, APageIsA4InMillimetresWithItsTextsLinesAndPictures)
{
    WorksheetOptions options;
    options.title = u"三角形 & <移動>";
    options.landscape = true;
    options.grid = true;
    options.panel = true;
    const std::vector<WorksheetPage> pages = ComposeWorksheet({Triangle(2)}, options, NewSizedText());
    const std::string svg = WorksheetSvg(pages[0], &Fonts);
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                "width=\"297mm\" height=\"210mm\" viewBox=\"0 0 297 210\">\n<rect width=\"297\" "
                                "height=\"210\" fill=\"#ffffff\"/>\n"))
        << svg.substr(0, 300);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    // The title, escaped, at the margin, its size in millimetres (16 pt).
    EXPECT_NE(svg.find("<text x=\"12\" y=\"12\" dominant-baseline=\"text-before-edge\" font-family=\"sans-serif\" "
                       "font-size=\"5.644\" font-weight=\"bold\" fill=\"#000000\" xml:space=\"preserve\">三角形 &amp; "
                       "&lt;移動&gt;</text>"),
              std::string::npos);
    EXPECT_NE(svg.find(">名前</text>"), std::string::npos);
    EXPECT_NE(svg.find(">A′(-5.00, -5.00, 0.00)</text>"), std::string::npos);
    // The panel on white and the drawing area at 5 mm a unit: 323 pixels are 100.938 mm.
    EXPECT_NE(svg.find("<svg x=\"12\" y=\"" ), std::string::npos);
    EXPECT_NE(svg.find("width=\"101.25\" height=\"22.813\" viewBox=\"0 0 324 73\" overflow=\"hidden\">\n<rect "
                       "width=\"324\" height=\"73\" fill=\"#ffffff\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("width=\"100.938\" height=\"93.438\" viewBox=\"0 0 323 299\" overflow=\"hidden\">\n<line"),
              std::string::npos);
    // Dashed positions.
    EXPECT_NE(svg.find("stroke-dasharray=\"18 6\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"3 3\""), std::string::npos);
}

} // namespace
