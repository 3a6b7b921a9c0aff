// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/worksheet/WorksheetLayout.h"

#include "core/display/CanvasSetup.h"
#include "core/display/Projection.h"
#include "core/display/TraceDrawing.h"
#include "core/drawing/Raster.h"
#include "core/runtime/Text.h"
#include "core/worksheet/PageWriter.h"
#include "core/worksheet/SheetDrawings.h"
#include "core/worksheet/SheetTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kMargin = 12.0;
constexpr double kGap = 4.0;           // between the parts of a figure
constexpr double kCellGap = 6.0;       // between the figures of a page
constexpr double kSmallGap = 1.5;
constexpr double kPictureShare = 0.55; // of a figure's height, at most, for pictures above the rest
constexpr double kBesideRatio = 1.2;   // a figure this much wider than high has the rest beside it
constexpr double kBesideShare = 0.62;  // of its width, at most, for its pictures then
constexpr double kLegendSideWidth = 40.0;
constexpr double kLegendSample = 12.0;
constexpr double kAnswerSpacing = 8.0;
constexpr double kDateRule = 32.0;
constexpr double kNameRule = 60.0;

constexpr rt::Rgb kInk = rt::kBlack;
constexpr rt::Rgb kFrame = rt::Opaque(0x808080);
constexpr rt::Rgb kGridLine = rt::Opaque(0xC8C8C8);
constexpr rt::Rgb kGridFifth = rt::Opaque(0x909090);
constexpr rt::Rgb kAnswerRule = rt::Opaque(0xA0A0A0);

// The picture of the figure: the report panel (324 x 73) above the drawing area (323 x 299 from
// row 72), as the main window lays them out.
constexpr int kAreaTopInPicture = 72;
constexpr int kPictureHeightWithPanel = 371;

const rt::FontDescription kTitleFont = PageFont(16, true);
const rt::FontDescription kLineFont = PageFont(10.5);
const rt::FontDescription kHeadingFont = PageFont(11, true);
const rt::FontDescription kNoteFont = PageFont(8);
const rt::FontDescription kLegendFont = PageFont(9);
const rt::FontDescription kAnswerFont = PageFont(10.5, true);

struct Region {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

class Composer {
public:
    Composer(const WorksheetOptions& options, const std::shared_ptr<rt::TextServices>& text)
        : options_(options), text_(text), writer_(*text)
    {
    }

    // The header of page (and its number when there are several); returns the box left for
    // figures. The figures that follow go onto this page.
    Region Page(WorksheetPage& page, int number, int count)
    {
        page.width = options_.landscape ? kA4LongSide : kA4ShortSide;
        page.height = options_.landscape ? kA4ShortSide : kA4LongSide;
        items_ = &page.items;
        const double width = page.width - 2 * kMargin;
        double y = kMargin;
        if (!options_.title.empty()) {
            Add(writer_.Text(kMargin, y, writer_.Elided(options_.title, kTitleFont, width), kTitleFont));
            y += writer_.LineHeight(kTitleFont) + 1.0;
        }
        y += NameAndDateLine(page.width - kMargin, y) + 2.0;
        Add(PageLine{kMargin, y, page.width - kMargin, y, 0.3, kFrame, {}});
        y += 3.0;
        double bottom = page.height - kMargin;
        if (count > 1) {
            PageText folio = writer_.Text(0, bottom + 3.0,
                                          rt::DecimalText(number) + u" / " + rt::DecimalText(count), kNoteFont);
            folio.x = (page.width - folio.width) / 2;
            Add(folio);
        }
        return Region{kMargin, y, width, bottom - y};
    }

