#include <cmath>

#include "internal/internal_ribs.h"
#include "internal/vh_vrib.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// Marks of one attachment on rib r, slot s, height h, colour icolor (all marks of the attachment):
//  - h = 0: the intrados chord from control point 2 to 4, then three normal marks at 2 and at 4,
//    stepping from markinset outside the contour back towards it;
//  - 0 < h < 100: the straight line from 6 to 8 and three marks markinset above it, at its two
//    ends and in the middle, in the order 6, middle, 8;
//  - h = 100: the extrados chord from 9 to 11, then three normal marks at 9 and at 11 on the
//    outer side of the extrados;
//  - any other height: nothing.
void attachment_marks(Sheet& sh, const Design& d, int r, int s, double h, int icolor) {
    auto cp = [&](int k, double& x, double& y) {
        x = d.control_u(r, s, k);
        y = d.control_v(r, s, k);
    };
    if (h == 0.0 || h == 100.0) {
        const int ka = h == 0.0 ? 2 : 9;
        const int kb = h == 0.0 ? 4 : 11;
        const double side = h == 0.0 ? 1.0 : -1.0;
        double xa, ya, xb, yb;
        cp(ka, xa, ya);
        cp(kb, xb, yb);
        rib_plan_segment_both(sh, d, r, xa, ya, xb, yb, icolor);
        contour_normal_marks(sh, d, r, d.control_seg(r, s, ka), xa, ya, side, icolor, icolor, icolor);
        contour_normal_marks(sh, d, r, d.control_seg(r, s, kb), xb, yb, side, icolor, icolor, icolor);
    } else if (h > 0.0 && h < 100.0) {
        double x6, y6, x8, y8;
        cp(6, x6, y6);
        cp(8, x8, y8);
        rib_plan_segment_both(sh, d, r, x6, y6, x8, y8, icolor);
        const double n = slope_angle(x6, y6, x8, y8);
        const double ox = -std::sin(n), oy = std::cos(n);
        const double w = d.markinset;
        const double ax = f32(x6 + w * ox), ay = f32(y6 + w * oy);
        const double bx = f32(x8 + w * ox), by = f32(y8 + w * oy);
        const double xs[3] = {ax, f32(0.5 * (ax + bx)), bx};
        const double ys[3] = {ay, f32(0.5 * (ay + by)), by};
        for (bool copy : {false, true})
            for (int k = 0; k < 3; ++k) rib_plan_dot(sh, d, r, copy, xs[k], ys[k], icolor);
    }
}

}  // namespace

// Rib c's attachment (height column 5) in colour 1, then rib c + 1's (height column 10) in colour 4.
void draw_type6_rib_marks(const Design& d, Sheet& s, int row, int slot) {
    const int c = hv_column_int(d, row, 3);
    attachment_marks(s, d, c, slot, d.hvribs(row, 5), 1);
    attachment_marks(s, d, c + 1, slot, d.hvribs(row, 10), 4);
}

// The 21 lines between the stored curves attach3d_x2..attach3d_z2 and attach3d_x3..attach3d_z3 (c,
// p, slot), each followed by its mirror; the colour tells odd ribs (4) from even ones (30), so both
// rows of a pair share it.
void write_type6_lines3d(Model3d& m, const Design& d, int row, int slot) {
    const int c = hv_column_int(d, row, 3);
    const int icolor = c % 2 != 0 ? 4 : 30;
    for (int p = 1; p <= 21; ++p) {
        const double x1 = d.attach3d_x2(c, p, slot), y1 = d.attach3d_y2(c, p, slot), z1 = d.attach3d_z2(c, p, slot);
        const double x2 = d.attach3d_x3(c, p, slot), y2 = d.attach3d_y3(c, p, slot), z2 = d.attach3d_z3(c, p, slot);
        line3d(m, x1, y1, z1, x2, y2, z2, icolor);
        line3d(m, -x1, y1, z1, -x2, y2, z2, icolor);
    }
}

}  // namespace zcp
