#include <cmath>

#include "dxf/dxf.h"
#include "panels/panel_plans.h"
#include "panels/panels.h"
#include "ribs/ribs.h"

namespace zcp {

// Where each middle rib is sewn onto its panel: for every rib i with minirib exactly 100 (not on
// "ss" wings) the panel i - 1 gets, along panelmid of row i, point marks set in by markinset at the
// trailing edge and the upper lip (colour 4) and every markdist from the trailing edge to the upper
// lip (colour 1); on the intrados at the lower trailing edge and the lower lip (colour 4) and every
// markdist from the trailing edge to the lower lip (colour 1). Each mark is drawn in the
// cutting-table box, then in the plan box. On a panel drawn in pieces each mark moves with the
// piece that holds it. Nothing for a panel that is not drawn (panel 0 of a wing without a centre
// cell, or one whose left rib has no points).
void draw_middle_rib_marks(Design& d, Sheet& s) {
    if (d.wingtype == "ss") return;
    const double mi = d.markinset;
    const double copy = panel_copy_dx(d);
    for (int i = 1; i <= d.nhalfribs; ++i) {
        if (d.rib(i, minirib) != 100.0 || !rib_has_points(d, i) || !panel_exists(d, i - 1)) continue;
        const int p = i - 1;
        const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
        const double xc = static_cast<double>(static_cast<float>(i) * static_cast<float>(d.panelpitch)) +
                          1970.0 * d.sheetscale + copy - d.panelpitch;
        const double xp = xc - copy;
        auto pu = [&](int j) { return d.u(i, j, panelmid); };
        auto pv = [&](int j) { return d.v(i, j, panelmid); };
        // A mark on the segment from point seg to seg + 1 of surface surface, in both boxes, from the
        // origin of the piece that holds that segment.
        auto both = [&](int surface, int seg, double u, double v, int colour) {
            const double y0 = piece_y0(d, p, surface, seg);
            point(s, d.markstypes, xc + u, y0 - v, colour);
            point(s, d.markstypes, xp + u, y0 - v, colour);
        };
        // A point set in by markinset across the direction a.
        auto inset = [&](int surface, int seg, double u, double v, double a, int colour) {
            both(surface, seg, u - mi * std::sin(a), v + mi * std::cos(a), colour);
        };
        auto end_angle = [&](int b) { return std::fabs(slope_atan(pu(b - 1) - pu(b), pv(b - 1) - pv(b))); };

        if (upper_lip >= 2) {
            inset(1, 1, pu(1), pv(1), std::fabs(slope_atan(pu(2) - pu(1), pv(2) - pv(1))), 4);
            inset(1, upper_lip - 1, pu(upper_lip), pv(upper_lip), end_angle(upper_lip), 4);
        }
        marks_along(d, i, panelmid, 1, upper_lip, [&](double u, double v, int j) {
            const double a = slope_atan(pu(j + 1) - pu(j), pv(j + 1) - pv(j));
            if (v < 0.0)
                both(1, j, u + mi * std::sin(a), v - mi * std::cos(a), 1);
            else
                inset(1, j, u, v, a, 1);
        });

        if (lower_lip >= 2) {
            inset(2, last_point - 1, pu(last_point), pv(last_point), end_angle(last_point), 4);
            inset(2, lower_lip, pu(lower_lip), pv(lower_lip), end_angle(lower_lip), 4);
        }
        marks_along(d, i, panelmid, last_point, lower_lip, [&](double u, double v, int j) {
            inset(2, j - 1, u, v, slope_atan(pu(j - 1) - pu(j), pv(j - 1) - pv(j)), 1);
        });
    }
}

}  // namespace zcp
