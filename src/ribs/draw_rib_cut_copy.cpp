#include "ribs/ribs.h"

namespace zcp {

// Cutting-table copy of rib i in box 1-4 from the origin (x0, y0): the rib number as a dot code at
// 0.89 chord, the cut line (ribcut) in colour 1 (for "pc" the straight bottom C(np2)-C(np5) in
// colour 2 when thickpct(i) != 0, in place of the inlet), the trailing-edge closures C(np1)-P(np1)
// and C(1)-P(1) and the holes, all in colour 1. A rib without points draws nothing.
void draw_rib_cut_copy(const Design& d, Sheet& s, int i, double x0, double y0) {
    if (!rib_has_points(d, i)) return;
    const int np1 = d.airpts(i, 1);
    const int np2 = d.airpts(i, 2);
    const int np5 = d.airpts(i, 5);
    const RibLayer P{d, i, ribcontour}, C{d, i, ribcut};
    auto cut = [&](int a, int b, int c) { rib_segment(s, x0, y0, C.u(a), C.v(a), C.u(b), C.v(b), c); };

    romano(s, d.markstypes, i, x0 + 0.89 * d.rib(i, chord), y0 - 1.0, 0.0,
           static_cast<double>(0.1f) * d.markstypes.typm6(mkribnum), 7);
    if (d.wingtype == "pc") {
        for (int j = 1; j <= np2 - 1; ++j) cut(j, j + 1, 1);
        if (d.rib(i, thickpct) != 0.0 && np2 >= 1 && np5 >= 1) cut(np2, np5, 2);
        for (int j = (np5 < 1 ? 1 : np5); j <= np1 - 1; ++j) cut(j, j + 1, 1);
    } else {
        for (int j = 1; j <= np1 - 1; ++j) cut(j, j + 1, 1);
    }
    rib_segment(s, x0, y0, C.u(np1), C.v(np1), P.u(np1), P.v(np1), 1);
    rib_segment(s, x0, y0, C.u(1), C.v(1), P.u(1), P.v(1), 1);
    draw_rib_holes(d, s, i, x0, y0, 1);
}

}  // namespace zcp
