#include <cmath>

#include "geom/geom.h"

namespace zcp {

// Point at a signed distance along a segment. Inputs: the segment (x1, y1)-(x2, y2) and dist;
// outputs (xd, yd) = (x1, y1) + dist times the unit direction towards (x2, y2). A negative dist
// lies behind the first point; two equal points give the first point whatever dist.
void point_at_distance(double x1, double y1, double x2, double y2, double& xd, double& yd, double dist) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len != 0.0) {
        xd = x1 + (dist * dx) / len;
        yd = y1 + (dist * dy) / len;
    } else {
        xd = x1;
        yd = y1;
    }
}

}  // namespace zcp