    void Figure(const WorksheetFigure& figure, int index, int count, const Region& cell)
    {
        double y = cell.y;
        const bool several = count > 1;
        if (several || (!figure.name.empty() && figure.name != options_.title)) {
            std::u16string heading = figure.name;
            if (several)
                heading = std::u16string(u"図").append(rt::DecimalText(index + 1)).append(u"\u3000").append(figure.name);
            Add(writer_.Text(cell.x, y, writer_.Elided(heading, kHeadingFont, cell.width), kHeadingFont));
            y += writer_.LineHeight(kHeadingFont) + kSmallGap;
        }

        // A figure wider than high stands beside its legend, table and answer space; else
        // they come below it.
        const bool beside = cell.width > kBesideRatio * cell.height;
        const int pictureWidth = options_.panel ? kReportPanelWidth : kDrawingAreaWidth;
        const int pictureHeight = options_.panel ? kPictureHeightWithPanel : kDrawingAreaHeight;
        const int pictures = options_.blankGrid ? 2 : 1;
        const double noteHeight = writer_.LineHeight(kNoteFont) + 0.8;
        const double widest = beside ? cell.width * kBesideShare : cell.width;
        const double highest = beside ? cell.bottom() - y : (cell.bottom() - y) * kPictureShare;
        auto blockWidth = [&](double scale) { return pictures * pictureWidth * scale + (pictures - 1) * kGap; };
        // The largest whole unit that fits, else whatever does.
        double unit = 0;
        for (const double candidate : kUnitMillimetres) {
            const double scale = candidate / kPixelsPerUnit;
            if (blockWidth(scale) <= widest && pictureHeight * scale + noteHeight <= highest) {
                unit = candidate;
                break;
            }
        }
        if (unit == 0) {
            const double scale = std::min((widest - (pictures - 1) * kGap) / (pictures * pictureWidth),
                                          (highest - noteHeight) / pictureHeight);
            unit = std::max(0.1, scale * kPixelsPerUnit);
        }
        const double scale = unit / kPixelsPerUnit;
        const Region picture{cell.x, y, pictureWidth * scale, pictureHeight * scale};
        PlacePicture(figure, picture, scale);
        const double areaTop = y + (options_.panel ? kAreaTopInPicture * scale : 0.0);
        const double noteTop = picture.bottom() + 0.8;
        Add(writer_.Text(cell.x, noteTop, ScaleNote(unit), kNoteFont));
        if (options_.blankGrid) {
            const Region blank{picture.right() + kGap, areaTop, kDrawingAreaWidth * scale, kDrawingAreaHeight * scale};
            PlaceBlankGrid(figure, blank, scale);
            Add(writer_.Text(blank.x, noteTop, writer_.Elided(u"ここに図をかきましょう", kNoteFont, blank.width),
                             kNoteFont));
        }
        const double below = noteTop + noteHeight + kSmallGap;
        const double blockRight = cell.x + blockWidth(scale);
        const Region side{blockRight + kGap, picture.y, cell.right() - blockRight - kGap, cell.bottom() - picture.y};
        const Region under{cell.x, below, cell.width, cell.bottom() - below};

        // The legend beside the pictures where there is room, else below them.
        Region rest = beside ? side : under;
        if (beside || side.width >= kLegendSideWidth) {
            const double used = Legend(figure, scale, Region{side.x, side.y, side.width, beside ? side.height * 0.3 : picture.height});
            if (beside && used > 0)
                rest = Region{side.x, side.y + used + kSmallGap, side.width, side.bottom() - side.y - used - kSmallGap};
        } else {
            const double used = Legend(figure, scale, Region{under.x, under.y, under.width, under.height * 0.25});
            if (used > 0)
                rest = Region{under.x, under.y + used + kSmallGap, under.width, under.bottom() - under.y - used - kSmallGap};
        }

        const double answerLeast = writer_.LineHeight(kAnswerFont) + 2 * kAnswerSpacing;
        const double tableRoom = rest.height - answerLeast - kGap;
        if (tableRoom > 0) {
            const double table =
                PlaceRecordTable(*items_, writer_, figure.record, options_.decimals, {rest.x, rest.y, rest.width, tableRoom});
            if (table > 0)
                rest = Region{rest.x, rest.y + table + kGap, rest.width, rest.height - table - kGap};
        }
        // Beside the pictures, the answer takes the taller of the two places left.
        if (beside && under.height > rest.height)
            rest = Region{cell.x, below, blockWidth(scale), under.height};
        AnswerSpace(rest);
    }

private:
    void Add(PageItem item) { items_->push_back(std::move(item)); }

