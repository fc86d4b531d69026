#include <cmath>

#include "geom/geom.h"
#include "panels/panels.h"
#include "panels/rows_in_parallel.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Section-05 law on one intrados edge of cell i (side -1 left, +1 right): running length from the
// lower lip, the lip taking row 1's intrados width (where the inlet law ends) and every later point
// the six-point law; seam points sewint outside on the normal (-sin t, cos t) of a left segment,
// (sin t, -cos t) of a right one, each from the end of the strip before it, the lip from the start
// of its own strip.
void law6_intrados_edge(Design& d, int i, int side, const TensionLaw6& law) {
    const bool left = side < 0;
    const Table2<double>& x1 = left ? d.quad_l1x : d.quad_r1x;
    const Table2<double>& y1 = left ? d.quad_l1y : d.quad_r1y;
    const Table2<double>& x2 = left ? d.quad_l2x : d.quad_r2x;
    const Table2<double>& y2 = left ? d.quad_l2y : d.quad_r2y;
    const int tension_layer = left ? tensionl : tensionr, seam_layer = left ? seaml : seamr, cut_layer = left ? cutl : cutr;
    const int last_point = d.airpts(i, 1), lower_lip = d.airpts(i, 5);
    const double allow = static_cast<double>(0.1f) * d.sewint;

    d.u(i, lower_lip, tension_layer) = 0.0;
    for (int j = lower_lip; j <= last_point - 1; ++j) d.u(i, j + 1, tension_layer) = d.u(i, j,
                                                          tension_layer) + strip_side(x1, y1, x2, y2, i, j);
    d.v(i, lower_lip, tension_layer) = d.skintens(1, 4) * d.rib(i, cellwidthi) / 100.0;
    for (int j = lower_lip; j <= last_point - 1; ++j) d.v(i, j + 1, tension_layer) = law6_width(law,
                                                          d.u(i, j + 1, tension_layer));

    auto put = [&](int p, double bu, double bv, int jseg) {
        const int k = live_strip(x1, y1, x2, y2, i, jseg, lower_lip, last_point - 1);  // a repeated point: its neighbour
        const double t = abs_slope_angle(x2(i, k) - x1(i, k), y2(i, k) - y1(i, k));
        const double nu = left ? -std::sin(t) : std::sin(t);
        const double nv = left ? std::cos(t) : -std::cos(t);
        place_seam_point(d, i, p, seam_layer, cut_layer, bu, bv, d.v(i, p, tension_layer), nu, nv, allow);
    };
    for (int j = lower_lip; j <= last_point - 1; ++j) put(j + 1, x2(i, j), y2(i, j), j);
    put(lower_lip, x1(i, lower_lip), y1(i, lower_lip), lower_lip);
}

}  // namespace

void cell_intrados_tension(Design& d, int i) {
    if (d.stmode != 0 && d.stmode != 1) return;
    if (!rib_has_points(d, i)) return;
    const int last_point = d.airpts(i, 1), lower_lip = d.airpts(i, 5);
    const double wcell = d.rib(i, cellwidthi);
    if (d.stmode == 0) {
        law6_intrados_edge(d, i, -1, tension_law6(d.skintens, 3, d.rib(i, edgelenint), wcell));
        law6_intrados_edge(d, i, 1, tension_law6(d.skintens, 3, d.rib(i + 1, edgelenint), wcell));
    } else {
        RibLaw law;
        rib_law(d, i, 3, d.rib(i, edgelenint), wcell, law);
        rib_law_edge(d, i, tensionl, law, d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, lower_lip, last_point, false);
        rib_law(d, i + 1, 3, d.rib(i + 1, edgelenint), wcell, law);
        rib_law_edge(d, i, tensionr, law, d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y, lower_lip, last_point, false);
        const int kfirst = last_point - d.airpts(i, 4) + 1;
        offset_panel_side(i, d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, kfirst, last_point - 1, d.u, d.v, d.sewint,
                          -1);
        offset_panel_side(i, d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y, kfirst, last_point - 1, d.u, d.v, d.sewint,
                          1);
    }
    d.rib(i, lipwidthi0) = seam_gap(d, i, lower_lip);
}

// A cell writes only its own row (its edges and lipwidthi0) and reads its strips and the lengths of
// its two ribs, so the cells are tensioned on several cores.
void intrados_tension(Design& d) {
    compute_rows_in_parallel(0, d.nhalfribs - 1, [&](int i) { cell_intrados_tension(d, i); });
}

}  // namespace zcp
