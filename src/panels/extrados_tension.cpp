#include <cmath>

#include "geom/geom.h"
#include "panels/panels.h"
#include "panels/rows_in_parallel.h"

namespace zcp {

namespace {

// Section-05 law on one edge of cell i: running length from point 1 in u of layer `tension_layer`,
// width in v, point 1 taking the law's first width and points 2..upper_lip the law at their length.
void law6_edge(Design& d, int i, int tension_layer, const TensionLaw6& law, const Table2<double>& x1,
               const Table2<double>& y1, const Table2<double>& x2, const Table2<double>& y2) {
    const int upper_lip = d.airpts(i, 2);
    d.u(i, 1, tension_layer) = 0.0;
    for (int j = 1; j <= upper_lip - 1; ++j) d.u(i, j + 1, tension_layer) = d.u(i, j, tension_layer) + strip_side(x1,
                                                 y1, x2, y2, i, j);
    d.v(i, 1, tension_layer) = law.y[1];
    for (int j = 2; j <= upper_lip; ++j) d.v(i, j, tension_layer) = law6_width(law, d.u(i, j, tension_layer));
}

}  // namespace

// Extra widths of the extrados edges of every cell i = 0..m-1 and their seam and cut edges. The
// section-05 law (stmode 0) is the same table for every rib, its lengths placed along the edge's
// own rib (edgelenext of rib i on the left, rib i + 1 on the right), its widths on the cell's width
// at mid-extrados; side points 1..upper_lip. The section-31 law (stmode 1) is the table of the
// edge's rib with the cell's width; side points 1..upper_lip + 1. Any other stmode makes no
// extrados edges. A cell writes only its own row (its edges and lipwidthe0) and reads its strips
// and the lengths of its two ribs, so the cells are tensioned on several cores.
void extrados_tension(Design& d) {
    const int m = d.nhalfribs;
    if (d.stmode != 0 && d.stmode != 1) return;
    compute_rows_in_parallel(0, m - 1, [&](int i) {
        const int upper_lip = d.airpts(i, 2);
        if (upper_lip < 1) return;
        const double wcell = d.rib(i, cellwidthe);
        int klast = upper_lip;
        if (d.stmode == 0) {
            law6_edge(d, i, tensionl, tension_law6(d.skintens, 1, d.rib(i, edgelenext), wcell), d.quad_l1x, d.quad_l1y,
                      d.quad_l2x, d.quad_l2y);
            law6_edge(d, i, tensionr, tension_law6(d.skintens, 1, d.rib(i + 1, edgelenext), wcell), d.quad_r1x,
                      d.quad_r1y, d.quad_r2x, d.quad_r2y);
            klast = upper_lip - 1;
        } else {
            RibLaw law;
            rib_law(d, i, 1, d.rib(i, edgelenext), wcell, law);
            rib_law_edge(d, i, tensionl, law, d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, 1, upper_lip, true);
            rib_law(d, i + 1, 1, d.rib(i + 1, edgelenext), wcell, law);
            rib_law_edge(d, i, tensionr, law, d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y, 1, upper_lip, true);
        }
        offset_panel_side(i, d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, 1, klast, d.u, d.v, d.sewext, -1);
        offset_panel_side(i, d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y, 1, klast, d.u, d.v, d.sewext, 1);
        d.rib(i, lipwidthe0) = seam_gap(d, i, upper_lip);
    });
}

}  // namespace zcp