    // "日付 ____  名前 ________", against the right margin; returns its height.
    double NameAndDateLine(double right, double y)
    {
        const double height = writer_.LineHeight(kLineFont);
        const double date = writer_.Width(u"日付", kLineFont);
        const double name = writer_.Width(u"名前", kLineFont);
        double x = right - (date + 1.0 + kDateRule + 6.0 + name + 1.0 + kNameRule);
        for (const auto& [word, rule] : {std::pair{u"日付", kDateRule}, std::pair{u"名前", kNameRule}}) {
            const PageText text = writer_.Text(x, y, word, kLineFont);
            Add(text);
            x += text.width + 1.0;
            Add(PageLine{x, y + height, x + rule, y + height, 0.25, kInk, {}});
            x += rule + 6.0;
        }
        return height;
    }

    std::u16string ScaleNote(double unit) const
    {
        const std::u16string millimetres = MillimetreText(unit) + u" mm";
        return options_.grid ? u"1目もり＝" + millimetres : u"座標の 1＝" + millimetres;
    }

    // The grid of whole units over the drawing area at (left, top), every fifth line darker,
    // through the centres of the pixels the axes are drawn on.
    void Grid(double left, double top, double scale)
    {
        auto lines = [&](int extent, bool vertical) {
            const double origin = kOriginPixel + 0.5;
            const int first = static_cast<int>(std::ceil(-origin / kPixelsPerUnit));
            const int last = static_cast<int>(std::floor((extent - origin) / kPixelsPerUnit));
            for (int k = first; k <= last; ++k) {
                const double at = (origin + k * kPixelsPerUnit) * scale;
                const bool fifth = k % 5 == 0;
                PageLine line{0, 0, 0, 0, fifth ? 0.2 : 0.1, fifth ? kGridFifth : kGridLine, {}};
                if (vertical)
                    line.x1 = line.x2 = left + at, line.y1 = top, line.y2 = top + kDrawingAreaHeight * scale;
                else
                    line.y1 = line.y2 = top + at, line.x1 = left, line.x2 = left + kDrawingAreaWidth * scale;
                Add(line);
            }
        };
        lines(kDrawingAreaWidth, true);
        lines(kDrawingAreaHeight, false);
    }

    void PlacePicture(const WorksheetFigure& figure, const Region& box, double scale)
    {
        double areaTop = box.y;
        if (options_.panel) {
            Add(PagePicture{box.x, box.y, scale, kReportPanelWidth, kReportPanelHeight, SheetReportPanel(figure, text_),
                            rt::kWhite});
            areaTop += kAreaTopInPicture * scale;
        }
        if (options_.grid)
            Grid(box.x, areaTop, scale);
        Add(PagePicture{box.x, areaTop, scale, kDrawingAreaWidth, kDrawingAreaHeight, SheetDrawingArea(figure, text_),
                        std::nullopt});
        Add(PageBox{box.x, box.y, box.width, box.height, std::nullopt, kFrame, 0.2});
    }

    void PlaceBlankGrid(const WorksheetFigure& figure, const Region& box, double scale)
    {
        Grid(box.x, box.y, scale);
        Add(PagePicture{box.x, box.y, scale, kDrawingAreaWidth, kDrawingAreaHeight, BlankDrawingArea(figure, text_),
                        std::nullopt});
        Add(PageBox{box.x, box.y, box.width, box.height, std::nullopt, kFrame, 0.2});
    }

