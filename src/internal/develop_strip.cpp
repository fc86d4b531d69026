#include <cmath>

#include "geom/geom.h"
#include "internal/internal_ribs.h"

namespace zcp {

// Stations 1 to 20 are the quads laid by flatt; station 21 is the closing rung, laid from the last
// left point along the direction station 20 left (the arc tangent of the slope of rung 21 as laid,
// or the previous direction where that rung has no length).
void develop_strip(Design& d, int h) {
    flatt(h, 20, d.rx, d.ry, d.rz, d.pl1x, d.pl1y, d.pl2x, d.pl2y, d.pr1x, d.pr1y, d.pr2x, d.pr2y);
    const double dx = d.pr2x(h, 20) - d.pl2x(h, 20), dy = d.pr2y(h, 20) - d.pl2y(h, 20);
    double q = 0.0;
    if (dx != 0.0 || dy != 0.0) {
        q = std::atan(dy / dx);
    } else {
        const double ex = d.pr1x(h, 20) - d.pl1x(h, 20), ey = d.pr1y(h, 20) - d.pl1y(h, 20);
        if (ex != 0.0 || ey != 0.0) q = std::atan(ey / ex);
    }
    const double ax = d.rx(h + 1, 21) - d.rx(h, 21);
    const double ay = d.ry(h + 1, 21) - d.ry(h, 21);
    const double az = d.rz(h + 1, 21) - d.rz(h, 21);
    const double d1 = std::sqrt(ax * ax + ay * ay + az * az);
    d.pl1x(h, 21) = d.pl2x(h, 20);
    d.pl1y(h, 21) = d.pl2y(h, 20);
    d.pr1x(h, 21) = d.pl1x(h, 21) + d1 * std::cos(q);
    d.pr1y(h, 21) = d.pl1y(h, 21) + d1 * std::sin(q);
}

}  // namespace zcp
