#include <cmath>

#include "internal/internal_ribs.h"
#include "internal/vh_vrib.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// Foot of an outer rib r: the segment from control point 2 to 4, then the three normal marks at
// control point 2 and at control point 4 (colours 3, 1, 1).
void foot_marks(Sheet& s, const Design& d, int r, int a, int icolor) {
    rib_plan_segment_both(s, d, r, d.control_u(r, a, 2), d.control_v(r, a, 2), d.control_u(r, a, 4),
                          d.control_v(r, a, 4), icolor);
    for (int k : {2, 4})
        contour_normal_marks(s, d, r, d.control_seg(r, a, k), d.control_u(r, a, k), d.control_v(r, a, k), 1.0, 3, 1, 1);
}

// Upper line of an inner rib r: the segment from control point 6 to 8, then one mark at each end,
// markinset across the line (N its direction, offset (-sin N, cos N), single precision): at 6 in
// colour c6, at 8 in colour c8, each in box 1-2 then box 1-4.
void upper_marks(Sheet& s, const Design& d, int r, int a, int c6, int c8) {
    const double x6 = d.control_u(r, a, 6), y6 = d.control_v(r, a, 6), x8 = d.control_u(r, a, 8), y8 = d.control_v(r, a,
                                  8);
    rib_plan_segment_both(s, d, r, x6, y6, x8, y8, 30);
    const double n = slope_angle(x6, y6, x8, y8);
    const double ox = -std::sin(n) * d.markinset, oy = std::cos(n) * d.markinset;
    const double mx[2] = {f32(x6 + ox), f32(x8 + ox)};
    const double my[2] = {f32(y6 + oy), f32(y8 + oy)};
    const int cols[2] = {c6, c8};
    for (int k = 0; k < 2; ++k) {
        rib_plan_dot(s, d, r, false, mx[k], my[k], cols[k]);
        rib_plan_dot(s, d, r, true, mx[k], my[k], cols[k]);
    }
}

}  // namespace

// Rib-plan marks of the type-4 row, ribs in the order c - 1, c, c + 1, c + 2: the foot on rib c - 1
// in colour 3 (when column 5 is 1); the upper line on rib c (always) with its end marks in colours
// 1 at control point 6 and 30 at 8; the upper line on rib c + 1 with the colours crossed, and the
// foot on rib c + 2 in colour 1 (both when column 6 is 1). The direction of an upper-line end mark
// is that of the upper line itself.
void draw_vh_rib_marks(const Design& d, Sheet& s, int row) {
    const int c = hv_column_int(d, row, 3);
    const int a = hv_column_int(d, row, 4);
    const bool left = d.hvribs(row, 5) == 1.0;
    const bool right = d.hvribs(row, 6) == 1.0;
    if (left) foot_marks(s, d, c - 1, a, 3);
    upper_marks(s, d, c, a, 1, 30);
    if (right) {
        upper_marks(s, d, c + 1, a, 30, 1);
        foot_marks(s, d, c + 2, a, 1);
    }
}

}  // namespace zcp
