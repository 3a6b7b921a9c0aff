// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet a teacher prints: A4 pages, portrait or landscape, at true size in millimetres.
// Every page has the title and a 名前／日付 line; up to four figures share a page, each with its
// picture (a grid 方眼 if chosen, one coordinate unit a whole number of millimetres where it
// fits), every position in its own line style and colour with a legend A, A′, A″ …, the report
// panel in print colours if chosen, a blank grid beside it if chosen, the record's table and
// space for the answer.
#include "core/worksheet/WorksheetFigure.h"
#include "core/worksheet/WorksheetPage.h"

#include <memory>
#include <string>
#include <vector>

namespace rt { class TextServices; }

struct WorksheetOptions {
    std::u16string title;   // the teacher's; none: no title line
    bool landscape = false;
    bool grid = false;      // 方眼 under the figure
    bool panel = false;     // the report panel above the picture
    bool blankGrid = false; // an empty grid with the axes beside the picture
    int decimals = 2;       // the table's, as the 記録 window rounds
};

constexpr int kFiguresPerPage = 4;

// The pages of the figures, kFiguresPerPage at most on each (one page with its header and no
// figure when there is none). The text services measure the texts in the front end's fonts.
std::vector<WorksheetPage> ComposeWorksheet(const std::vector<WorksheetFigure>& figures, const WorksheetOptions& options,
                                            const std::shared_ptr<rt::TextServices>& text);

// The millimetres one coordinate unit takes on paper, tried from the largest: a pupil measures
// the grid with a ruler.
inline constexpr double kUnitMillimetres[] = {5.0, 4.0, 3.0, 2.5, 2.0};
