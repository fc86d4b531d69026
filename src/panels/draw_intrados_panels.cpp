#include <cmath>

#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"

namespace zcp {

namespace {

// The panel number along the trailing-edge end (point n) of a piece, read from seamr to seaml.
void te_number(const PanelDrawer& p, int n, double yp) {
    const Design& d = p.d;
    draw_panel_number(p.s, d.markstypes, p.i, -1, d.piece_u(p.i, n, seamr), -d.piece_v(p.i, n, seamr),
                      d.piece_u(p.i, n, seaml), -d.piece_v(p.i, n, seaml), 0.0, p.x0, yp, d.sheetscale);
}

// Anchor marks of piece p (curves piece_u/piece_v, n points), or of the inlet (p = 4, curves
// dev_inlet_u/dev_inlet_v); their segments to the panel's keep.
void anchors(const PanelDrawer& p, int ip, int n, double yp, double sl, double sr) {
    Design& d = p.d;
    const Table3<double>& xc = ip == 4 ? d.dev_inlet_u : d.piece_u;
    const Table3<double>& yc = ip == 4 ? d.dev_inlet_v : d.piece_v;
    draw_panel_anchor_marks(p.s, d.markstypes, p.i, ip, n, xc, yc, d.rib, p.keep.anchors, sl, sr, p.x0, yp, d.markinset,
                            d.sheetscale, d.sewrib);
}

// Intrados panel i, its marks' radius and anchor segments to keep.
void draw_intrados_panel(Design& d, Sheet& s, int i, PanelMarks& keep) {
    const int lower_lip = d.airpts(i, 5);
    const int n = d.airpts(i, 1) - lower_lip + 1;
    if (d.airpts(i, 1) < 2 || lower_lip < 1 || n < 2) return;
    const double vt = d.rib(i + 1, venttype);
    const PanelDrawer p{d, s, keep, i, 2, trunc_int(vt), panel_x0(d, i), panel_copy_dx(d),
                        d.sewint, d.sewintle, d.sewintte};
    const double y0 = intrados_y0(d);
    for (int l = 0; l < 4; ++l) {
        d.vent_table(i, lower_lip_corner + 2 * l) = d.dev_intrados_u(i, 1, seaml + l);
        d.vent_table(i, lower_lip_corner + 2 * l + 1) = d.dev_intrados_v(i, 1, seaml + l);
    }
    d.vent_table(i, lower_lip_angle) = std::atan((d.dev_intrados_v(i, 1, seamr) - d.dev_intrados_v(i, 1, seaml)) /
                                                 (d.dev_intrados_u(i, 1, seamr) - d.dev_intrados_u(i, 1, seaml)));
    d.vent_table(i, lower_allow_side) = d.sewint;
    d.vent_table(i, lower_allow_te) = d.sewintte;
    d.vent_table(i, lower_allow_le) = d.sewintle;

    ShapeCut cut;
    const bool iscut = intrados_cut(d, i, cut);
    const double yte = iscut ? y0 - d.piecegap : y0;
    const bool vented = d.ventmode == 1 && vt < 0.0;
    draw_minirib_line(d, s, i, 2, p.x0, y0, iscut ? -d.piecegap : 0.0, keep.mark_radius);

    if (!iscut) {
        copy_piece(d, i, d.dev_intrados_u, d.dev_intrados_v, 1, n);
        p.lengths(1, n);
        te_number(p, n, y0);
        p.marks(1, n, y0, 0.0, 0.0);
        anchors(p, 1, n, y0, 0.0, 0.0);
        if (!vented) {
            p.outline(n, y0, d.sewintte, d.sewintle, 3);
        } else {
            p.outline(n, y0, d.sewintte, d.sewintle, 4);
            anchors(p, 4, d.airpts(i, 3), y0, d.seam_len_left(i, 2, 1), d.seam_len_right(i, 2, 1));
            p.vent(y0);
        }
        return;
    }

    // Trailing-edge piece: the cut to the trailing edge.
    double& ease = d.shaping_lengths(i + 1, cut.easecol);
    const int kc = cut.point - lower_lip + 1;
    int k = copy_piece(d, i, d.dev_intrados_u, d.dev_intrados_v, kc, n);
    p.lengths(1, k);
    te_number(p, k, yte);
    p.marks(1, k, yte, 0.0, 0.0);
    anchors(p, 1, k, yte, 0.0, 0.0);
    p.outline(k, yte, d.sewintte, d.sewint, 4);
    p.arcs(1, yte, ease, -1);

    // Lip piece: the lip to the cut.
    k = copy_piece(d, i, d.dev_intrados_u, d.dev_intrados_v, 1, kc);
    p.lengths(2, k);
    p.marks(2, k, y0, d.mark_carry_left(i, 2, 1), d.mark_carry_right(i, 2, 1));
    anchors(p, 2, k, y0, d.seam_len_left(i, 2, 1), d.seam_len_right(i, 2, 1));
    if (!vented) {
        p.outline(k, y0, d.sewint, d.sewintle, 2);
        p.arcs(k, y0, ease, 1);
    }
    draw_arc_panel_number(s, d.markstypes, i, -1, k, d.piece_u, d.piece_v, ease, 1, p.x0, y0, 1, d.sheetscale);
    if (vented) {
        p.outline(k, y0, d.sewint, d.sewintle, 1);
        p.arcs(k, y0, ease, 1);
        p.vent(y0);
        anchors(p, 4, d.airpts(i, 3), y0, d.seam_len_left(i, 2, 1) + d.seam_len_left(i, 2, 2),
                d.seam_len_right(i, 2, 1) + d.seam_len_right(i, 2, 2));
    }
}

}  // namespace

// Intrados panels i = first_panel .. m-1, boxes 2-3 (plotter) and 2-5 (cutting table), one box row
// below the extrados. Each panel runs from the lower inlet lip (point 1 of
// dev_intrados_u/dev_intrados_v row i, airfoil point lower_lip = airpts(i,5)) to the trailing edge
// (point n = airpts(i,1) - lower_lip + 1). With a valid intrados cut it is drawn in two pieces: the
// trailing-edge piece piecegap higher on the sheet, its number at the trailing edge, and the lip
// piece, its number along the arc; the equidistant marks run from the trailing edge and carry over
// to the lip piece, the anchor marks of ribs i (left edge) and i + 1 (right edge) are placed by arc
// length from the trailing edge. Allowances sewintte at the trailing edge, sewintle at the lip,
// sewint at the cut; the arcs' sagitta is the ease of shaping_lengths row i + 1, column easecutint.
// The lip end is open with the vent piece and the inlet's anchor marks when ventmode is 1 and the
// vent type of rib i + 1 is negative, and closed otherwise. Each panel stores its lip corners, lip
// angle and allowances in vent_table.
void draw_intrados_panels(Design& d, Sheet& s) {
    draw_panels_in_order(d, s, draw_intrados_panel);
}

}  // namespace zcp
