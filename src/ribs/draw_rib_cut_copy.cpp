#include "ribs/ribs.h"

namespace zcp {

// Cutting-table copy of rib i in box 1-4 from the origin (x0, y0): the rib number as a dot code at
// 0.89 chord, the cut line (ribcut) in colour 1 (for "pc" the straight bottom
// C(upper_lip)-C(lower_lip) in colour 2 when thickpct(i) != 0, in place of the inlet), the
// trailing-edge closures C(last_point)-P(last_point) and C(1)-P(1) and the holes, all in colour 1.
// A rib without points draws nothing.
void draw_rib_cut_copy(const Design& d, Sheet& s, int i, double x0, double y0) {
    if (!rib_has_points(d, i)) return;
    const int last_point = d.airpts(i, 1);
    const int upper_lip = d.airpts(i, 2);
    const int lower_lip = d.airpts(i, 5);
    const RibLayer P{d, i, ribcontour}, C{d, i, ribcut};
    auto cut = [&](int a, int b, int c) { rib_segment(s, x0, y0, C.u(a), C.v(a), C.u(b), C.v(b), c); };

    draw_dot_number(s, d.markstypes, i, x0 + 0.89 * d.rib(i, chord), y0 - 1.0, 0.0,
                    static_cast<double>(0.1f) * d.markstypes.table_extra(mkribnum), 7);
    if (d.wingtype == "pc") {
        for (int j = 1; j <= upper_lip - 1; ++j) cut(j, j + 1, 1);
        if (d.rib(i, thickpct) != 0.0 && upper_lip >= 1 && lower_lip >= 1) cut(upper_lip, lower_lip, 2);
        for (int j = (lower_lip < 1 ? 1 : lower_lip); j <= last_point - 1; ++j) cut(j, j + 1, 1);
    } else {
        for (int j = 1; j <= last_point - 1; ++j) cut(j, j + 1, 1);
    }
    rib_segment(s, x0, y0, C.u(last_point), C.v(last_point), P.u(last_point), P.v(last_point), 1);
    rib_segment(s, x0, y0, C.u(1), C.v(1), P.u(1), P.v(1), 1);
    draw_rib_holes(d, s, i, x0, y0, 1);
}

}  // namespace zcp
