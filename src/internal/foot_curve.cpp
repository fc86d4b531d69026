#include "internal/internal_ribs.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// y at x on the line through (xa, ya) and (xb, yb); the first point's y when the two x coincide.
double on_line(double xa, double ya, double xb, double yb, double x) {
    if (xb == xa) return ya;
    const double s = (yb - ya) / (xb - xa);
    const double c = ya - s * xa;
    return s * x + c;
}

}  // namespace

// The foot follows the polyline control point 2, contour points j2 + 1 .. j4, control point 4. Its
// x advance by a single-precision running offset, so point 21 lies twenty single steps from x2,
// which may differ from x4 in the last digits. The three tests are made in turn, a later one that
// holds replacing the earlier value (they agree where they meet).
void foot_curve(const Design& d, int i, int a, Table3<double>& uc, Table3<double>& vc) {
    const double x2 = d.control_u(i, a, 2), y2 = d.control_v(i, a, 2);
    const double x4 = d.control_u(i, a, 4), y4 = d.control_v(i, a, 4);
    const int j2 = d.control_seg(i, a, 2), j4 = d.control_seg(i, a, 4);
    const double ua = d.u(i, j2 + 1, ribcontour), va = d.v(i, j2 + 1, ribcontour);
    const double ub = d.u(i, j4, ribcontour), vb = d.v(i, j4, ribcontour);
    const double step = (x4 - x2) / 20.0;
    double s = 0.0;
    for (int p = 1; p <= 21; ++p) {
        const double x = x2 + s;
        s = f32(s + step);
        double y = y2;
        if (x <= ua) y = on_line(x2, y2, ua, va, x);
        if (ua <= x && x <= ub) {
            for (int t = j2 + 1; t <= j4 - 1; ++t) {
                const double u1 = d.u(i, t, ribcontour), u2 = d.u(i, t + 1, ribcontour);
                if (u1 <= x && x <= u2) y = on_line(u1, d.v(i, t, ribcontour), u2, d.v(i, t + 1, ribcontour), x);
            }
        }
        if (x > ub) y = on_line(ub, vb, x4, y4, x);
        uc(i, a, p) = x;
        vc(i, a, p) = y;
    }
}

}  // namespace zcp
