#include <cmath>

#include "geom/geom.h"

namespace zcp {

// Radius of the circle through (x1, y1), (x3, y3) and (x2, y2). The centre solves the equations of
// the perpendicular bisectors of the chords 1-3 and 3-2; the radius is its distance from point 1.
// Three points on one line give no finite radius.
double circle_radius(double x1, double y1, double x3, double y3, double x2, double y2) {
    const double a1 = 2.0 * (x3 - x1), b1 = 2.0 * (y3 - y1);
    const double c1 = x1 * x1 - x3 * x3 + y1 * y1 - y3 * y3;
    const double a2 = 2.0 * (x2 - x3), b2 = 2.0 * (y2 - y3);
    const double c2 = x3 * x3 - x2 * x2 + y3 * y3 - y2 * y2;
    const double det = a1 * b2 - a2 * b1;
    const double xc = (b1 * c2 - b2 * c1) / det;
    const double yc = (a2 * c1 - a1 * c2) / det;
    return std::sqrt((x1 - xc) * (x1 - xc) + (y1 - yc) * (y1 - yc));
}

}  // namespace zcp
