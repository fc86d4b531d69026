#include <cmath>

#include "geom/geom.h"
#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// The straight bottom's cut edge A-B and its corners X1, X2 with the neighbouring cut segments.
struct StraightBottom {
    double au, av, bu, bv;      // A, B
    double x1u, x1v, x2u, x2v;  // X1, X2
};

// "pc" straight bottom of rib i from ribcontour and ribcut of rib i, airpts and sewrib. The
// straight cut edge runs parallel to the lip chord P(np2)-P(np5), offset outward by the seam
// allowance s = 0.1 sewrib: A = P(np2) - s (sin a, cos a), B = P(np5) - s (sin a, cos a) with
// a = atan(dy / dx) of the chord (0 for a level chord). Its corners with the cut segments next to
// the lips, X1 (line C(np2)-C(np2-1)) and X2 (line C(np5)-C(np5+1)), come from xrxs in single
// precision. Reads only cut points outside the open range np2..np5, which storing never changes.
// Returns false for a rib without both lip neighbours (np2 < 2, np5 <= np2 or np5 = np1).
bool straight_bottom(const Design& d, int i, StraightBottom& b) {
    const int np1 = d.airpts(i, 1);
    const int np2 = d.airpts(i, 2);
    const int np5 = d.airpts(i, 5);
    if (np2 < 2 || np5 <= np2 || np5 + 1 > np1) return false;
    const RibLayer P{d, i, ribcontour}, C{d, i, ribcut};

    const double sw = static_cast<double>(0.1f) * d.sewrib;
    const double dy = P.v(np2) - P.v(np5);
    const double dx = P.u(np5) - P.u(np2);
    const double a = dy == 0.0 ? 0.0 : std::atan(dy / dx);
    b.au = P.u(np2) - sw * std::sin(a);
    b.av = P.v(np2) - sw * std::cos(a);
    b.bu = P.u(np5) - sw * std::sin(a);
    b.bv = P.v(np5) - sw * std::cos(a);

    const double lx[2] = {b.au, b.bu};
    const double ly[2] = {b.av, b.bv};
    {
        const double ex[2] = {C.u(np2), C.u(np2 - 1)};
        const double ey[2] = {C.v(np2), C.v(np2 - 1)};
        xrxs(ex, ey, lx, ly, b.x1u, b.x1v);
    }
    {
        const double ex[2] = {C.u(np5), C.u(np5 + 1)};
        const double ey[2] = {C.v(np5), C.v(np5 + 1)};
        xrxs(ex, ey, lx, ly, b.x2u, b.x2v);
    }
    return true;
}

}  // namespace

// The ribcut points np2+2 = A, np5-2 = B, np2+1 = X1 and np5-1 = X2 of rib i, stored in that
// order, each only when its index lies strictly between the lips np2 and np5: an airfoil with
// fewer than five inlet points keeps its lip cut points and the points beyond them intact.
void pc_straight_bottom(Design& d, int i) {
    StraightBottom b;
    if (!straight_bottom(d, i, b)) return;
    const int np2 = d.airpts(i, 2);
    const int np5 = d.airpts(i, 5);
    auto store = [&](int j, double xs, double ys) {
        if (j > np2 && j < np5) {
            d.u(i, j, ribcut) = xs;
            d.v(i, j, ribcut) = ys;
        }
    };
    store(np2 + 2, b.au, b.av);
    store(np5 - 2, b.bu, b.bv);
    store(np2 + 1, b.x1u, b.x1v);
    store(np5 - 1, b.x2u, b.x2v);
}

// With thickpct(i) != 0: A-B, X1-C(np2), X1-A, X2-B and X2-C(np5) in colour 3 from the origin
// (x0, y0), from A, B, X1 and X2 themselves (whether stored or not).
void draw_pc_straight_bottom(const Design& d, Sheet& s, int i, double x0, double y0) {
    StraightBottom b;
    if (!straight_bottom(d, i, b) || d.rib(i, thickpct) == 0.0) return;
    const int np2 = d.airpts(i, 2);
    const int np5 = d.airpts(i, 5);
    const RibLayer C{d, i, ribcut};
    auto seg = [&](double xa, double ya, double xb, double yb) { rib_segment(s, x0, y0, xa, ya, xb, yb, 3); };
    seg(b.au, b.av, b.bu, b.bv);
    seg(b.x1u, b.x1v, C.u(np2), C.v(np2));
    seg(b.x1u, b.x1v, b.au, b.av);
    seg(b.x2u, b.x2v, b.bu, b.bv);
    seg(b.x2u, b.x2v, C.u(np5), C.v(np5));
}

}  // namespace zcp
