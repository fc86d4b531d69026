#pragma once
// Position of a seam-edge mark: the edge point moved across the edge by its inset.
#include <cmath>

namespace zcp {

// Edge point (x, y) moved by inset_cm across the segment (dx, dy) beside it, with a = |atan(dy /
// dx)| (so the direction in which the segment runs does not matter): on a left seam edge to (x -
// inset_cm sin a, y + inset_cm cos a), on a right one to (x + inset_cm sin a, y - inset_cm cos a),
// stored coordinates. A segment of zero length has no direction: the mark stays on the edge point.
inline void mark_inset(double x, double y, double dx, double dy, double inset_cm, bool left, double& xm, double& ym) {
    if (dx == 0.0 && dy == 0.0) {
        xm = x;
        ym = y;
        return;
    }
    const double a = std::fabs(std::atan(dy / dx));
    if (left) {
        xm = x - inset_cm * std::sin(a);
        ym = y + inset_cm * std::cos(a);
    } else {
        xm = x + inset_cm * std::sin(a);
        ym = y - inset_cm * std::cos(a);
    }
}

}  // namespace zcp
