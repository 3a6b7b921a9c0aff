// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/ViewAxes.h"

#include "core/display/Projection.h"
#include "core/drawing/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kAxisColour = 12;
constexpr int kTickColour = 1;
constexpr int kLabelColour = 0;
constexpr rt::Rgb kGridRgb = 0xD6E6F5;      // a pale blue, as graph paper
constexpr rt::Rgb kGridFifthRgb = 0xA9C8E8;

constexpr double kTickHalf = 2;       // pixels on either side of an axis
constexpr double kLabelDistance = 11; // pixels from the axis to the middle of its label
constexpr double kNameInset = 14;     // pixels from the drawing area's edge back along the axis
// A label's box as the placing reckons it (each front end's font differs a little).
constexpr double kCharWidth = 9;
constexpr double kTextHeight = 16;
// Grid lines and ticks come no closer than this many pixels; coarser steps are taken instead.
constexpr double kFinestSpacing = 4;
constexpr int kMostGridLines = 400;
// The origin label's place from the origin, as the classic axes put it.
constexpr double kOriginLabelX = -11.2;

struct Vec {
    double x = 0;
    double y = 0;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Length(Vec a) { return std::hypot(a.x, a.y); }

Vec PixelOf(const Projection& view, const Vertex& v)
{
    const PixelPoint p = view.Pixel(v);
    return {p.x, p.y};
}

Vertex Along(int axis, double t)
{
    Vertex v;
    const auto f = static_cast<float>(t);
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = f;
    return v;
}

// The drawing area, one pixel wider on every side so that lines on its edge are kept.
struct Box {
    double left, top, right, bottom;
};

// The part t0..t1 of the line from + t * step (t within [low, high]) that crosses the box
// (Liang-Barsky); false when none does.
bool Clip(Vec from, Vec step, const Box& box, double low, double high, double& t0, double& t1)
{
    t0 = low;
    t1 = high;
    const double p[4] = {-step.x, step.x, -step.y, step.y};
    const double q[4] = {from.x - box.left, box.right - from.x, from.y - box.top, box.bottom - from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return t0 <= t1;
}

void Line(rt::Canvas& canvas, Vec a, Vec b, rt::Rgb colour)
{
    canvas.Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y),
                colour);
}

void Print(rt::Canvas& canvas, Vec topLeft, std::u16string_view text)
{
    canvas.currentX = static_cast<float>(topLeft.x);
    canvas.currentY = static_cast<float>(topLeft.y);
    canvas.foreColor = rt::PaletteRgb(kLabelColour);
    canvas.Print(text);
}

// The label's top-left corner for its middle at centre, kept inside the drawing area.
Vec TopLeftOf(Vec centre, std::u16string_view text, const rt::Canvas& canvas)
{
    const double width = kCharWidth * static_cast<double>(text.size());
    const Vec at{centre.x - width / 2, centre.y - kTextHeight / 2};
    return {std::clamp(at.x, 0.0, std::max(0.0, canvas.width() - width)),
            std::clamp(at.y, 0.0, std::max(0.0, canvas.height() - kTextHeight))};
}

// A step of whole units, 1, 2, 5, 10, 20, ..., at which lines spacing pixels a unit apart come no
// closer than kFinestSpacing.
double UnitStep(double spacing)
{
    double step = 1;
    for (int i = 0; spacing * step < kFinestSpacing && i < 30; ++i)
        step *= (i % 3 == 1) ? 2.5 : 2;
    return step;
}

struct Axis {
    int index;
    std::u16string_view name;
    Vec step;      // pixels a unit
    Vec across;    // unit normal on the side of the number labels
    double t0, t1; // the units drawn
};

void DrawGrid(const ProgramState& state, const Projection& view, rt::Canvas& canvas, const Box& box, Vec origin)
{
    const std::array<int, 2> plane = GridPlaneAxes(state);
    const Vec u = PixelOf(view, Along(plane[0], 1)) - origin;
    const Vec v = PixelOf(view, Along(plane[1], 1)) - origin;
    const double det = u.x * v.y - u.y * v.x;
    if (!(std::abs(det) >= 1.0))
        return; // seen edge-on
    // The plane's units at the corners of the drawing area give the range of its lines.
    double lowU = std::numeric_limits<double>::infinity(), highU = -lowU, lowV = lowU, highV = -lowU;
    for (const Vec corner : {Vec{box.left, box.top}, Vec{box.right, box.top}, Vec{box.left, box.bottom},
                             Vec{box.right, box.bottom}}) {
        const Vec c = corner - origin;
        const double cu = (c.x * v.y - c.y * v.x) / det;
        const double cv = (u.x * c.y - u.y * c.x) / det;
        lowU = std::min(lowU, cu), highU = std::max(highU, cu);
        lowV = std::min(lowV, cv), highV = std::max(highV, cv);
    }
    const rt::Rgb unitColour = GridColour();
    const rt::Rgb fifthColour = GridFifthColour();
    auto lines = [&](Vec along, Vec through, double low, double high, double from, double to) {
        const double step = UnitStep(std::abs(det) / Length(through));
        const double first = std::ceil(low / step);
        const double last = std::floor(high / step);
        if (!std::isfinite(first) || !std::isfinite(last) || last - first > kMostGridLines)
            return;
        for (double k = first; k <= last; ++k) {
            const double at = k * step;
            const bool fifth = std::fmod(std::abs(at), 5.0) == 0;
            Line(canvas, origin + at * along + from * through, origin + at * along + to * through,
                 fifth ? fifthColour : unitColour);
        }
    };
    lines(u, v, lowU, highU, lowV, highV);
    lines(v, u, lowV, highV, lowU, highU);
}

} // namespace

