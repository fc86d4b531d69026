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
// straight cut edge runs parallel to the lip chord P(upper_lip)-P(lower_lip), offset outward by the
// seam allowance s = 0.1 sewrib: A = P(upper_lip) - s (sin a, cos a), B = P(lower_lip) - s (sin a,
// cos a) with a = atan(dy / dx) of the chord (0 for a level chord). Its corners with the cut
// segments next to the lips, X1 (line C(upper_lip)-C(upper_lip-1)) and X2 (line
// C(lower_lip)-C(lower_lip+1)), come from intersect_lines in single precision. Reads only cut
// points outside the open range upper_lip..lower_lip, which storing never changes. Returns false
// for a rib without both lip neighbours (upper_lip < 2, lower_lip <= upper_lip or lower_lip =
// last_point).
bool straight_bottom(const Design& d, int i, StraightBottom& b) {
    const int last_point = d.airpts(i, 1);
    const int upper_lip = d.airpts(i, 2);
    const int lower_lip = d.airpts(i, 5);
    if (upper_lip < 2 || lower_lip <= upper_lip || lower_lip + 1 > last_point) return false;
    const RibLayer P{d, i, ribcontour}, C{d, i, ribcut};

    const double sw = static_cast<double>(0.1f) * d.sewrib;
    const double dy = P.v(upper_lip) - P.v(lower_lip);
    const double dx = P.u(lower_lip) - P.u(upper_lip);
    const double a = dy == 0.0 ? 0.0 : std::atan(dy / dx);
    b.au = P.u(upper_lip) - sw * std::sin(a);
    b.av = P.v(upper_lip) - sw * std::cos(a);
    b.bu = P.u(lower_lip) - sw * std::sin(a);
    b.bv = P.v(lower_lip) - sw * std::cos(a);

    const double lx[2] = {b.au, b.bu};
    const double ly[2] = {b.av, b.bv};
    {
        const double ex[2] = {C.u(upper_lip), C.u(upper_lip - 1)};
        const double ey[2] = {C.v(upper_lip), C.v(upper_lip - 1)};
        intersect_lines(ex, ey, lx, ly, b.x1u, b.x1v);
    }
    {
        const double ex[2] = {C.u(lower_lip), C.u(lower_lip + 1)};
        const double ey[2] = {C.v(lower_lip), C.v(lower_lip + 1)};
        intersect_lines(ex, ey, lx, ly, b.x2u, b.x2v);
    }
    return true;
}

}  // namespace

// The ribcut points upper_lip+2 = A, lower_lip-2 = B, upper_lip+1 = X1 and lower_lip-1 = X2 of rib
// i, stored in that order, each only when its index lies strictly between the lips upper_lip and
// lower_lip: an airfoil with fewer than five inlet points keeps its lip cut points and the points
// beyond them intact.
void pc_straight_bottom(Design& d, int i) {
    StraightBottom b;
    if (!straight_bottom(d, i, b)) return;
    const int upper_lip = d.airpts(i, 2);
    const int lower_lip = d.airpts(i, 5);
    auto store = [&](int j, double xs, double ys) {
        if (j > upper_lip && j < lower_lip) {
            d.u(i, j, ribcut) = xs;
            d.v(i, j, ribcut) = ys;
        }
    };
    store(upper_lip + 2, b.au, b.av);
    store(lower_lip - 2, b.bu, b.bv);
    store(upper_lip + 1, b.x1u, b.x1v);
    store(lower_lip - 1, b.x2u, b.x2v);
}

// With thickpct(i) != 0: A-B, X1-C(upper_lip), X1-A, X2-B and X2-C(lower_lip) in colour 3 from the
// origin (x0, y0), from A, B, X1 and X2 themselves (whether stored or not).
void draw_pc_straight_bottom(const Design& d, Sheet& s, int i, double x0, double y0) {
    StraightBottom b;
    if (!straight_bottom(d, i, b) || d.rib(i, thickpct) == 0.0) return;
    const int upper_lip = d.airpts(i, 2);
    const int lower_lip = d.airpts(i, 5);
    const RibLayer C{d, i, ribcut};
    auto seg = [&](double xa, double ya, double xb, double yb) { rib_segment(s, x0, y0, xa, ya, xb, yb, 3); };
    seg(b.au, b.av, b.bu, b.bv);
    seg(b.x1u, b.x1v, C.u(upper_lip), C.v(upper_lip));
    seg(b.x1u, b.x1v, b.au, b.av);
    seg(b.x2u, b.x2v, b.bu, b.bv);
    seg(b.x2u, b.x2v, C.u(lower_lip), C.v(lower_lip));
}

}  // namespace zcp
