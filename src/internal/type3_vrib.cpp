#include <cmath>

#include "geom/geom.h"
#include "internal/vrib.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// The upper curve of row k on neighbour rib r, upper half-width G: the extrados between the
// stations x3 - G (9) and x3 + G (11), from the nose side towards the trailing edge, through every
// extrados point strictly between them, resampled to 21 points by redistribute_points into uc/vc(r,
// a, ·). The strict scans keep the second point of each station's segment in control_seg 9, 10, 11.
void extrados_curve(Design& d, int k, int r, double G, Table3<double>& uc, Table3<double>& vc) {
    const int a = hv_column_int(d, k, 4);
    upper_stations(d, r, a, d.u(r, a, anchor2d), G);
    for (int q : {9, 10, 11}) extrados_station(d, k, r, a, q, true);
    const double x9 = d.control_u(r, a, 9), x11 = d.control_u(r, a, 11);
    int n = 1;
    d.resample_in_x(1) = x9;
    d.resample_in_y(1) = d.control_v(r, a, 9);
    for (int j = d.control_seg(r, a, 9) - 1; j >= d.control_seg(r, a, 11); --j) {
        const double uj = d.u(r, j, ribcontour);
        if (x9 < uj && uj < x11) {
            ++n;
            d.resample_in_x(n) = uj;
            d.resample_in_y(n) = d.v(r, j, ribcontour);
        }
    }
    ++n;
    d.resample_in_x(n) = x11;
    d.resample_in_y(n) = d.control_v(r, a, 11);
    redistribute_points(d.resample_in_x, d.resample_in_y, d.resample_out_x, d.resample_out_y, n, 21);
    for (int p = 1; p <= 21; ++p) {
        uc(r, a, p) = d.resample_out_x(p);
        vc(r, a, p) = d.resample_out_y(p);
    }
}

// The chord from station 9 to station 11 of neighbour rib r on its plan.
void chord_on_plan(Sheet& s, const Design& d, int r, int a, bool copy, int icolor) {
    rib_plan_segment(s, d, r, copy, d.control_u(r, a, 9), d.control_v(r, a, 9), d.control_u(r, a, 11),
                     d.control_v(r, a, 11), icolor);
}

// Ladder mark at station q (9 or 11) of rib r: three dots across the extrados, markinset, markinset
// - 1 and markinset - 2 along the normal of the contour at the station's segment point; the colours
// of the three dots in order.
void ladder(Sheet& s, const Design& d, int r, int a, int q, bool copy, const int (&col)[3]) {
    const int j = d.control_seg(r, a, q);
    const double n = slope_angle(d.u(r, j + 1, ribcontour), d.v(r, j + 1, ribcontour), d.u(r, j - 1, ribcontour),
                                 d.v(r, j - 1, ribcontour));
    const double ox = -std::sin(n), oy = std::cos(n);
    const double x = d.control_u(r, a, q), y = d.control_v(r, a, q), w = d.markinset;
    rib_plan_dot(s, d, r, copy, f32(x + w * ox), f32(y + w * oy), col[0]);
    rib_plan_dot(s, d, r, copy, x + (w - 1.0) * ox, y + (w - 1.0) * oy, col[1]);
    rib_plan_dot(s, d, r, copy, x + (w - 2.0) * ox, y + (w - 2.0) * oy, col[2]);
}

// The two chord marks of rib r in box 1-4, markinset off the chord and, with inset, 2 markinset in
// from its ends; colour 3.
void chord_marks(Sheet& s, const Design& d, int r, int a, bool inset) {
    const double x9 = d.control_u(r, a, 9), y9 = d.control_v(r, a, 9), x11 = d.control_u(r, a, 11), y11 = d.control_v(r,
                                  a, 11);
    const double n = slope_angle(x9, y9, x11, y11);
    const double w = d.markinset, e = inset ? 2.0 * w : 0.0;
    const double ox = -std::sin(n) * w, oy = std::cos(n) * w;
    rib_plan_dot(s, d, r, true, x9 + ox + e * std::cos(n), y9 + oy + e * std::sin(n), 3);
    rib_plan_dot(s, d, r, true, x11 + ox - e * std::cos(n), y11 + oy - e * std::sin(n), 3);
}

}  // namespace

// A type-3 row: as type 2, with upper curves that follow the extrados of ribs i - 1 and i + 1
// (columns 15 and 16 widen them in percent form), two marks on each upper edge of the pieces,
// ladder and chord marks on the neighbours' plans and the 3D rungs drawn from the foot after the
// rib-plan marks.
void build_type3_vrib(Design& d, Sheet& sheet, Model3d& model, int k) {
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    const bool left = vrib_left(d, k), right = vrib_right(d, k);

    vrib_foot(d, k);
    if (left) extrados_curve(d, k, i - 1, d.hvribs(k, 15) + d.hvribs(k, 8), d.attach_u1, d.attach_v1);
    if (right) extrados_curve(d, k, i + 1, d.hvribs(k, 16) + d.hvribs(k, 8), d.attach_u3, d.attach_v3);
    vrib_to_3d(d, k);

    vrib_left_piece(sheet, d, k, false);
    vrib_right_piece(sheet, d, k, false);

    const int c92[3] = {92, 92, 92};
    if (left) {
        const int r = i - 1;
        chord_on_plan(sheet, d, r, a, false, 4);
        ladder(sheet, d, r, a, 9, false, c92);
        ladder(sheet, d, r, a, 9, true, {2, 92, 92});
        ladder(sheet, d, r, a, 11, false, c92);
        ladder(sheet, d, r, a, 11, true, c92);
    }
    vrib_foot_on_plan(sheet, d, k);
    if (right) chord_on_plan(sheet, d, i + 1, a, false, 3);
    if (left) {
        chord_on_plan(sheet, d, i - 1, a, true, 4);
        chord_marks(sheet, d, i - 1, a, true);
    }
    if (right) {
        const int r = i + 1;
        chord_on_plan(sheet, d, r, a, true, 3);
        ladder(sheet, d, r, a, 9, true, c92);
        ladder(sheet, d, r, a, 9, false, c92);
        ladder(sheet, d, r, a, 11, true, c92);
        ladder(sheet, d, r, a, 11, false, {5, 92, 92});
        chord_marks(sheet, d, r, a, false);
    }

    if (left) rungs_3d(model, d, i, i - 1, 21, 4);
    if (right) rungs_3d(model, d, i, i + 1, 21, 3);
}

}  // namespace zcp
