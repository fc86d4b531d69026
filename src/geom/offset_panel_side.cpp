#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Seam and cut points of one side of developed panel ipanel under skin tension. Inputs: the side's
// segments k = kfirst..klast of row ipanel, from (xs1, ys1) to (xs2, ys2); the extra widths in
// v(ipanel, p, tensionl) (side -1, left side) or tensionr (side +1, right side); the lateral
// allowance side_allow_mm in mm. Writes, for p = kfirst..klast+1, the seam point (layer seaml or
// seamr) moved across the side by the extra width, and the cut point (cutl or cutr) a further 0.1
// side_allow_mm out. Point p > kfirst follows the end and direction of segment p-1, point kfirst
// the start of segment kfirst; a segment of no length takes the direction of its nearest segment
// with one. Any other side writes nothing.
void offset_panel_side(int ipanel, const Table2<double>& xs1, const Table2<double>& ys1, const Table2<double>& xs2,
                       const Table2<double>& ys2, int kfirst, int klast, Table3<double>& u, Table3<double>& v,
                       double side_allow_mm, int side) {
    if (side != -1 && side != 1) return;
    const int tension_layer = (side == -1) ? tensionl : tensionr;
    const int seam_layer = (side == -1) ? seaml : seamr;
    const int cut_layer = (side == -1) ? cutl : cutr;
    const double tenth = static_cast<double>(0.1f);

    // Seam and cut point p placed from base point (xb, yb) with direction d.
    auto place = [&](int p, double xb, double yb, const SideDir& d) {
        const double wt = v(ipanel, p, tension_layer);
        const double us = xb + (d.sx * wt) * d.sina;
        const double vs = yb + (d.sy * wt) * d.cosa;
        u(ipanel, p, seam_layer) = us;
        v(ipanel, p, seam_layer) = vs;
        u(ipanel, p, cut_layer) = us + ((side_allow_mm * d.sx) * tenth) * d.sina;
        v(ipanel, p, cut_layer) = vs + ((side_allow_mm * d.sy) * tenth) * d.cosa;
    };

    // The direction of strip k, or of its nearest strip with a length.
    auto dir = [&](int k) {
        const int j = live_strip(xs1, ys1, xs2, ys2, ipanel, k, kfirst, klast);
        return side_dir(xs2(ipanel, j) - xs1(ipanel, j), ys2(ipanel, j) - ys1(ipanel, j), side);
    };
    for (int k = kfirst; k <= klast; ++k) place(k + 1, xs2(ipanel, k), ys2(ipanel, k), dir(k));
    place(kfirst, xs1(ipanel, kfirst), ys1(ipanel, kfirst), dir(kfirst));
}

}  // namespace zcp
