#include <cmath>

#include "app/stages.h"
#include "dxf/dxf.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"
#include "panels/panels.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Draws the middle rib of row i in its slot of box 1-6 (origin x0, y0; every point plotted half a
// grid row higher): the cut outline (extrados and intrados colour 1, inlet colour 2) and its two
// trailing-edge closures, the rib number as a dot code and as a text at point 1, the lip marks, the
// equidistant marks along the seam line every markdist from each trailing edge, and the holes of
// the type-11 hole list scaled to the mean chord.
void draw_middle_rib(Design& d, Sheet& s, int i, double x0, double y0) {
    const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
    const double yoff = f32(0.5 * d.ribpitchy);
    auto X = [&](double u) { return x0 + u; };
    auto Y = [&](double v) { return y0 - v - yoff; };
    auto seg = [&](int layer_a, int ja, int layer_b, int jb, int colour) {
        line(s, X(d.u(i, ja, layer_a)), Y(d.v(i, ja, layer_a)), X(d.u(i, jb, layer_b)), Y(d.v(i, jb, layer_b)),
             colour);
    };
    for (int j = 1; j <= upper_lip - 1; ++j) seg(midribcut, j, midribcut, j + 1, 1);
    for (int j = upper_lip; j <= lower_lip - 1; ++j) seg(midribcut, j, midribcut, j + 1, 2);
    for (int j = lower_lip; j <= last_point - 1; ++j) seg(midribcut, j, midribcut, j + 1, 1);
    seg(midribcut, 1, midrib2d, 1, 1);
    seg(midribcut, last_point, midrib2d, last_point, 1);

    auto pu = [&](int j) { return d.u(i, j, midrib2d); };
    auto pv = [&](int j) { return d.v(i, j, midrib2d); };
    const double x1 = X(pu(1)), y1 = Y(pv(1));
    draw_dot_number(s, d.markstypes, i, x1 - 20.0, y1, 0.0,
                    static_cast<double>(0.1f) * d.markstypes.table_extra(mkribnum), 7);
    draw_int_text(s, x1, y1, 5.0, 0.0, i, 7);

    const double mi = d.markinset;
    if (upper_lip >= 2) {
        const double a = slope_atan(pu(upper_lip) - pu(upper_lip - 1), pv(upper_lip) - pv(upper_lip - 1));
        const double xb = X(pu(upper_lip)), yb = Y(pv(upper_lip));
        point(s, d.markstypes, xb + mi * std::sin(a), yb + mi * std::cos(a), 3);
        point(s, d.markstypes, xb - 1.7999999523162842 * std::sin(a), yb - 1.7999999523162842 * std::cos(a), 3);
    }
    if (lower_lip >= 2 && lower_lip < last_point) {
        const double a = slope_atan(pu(lower_lip + 1) - pu(lower_lip - 1), pv(lower_lip + 1) - pv(lower_lip - 1));
        const double xb = X(pu(lower_lip)), yb = Y(pv(lower_lip));
        point(s, d.markstypes, xb + mi * std::sin(a), yb + mi * std::cos(a), 3);
        point(s, d.markstypes, xb - 2.0 * std::sin(a), yb - 2.0 * std::cos(a), 3);
    }

    marks_along(d, i, midrib2d, 1, upper_lip, [&](double u, double v, int j) {
        const double a = slope_atan(pu(j + 1) - pu(j), pv(j + 1) - pv(j));
        if (v < 0.0)
            point(s, d.markstypes, X(u + mi * std::sin(a)), Y(v - mi * std::cos(a)), 7);
        else
            point(s, d.markstypes, X(u - mi * std::sin(a)), Y(v + mi * std::cos(a)), 7);
    });
    marks_along(d, i, midrib2d, last_point, lower_lip, [&](double u, double v, int j) {
        const double a = slope_atan(pu(j) - pu(j - 1), pv(j) - pv(j - 1));
        point(s, d.markstypes, X(u + mi * std::sin(a)), Y(v - mi * std::cos(a)), 7);
    });

    const int hr = d.midrib_hole_rib;
    const double c = 0.5 * (d.rib(i, chord) + d.rib(i - 1, chord)) / 100.0;
    for (int t = 1; t <= d.midrib_hole_count; ++t)
        ellipse(s, x0 + c * d.holes(hr, t, holex), y0 - c * d.holes(hr, t, holey) - yoff, c * d.holes(hr, t, holesizea),
                c * d.holes(hr, t, holesizeb), d.holes(hr, t, holeangle) * d.pi / 180.0, 1);
}

}  // namespace

// Box 1-6: the middle unloaded rib of every cell i - 1 whose outer rib i has minirib exactly 100,
// in rib i's slot of the rib grid moved 5040 sheetscale to the right; none on "ss" wings, nor for a
// cell whose panel is not drawn (cell 0 of a wing without a centre cell). Then the
// marks of the middle ribs on their panels.
void draw_middle_ribs(Design& d, Sheet& sheet) {
    if (d.wingtype == "ss") return;
    const double gridx = 700.0 * d.sheetscale + 5040.0 * d.sheetscale;
    for (int i = 1; i <= d.nhalfribs; ++i) {
        if (d.rib(i, minirib) != 100.0 || !rib_has_points(d, i) || !panel_exists(d, i - 1)) continue;
        const RibSlot slot = rib_slot(d, i);
        build_middle_rib(d, i);
        draw_middle_rib(d, sheet, i, slot.colx + gridx, slot.y0);
    }
    draw_middle_rib_marks(d, sheet);
}

}  // namespace zcp
