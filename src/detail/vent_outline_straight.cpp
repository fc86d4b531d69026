#include "detail/panel_details.h"
#include "detail/vent_outlines.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

// Vent outline of types 1 and -1. Inputs: the placed piece in wk (row ipanel, points 1..nvent of
// seaml..cutr, the end-band layers at the free end f = nvent for type 1, 1 for type -1), the
// origin, copy_kind and vent_type; the end marks take vent_mark_radius (written by
// draw_plotter_mark) and vent_mark_inset of vent_table. Plotter drawing: end marks, the end seam
// lines at point 1 and at point nvent, the free end's band and corner joins, then the seam and cut
// edges point by point. Cutting-table copy: end marks, the band and the cut edges. For type -1 the
// right band end starts at whichever of endbandr and endcornr has the smaller X (endbandr when
// equal). The joined end's cut outline stays open.
void vent_outline_straight(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, int nvent, double x0,
                           double y0, int copy_kind, int vent_type, Table2<double>& vent_table) {
    if (copy_kind != 1 && copy_kind != 2) return;
    const int i = ipanel;
    const int f = vent_type == 1 ? nvent : 1;
    const auto seg = [&](int ka, int la, int kb, int lb, int icolor) {
        line(s, x0 + wk.placed_u(i, ka, la), y0 - wk.placed_v(i, ka, la), x0 + wk.placed_u(i, kb, lb),
             y0 - wk.placed_v(i, kb, lb), icolor);
    };
    draw_vent_end_marks(s, mt, i, f, f, wk.placed_u, wk.placed_v, x0, y0, vent_table(i, vent_mark_radius),
                        vent_table(i, vent_mark_inset), copy_kind, vent_type);

    if (copy_kind == 1) {
        seg(1, seaml, 1, seamr, 1);
        seg(nvent, seaml, nvent, seamr, 1);
    }
    seg(f, endcornl, f, endcornr, 3);
    seg(f, endcornl, f, cutl, 3);
    seg(f, endcornr, f, cutr, 3);
    if (copy_kind == 1) {
        seg(f, seaml, f, cutl, 3);
        seg(f, seamr, f, cutr, 3);
        seg(f, endbandl, f, seaml, 3);
        // Type -1: from the outer corner when it lies left of the band point (or is not a number).
        const bool from_band = vent_type == 1 || wk.placed_u(i, f, endcornr) >= wk.placed_u(i, f, endbandr);
        seg(f, from_band ? endbandr : endcornr, f, seamr, 3);
    }
    const int last = nvent - 1;
    for (int k = 1; k <= last; ++k) {
        if (copy_kind == 1) {
            seg(k, seaml, k + 1, seaml, 1);
            seg(k, seamr, k + 1, seamr, 1);
        }
        seg(k, cutl, k + 1, cutl, 3);
        seg(k, cutr, k + 1, cutr, 3);
    }
}

}  // namespace zcp