rt::Rgb GridColour()
{
    return rt::Opaque(kGridRgb);
}

rt::Rgb GridFifthColour()
{
    return rt::Opaque(kGridFifthRgb);
}

std::array<int, 2> GridPlaneAxes(const ProgramState& state)
{
    if (state.displayMode != 3)
        return {0, 1};
    const Direction towards = Projection::Of(state).TowardsViewer();
    // The coordinate plane across the direction the viewer looks along most.
    int facing = 2;
    for (int axis : {0, 1}) {
        if (std::abs(towards[static_cast<size_t>(axis)]) > std::abs(towards[static_cast<size_t>(facing)]) + 1e-12)
            facing = axis;
    }
    if (facing == 0)
        return {2, 1}; // seen from the side: z across, y up
    if (facing == 1)
        return {0, 2}; // seen from above: x across, z up the page
    return {0, 1};
}

void DrawViewAxes(const ProgramState& state, rt::Canvas& drawingArea)
{
    drawingArea.Cls();
    drawingArea.drawStyle = 0;
    drawingArea.drawMode = 13;
    const Projection view = Projection::Of(state);
    const ViewSettings& settings = state.view;
    const bool threeD = state.displayMode == 3;
    const bool whole = !threeD || settings.wholeAxes;
    const Box box{-1.0, -1.0, static_cast<double>(drawingArea.width()), static_cast<double>(drawingArea.height())};
    const Vec origin = PixelOf(view, Vertex{});

    if (settings.grid)
        DrawGrid(state, view, drawingArea, box, origin);

    // The axes, across the drawing area.
    static constexpr std::u16string_view kNames[] = {u"ｘ", u"ｙ", u"z"};
    std::vector<Axis> axes;
    const rt::Rgb axisColour = rt::PaletteRgb(kAxisColour);
    for (int index = 0; index < (threeD ? 3 : 2); ++index) {
        const Vec step = PixelOf(view, Along(index, 1)) - origin;
        const double length = Length(step);
        if (!(length > 1e-3))
            continue; // seen end-on: a point
        Axis axis{index, kNames[index], step, {-step.y / length, step.x / length}, 0, 0};
        // The number labels go on the side towards the lower left, as the classic axes have them.
        if (-axis.across.x + axis.across.y < 0)
            axis.across = -1.0 * axis.across;
        const double infinity = std::numeric_limits<double>::infinity();
        if (!Clip(origin, step, box, whole ? -infinity : 0.0, infinity, axis.t0, axis.t1))
            continue;
        Line(drawingArea, origin + axis.t0 * step, origin + axis.t1 * step, axisColour);
        axes.push_back(axis);
    }

    // The labels: O, the fives (and minus fives on whole axes), the axes' names at their ends.
    if (origin.x >= box.left && origin.x <= box.right && origin.y >= box.top && origin.y <= box.bottom)
        Print(drawingArea, {origin.x + kOriginLabelX, origin.y}, u"O");
    for (const Axis& axis : axes) {
        for (const double five : {5.0, -5.0}) {
            if (five < axis.t0 || five > axis.t1)
                continue;
            const std::u16string_view text = five > 0 ? u"5" : u"-5";
            const Vec centre = origin + five * axis.step + kLabelDistance * axis.across;
            Print(drawingArea, TopLeftOf(centre, text, drawingArea), text);
        }
        if (axis.t1 > 0 && std::isfinite(axis.t1)) {
            const Vec end = origin + axis.t1 * axis.step;
            const Vec back = (kNameInset / Length(axis.step)) * axis.step;
            const Vec centre = end - back - kLabelDistance * axis.across;
            Print(drawingArea, TopLeftOf(centre, axis.name, drawingArea), axis.name);
        }
    }

    // The ticks: at 5 on the three-dimensional axes, at every unit on a grid.
    const rt::Rgb tickColour = rt::PaletteRgb(kTickColour);
    for (const Axis& axis : axes) {
        const Vec half = kTickHalf * axis.across;
        auto tick = [&](double t) {
            if (t >= axis.t0 && t <= axis.t1 && t != 0) {
                const Vec at = origin + t * axis.step;
                Line(drawingArea, at - half, at + half, tickColour);
            }
        };
        if (settings.grid) {
            const double step = UnitStep(Length(axis.step));
            const double first = std::ceil(std::max(axis.t0, -1e6) / step);
            const double last = std::floor(std::min(axis.t1, 1e6) / step);
            if (last - first <= kMostGridLines) {
                for (double k = first; k <= last; ++k)
                    tick(k * step);
            }
        } else if (threeD) {
            tick(5);
            if (whole)
                tick(-5);
        }
    }
    drawingArea.foreColor = rt::PaletteRgb(kLabelColour);
}
