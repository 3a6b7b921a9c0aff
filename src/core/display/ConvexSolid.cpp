// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/ConvexSolid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNameableSlots = 26; // "A" to "Z"
// A face looking this little away from the viewer is seen edge-on: its edges lie on the outline.
constexpr double kEdgeOn = 1e-6;
// Distances to a plane below this part of the solid's size count as on it (the singles of a
// figure turned many times lie a few millionths off).
constexpr double kFlatness = 1e-5;

struct Point {
    double x, y, z;
};

Point Minus(const Point& a, const Point& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Point Cross(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The named slots and their points.
struct Points {
    uint32_t slots = 0;
    std::array<Point, kNameableSlots> at{};
    std::array<int, kNameableSlots> list{};
    int count = 0;
    double size = 0;      // the diagonal of their box
    double tolerance = 0; // a distance that counts as none
};

Points NamedPoints(std::span<const Vertex> vertices, std::u16string_view wire)
{
    Points points;
    for (const char16_t c : wire) {
        if (c < u'A' || c > u'Z')
            continue;
        const int slot = c - u'A';
        if (static_cast<size_t>(slot) >= vertices.size() || (points.slots >> slot) & 1u)
            continue;
        points.slots |= 1u << slot;
        const Vertex& v = vertices[static_cast<size_t>(slot)];
        points.at[static_cast<size_t>(slot)] = {v.x, v.y, v.z};
        points.list[static_cast<size_t>(points.count++)] = slot;
    }
    double reach = 0;
    Point low{0, 0, 0}, high{0, 0, 0};
    for (int i = 0; i < points.count; ++i) {
        const Point& p = points.at[static_cast<size_t>(points.list[static_cast<size_t>(i)])];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            points.count = 0; // nothing to see in a figure that has run off to infinity
            return points;
        }
        reach = std::max({reach, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        if (i == 0)
            low = high = p;
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const Point box = Minus(high, low);
    points.size = std::sqrt(Dot(box, box));
    points.tolerance = kFlatness * (reach + points.size);
    return points;
}

// The plane through three slots: its unit normal, or none when they lie on one line (or so
// nearly that the normal would be the rounding's).
std::optional<Point> NormalOf(const Points& points, const std::array<int, 3>& corners)
{
    const Point& a = points.at[static_cast<size_t>(corners[0])];
    const Point n = Cross(Minus(points.at[static_cast<size_t>(corners[1])], a),
                          Minus(points.at[static_cast<size_t>(corners[2])], a));
    const double length = std::sqrt(Dot(n, n));
    if (!(length > points.tolerance * points.size))
        return std::nullopt;
    return Point{n.x / length, n.y / length, n.z / length};
}

enum class Plane { Face, Crossing, AllOnIt };

// Whether the plane through corners with normal n has every slot on one side: then the slots on
// it and the normal that points away from the others.
Plane Classify(const Points& points, const std::array<int, 3>& corners, Point& n, uint32_t& members)
{
    const Point& a = points.at[static_cast<size_t>(corners[0])];
    bool above = false;
    bool below = false;
    members = 0;
    for (int i = 0; i < points.count; ++i) {
        const int slot = points.list[static_cast<size_t>(i)];
        const double d = Dot(n, Minus(points.at[static_cast<size_t>(slot)], a));
        if (d > points.tolerance)
            above = true;
        else if (d < -points.tolerance)
            below = true;
        else
            members |= 1u << slot;
        if (above && below)
            return Plane::Crossing;
    }
    if (!above && !below)
        return Plane::AllOnIt;
    if (above)
        n = {-n.x, -n.y, -n.z};
    return Plane::Face;
}

ConvexSolid::Face FaceOf(const std::array<int, 3>& corners, const Point& n, uint32_t members)
{
    ConvexSolid::Face face;
    face.members = members;
    face.corners = corners;
    face.outwards = {n.x, n.y, n.z};
    return face;
}

// The faces of like found again on points, or none when the hull is no longer the same.
std::optional<std::vector<ConvexSolid::Face>> SameFaces(const Points& points, const ConvexSolid& like)
{
    std::vector<ConvexSolid::Face> faces;
    faces.reserve(like.faces().size());
    for (const ConvexSolid::Face& old : like.faces()) {
        std::optional<Point> n = NormalOf(points, old.corners);
        uint32_t members = 0;
        if (!n || Classify(points, old.corners, *n, members) != Plane::Face || members != old.members)
            return std::nullopt;
        faces.push_back(FaceOf(old.corners, *n, members));
    }
    return faces;
}

} // namespace

std::optional<ConvexSolid> ConvexSolid::Of(std::span<const Vertex> vertices, std::u16string_view wire)
{
    return Of(vertices, wire, nullptr);
}

std::optional<ConvexSolid> ConvexSolid::Of(std::span<const Vertex> vertices, std::u16string_view wire,
                                           const ConvexSolid* like)
{
    const Points points = NamedPoints(vertices, wire);
    if (points.count < 4)
        return std::nullopt;
    ConvexSolid solid;
    solid.slots_ = points.slots;
    if (like && like->slots_ == points.slots) {
        if (std::optional<std::vector<Face>> same = SameFaces(points, *like)) {
            solid.faces_ = std::move(*same);
            return solid;
        }
    }
    // Every plane through three of the points that has all the others on one side is a face's
    // (a face of more than three points is found from several of its triples, and kept once).
    uint32_t covered = 0;
    for (int i = 0; i < points.count; ++i) {
        for (int j = i + 1; j < points.count; ++j) {
            for (int k = j + 1; k < points.count; ++k) {
                const std::array<int, 3> corners{points.list[static_cast<size_t>(i)],
                                                 points.list[static_cast<size_t>(j)],
                                                 points.list[static_cast<size_t>(k)]};
                std::optional<Point> n = NormalOf(points, corners);
                if (!n)
                    continue;
                uint32_t members = 0;
                const Plane plane = Classify(points, corners, *n, members);
                if (plane == Plane::AllOnIt)
                    return std::nullopt; // a flat figure
                if (plane == Plane::Crossing)
                    continue;
                const bool known = std::any_of(solid.faces_.begin(), solid.faces_.end(),
                                               [members](const Face& f) { return f.members == members; });
                if (!known) {
                    solid.faces_.push_back(FaceOf(corners, *n, members));
                    covered |= members;
                }
            }
        }
    }
    // A point on no face lies inside the others: a figure with an inner point is no convex solid.
    if (covered != points.slots || solid.faces_.size() < 4 || solid.faces_.size() > 64)
        return std::nullopt;
    return solid;
}

HiddenEdgeTest::HiddenEdgeTest(ConvexSolid solid, const Direction& towardsViewer) : solid_(std::move(solid))
{
    const std::vector<ConvexSolid::Face>& faces = solid_.faces();
    for (size_t f = 0; f < faces.size(); ++f) {
        const Direction& n = faces[f].outwards;
        if (n[0] * towardsViewer[0] + n[1] * towardsViewer[1] + n[2] * towardsViewer[2] > -kEdgeOn)
            seen_ |= uint64_t(1) << f;
    }
}

std::optional<HiddenEdgeTest> HiddenEdgeTest::Of(std::span<const Vertex> vertices, std::u16string_view wire,
                                                 const Projection& view, const ConvexSolid* like)
{
    std::optional<ConvexSolid> solid = ConvexSolid::Of(vertices, wire, like);
    if (!solid)
        return std::nullopt;
    return HiddenEdgeTest(std::move(*solid), view.TowardsViewer());
}

bool HiddenEdgeTest::Hidden(int a, int b) const
{
    if (a == b || a < 0 || b < 0 || a >= kNameableSlots || b >= kNameableSlots)
        return false;
    const uint32_t both = (1u << a) | (1u << b);
    if ((solid_.vertexSlots() & both) != both)
        return false;
    const std::vector<ConvexSolid::Face>& faces = solid_.faces();
    for (size_t f = 0; f < faces.size(); ++f) {
        if ((faces[f].members & both) == both && ((seen_ >> f) & 1u))
            return false;
    }
    return true;
}
