#include <cmath>

#include "detail/panel_details.h"
#include "detail/vent_outlines.h"
#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

namespace {

// Copies layers seaml..cutr of the vent piece (row i, points 1..nvent) into wk, moved so that the
// point (xs, ys) comes to the origin, turned by a, and moved onto (xt, yt).
void place_piece(VentWork& wk, int i, int nvent, const Table3<double>& vent_u, const Table3<double>& vent_v, double xs,
                 double ys, double a, double xt, double yt) {
    const double ca = std::cos(a), sa = std::sin(a);
    for (int l = seaml; l <= cutr; ++l) {
        for (int k = 1; k <= nvent; ++k) {
            const double ub = vent_u(i, k, l) - xs;
            const double vb = vent_v(i, k, l) - ys;
            wk.placed_u(i, k, l) = ca * ub - sa * vb + xt;
            wk.placed_v(i, k, l) = sa * ub + ca * vb + yt;
        }
    }
}

// Sets point k of seaml, seamr, cutl, cutr in wk to the four corners held in vent_table columns c..c+7.
void set_corners(VentWork& wk, int i, int k, const Table2<double>& vent_table, int c) {
    for (int m = 0; m < 4; ++m) {
        wk.placed_u(i, k, seaml + m) = vent_table(i, c + 2 * m);
        wk.placed_v(i, k, seaml + m) = vent_table(i, c + 2 * m + 1);
    }
}

}  // namespace

// Vent piece of panel ipanel. Inputs: the inlet strip vent_u/vent_v (row ipanel, points 1..nvent
// with nvent = airpts(ipanel, 3), layers seaml..cutr), the origin, the allowances side_allow_mm,
// end_allow_last_mm, end_allow_first_mm (mm, used for positive types), the drawing kind copy_kind,
// the vent type vent_type and the vent table vent_table (row ipanel). Placement: vent_type > 0 sets
// point 1 onto the extrados piece's last point (upper_lip_corner), turned by the extrados seam
// chord's angle; vent_type < 0 sets point nvent onto the intrados piece's first point
// (lower_lip_corner), turned by lower_lip_angle less the piece's own angle there; the joined end
// takes the panel piece's corners and both ends get their end bands (end_band_points). Then the
// block of the vent type draws it (1, -1, -2, -3, -4; others nothing). Writes wk and, through the
// plotter end marks, vent_table(ipanel, vent_mark_radius). vent_type 0, or a piece of fewer than
// two points, does nothing.
void draw_vent_panel(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, const Table2<int>& airpts,
                     const Table3<double>& vent_u, const Table3<double>& vent_v, double x0, double y0,
                     double side_allow_mm, double end_allow_last_mm, double end_allow_first_mm, int copy_kind,
                     int vent_type, Table2<double>& vent_table) {
    const int i = ipanel;
    const int nvent = airpts(i, 3);
    if (vent_type == 0 || nvent < 2) return;

    if (vent_type > 0) {
        const double xs = (vent_u(i, 1, seaml) + vent_u(i, 1, seamr)) / 2.0;
        const double ys = (vent_v(i, 1, seaml) + vent_v(i, 1, seamr)) / 2.0;
        const double c21 = vent_table(i, upper_lip_corner), c22 = vent_table(i, upper_lip_corner + 1);
        const double c23 = vent_table(i, upper_lip_corner + 2), c24 = vent_table(i, upper_lip_corner + 3);
        const double xt = (c21 + c23) / 2.0, yt = (c22 + c24) / 2.0;
        const double a = std::atan((c24 - c22) / (c23 - c21));
        place_piece(wk, i, nvent, vent_u, vent_v, xs, ys, a, xt, yt);
        set_corners(wk, i, 1, vent_table, upper_lip_corner);
        end_band_points(i, wk.placed_u, wk.placed_v, nvent, side_allow_mm, end_allow_last_mm, end_allow_first_mm, 1);
    } else {
        const double xs = (vent_u(i, nvent, seaml) + vent_u(i, nvent, seamr)) / 2.0;
        const double ys = (vent_v(i, nvent, seaml) + vent_v(i, nvent, seamr)) / 2.0;
        const double b = std::atan((vent_v(i, nvent, seamr) - vent_v(i, nvent, seaml)) /
                                   (vent_u(i, nvent, seamr) - vent_u(i, nvent, seaml)));
        const double a = vent_table(i, lower_lip_angle) - b;
        const double xt = (vent_table(i, lower_lip_corner) + vent_table(i, lower_lip_corner + 2)) / 2.0;
        const double yt = (vent_table(i, lower_lip_corner + 1) + vent_table(i, lower_lip_corner + 3)) / 2.0;
        place_piece(wk, i, nvent, vent_u, vent_v, xs, ys, a, xt, yt);
        set_corners(wk, i, nvent, vent_table, lower_lip_corner);
        end_band_points(i, wk.placed_u, wk.placed_v, nvent, vent_table(i, lower_allow_side),
                        vent_table(i, lower_allow_te), vent_table(i, lower_allow_le), 1);
    }

    if (vent_type == 1 || vent_type == -1)
        vent_outline_straight(s, mt, wk, i, nvent, x0, y0, copy_kind, vent_type, vent_table);
    else if (vent_type == -2 || vent_type == -3 || vent_type == -4)
        vent_outline_diagonal(s, mt, wk, i, nvent, x0, y0, copy_kind, vent_type, vent_table);
}

}  // namespace zcp
