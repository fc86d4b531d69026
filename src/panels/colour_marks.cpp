#include <cmath>

#include "app/stages.h"
#include "dxf/dxf.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"
#include "panels/panels.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// A cross of two lines 6 cm long, colour 7, at the stored point (eu, ev) of a panel drawn from
// (x0, y0).
void cross(Sheet& s, double x0, double y0, double eu, double ev) {
    line(s, x0 + eu - 3.0, y0 - ev, x0 + eu + 3.0, y0 - ev, 7);
    line(s, x0 + eu, y0 - ev + 3.0, x0 + eu, y0 - ev - 3.0, 7);
}

// The cross of a colour mark on the seam edge `layer` of panel p, surface surface: edge point b moved
// by the signed distance dist (cm) along |atan| of the edge segment from ja to jb, drawn from the
// origin of the piece that holds that segment.
void edge_cross(const Design& d, Sheet& s, int p, int surface, int layer, int b, int ja, int jb, double dist) {
    if (!panel_exists(d, p)) return;
    const double a = abs_slope_angle(d.u(p, jb, layer) - d.u(p, ja, layer), d.v(p, jb, layer) - d.v(p, ja, layer));
    const double eu = d.u(p, b, layer) + dist * std::cos(a);
    const double ev = d.v(p, b, layer) + dist * std::sin(a);
    cross(s, panel_x0(d, p), piece_y0(d, p, surface, ja), eu, ev);
}

// Point at per cent xq of the airfoil segment from point ja to jb of rib h (slope and intercept in
// single precision) and its distance from point jref.
void airfoil_point(const Design& d, int h, int ja, int jb, int jref, double xq, double& yq, double& dist) {
    const double ua = d.u(h, ja, airfoilpct), va = d.v(h, ja, airfoilpct);
    const double ub = d.u(h, jb, airfoilpct), vb = d.v(h, jb, airfoilpct);
    const double du = ub - ua;
    const double slope = (du == 0.0) ? 0.0 : f32((vb - va) / du);
    const double icpt = f32(va - slope * ua);
    yq = icpt + xq * slope;
    const double ru = xq - d.u(h, jref, airfoilpct), rv = yq - d.v(h, jref, airfoilpct);
    dist = std::sqrt(ru * ru + rv * rv);
}

}  // namespace

// Colour marks of sections 15 (extrados) and 16 (intrados, not on "ss" wings): every mark of kind 0
// of a group on rib h at xpc per cent of chord from the trailing edge becomes a cross on the seam
// edge sewn to rib h of each of its two panels (left edge of panel h, right edge of panel h - 1),
// at the distance along that edge that the mark has on the rib's airfoil, scaled to the panel's
// chord, in the plan boxes 1-3 and 2-3 only; on a panel drawn in pieces the cross moves with the
// piece that holds it. A panel that does not exist (beyond the tip, or panel
// 0 of a wing without a centre cell) gets no cross; nor does a position outside the rib's extrados
// (or intrados), nor an intrados position that falls in the inlet, where the panel has no edge.
void draw_colour_marks(Design& d, Sheet& sheet) {
    for (int o = 1; o <= d.ncolext; ++o) {
        const int h = d.colextrib(o);
        if (h < 0 || h > d.nhalfribs || !rib_has_points(d, h)) continue;
        for (int t = 1; t <= d.colextn(o); ++t) {
            if (d.colext_kind(o, t) != 0.0) continue;
            const double xp = d.colext_pct(o, t);
            int b = 0;
            for (int j = 1; j <= d.airpts(h, 2) - 1; ++j)
                if (100.0 - d.u(h, j, airfoilpct) <= xp && xp < 100.0 - d.u(h, j + 1, airfoilpct)) b = j;
            if (b == 0) continue;
            d.colext_mark_x(o, t) = 100.0 - xp;
            airfoil_point(d, h, b, b + 1, b, d.colext_mark_x(o, t), d.colext_mark_y(o, t), d.colext_mark_dist(o, t));
            edge_cross(d, sheet, h, 1, seaml, b, b, b + 1, d.rib(h, chord) / 100.0 * d.colext_mark_dist(o, t));
            if (h >= 1)
                edge_cross(d, sheet, h - 1, 1, seamr, b, b, b + 1,
                           d.rib(h - 1, chord) / 100.0 * d.colext_mark_dist(o, t));
        }
    }
    if (d.wingtype == "ss") return;
    for (int o = 1; o <= d.ncolint; ++o) {
        const int h = d.colintrib(o);
        if (h < 0 || h > d.nhalfribs || !rib_has_points(d, h)) continue;
        for (int t = 1; t <= d.colintn(o); ++t) {
            if (d.colint_kind(o, t) != 0.0) continue;
            const double xp = d.colint_pct(o, t);
            int b = 0;
            for (int j = d.airpts(h, 1); j >= d.airpts(h, 2) + 1; --j)
                if (100.0 - d.u(h, j, airfoilpct) <= xp && xp < 100.0 - d.u(h, j - 1, airfoilpct)) b = j;
            if (b == 0 || b - 1 < d.airpts(h, 5)) continue;
            d.colint_mark_x(o, t) = 100.0 - xp;
            airfoil_point(d, h, b - 1, b, b, d.colint_mark_x(o, t), d.colint_mark_y(o, t), d.colint_mark_dist(o, t));
            edge_cross(d, sheet, h, 2, seaml, b, b - 1, b, -(d.rib(h, chord) / 100.0 * d.colint_mark_dist(o, t)));
            if (h >= 1)
                edge_cross(d, sheet, h - 1, 2, seamr, b, b - 1, b,
                           -(d.rib(h - 1, chord) / 100.0 * d.colint_mark_dist(o, t)));
        }
    }
}

}  // namespace zcp
