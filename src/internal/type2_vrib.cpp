#include <cmath>

#include "internal/vrib.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// The straight upper line of row k on neighbour rib r, upper half-width G: its ends at h % of the
// thickness above the intrados at x3 -/+ G (or tilted through the point above the anchor).
void upper_on(Design& d, int k, int r, double G, Table3<double>& uc, Table3<double>& vc) {
    const int a = hv_column_int(d, k, 4);
    upper_stations(d, r, a, d.u(r, a, anchor2d), G);
    for (int q : {1, 3, 5}) intrados_station(d, k, r, a, q, false);
    for (int q : {9, 10, 11}) extrados_station(d, k, r, a, q, false);
    upper_line(d, r, a, G, d.hvribs(k, 9), d.hvribs(k, 10), uc, vc);
}

// The upper line of neighbour rib r on its plan (boxes 1-2 and 1-4) and its three marks, markinset
// off the line and, with inset, 2 markinset in from its ends.
void upper_on_plan(Sheet& s, const Design& d, int r, int a, bool inset, int icolor) {
    const double x6 = d.control_u(r, a, 6), y6 = d.control_v(r, a, 6), x8 = d.control_u(r, a, 8), y8 = d.control_v(r, a,
                                  8);
    rib_plan_segment(s, d, r, false, x6, y6, x8, y8, icolor);
    rib_plan_segment(s, d, r, true, x6, y6, x8, y8, icolor);
    const double n = slope_angle(x6, y6, x8, y8);
    const double w = d.markinset, e = inset ? 2.0 * w : 0.0;
    const double ox = -std::sin(n) * w, oy = std::cos(n) * w;
    const double m1x = f32(x6 + ox + e * std::cos(n)), m1y = f32(y6 + oy + e * std::sin(n));
    const double m3x = f32(x8 + ox - e * std::cos(n)), m3y = f32(y8 + oy - e * std::sin(n));
    const double m2x = f32((m1x + m3x) / 2.0), m2y = f32((m1y + m3y) / 2.0);
    for (bool copy : {false, true}) {
        rib_plan_dot(s, d, r, copy, m1x, m1y, 1);
        rib_plan_dot(s, d, r, copy, m2x, m2y, 1);
        rib_plan_dot(s, d, r, copy, m3x, m3y, 1);
    }
}

}  // namespace

// A type-2 row: the foot along the intrados of rib i, straight upper lines inside ribs i - 1 and
// i + 1 (column 9 the height in % of the thickness, column 10 the tilt), the 3D rungs of each piece
// switched on with their mirrors, the two pieces in box 2-4 and the attachments on the rib plans.
// Column 19 holds the upper half-width of the neighbour last built (columns 15 and 17 widen it on
// each neighbour in percent form). A piece switched off is not built: its neighbour may be a rib the
// wing does not have (the tip, or rib 1 without a centre cell).
void build_type2_vrib(Design& d, Sheet& sheet, Model3d& model, int k) {
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    const bool left = vrib_left(d, k), right = vrib_right(d, k);

    vrib_foot(d, k);
    d.hvribs(k, 19) = d.hvribs(k, 15) + d.hvribs(k, 8);
    if (left) upper_on(d, k, i - 1, d.hvribs(k, 19), d.attach_u1, d.attach_v1);
    d.hvribs(k, 19) = d.hvribs(k, 17) + d.hvribs(k, 8);
    if (right) upper_on(d, k, i + 1, d.hvribs(k, 19), d.attach_u3, d.attach_v3);
    vrib_to_3d(d, k);
    if (left) rungs_3d(model, d, i - 1, i, 21, 5);
    if (right) rungs_3d(model, d, i + 1, i, 21, 1);

    vrib_left_piece(sheet, d, k, true);
    vrib_right_piece(sheet, d, k, true);

    if (left) upper_on_plan(sheet, d, i - 1, a, true, 1);
    vrib_foot_on_plan(sheet, d, k);
    if (right) upper_on_plan(sheet, d, i + 1, a, false, 5);
}

}  // namespace zcp
