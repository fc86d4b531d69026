#include <cmath>

#include "geom/geom.h"
#include "internal/internal_ribs.h"

namespace zcp {

// Stations 1 to 20 are the quads laid by flatten_strip; station 21 is the closing rung, laid from
// the last left point along the direction station 20 left (the arc tangent of the slope of rung 21
// as laid, or the previous direction where that rung has no length).
void develop_strip(Design& d, int h) {
    flatten_strip(h, 20, d.turned_x, d.turned_y, d.turned_z, d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, d.quad_r1x,
                  d.quad_r1y, d.quad_r2x, d.quad_r2y);
    const double dx = d.quad_r2x(h, 20) - d.quad_l2x(h, 20), dy = d.quad_r2y(h, 20) - d.quad_l2y(h, 20);
    double q = 0.0;
    if (dx != 0.0 || dy != 0.0) {
        q = std::atan(dy / dx);
    } else {
        const double ex = d.quad_r1x(h, 20) - d.quad_l1x(h, 20), ey = d.quad_r1y(h, 20) - d.quad_l1y(h, 20);
        if (ex != 0.0 || ey != 0.0) q = std::atan(ey / ex);
    }
    const double ax = d.turned_x(h + 1, 21) - d.turned_x(h, 21);
    const double ay = d.turned_y(h + 1, 21) - d.turned_y(h, 21);
    const double az = d.turned_z(h + 1, 21) - d.turned_z(h, 21);
    const double d1 = std::sqrt(ax * ax + ay * ay + az * az);
    d.quad_l1x(h, 21) = d.quad_l2x(h, 20);
    d.quad_l1y(h, 21) = d.quad_l2y(h, 20);
    d.quad_r1x(h, 21) = d.quad_l1x(h, 21) + d1 * std::cos(q);
    d.quad_r1y(h, 21) = d.quad_l1y(h, 21) + d1 * std::sin(q);
}

}  // namespace zcp
