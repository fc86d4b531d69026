#include <cmath>

#include "geom/geom.h"
#include "model/numbers.h"
#include "wing/wing.h"

namespace zcp {

namespace {

// The point (u, v) moved by fd across a direction of angle a: outward on the upper side
// (out = true: u - fd sin a, v + fd cos a), else on the lower side (u + fd sin a, v - fd cos a).
void offset_point(Design& d, int i, int j, double fd, double a, bool out) {
    const double u = d.u(i, j, ribcontour), v = d.v(i, j, ribcontour);
    if (out) {
        d.u(i, j, ribcut) = u - fd * std::sin(a);
        d.v(i, j, ribcut) = v + fd * std::cos(a);
    } else {
        d.u(i, j, ribcut) = u + fd * std::sin(a);
        d.v(i, j, ribcut) = v - fd * std::cos(a);
    }
}

}  // namespace

// The cut outline of row i (layer ribcut): each ribcontour point moved outward by the rib seam
// allowance sewrib / 10 cm across the bisector of its two segments (slopes by the arc tangent,
// without quadrant). Single-surface wings mitre the intrados points from the inlet's lower lip on
// by 1 / sin of the half angle between the segments (single precision), so that the allowance
// keeps its width at the corners. A point with u exactly 0 moves straight forward. The end points
// use their one segment and the factor of the last inner point. A segment between two equal
// points takes the direction of its nearest segment of some length. A row of fewer than 2 points,
// or whose points are all the same, has no outline.
void rib_cut_outline(Design& d, int i) {
    const int n = d.airpts(i, 1);
    if (n < 2 || live_contour_segment(d.u, d.v, i, ribcontour, n, 1) == 0) return;
    const double dist = d.sewrib / 10.0;
    const bool ss = d.wingtype == "ss";
    double f = 1.0;
    // The slope of segment j1 (to j1 + 1); a segment of repeated points takes its neighbour's.
    auto slope_angle = [&](int j1, int) {
        const int k = live_contour_segment(d.u, d.v, i, ribcontour, n, j1);
        return std::atan((d.v(i, k + 1, ribcontour) - d.v(i, k, ribcontour)) /
                         (d.u(i, k + 1, ribcontour) - d.u(i, k, ribcontour)));
    };
    // Each segment's angle serves the points at both its ends.
    const double first_angle = slope_angle(1, 2);
    double a2 = first_angle;
    for (int j = 2; j <= n - 1; ++j) {
        const double a1 = slope_angle(j, j + 1);
        const double am = (a1 + a2) / 2.0;
        f = 1.0;
        if (ss && j >= d.airpts(i, 5)) f = f32(1.0 / std::sin((a1 + d.pi - a2) / 2.0));
        const double u = d.u(i, j, ribcontour), v = d.v(i, j, ribcontour);
        offset_point(d, i, j, f * dist, am, v >= 0.0 && j < d.airpts(i, 2));
        if (u == 0.0) {
            d.u(i, j, ribcut) = u - f * dist;
            d.v(i, j, ribcut) = v;
        }
        a2 = a1;
    }
    // a2 now holds the angle of segment n - 1.
    offset_point(d, i, 1, f * dist, first_angle, d.v(i, 1, ribcontour) >= 0.0);
    offset_point(d, i, n, f * dist, a2, d.v(i, n, ribcontour) > 0.0);
}

}  // namespace zcp
