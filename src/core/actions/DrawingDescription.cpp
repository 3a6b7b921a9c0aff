// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/actions/DrawingDescription.h"

#include "core/actions/Session.h"
#include "core/model/ReportLines.h"
#include "core/runtime/Text.h"

DrawingDescription DescribeDrawing(Session& session)
{
    DrawingDescription description;
    description.figure = session.figureName();
    description.report = rt::PrintedTexts(session.reportPanel());
    const FigureStore& figure = session.program().figure;
    for (int i = 0; i < figure.vertexCount; ++i)
        description.vertices.push_back(VertexName(i) + VectorText(figure.vertices[static_cast<size_t>(i)]));
    return description;
}

std::u16string DrawingAreaText(const DrawingDescription& description)
{
    std::vector<std::u16string> parts;
    if (!description.figure.empty())
        parts.push_back(description.figure);
    if (!description.report.empty() && !description.report.back().empty())
        parts.push_back(description.report.back());
    if (!description.vertices.empty())
        parts.push_back(u"頂点 " + rt::Joined(description.vertices, u"、"));
    return rt::Joined(parts, u"。");
}

std::u16string ReportPanelText(const DrawingDescription& description)
{
    return rt::Joined(description.report, u"\n");
}