    // Each position's line and name, in rows across the box; returns the height taken.
    double Legend(const WorksheetFigure& figure, double scale, const Region& box)
    {
        const LessonRecord& record = figure.record;
        const int count = record.size();
        if (count == 0)
            return 0;
        const double lineHeight = writer_.LineHeight(kLegendFont) + 0.8;
        double label = writer_.Width(u"ほか00000", kLegendFont);
        for (int i = 0; i < count && i < 64; ++i)
            label = std::max(label, writer_.Width(PositionLegendName(record.at(i).number), kLegendFont));
        const double entry = kLegendSample + kSmallGap + label + 3.0;
        const int perRow = std::max(1, static_cast<int>(std::floor((box.width + 3.0) / entry)));
        const int rows = static_cast<int>(std::floor(box.height / lineHeight));
        if (rows < 1)
            return 0;
        const int room = perRow * rows;
        const int shown = count <= room ? count : room - 1;
        for (int i = 0; i < shown; ++i) {
            const int number = record.at(i).number;
            const double x = box.x + (i % perRow) * entry;
            const double y = box.y + (i / perRow) * lineHeight;
            PageLine sample{x, y + lineHeight / 2, x + kLegendSample, y + lineHeight / 2, std::max(scale, 0.25),
                            PositionColour(number), {}};
            for (const int run : rt::DashRuns(PositionLineStyle(number)))
                sample.dashes.push_back(run * scale);
            Add(sample);
            Add(writer_.Text(x + kLegendSample + kSmallGap, y + 0.4, PositionLegendName(number), kLegendFont));
        }
        if (shown < count) {
            const double x = box.x + (shown % perRow) * entry;
            const double y = box.y + (shown / perRow) * lineHeight;
            Add(writer_.Text(x, y + 0.4, u"ほか" + rt::DecimalText(count - shown), kLegendFont));
        }
        const int used = std::min(count, room);
        return ((used + perRow - 1) / perRow) * lineHeight;
    }

    void AnswerSpace(const Region& box)
    {
        const double label = writer_.LineHeight(kAnswerFont);
        if (box.height < label + kAnswerSpacing)
            return;
        Add(writer_.Text(box.x, box.y, u"答え", kAnswerFont));
        for (double y = box.y + label + kAnswerSpacing; y <= box.bottom() + 1e-9; y += kAnswerSpacing)
            Add(PageLine{box.x, y, box.right(), y, 0.15, kAnswerRule, {}});
    }

    const WorksheetOptions& options_;
    std::shared_ptr<rt::TextServices> text_;
    PageWriter writer_;
    std::vector<PageItem>* items_ = nullptr;
};

} // namespace

std::vector<WorksheetPage> ComposeWorksheet(const std::vector<WorksheetFigure>& figures, const WorksheetOptions& options,
                                            const std::shared_ptr<rt::TextServices>& text)
{
    Composer composer(options, text);
    const int count = static_cast<int>(figures.size());
    const int pages = std::max(1, (count + kFiguresPerPage - 1) / kFiguresPerPage);
    const int perPage = std::clamp(count, 1, kFiguresPerPage);
    // One column or two, one row or two: two figures stand one above the other on a portrait
    // page and side by side on a landscape one.
    const int columns = perPage >= 3 || (perPage == 2 && options.landscape) ? 2 : 1;
    const int rows = (perPage + columns - 1) / columns;

    std::vector<WorksheetPage> result(static_cast<size_t>(pages));
    for (int p = 0; p < pages; ++p) {
        const Region body = composer.Page(result[static_cast<size_t>(p)], p + 1, pages);
        const double width = (body.width - (columns - 1) * kCellGap) / columns;
        const double height = (body.height - (rows - 1) * kCellGap) / rows;
        for (int j = 0; j < perPage; ++j) {
            const int index = p * kFiguresPerPage + j;
            if (index >= count)
                break;
            const Region cell{body.x + (j % columns) * (width + kCellGap), body.y + (j / columns) * (height + kCellGap),
                           width, height};
            composer.Figure(figures[static_cast<size_t>(index)], index, count, cell);
        }
    }
    return result;
}
