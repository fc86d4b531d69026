#include <cmath>

#include "geom/geom.h"

namespace zcp {

// Offset direction across segment (dx, dy): the angle a = |atan(dy/dx)|, pi/2 where dx = 0, and the
// signs by quadrant, each test that holds replacing the earlier ones. For a left side (side -1) the
// four quadrants give (-1, +1), (-1, -1), (+1, +1), (+1, -1); a right side negates both.
SideDir side_dir(double dx, double dy, int side) {
    const double a = (dx == 0.0) ? 1.5707963267948966 : std::fabs(std::atan(dy / dx));
    const double e = static_cast<double>(side);
    SideDir d{std::sin(a), std::cos(a), 0.0, 0.0};
    if (dx >= 0.0 && dy >= 0.0) { d.sx = e; d.sy = -e; }
    if (dx <= 0.0 && dy >= 0.0) { d.sx = e; d.sy = e; }
    if (dx >= 0.0 && dy <= 0.0) { d.sx = -e; d.sy = -e; }
    if (dx <= 0.0 && dy <= 0.0) { d.sx = -e; d.sy = e; }
    return d;
}

}  // namespace zcp
