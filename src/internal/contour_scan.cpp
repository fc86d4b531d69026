#include <algorithm>

#include "internal/internal_ribs.h"

namespace zcp {

namespace {

// y at x on the contour segment (j, j + 1) of rib i: slope and intercept of the segment; a segment
// of zero length in x gives the y of its first point.
double segment_y(const Design& d, int i, int j, double x) {
    const double u1 = d.u(i, j, ribcontour), u2 = d.u(i, j + 1, ribcontour);
    const double v1 = d.v(i, j, ribcontour), v2 = d.v(i, j + 1, ribcontour);
    if (u2 == u1) return v1;
    const double s = (v2 - v1) / (u2 - u1);
    const double c = v1 - s * u1;
    return s * x + c;
}

}  // namespace

// The intrados runs from the last extrados point (start of the inlet) to the last contour point,
// x growing towards the trailing edge; the last segment that holds x wins.
bool intrados_scan(const Design& d, int i, double x, double& y, int& j) {
    // The last segment that holds x is the first one met from the far end.
    int found = 0;
    for (int q = d.airpts(i, 1) - 1; q >= std::max(d.airpts(i, 2), 1); --q)
        if (d.u(i, q, ribcontour) <= x && x <= d.u(i, q + 1, ribcontour)) {
            found = q;
            break;
        }
    if (found == 0) return false;
    j = found;
    y = segment_y(d, i, j, x);
    return true;
}

// The extrados runs from the trailing edge (point 1) to the last extrados point, x falling; its
// last segment joins the last extrados point to the next contour point.
bool extrados_scan(const Design& d, int i, double x, bool strict, double& y, int& j) {
    int found = 0;
    for (int q = d.airpts(i, 2); q >= 1; --q) {
        const double u1 = d.u(i, q, ribcontour), u2 = d.u(i, q + 1, ribcontour);
        if (strict ? (u1 > x && x >= u2) : (u1 >= x && x >= u2)) {
            found = q;
            break;
        }
    }
    if (found == 0) return false;
    j = found;
    y = segment_y(d, i, j, x);
    return true;
}

}  // namespace zcp
