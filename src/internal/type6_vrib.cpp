#include <cmath>

#include "geom/geom.h"
#include "internal/internal_ribs.h"
#include "internal/vh_vrib.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// Control points of one attachment on rib r, slot s: the stretch from x2 = x3 - front to x4 = x3 +
// rear around x3 = pos % of the rib's chord, on the intrados (2, 4, segments kept: the first point
// of each) and on the extrados (9 = x2, 11 = x4, strict test, the second point of each segment
// kept), and the straight line between them at h % of the thickness (6 over x2, 8 over x4).
void type6_stations(Design& d, int row, int r, int s, double pos, double front, double rear, double h) {
    const double x3 = pos * d.rib(r, chord) / 100.0;
    const double x2 = x3 - front;
    const double x4 = x3 + rear;
    d.control_u(r, s, 3) = x3;
    d.control_u(r, s, 2) = x2;
    d.control_u(r, s, 4) = x4;
    d.control_u(r, s, 6) = x2;
    d.control_u(r, s, 9) = x2;
    d.control_u(r, s, 8) = x4;
    d.control_u(r, s, 11) = x4;
    intrados_station(d, row, r, s, 2, true);
    intrados_station(d, row, r, s, 4, true);
    extrados_station(d, row, r, s, 9, true);
    extrados_station(d, row, r, s, 11, true);
    d.control_v(r, s, 6) = d.control_v(r, s, 2) + h / 100.0 * (d.control_v(r, s, 9) - d.control_v(r, s, 2));
    d.control_v(r, s, 8) = d.control_v(r, s, 4) + h / 100.0 * (d.control_v(r, s, 11) - d.control_v(r, s, 4));
}

// The attachment curve of rib r, slot s, into uc/vc(r, s, 1..21), by its height h (exact tests):
// 0 follows the intrados from station 2 through every contour point between the stations to
// station 4; 100 follows the extrados from station 9 (nose side) to station 11; both polylines are
// resampled to 21 points. Any other height gives the straight line from control point 6 to 8.
void type6_curve(Design& d, int r, int s, double h, Table3<double>& uc, Table3<double>& vc) {
    if (h != 0.0 && h != 100.0) {
        straight_curve(d, r, s, uc, vc);
        return;
    }
    const bool intrados = h == 0.0;
    const int ka = intrados ? 2 : 9;
    const int kb = intrados ? 4 : 11;
    int n = 0;
    auto add = [&](double x, double y) {
        ++n;
        d.resample_in_x(n) = x;
        d.resample_in_y(n) = y;
    };
    add(d.control_u(r, s, ka), d.control_v(r, s, ka));
    if (intrados) {
        for (int j = d.control_seg(r, s, 2) + 1; j <= d.control_seg(r, s, 4); ++j) add(d.u(r, j, ribcontour), d.v(r, j,
                                   ribcontour));
    } else {
        for (int j = d.control_seg(r, s, 9) - 1; j >= d.control_seg(r, s, 11); --j) add(d.u(r, j, ribcontour), d.v(r, j,
                                   ribcontour));
    }
    add(d.control_u(r, s, kb), d.control_v(r, s, kb));
    redistribute_points(d.resample_in_x, d.resample_in_y, d.resample_out_x, d.resample_out_y, n, 21);
    for (int p = 1; p <= 21; ++p) {
        uc(r, s, p) = d.resample_out_x(p);
        vc(r, s, p) = d.resample_out_y(p);
    }
}

}  // namespace

int type6_slot(const Design& d, int k) {
    if (d.hvribs(k, 2) != 6.0 || k <= 1) return 1;
    return d.hvribs(k - 1, 2) == 6.0 && d.hvribs(k - 1, 3) == d.hvribs(k, 3) ? 2 : 1;
}

// V-rib of row `row` (type 6) between rib c (column 3) and rib c + 1 (column 8), in pair slot s: on
// rib c the stretch around column 4 % of its chord (front half-width column 6, rear column 7) at
// height column 5, on rib c + 1 around column 9 % (columns 11, 12) at height column 10. The two
// curves go to 3D and to the stores attach3d_x2..attach3d_z2 and attach3d_x3..attach3d_z3 (c, ·,
// s); the piece is developed and drawn in box 3-6 at x by its rib and at y by three times the mean
// of the two positions (cm of rib c's chord): end rungs, edge marks, numbers (c and c + 1, and the
// first position in tens of percent), cut lines with their closures, its width in column 15 and the
// labels c and c + 1, all lines in colour 1. Then the marks on the rib plans and the 3D lines. The
// loop has checked that both ribs exist and that column 8 names rib c + 1.
void build_type6_vrib(Design& d, Sheet& sheet, Model3d& model, int row) {
    const int s = type6_slot(d, row);
    const int c = hv_column_int(d, row, 3);
    const int r = hv_column_int(d, row, 8);

    type6_stations(d, row, c, s, d.hvribs(row, 4), d.hvribs(row, 6), d.hvribs(row, 7), d.hvribs(row, 5));
    type6_curve(d, c, s, d.hvribs(row, 5), d.attach_u2, d.attach_v2);
    type6_stations(d, row, r, s, d.hvribs(row, 9), d.hvribs(row, 11), d.hvribs(row, 12), d.hvribs(row, 10));
    type6_curve(d, r, s, d.hvribs(row, 10), d.attach_u3, d.attach_v3);

    curve_to_3d(d, c, s, 21, d.attach_u2, d.attach_v2);
    store_curve(d, c, 21, d.attach3d_x2, d.attach3d_y2, d.attach3d_z2, c, s);
    curve_to_3d(d, r, s, 21, d.attach_u3, d.attach_v3);
    store_curve(d, r, 21, d.attach3d_x3, d.attach3d_y3, d.attach3d_z3, r - 1, s);

    develop_strip(d, c);
    const double x0 = c * d.hvdx + 5820.0 * d.sheetscale;
    const double y0 =
        0.5 * (d.hvribs(row, 9) + d.hvribs(row, 4)) * d.rib(c, chord) * 3.0 / 100.0 + 1790.8499755859375 * d.sheetscale;
    draw_end_rungs(sheet, d, c, x0, y0, 1);
    // The right edge's two numbers stand a quarter of its chord either side of its middle.
    const double chord_r = std::hypot(d.quad_r2x(c, 20) - d.quad_r1x(c, 1), d.quad_r2y(c, 20) - d.quad_r1y(c, 1));
    strip_edge_marks(sheet, d, c, x0, y0, c, static_cast<double>(0.3f) * d.hvribs(row, 7), c + 1,
                     trunc_int(static_cast<double>(0.1f) * d.hvribs(row, 4)), 0.25 * chord_r);
    finish_piece(sheet, d, row, c, x0, y0, c, c + 1, 1);

    draw_type6_rib_marks(d, sheet, row, s);
    write_type6_lines3d(model, d, row, s);
}

}  // namespace zcp
