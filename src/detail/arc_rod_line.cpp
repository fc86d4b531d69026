#include <cmath>
#include <string>

#include "detail/rods_mylars.h"
#include "model/columns.h"

namespace zcp {

// Type-2 rod centre line of rib jrib. Inputs: the rib's chord, arc_rod_ends(rodset, rodgrp, 1..5) =
// x1, y1, x2, y2, sagitta s (% of chord) and the point count npts (2..500). Output: row jrib of
// arc_rod_pts, columns 1..npts (x) and 501..500+npts (y), in cm, from the first end to the second;
// no other cell. |s| < 0.01 (single precision): evenly spaced points on the straight segment.
// Otherwise points of the circle through both ends with sagitta |s| (centre on the side opposite to
// the sign of s), evenly spaced in x for a flat rod, in y for a steep one (|y2 - y1| > |x2 - x1|),
// on the branch through the rod's ends. A curved rod whose ends coincide is the single point of its
// ends.
void arc_rod_line(int jrib, const Table2<double>& rib, const Table3<double>& arc_rod_ends, Table2<double>& arc_rod_pts,
                  int npts, int rodset, int rodgrp) {
    if (npts > 500)
        throw CapacityError("arc_rod_pts: a type-2 rod of " + std::to_string(npts) + " points, more than 500");
    if (npts < 2) return;
    const double x1 = arc_rod_ends(rodset, rodgrp, 1), y1 = arc_rod_ends(rodset, rodgrp, 2);
    const double x2 = arc_rod_ends(rodset, rodgrp, 3), y2 = arc_rod_ends(rodset, rodgrp, 4);
    const double s = arc_rod_ends(rodset, rodgrp, 5);
    const int n = npts;
    const double cc = rib(jrib, chord);
    const double a = (x2 - x1) / static_cast<double>(n - 1);
    const double b = (y2 - y1) / static_cast<double>(n - 1);

    if (std::fabs(s) < static_cast<double>(0.01f) || (x1 == x2 && y1 == y2)) {
        for (int k = 1; k <= n; ++k) {
            arc_rod_pts(jrib, k) = cc * (x1 + (k - 1) * a) / 100;
            arc_rod_pts(jrib, 500 + k) = cc * (y1 + (k - 1) * b) / 100;
        }
        return;
    }

    const double c = s > 0 ? 1.0 : -1.0;
    const double sy = y1 > y2 ? 1.0 : -1.0;
    const double xm = 0.5 * (x1 + x2), ym = 0.5 * (y1 + y2);
    const double len = 0.5 * std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const double o = std::fabs(s);
    const double r = (len * len + o * o) / (o + o);
    const double w = c * (r - o);
    const bool steep = std::fabs(y2 - y1) > std::fabs(x2 - x1);
    constexpr double half_pi = 1.5707963267948966;
    double theta;
    if (steep && x1 == x2)
        theta = y2 > y1 ? -half_pi : half_pi;
    else
        theta = std::atan((y2 - y1) / (x2 - x1));
    const double xc = xm + w * std::sin(theta);
    const double yc = ym - w * std::cos(theta);

    if (steep) {
        // Branch: the half of the circle that holds the rod's ends, x <= xc for q = +1.
        const double e = x2 > x1 ? -1.0 : 1.0;
        const double q = c * sy * e;
        for (int k = 1; k <= n; ++k) {
            const double yk = y1 + (k - 1) * b;
            arc_rod_pts(jrib, 500 + k) = yk;
            const double qq = yc * yc + ((xc * xc + yk * yk) - 2 * yk * yc) - r * r;
            const double disc = std::fmax((2 * xc) * (2 * xc) - 4 * qq, 0.0);
            arc_rod_pts(jrib, k) = (2 * xc - q * std::sqrt(disc)) / 2;
        }
    } else {
        for (int k = 1; k <= n; ++k) {
            const double xk = x1 + (k - 1) * a;
            arc_rod_pts(jrib, k) = xk;
            const double pp = yc * yc + ((xc * xc + xk * xk) - 2 * xk * xc) - r * r;
            const double disc = std::fmax((2 * yc) * (2 * yc) - 4 * pp, 0.0);
            arc_rod_pts(jrib, 500 + k) = (c * std::sqrt(disc) + 2 * yc) / 2;
        }
    }
    for (int k = 1; k <= n; ++k) {
        arc_rod_pts(jrib, k) = cc * arc_rod_pts(jrib, k) / 100;
        arc_rod_pts(jrib, 500 + k) = cc * arc_rod_pts(jrib, 500 + k) / 100;
    }
}

}  // namespace zcp
