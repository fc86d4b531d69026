#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/columns.h"

#include <algorithm>
#include <cmath>

namespace zcp {

// Number ipanel + 1 along the closing arc of a panel piece at point arc_point, the arc of sagitta
// `sag` between the seam points A = seaml(arc_point) and B = seamr(arc_point) of row ipanel of
// piece_u/piece_v, bulging to the side arc_side x sign(sag). The number starts where the running
// length along the arc, walked from A (idir 1) or from B (idir -1), reaches the share plotter_size
// of row mk_panel_number, set in across the arc by 0.1 plotter_extra, and reads along the arc; it
// is drawn at (x0 + X, y0 - Y) and again 2520 sheetscale further right, pitch 0.1 table_extra
// (single 0.1), colour 7. Writes back: a sag of magnitude below 1e-6 becomes 1e-5 in the caller's
// variable. copy_kind is not read.
void draw_arc_panel_number(Sheet& s, const MarkTypes& mt, int ipanel, int idir, int arc_point,
                           const Table3<double>& piece_u, const Table3<double>& piece_v, double& sag, int arc_side,
                           double x0, double y0, int /*copy_kind*/, double sheetscale) {
    const int sigma = sag < 0.0 ? -1 : 1;
    const double side = static_cast<double>(arc_side * sigma);
    if (std::fabs(sag) < 1e-6) sag = 1e-5;

    const double xa = piece_u(ipanel, arc_point, seaml), ya = piece_v(ipanel, arc_point, seaml);
    const double xb = piece_u(ipanel, arc_point, seamr), yb = piece_v(ipanel, arc_point, seamr);
    const double xm = 0.5 * (xa + xb), ym = 0.5 * (ya + yb);
    const double h = 0.5 * std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya));

    // Apex of the arc, sag from the middle of the chord on its bulge side.
    const double tau = std::atan((ya - yb) / (xb - xa));
    const double xc = xm + side * sag * std::sin(tau);
    const double yc = ym + side * sag * std::cos(tau);
    const double r = circle_radius(xa, ya, xc, yc, xb, yb);

    // Turn of the chord. For a chord within 0.01 of vertical the slope gives no usable angle; there
    // the angle is the one that carries the canonical arc's far end onto B.
    const double theta = std::fabs(xb - xa) >= 0.01 ? std::atan((ya - yb) / (xa - xb))
                                                    : std::atan2(yb - ya, xb - xa);
    // R >= h on the exact circle; a semicircle may give R^2 - h^2 a rounding residue below zero.
    const double d = std::sqrt(std::max(0.0, r * r - h * h));
    const double phi = std::atan(h / d);

    // The 21 arc points, Q0 at the end the number is measured from.
    double qx[21], qy[21];
    const double ct = std::cos(theta), st = std::sin(theta);
    for (int q = 1; q <= 21; ++q) {
        const double psi = phi - (q - 1) * (2.0 * phi / 20.0);
        const double x = xa + h - r * std::sin(psi);
        const double y = ya - d + r * std::cos(psi);
        const double u = x - xa;
        const double v = side * (y - ya);
        const int n = idir == 1 ? q - 1 : 21 - q;
        qx[n] = xa + u * ct - v * st;
        qy[n] = ya + u * st + v * ct;
    }

    // The window Qw..Q(w+2) where the running length reaches the share plotter_size of the arc length.
    double seg[20];
    double len = 0.0;
    for (int n = 0; n < 20; ++n) {
        seg[n] = std::sqrt((qx[n + 1] - qx[n]) * (qx[n + 1] - qx[n]) + (qy[n + 1] - qy[n]) * (qy[n + 1] - qy[n]));
        len += seg[n];
    }
    const double target = mt.plotter_size(mk_panel_number) * len;
    double sum = 0.0;
    int w = 0;
    for (int n = 0; n < 20; ++n) {
        sum += seg[n];
        if (sum <= target) w = n;
    }
    if (w > 18) w = 18;

    double ang = std::atan((qy[w + 2] - qy[w]) / (qx[w + 2] - qx[w]));
    const double g = 0.1 * mt.plotter_extra(mk_panel_number);
    const double beta = ang + 1.5707963267948966;
    double px, py;
    if (idir == 1) {
        px = qx[w] - g * std::cos(beta);
        py = qy[w] - g * std::sin(beta);
    } else {
        px = qx[w] + g * std::cos(beta);
        py = qy[w] + g * std::sin(beta);
        ang = ang + 3.1415927410125732;
    }
    const double pitch = static_cast<double>(0.1f) * mt.table_extra(mk_panel_number);
    draw_dot_number(s, mt, ipanel + 1, x0 + px, y0 - py, ang, pitch, 7);
    draw_dot_number(s, mt, ipanel + 1, (x0 + px) + 2520.0 * sheetscale, y0 - py, ang, pitch, 7);
}

}  // namespace zcp
