#include <cmath>

#include "ribs/ribs.h"

namespace zcp {

// Equidistant marks of rib i. Reads ribcontour, airpts, markdist, markinset, wingtype, sheetscale,
// the mark table; marksize receives draw_plotter_mark's mark radius (a rib without points leaves it
// as it was). Draws a plotter mark (draw_plotter_mark, colour 4) at the trailing edge P(1) in box
// 1-2; then for k = 1..60 the mark at the seam length k markdist from the trailing edge, along the
// extrados (points 1..upper_lip) and, for "ds" and "pc", along the intrados (points last_point down
// to lower_lip): a mark falls in the segment where before <= s < after, is moved by markinset
// across the segment (outward, into the allowance) and drawn with draw_plotter_mark (colour 3) in
// box 1-2 and point (colour 7) in box 1-4. Marks at or past the end of a surface are not drawn.
void draw_equidistant_marks(const Design& d, Sheet& s, int i, const RibSlot& slot, double& marksize) {
    if (!rib_has_points(d, i)) return;
    const int last_point = d.airpts(i, 1);
    const int upper_lip = d.airpts(i, 2);
    const int lower_lip = d.airpts(i, 5);
    const double x0 = slot.x0;
    const double y0 = slot.y0;
    const double x4 = slot.x0 + ribcopy_dx(d);
    const RibLayer P{d, i, ribcontour};
    auto mark = [&](double mx, double my) {
        draw_plotter_mark(s, d.markstypes, x0 + mx, y0 - my, marksize, 3);
        point(s, d.markstypes, x4 + mx, y0 - my, 7);
    };

    draw_plotter_mark(s, d.markstypes, x0 + P.u(1), y0 - P.v(1), marksize, 4);

    // Running lengths from the trailing edge at each point of the surface: the same sums, in the
    // same order, as walking the surface again for every mark.
    double run[kMaxPoints + 2];
    double seg[kMaxPoints + 2];
    auto walk = [&](int from, int to, int step, bool extrados) {
        const int nseg = (to - from) * step;
        if (nseg < 1) return;
        run[0] = 0.0;
        for (int q = 0; q < nseg; ++q) {
            const int j = from + q * step;
            const double du = P.u(j + step) - P.u(j);
            const double dv = P.v(j + step) - P.v(j);
            seg[q] = std::sqrt(du * du + dv * dv);
            run[q + 1] = run[q] + seg[q];
        }
        // With a pitch of no sign the targets never go back, and a segment that ends at or before
        // one target ends at or before every later one: each target looks from the first segment
        // that ends past the one before it.
        const bool forward = d.markdist >= 0.0;
        int qfirst = 0;
        for (int k = 1; k <= 60; ++k) {
            const double target = k * d.markdist;
            if (!forward) qfirst = 0;
            while (qfirst < nseg && !(run[qfirst + 1] > target)) ++qfirst;
            for (int q = qfirst; q < nseg; ++q) {
                if (!(run[q] <= target && run[q + 1] > target)) continue;
                const int j = from + q * step;
                const int jn = j + step;
                const double len = seg[q];
                double mx = P.u(j) + (target - run[q]) / len * (P.u(jn) - P.u(j));
                double my = P.v(j) + (target - run[q]) / len * (P.v(jn) - P.v(j));
                double t;
                if (extrados) {
                    t = std::atan((P.v(j + 1) - P.v(j)) / (P.u(j + 1) - P.u(j)));
                } else {
                    t = std::atan((P.v(j) - P.v(j - 1)) / (P.u(j) - P.u(j - 1)));
                }
                if (!extrados || my < 0.0) {
                    mx = mx + d.markinset * std::sin(t);
                    my = my - d.markinset * std::cos(t);
                } else {
                    mx = mx - d.markinset * std::sin(t);
                    my = my + d.markinset * std::cos(t);
                }
                mark(mx, my);
                break;  // the running lengths grow: no later segment holds the same distance
            }
        }
    };
    walk(1, upper_lip, 1, true);
    if (d.wingtype == "ds" || d.wingtype == "pc") walk(last_point, lower_lip, -1, false);
}

}  // namespace zcp
