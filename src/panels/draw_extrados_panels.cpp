#include "dxf/dxf.h"
#include "model/columns.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"

namespace zcp {

namespace {

// The panel number along the trailing-edge end of the first piece (drawn from the origin y0 with
// the stored y values added).
void te_number(const PanelDrawer& p, double y0) {
    const Design& d = p.d;
    draw_panel_number(p.s, d.markstypes, p.i, 1, d.piece_u(p.i, 1, seaml), d.piece_v(p.i, 1, seaml),
                      d.piece_u(p.i, 1, seamr), d.piece_v(p.i, 1, seamr), 0.0, p.x0, y0, d.sheetscale);
}

// The panel number along the arc at the first point of a piece.
void arc_number(const PanelDrawer& p, double yp, double& ease) {
    draw_arc_panel_number(p.s, p.d.markstypes, p.i, 1, 1, p.d.piece_u, p.d.piece_v, ease, -1, p.x0, yp, 1,
                          p.d.sheetscale);
}

// Extrados panel i, its marks' radius to keep.
void draw_extrados_panel(Design& d, Sheet& s, int i, PanelMarks& keep) {
    const int upper_lip = d.airpts(i, 2);
    if (upper_lip < 2) return;
    const double vt = d.rib(i + 1, venttype);
    const PanelDrawer p{d, s, keep, i, 1, trunc_int(vt), panel_x0(d, i), panel_copy_dx(d),
                        d.sewext, d.sewextle, d.sewextte};
    for (int l = 0; l < 4; ++l) {
        d.vent_table(i, upper_lip_corner + 2 * l) = d.dev_extrados_u(i, upper_lip, seaml + l);
        d.vent_table(i, upper_lip_corner + 2 * l + 1) = d.dev_extrados_v(i, upper_lip, seaml + l);
    }
    const bool vented = d.ventmode == 1 && vt >= 1.0;
    const double y1 = extrados_y0(d), y2 = y1 - d.piecegap, y3 = y1 - 2.0 * d.piecegap;
    if (d.wingtype != "ss") draw_minirib_line(d, s, i, 1, p.x0, y1, 0.0, keep.mark_radius);

    ShapeCut cut[2];
    const int ncut = extrados_cuts(d, i, cut);

    if (ncut == 0) {
        const int n = copy_piece(d, i, d.dev_extrados_u, d.dev_extrados_v, 1, upper_lip);
        p.lengths(1, n);
        te_number(p, y1);
        if (!vented) p.outline(n, y1, d.sewextle, d.sewextte, 3);
        p.marks(1, n, y1, 0.0, 0.0);
        if (vented) {
            p.outline(n, y1, d.sewextle, d.sewextte, 2);
            p.vent(y1);
        }
        return;
    }

    // First piece: trailing edge to the first cut.
    double& ease1 = d.shaping_lengths(i + 1, cut[0].easecol);
    int n = copy_piece(d, i, d.dev_extrados_u, d.dev_extrados_v, 1, cut[0].point);
    te_number(p, y1);
    p.lengths(1, n);
    p.marks(1, n, y1, 0.0, 0.0);
    p.outline(n, y1, d.sewext, d.sewextte, 2);
    p.arcs(n, y1, ease1, 1);

    if (ncut == 1) {
        // Second and last piece: the cut to the lip.
        n = copy_piece(d, i, d.dev_extrados_u, d.dev_extrados_v, cut[0].point, upper_lip);
        p.lengths(2, n);
        p.marks(2, n, y2, d.mark_carry_left(i, 1, 1), d.mark_carry_right(i, 1, 1));
        p.outline(n, y2, d.sewextle, d.sewext, vented ? 1 : 4);
        p.arcs(1, y2, ease1, -1);
        arc_number(p, y2, ease1);
        if (vented) p.vent(y2);
        return;
    }

    // Middle piece between the two cuts, open at both ends.
    double& ease2 = d.shaping_lengths(i + 1, cut[1].easecol);
    n = copy_piece(d, i, d.dev_extrados_u, d.dev_extrados_v, cut[0].point, cut[1].point);
    p.lengths(2, n);
    p.marks(2, n, y2, d.mark_carry_left(i, 1, 1), d.mark_carry_right(i, 1, 1));
    p.outline(n, y2, d.sewext, d.sewext, 1);
    p.arcs(1, y2, ease1, -1);
    p.arcs(n, y2, ease2, 1);
    arc_number(p, y2, ease1);

    // Last piece: the second cut to the lip.
    n = copy_piece(d, i, d.dev_extrados_u, d.dev_extrados_v, cut[1].point, upper_lip);
    p.lengths(3, n);
    p.marks(3, n, y3, d.mark_carry_left(i, 1, 2), d.mark_carry_right(i, 1, 2));
    if (!vented) {
        p.outline(n, y3, d.sewextle, d.sewext, 4);
        p.arcs(1, y3, ease2, -1);
    }
    arc_number(p, y3, ease2);
    if (vented) {
        p.outline(n, y3, d.sewextle, d.sewext, 1);
        p.arcs(1, y3, ease2, -1);
        p.vent(y3);
    }
}

}  // namespace

// Extrados panels i = first_panel .. m-1, boxes 1-3 (plotter) and 1-5 (cutting table). Each panel
// runs from the trailing edge (point 1) to the upper inlet lip (point upper_lip = airpts(i,2)) of
// dev_extrados_u/dev_extrados_v row i and is cut at the valid extrados cuts of its group into one,
// two or three pieces, the later pieces piecegap and 2 piecegap higher on the sheet. A piece gets
// its edge lengths, its number (along the trailing edge, or along the arc at its first point), its
// equidistant marks carried over from the piece before, its outline with end bands (sewextte at the
// trailing edge, sewextle at the lip, sewext at a cut) and the closing arcs at its cuts, whose
// sagittas are the eases of shaping_lengths row i + 1. The last piece is open at the lip with its
// vent piece when ventmode is 1 and the vent type of rib i + 1 is 1 or more, and closed otherwise.
// Before the first panel every vent_table row 0..m gets the vent end-mark size and inset; each
// panel stores its lip corners in vent_table.
void draw_extrados_panels(Design& d, Sheet& s) {
    const int m = d.nhalfribs;
    for (int r = 0; r <= m; ++r) {
        d.vent_table(r, vent_mark_radius) = d.marksize;
        d.vent_table(r, vent_mark_inset) = d.markinset;
    }
    draw_panels_in_order(d, s, draw_extrados_panel);
}

}  // namespace zcp
