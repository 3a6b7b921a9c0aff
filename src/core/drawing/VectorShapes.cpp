// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawing/VectorShapes.h"

#include "core/drawing/Raster.h"
#include "core/drawing/SegmentClip.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

double PixelCentre(double v)
{
    return WholePixel(v) + 0.5;
}

bool Finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace

std::vector<VectorShape> VectorShapesOf(const DrawingList& list, int width, int height)
{
    std::vector<VectorShape> shapes;
    const ClipBox canvas{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Between the centres of the outermost pixels: the square ends reach the border.
    const ClipBox centres{0.5, 0.5, width - 0.5, height - 0.5};
    const ClipBox far{-kExactRange, -kExactRange, kExactRange, kExactRange};
    for (int i = 0; i < list.size(); ++i) {
        const DrawingOp& op = list.at(i);
        VectorShape shape;
        shape.op = i;
        shape.colour = Opaque(op.colour);
        switch (op.kind) {
        case DrawingOp::Kind::Line: {
            double x1 = op.x1, y1 = op.y1, x2 = op.x2, y2 = op.y2;
            if (!Finite(x1, y1) || !Finite(x2, y2))
                continue;
            // Ends far off the canvas are brought nearer first, as the raster rules do, so that
            // rounding to whole pixels stays exact.
            if (!ClipSegment(x1, y1, x2, y2, far))
                continue;
            x1 = PixelCentre(x1), y1 = PixelCentre(y1), x2 = PixelCentre(x2), y2 = PixelCentre(y2);
            if (!ClipSegment(x1, y1, x2, y2, centres))
                continue;
            if (x1 == x2 && y1 == y2) {
                // One pixel: a line of no length has no ends to square off on every device.
                shape.kind = VectorShape::Kind::Square;
                shape.x1 = x1 - 0.5;
                shape.y1 = y1 - 0.5;
            } else {
                shape.kind = VectorShape::Kind::Line;
                shape.x1 = x1, shape.y1 = y1, shape.x2 = x2, shape.y2 = y2;
                shape.dashes = DashRuns(op.style);
            }
            break;
        }
        case DrawingOp::Kind::Point: {
            if (!Finite(op.x1, op.y1))
                continue;
            const double x = WholePixel(op.x1);
            const double y = WholePixel(op.y1);
            if (x < 0 || y < 0 || x + 1 > width || y + 1 > height)
                continue;
            shape.kind = VectorShape::Kind::Square;
            shape.x1 = x;
            shape.y1 = y;
            break;
        }
        case DrawingOp::Kind::Disc: {
            const double radius = op.x2;
            if (!Finite(op.x1, op.y1) || !std::isfinite(radius) || radius < 0)
                continue;
            shape.kind = VectorShape::Kind::Disc;
            shape.x1 = PixelCentre(op.x1);
            shape.y1 = PixelCentre(op.y1);
            shape.radius = radius;
            shape.filled = op.style != 0;
            shape.fill = Opaque(op.fill);
            const double outer = radius + 0.5;
            const ClipBox bounds{shape.x1 - outer, shape.y1 - outer, shape.x1 + outer, shape.y1 + outer};
            if (bounds.right <= canvas.left || bounds.left >= canvas.right || bounds.bottom <= canvas.top ||
                bounds.top >= canvas.bottom)
                continue;
            shape.acrossBorder = bounds.left < canvas.left || bounds.top < canvas.top || bounds.right > canvas.right ||
                                 bounds.bottom > canvas.bottom;
            break;
        }
        case DrawingOp::Kind::Text: {
            if (!Finite(op.x1, op.y1))
                continue;
            const double x = WholePixel(op.x1);
            const double y = WholePixel(op.y1);
            if (std::abs(x) >= kExactRange || std::abs(y) >= kExactRange || x >= width || y >= height)
                continue;
            shape.kind = VectorShape::Kind::Text;
            shape.x1 = x;
            shape.y1 = y;
            shape.acrossBorder = x < 0 || y < 0; // the device measures the right and lower edges
            break;
        }
        }
        shapes.push_back(shape);
    }
    return shapes;
}

} // namespace rt
