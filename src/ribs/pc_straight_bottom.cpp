#include <cmath>

#include "geom/geom.h"
#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

// "pc" straight bottom of rib i. Reads ribcontour and ribcut of rib i, airpts, sewrib, thickpct.
// The straight cut edge runs parallel to the lip chord P(np2)-P(np5), offset outward by the seam
// allowance s = 0.1 sewrib: A = P(np2) - s (sin a, cos a), B = P(np5) - s (sin a, cos a) with
// a = atan(dy / dx) of the chord (0 for a level chord). Its corners with the cut segments next to
// the lips, X1 (line C(np2)-C(np2-1)) and X2 (line C(np5)-C(np5+1)), come from xrxs in single
// precision. The ribcut points np2+2 = A, np5-2 = B, np2+1 = X1 and np5-1 = X2 are stored in
// that order, each only when its index lies strictly between the lips np2 and np5: an airfoil
// with fewer than five inlet points keeps its lip cut points and the points beyond them intact
// (the drawing always uses A, B, X1, X2 themselves). With thickpct(i) != 0 it draws A-B, X1-C(np2),
// X1-A, X2-B and X2-C(np5) in colour 3 from the origin (x0, y0). A rib without both lip
// neighbours (np2 < 2, np5 <= np2 or np5 = np1) gets no straight bottom.
void pc_straight_bottom(Design& d, Sheet& s, int i, double x0, double y0) {
    const int np1 = d.airpts(i, 1);
    const int np2 = d.airpts(i, 2);
    const int np5 = d.airpts(i, 5);
    if (np2 < 2 || np5 <= np2 || np5 + 1 > np1) return;
    const RibLayer P{d, i, ribcontour}, C{d, i, ribcut};

    auto store = [&](int j, double xs, double ys) {
        if (j > np2 && j < np5) {
            d.u(i, j, ribcut) = xs;
            d.v(i, j, ribcut) = ys;
        }
    };
    const bool thick = d.rib(i, thickpct) != 0.0;
    auto seg = [&](double xa, double ya, double xb, double yb) {
        if (thick) rib_segment(s, x0, y0, xa, ya, xb, yb, 3);
    };

    const double sw = static_cast<double>(0.1f) * d.sewrib;
    const double dy = P.v(np2) - P.v(np5);
    const double dx = P.u(np5) - P.u(np2);
    const double a = dy == 0.0 ? 0.0 : std::atan(dy / dx);
    const double au = P.u(np2) - sw * std::sin(a);
    const double av = P.v(np2) - sw * std::cos(a);
    const double bu = P.u(np5) - sw * std::sin(a);
    const double bv = P.v(np5) - sw * std::cos(a);
    store(np2 + 2, au, av);
    store(np5 - 2, bu, bv);
    seg(au, av, bu, bv);

    const double lx[2] = {au, bu};
    const double ly[2] = {av, bv};
    double x1u = 0, x1v = 0;
    {
        const double ex[2] = {C.u(np2), C.u(np2 - 1)};
        const double ey[2] = {C.v(np2), C.v(np2 - 1)};
        xrxs(ex, ey, lx, ly, x1u, x1v);
    }
    store(np2 + 1, x1u, x1v);
    seg(x1u, x1v, C.u(np2), C.v(np2));
    seg(x1u, x1v, au, av);

    double x2u = 0, x2v = 0;
    {
        const double ex[2] = {C.u(np5), C.u(np5 + 1)};
        const double ey[2] = {C.v(np5), C.v(np5 + 1)};
        xrxs(ex, ey, lx, ly, x2u, x2v);
    }
    store(np5 - 1, x2u, x2v);
    seg(x2u, x2v, bu, bv);
    seg(x2u, x2v, C.u(np5), C.v(np5));
}

}  // namespace zcp
