#include <algorithm>
#include <cstring>
#include <vector>

#include "detail/panel_details.h"
#include "dxf/in_order.h"
#include "geom/geom.h"
#include "model/columns.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"
#include "ribs/ribs.h"

namespace zcp {

// p panelpitch in single precision, plus 1970 sheetscale.
double panel_x0(const Design& d, int p) { return f32(p * d.panelpitch) + 1970.0 * d.sheetscale; }

// Extrados cuts of panel i from the group of rib i + 1. A cut point outside 2..airpts(i,2) - 1
// (among them the 0 a group without cut points keeps) would give a piece without points or one
// running over points that do not exist: such a cut is left out, and so is a second cut that does
// not lie beyond the first; the panel is drawn from the cuts that remain.
int extrados_cuts(const Design& d, int i, ShapeCut (&cuts)[2]) {
    const int g = trunc_int(d.rib(i + 1, shapegroup));
    if (g == 0) return 0;
    const int nup = d.shapeupcuts(g);
    if (nup != 1 && nup != 2) return 0;
    const int upper_lip = d.airpts(i, 2);
    const int easecols[2] = {easecut1, easecut2};
    int n = 0;
    for (int c = 1; c <= nup; ++c) {
        const int k = d.upper_cut_lines(c, 3, g);
        if (k < 2 || k > upper_lip - 1) continue;
        if (n > 0 && k <= cuts[n - 1].point) continue;
        cuts[n].point = k;
        cuts[n].easecol = easecols[c - 1];
        ++n;
    }
    return n;
}

// Intrados cut of panel i from the group of rib i + 1, left out when its point lies outside
// airpts(i,5) + 1 .. airpts(i,1) - 1.
bool intrados_cut(const Design& d, int i, ShapeCut& cut) {
    const int g = trunc_int(d.rib(i + 1, shapegroup));
    if (g == 0 || d.shapelocut(g) != 1) return false;
    const int k = d.lower_cut_lines(1, 3, g);
    if (k < d.airpts(i, 5) + 1 || k > d.airpts(i, 1) - 1) return false;
    cut.point = k;
    cut.easecol = easecutint;
    return true;
}

bool panel_exists(const Design& d, int p) { return p >= d.first_panel && p <= d.nhalfribs - 1 && rib_has_points(d, p); }

double piece_y0(const Design& d, int i, int surface, int seg) {
    if (surface == 1) {
        ShapeCut cuts[2];
        const int n = extrados_cuts(d, i, cuts);
        int k = 0;
        for (int c = 0; c < n; ++c) k += cuts[c].point <= seg;
        return k == 0 ? extrados_y0(d) : extrados_y0(d) - k * d.piecegap;
    }
    ShapeCut cut;
    const bool behind_cut = intrados_cut(d, i, cut) && seg >= cut.point;
    return behind_cut ? intrados_y0(d) - d.piecegap : intrados_y0(d);
}

// Points first..last of the four edge layers into piece_u/piece_v row i, from point 1 on.
int copy_piece(Design& d, int i, const Table3<double>& xs, const Table3<double>& ys, int first, int last) {
    for (int l = seaml; l <= cutr; ++l) {
        for (int k = first; k <= last; ++k) {
            d.piece_u(i, k - first + 1, l) = xs(i, k, l);
            d.piece_v(i, k - first + 1, l) = ys(i, k, l);
        }
    }
    return last - first + 1;
}

void draw_panels_in_order(Design& d, Sheet& s, void (*draw)(Design&, Sheet&, int, PanelMarks&)) {
    const int first = d.first_panel, last = d.nhalfribs - 1;
    const double m0 = d.marksize;
    std::vector<PanelMarks> keep(static_cast<std::size_t>(std::max(last - first + 1, 0)), PanelMarks{m0, {}});
    draw_in_order(
        s, first, last, [&d, &keep, first, draw](int i, Sheet& ps) { draw(d, ps, i, keep[i - first]); },
        [&d, &keep, first, m0](int i, Sheet&) {
            const PanelMarks& k = keep[i - first];
            if (std::memcmp(&k.mark_radius, &m0, sizeof m0) != 0) d.marksize = k.mark_radius;
            keep_anchor_segments(d.rib, i, k.anchors);
        });
}

void PanelDrawer::lengths(int p, int n) const { seam_edge_lengths(i, surface, p, n, d.piece_u, d.piece_v, d.seam_len_left, d.seam_len_right); }

void PanelDrawer::marks(int p, int n, double yp, double sl, double sr) const {
    draw_panel_edge_marks(s, d.markstypes, i, surface, p, n, d.piece_u, d.piece_v, sl, sr, d.mark_carry_left,
                          d.mark_carry_right, d.markdist, d.seam_len_left, d.seam_len_right, x0, yp, keep.mark_radius,
                          d.markinset, d.sheetscale);
}

void PanelDrawer::outline(int n, double yp, double wlast, double wfirst, int mode) const {
    end_band_points(i, d.piece_u, d.piece_v, n, side_allow_mm, wlast, wfirst, 1);
    draw_panel_outline(s, i, d.piece_u, d.piece_v, n, x0, yp, mode);
    draw_panel_outline(s, i, d.piece_u, d.piece_v, n, x0 + dx, yp, mode + 4);
}

// A fresh side value for each drawing: draw_closing_arc hands back the bulge side in it.
void PanelDrawer::arcs(int k, double yp, double& ease, int side) const {
    int sd = side;
    draw_closing_arc(s, i, k, d.piece_u, d.piece_v, ease, sd, x0, yp, 1, side_allow_mm);
    sd = side;
    draw_closing_arc(s, i, k, d.piece_u, d.piece_v, ease, sd, x0 + dx, yp, 2, side_allow_mm);
}

void PanelDrawer::vent(double yp) const {
    draw_vent_panel(s, d.markstypes, d.ventwork, i, d.airpts, d.dev_inlet_u, d.dev_inlet_v, x0, yp, side_allow_mm,
                    lip_allow_mm, te_allow_mm, 1, vent_type, d.vent_table);
    draw_vent_panel(s, d.markstypes, d.ventwork, i, d.airpts, d.dev_inlet_u, d.dev_inlet_v, x0 + dx, yp, side_allow_mm,
                    lip_allow_mm, te_allow_mm, 2, vent_type, d.vent_table);
}

}  // namespace zcp
