#include <algorithm>
#include <cmath>

#include "internal/internal_ribs.h"

namespace zcp {

double edge_noise_length(const Design& d, int h, int n) {
    double size = 0.0;
    for (int p = 1; p < n; ++p)
        size = std::max({size, std::fabs(d.quad_l1x(h, p)), std::fabs(d.quad_l1y(h, p)), std::fabs(d.quad_l2x(h, p)),
                         std::fabs(d.quad_l2y(h, p)), std::fabs(d.quad_r1x(h, p)), std::fabs(d.quad_r1y(h, p)),
                         std::fabs(d.quad_r2x(h, p)), std::fabs(d.quad_r2y(h, p))});
    return 1e-6 * size;
}

bool is_noise_edge(double dx, double dy, double noise) { return std::fabs(dx) <= noise && std::fabs(dy) <= noise; }

double edge_angle(double x1, double y1, double x2, double y2, double fallback, double noise) {
    const double dx = x1 - x2, dy = y1 - y2;
    if (is_noise_edge(dx, dy, noise)) return fallback;
    double a = -std::atan(dy / dx);
    if (a < 0.0) a += 3.141592653589793;
    return a;
}

double slope_angle(double x1, double y1, double x2, double y2) {
    return (x2 != x1 || y2 != y1) ? std::atan((y2 - y1) / (x2 - x1)) : 0.0;
}

// Each cut point lies at the seam allowance from its edge point, perpendicular to the edge segment
// that starts there: the left line on the side of decreasing x, the right one on the other side.
// Point 21 takes the last edge point with the angle of segment 20. A segment of no length (its
// points coincide, or lie within the piece's rounding noise) takes the angle of the segment before
// it, the first one the angle of the whole edge (0 for an edge that is one point).
void cut_lines(Design& d, int h, double x0, double y0) {
    const double s = d.sewvrib;
    const double noise = edge_noise_length(d, h, 21);
    double ul = edge_angle(d.quad_l1x(h, 1), d.quad_l1y(h, 1), d.quad_l2x(h, 20), d.quad_l2y(h, 20), 0.0, noise);
    double ur = edge_angle(d.quad_r1x(h, 1), d.quad_r1y(h, 1), d.quad_r2x(h, 20), d.quad_r2y(h, 20), 0.0, noise);
    for (int p = 1; p <= 20; ++p) {
        ul = edge_angle(d.quad_l1x(h, p), d.quad_l1y(h, p), d.quad_l2x(h, p), d.quad_l2y(h, p), ul, noise);
        d.cut_left_x(h, p) = x0 + d.quad_l1x(h, p) - s * std::sin(ul);
        d.cut_left_y(h, p) = y0 + d.quad_l1y(h, p) - s * std::cos(ul);
        ur = edge_angle(d.quad_r1x(h, p), d.quad_r1y(h, p), d.quad_r2x(h, p), d.quad_r2y(h, p), ur, noise);
        d.cut_right_x(h, p) = x0 + d.quad_r1x(h, p) + s * std::sin(ur);
        d.cut_right_y(h, p) = y0 + d.quad_r1y(h, p) + s * std::cos(ur);
    }
    d.cut_left_x(h, 21) = x0 + d.quad_l2x(h, 20) - s * std::sin(ul);
    d.cut_left_y(h, 21) = y0 + d.quad_l2y(h, 20) - s * std::cos(ul);
    d.cut_right_x(h, 21) = x0 + d.quad_r2x(h, 20) + s * std::sin(ur);
    d.cut_right_y(h, 21) = y0 + d.quad_r2y(h, 20) + s * std::cos(ur);
}

}  // namespace zcp
