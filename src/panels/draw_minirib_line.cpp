#include <cmath>

#include "dxf/dxf.h"
#include "model/columns.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"

namespace zcp {

// Mini-rib line of panel i, drawn when minirib(i+1) > 1 and is not 100 (a middle rib) and the rib
// plans built that mini-rib (its end point minirib_end_upper or minirib_end_lower of rib i + 1 is
// set). T is the middle of the trailing edge of the developed panel (u/v layers seaml, seamr of row
// i: point 1 on the extrados, airpts(i,1) on the intrados), M the middle at the mini-rib's end
// point. The line runs from T towards M for the mini-rib's length (minilenext or minilenint of rib
// i + 1), its far end E rounded to single precision: on the extrados E = T + L (cos a, sin a), on
// the intrados E = T - L (cos a, sin a), with a the slope angle of T->M turned half a turn where
// the slope alone would point away from M (pi/2 for a line within 1e-5 of the panel's length
// direction). Draws the line (colour 5), a plotter mark at T and at E set in by markinset across
// the line (colour 1, writes mark_radius), and the cutting-table marks at T and E (colour 1). A
// point's y is plotted at y0 - Y + t: the row shift t (the trailing-edge piece of a cut intrados
// lies piecegap higher) is added after the point is placed from the panel's origin.
void draw_minirib_line(const Design& d, Sheet& s, int i, int surface, double x0, double y0, double t,
                       double& mark_radius) {
    const double mr = d.rib(i + 1, minirib);
    if (!(mr > 1.0) || mr == 100.0) return;
    const bool ext = surface == 1;
    const int b = trunc_int(ext ? d.minirib_end_upper(i + 1) : d.minirib_end_lower(i + 1));
    if (b < 1) return;
    const int kt = ext ? 1 : d.airpts(i, 1);
    if (kt < 1) return;

    const double tu = (d.u(i, kt, seaml) + d.u(i, kt, seamr)) / 2.0;
    const double tv = (d.v(i, kt, seaml) + d.v(i, kt, seamr)) / 2.0;
    const double mu = (d.u(i, b, seaml) + d.u(i, b, seamr)) / 2.0;
    const double mv = (d.v(i, b, seaml) + d.v(i, b, seamr)) / 2.0;
    const double du = mu - tu;
    double a = d.pi / 2.0;
    if (!(std::fabs(du) < 9.999999747378752e-06)) {
        a = std::atan((mv - tv) / du);
        if (ext ? du < 0.0 : du > 0.0) a = a + d.pi;
    }
    const double len = ext ? d.rib(i + 1, minilenext) : -d.rib(i + 1, minilenint);
    const double eu = f32(tu + len * std::cos(a));
    const double ev = f32(tv + len * std::sin(a));

    auto py = [&](double y) { return y0 - y + t; };
    line(s, x0 + tu, py(tv), x0 + eu, py(ev), 5);
    const double ox = -d.markinset * std::sin(a), oy = d.markinset * std::cos(a);
    draw_plotter_mark(s, d.markstypes, x0 + (tu + ox), py(tv + oy), mark_radius, 1);
    draw_plotter_mark(s, d.markstypes, x0 + (eu + ox), py(ev + oy), mark_radius, 1);
    const double xc = x0 + f32(panel_copy_dx(d));
    point(s, d.markstypes, xc + tu, py(tv), 1);
    point(s, d.markstypes, xc + eu, py(ev), 1);
}

}  // namespace zcp
