#include <cmath>

#include "internal/internal_ribs.h"

namespace zcp {

double edge_angle(double x1, double y1, double x2, double y2, double fallback) {
    const double dx = x1 - x2, dy = y1 - y2;
    if (dx == 0.0 && dy == 0.0) return fallback;
    double a = -std::atan(dy / dx);
    if (a < 0.0) a += 3.141592653589793;
    return a;
}

double slope_angle(double x1, double y1, double x2, double y2) {
    return (x2 != x1 || y2 != y1) ? std::atan((y2 - y1) / (x2 - x1)) : 0.0;
}

// Each cut point lies at the seam allowance from its edge point, perpendicular to the edge segment
// that starts there: the left line on the side of decreasing x, the right one on the other side.
// Point 21 takes the last edge point with the angle of segment 20. A segment of no length (two
// coincident points) takes the angle of the segment before it, the first one the angle of the
// whole edge.
void cut_lines(Design& d, int h, double x0, double y0) {
    const double s = d.sewvrib;
    double ul = edge_angle(d.pl1x(h, 1), d.pl1y(h, 1), d.pl2x(h, 20), d.pl2y(h, 20), 0.0);
    double ur = edge_angle(d.pr1x(h, 1), d.pr1y(h, 1), d.pr2x(h, 20), d.pr2y(h, 20), 0.0);
    for (int p = 1; p <= 20; ++p) {
        ul = edge_angle(d.pl1x(h, p), d.pl1y(h, p), d.pl2x(h, p), d.pl2y(h, p), ul);
        d.lvcx(h, p) = x0 + d.pl1x(h, p) - s * std::sin(ul);
        d.lvcy(h, p) = y0 + d.pl1y(h, p) - s * std::cos(ul);
        ur = edge_angle(d.pr1x(h, p), d.pr1y(h, p), d.pr2x(h, p), d.pr2y(h, p), ur);
        d.rvcx(h, p) = x0 + d.pr1x(h, p) + s * std::sin(ur);
        d.rvcy(h, p) = y0 + d.pr1y(h, p) + s * std::cos(ur);
    }
    d.lvcx(h, 21) = x0 + d.pl2x(h, 20) - s * std::sin(ul);
    d.lvcy(h, 21) = y0 + d.pl2y(h, 20) - s * std::cos(ul);
    d.rvcx(h, 21) = x0 + d.pr2x(h, 20) + s * std::sin(ur);
    d.rvcy(h, 21) = y0 + d.pr2y(h, 20) + s * std::cos(ur);
}

}  // namespace zcp
