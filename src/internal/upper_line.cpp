#include <cmath>

#include "internal/internal_ribs.h"
#include "model/numbers.h"

namespace zcp {

void straight_curve(const Design& d, int i, int a, Table3<double>& uc, Table3<double>& vc) {
    const double x6 = d.control_u(i, a, 6), y6 = d.control_v(i, a, 6);
    const double dx = (d.control_u(i, a, 8) - x6) / 20.0, dy = (d.control_v(i, a, 8) - y6) / 20.0;
    double sx = 0.0, sy = 0.0;
    for (int p = 1; p <= 21; ++p) {
        uc(i, a, p) = x6 + sx;
        vc(i, a, p) = y6 + sy;
        sx = f32(sx + dx);
        sy = f32(sy + dy);
    }
}

// The ends stand at h % of the local thickness above the intrados at x1 and x5; a tilt other than
// exactly 90 degrees turns the line about the point above the anchor, keeping its half-width g.
void upper_line(Design& d, int i, int a, double g, double h, double t, Table3<double>& uc, Table3<double>& vc) {
    const double y1 = d.control_v(i, a, 1), y3 = d.control_v(i, a, 3), y5 = d.control_v(i, a, 5);
    d.control_v(i, a, 6) = y1 + h / 100.0 * (d.control_v(i, a, 9) - y1);
    d.control_v(i, a, 7) = y3 + h / 100.0 * (d.control_v(i, a, 10) - y3);
    d.control_v(i, a, 8) = y5 + h / 100.0 * (d.control_v(i, a, 11) - y5);
    if (t != 90.0) {
        const double tr = t * d.pi / 180.0;
        const double x7 = d.control_u(i, a, 7), y7 = d.control_v(i, a, 7);
        d.control_u(i, a, 6) = x7 - g * std::cos(tr);
        d.control_v(i, a, 6) = y7 - g * std::sin(tr);
        d.control_u(i, a, 8) = x7 + g * std::cos(tr);
        d.control_v(i, a, 8) = y7 + g * std::sin(tr);
    }
    straight_curve(d, i, a, uc, vc);
}

}  // namespace zcp
