// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What stands for the drawing area and the report panel for assistive technology, the same in
// every front end: the figure's name, the report panel's lines and the vertex coordinates.
#include <string>
#include <vector>

class Session;

struct DrawingDescription {
    std::u16string figure;               // the catalogue entry's title or the file's name
    std::vector<std::u16string> report;  // the report panel's lines, top to bottom
    std::vector<std::u16string> vertices; // "A( 1, 0, 0)", one per vertex
};

DrawingDescription DescribeDrawing(Session& session);

// The drawing area's description as one text: the figure's name, the last line of the report
// panel and the vertices, "三角形。平行移動( 1, 0, 0)。頂点 A( 1, 0, 0)、B( 0, 1, 0)"; what is
// empty is left out.
std::u16string DrawingAreaText(const DrawingDescription& description);
// The report panel's lines, one a line.
std::u16string ReportPanelText(const DrawingDescription& description);
