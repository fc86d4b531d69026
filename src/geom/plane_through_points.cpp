#include "geom/geom.h"

namespace zcp {

// Plane a x + b y + c z + d = 0 through the three points p1, p2, p3, with the normal (a, b, c) =
// (p2 - p1) x (p3 - p1) (not normalised; swapping two points negates all four).
void plane_through_points(const double (&p1)[3], const double (&p2)[3], const double (&p3)[3], double& plna,
                          double& plnb, double& plnc, double& plnd) {
    const double x1 = p1[0], y1 = p1[1], z1 = p1[2];
    const double x2 = p2[0], y2 = p2[1], z2 = p2[2];
    const double x3 = p3[0], y3 = p3[1], z3 = p3[2];
    plna = (y2 - y1) * (z3 - z1) - (z2 - z1) * (y3 - y1);
    plnb = (x3 - x1) * (z2 - z1) - (z3 - z1) * (x2 - x1);
    plnc = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    plnd = -plna * x1 - plnb * y1 - plnc * z1;
}

}  // namespace zcp
