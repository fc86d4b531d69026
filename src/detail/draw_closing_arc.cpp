#include <algorithm>
#include <cmath>

#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Closing arc of piece row ipanel at point arc_point. Inputs: seaml, seamr (chord ends P1, P2) and
// cutl, cutr at arc_point and at its neighbour k' = arc_point - arc_side (the cut edges' end
// segments); sag (cm), the signed sagitta; side_allow_mm (mm), the side allowance; copy_kind 2 for
// the cutting-table copy. Draws the seam arc (20 segments, colour 1, not for copy_kind 2), the
// allowance arc (20 segments, colour 3), the joins of the allowance arc and the cut edges at the
// arc corners XL, XR (colour 3), and, except for copy_kind 2, the seam-end lines from P1 and P2
// (colour 3). In place: |sag| < 1e-6 becomes 1e-5, arc_side becomes the bulge side arc_side *
// sign(sag). Reads nothing else; the curve tables stay unchanged.
void draw_closing_arc(Sheet& s, int ipanel, int arc_point, const Table3<double>& piece_u, const Table3<double>& piece_v,
                      double& sag, int& arc_side, double x0, double y0, int copy_kind, double side_allow_mm) {
    if (std::fabs(sag) < 1e-6) sag = 1e-5;
    const double sigma = sag < 0.0 ? -1.0 : 1.0;
    const int kn = arc_point - arc_side;  // neighbour of arc_point on the cut edges, inside the piece
    arc_side = arc_side * static_cast<int>(sigma);
    // A one-point piece closed at its last end has no cut-edge segment to join the arc to.
    if (arc_point < 1 || kn < 1) return;
    const double side = static_cast<double>(arc_side);

    const int i = ipanel;
    const double x1 = piece_u(i, arc_point, seaml), y1 = piece_v(i, arc_point, seaml);
    const double x2 = piece_u(i, arc_point, seamr), y2 = piece_v(i, arc_point, seamr);
    const double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
    const double h = 0.5 * std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));

    // Chord angle: the arc tangent of the chord's slope; a chord near the vertical or running towards
    // smaller X takes the direction from P1 towards P2, so that the arc still ends at P2.
    const double dxc = x2 - x1, dyc = y2 - y1;
    const double phi = dxc >= 0.01 ? std::atan(dyc / dxc) : std::atan2(dyc, dxc);
    const double tx = std::cos(phi), ty = std::sin(phi);
    const double nx = -std::sin(phi), ny = std::cos(phi);

    // Third point of the arc, |sag| from the chord's middle on the outside, and the circle through the
    // three points.
    const double x3 = xm + side * sag * nx, y3 = ym + side * sag * ny;
    const double r = circle_radius(x1, y1, x3, y3, x2, y2);
    // A half circle (|sag| = h) may leave R just below h by rounding: its centre is on the chord.
    const double d = std::sqrt(std::max(r * r - h * h, 0.0));
    const double beta = std::atan(h / d);

    // Points of an arc of radius ra about the same centre, at the angles of the seam arc.
    double ax[21], ay[21];
    const auto arc_points = [&](double ra, double (&px)[21], double (&py)[21]) {
        for (int k = 0; k < 21; ++k) {
            const double a = beta - static_cast<double>(k) * (2.0 * beta / 20.0);
            const double along = h - ra * std::sin(a);
            const double across = side * (ra * std::cos(a) - d);
            px[k] = x1 + along * tx + across * nx;
            py[k] = y1 + along * ty + across * ny;
        }
    };
    const auto seg = [&](double xa, double ya, double xb, double yb, int icolor) {
        line(s, x0 + xa, y0 - ya, x0 + xb, y0 - yb, icolor);
    };

    if (copy_kind != 2) {
        double sx[21], sy[21];
        arc_points(r, sx, sy);
        for (int k = 0; k < 20; ++k) seg(sx[k], sy[k], sx[k + 1], sy[k + 1], 1);
    }
    arc_points((sigma * side_allow_mm) * 0.1 + r, ax, ay);
    for (int k = 0; k < 20; ++k) seg(ax[k], ay[k], ax[k + 1], ay[k + 1], 3);

    // Arc corner of one side: where the allowance arc's end segment (ends ea, its neighbour eb) meets
    // the cut edge's end segment, then the joins and, on the plotter drawing, the seam-end lines.
    const auto corner = [&](int e, int en, int lcut, double px, double py) {
        const double cx = piece_u(i, arc_point, lcut), cy = piece_v(i, arc_point, lcut);
        const double xa[2] = {ax[e], ax[en]}, ya[2] = {ay[e], ay[en]};
        const double xb[2] = {cx, piece_u(i, kn, lcut)}, yb[2] = {cy, piece_v(i, kn, lcut)};
        double xx = 0, yx = 0;
        intersect_lines(xa, ya, xb, yb, xx, yx);
        seg(cx, cy, xx, yx, 3);
        seg(ax[e], ay[e], xx, yx, 3);
        if (copy_kind != 2) {
            seg(px, py, xx, yx, 3);
            seg(px, py, cx, cy, 3);
            seg(px, py, ax[e], ay[e], 3);
        }
    };
    corner(0, 1, cutl, x1, y1);
    corner(20, 19, cutr, x2, y2);
}

}  // namespace zcp
