#include "internal/internal_ribs.h"
#include "internal/vh_vrib.h"

namespace zcp {

namespace {

// Foot on rib r under anchor row a, half-width f: stations 2 and 4 on the intrados with their
// segments, then the 21-point foot curve into uc/vc(r, a, ·).
void vh_foot(Design& d, int row, int r, int a, double f, Table3<double>& uc, Table3<double>& vc) {
    foot_stations(d, r, a, d.u(r, a, anchor2d), f);
    intrados_station(d, row, r, a, 2, true);
    intrados_station(d, row, r, a, 4, true);
    foot_curve(d, r, a, uc, vc);
}

// Upper line on rib r under anchor row a: stations 1, 3, 5 on the intrados and 9, 10, 11 on the
// extrados (inclusive tests, no segments kept), then the straight line at height h and tilt t.
void vh_upper(Design& d, int row, int r, int a, double g, double h, double t, Table3<double>& uc,
              Table3<double>& vc) {
    upper_stations(d, r, a, d.u(r, a, anchor2d), g);
    for (int k : {1, 3, 5}) intrados_station(d, row, r, a, k, false);
    for (int k : {9, 10, 11}) extrados_station(d, row, r, a, k, false);
    upper_line(d, r, a, g, h, t, uc, vc);
}

}  // namespace

// V+H element of row `row` (type 4) across ribs c - 1, c, c + 1, c + 2 (c = column 3) under anchor
// row a (column 4): a foot on each outer rib (half-width column 7 plus the extra of column 15 on
// rib c - 1, of column 16 on rib c + 2), an upper line on each inner rib (half-width column 8,
// height column 9, tilt column 10). All four curves are built and stored (vh3d_x1..vh3d_z4 under
// their own ribs); the 3D lines join them, for each point: foot c - 1 to upper line c (colour 3,
// when column 5 is 1), upper line c to upper line c + 1 (colour 2, always), upper line c + 1 to
// foot c + 2 (colour 1, when column 6 is 1), each followed by its mirror. Then the three pieces in
// box 2-4 and the marks on the rib plans. The loop has checked that the four ribs and the anchor
// row exist.
void build_vh_element(Design& d, Sheet& sheet, Model3d& model, int row) {
    const int c = hv_column_int(d, row, 3);
    const int a = hv_column_int(d, row, 4);
    const bool left = d.hvribs(row, 5) == 1.0;
    const bool right = d.hvribs(row, 6) == 1.0;
    const double f = d.hvribs(row, 7);
    const double g = d.hvribs(row, 8);
    const double h = d.hvribs(row, 9);
    const double t = d.hvribs(row, 10);

    vh_foot(d, row, c - 1, a, f + d.hvribs(row, 15), d.attach_u2, d.attach_v2);
    vh_upper(d, row, c, a, g, h, t, d.attach_u1, d.attach_v1);
    vh_upper(d, row, c + 1, a, g, h, t, d.attach_u3, d.attach_v3);
    vh_foot(d, row, c + 2, a, f + d.hvribs(row, 16), d.attach_u4, d.attach_v4);

    curve_to_3d(d, c, a, 21, d.attach_u1, d.attach_v1);
    store_curve(d, c, 21, d.vh3d_x1, d.vh3d_y1, d.vh3d_z1, c, a);
    curve_to_3d(d, c - 1, a, 21, d.attach_u2, d.attach_v2);
    store_curve(d, c - 1, 21, d.vh3d_x2, d.vh3d_y2, d.vh3d_z2, c - 1, a);
    curve_to_3d(d, c + 1, a, 21, d.attach_u3, d.attach_v3);
    store_curve(d, c + 1, 21, d.vh3d_x3, d.vh3d_y3, d.vh3d_z3, c + 1, a);
    curve_to_3d(d, c + 2, a, 21, d.attach_u4, d.attach_v4);
    store_curve(d, c + 2, 21, d.vh3d_x4, d.vh3d_y4, d.vh3d_z4, c + 2, a);

    for (int p = 1; p <= 21; ++p) {
        if (left) rung_3d(model, d, c - 1, c, p, 3);
        rung_3d(model, d, c, c + 1, p, 2);
        if (right) rung_3d(model, d, c + 1, c + 2, p, 1);
    }

    draw_vh_pieces(d, sheet, row);
    draw_vh_rib_marks(d, sheet, row);
}

}  // namespace zcp
