#include <cmath>

#include "wing/wing.h"

namespace zcp {

// The chain from airfoil fractions to 3D skin points for rib i (1..nhalfribs), points 1 to
// airpts(i, 1). Reads layer airfoilfile and the rib's chord, washin, washpivot, rollangle,
// vertoffset, vaultx, vaultz, planyle. Writes layers airfoilpct (percent of chord), ribcontour
// (cm from the leading edge), washinrot (the contour lowered by vertoffset and turned by the
// washin about the pivot), rollrot (tilted by the roll angle, third coordinate in w) and the 3D
// points x, y, z; the last point at the airfoil's origin goes to airpts(i, 6). Returns whether the
// rib has a point at the origin. Reads and writes nothing of another rib.
bool rib_point_chain(Design& d, int i) {
    const double c = d.rib(i, chord);
    const double p = c * d.rib(i, washpivot) / 100.0;
    const double a = d.rib(i, washin) * d.pi / 180.0;
    const double b = d.rib(i, rollangle) * d.pi / 180.0;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double lower = d.rib(i, vertoffset);
    const double vx = d.rib(i, vaultx), vz = d.rib(i, vaultz), yle = d.rib(i, planyle);
    bool origin = false;
    for (int j = 1; j <= d.airpts(i, 1); ++j) {
        const double u1 = d.u(i, j, airfoilfile), v1 = d.v(i, j, airfoilfile);
        const double u2 = 100.0 * u1, v2 = 100.0 * v1;
        d.u(i, j, airfoilpct) = u2;
        d.v(i, j, airfoilpct) = v2;
        const double u = u1 * c, v = v1 * c;
        d.u(i, j, ribcontour) = u;
        d.v(i, j, ribcontour) = v;
        const double vl = v - lower;
        const double u4 = p + (u - p) * ca + vl * sa;
        const double v4 = vl * ca + (p - u) * sa;
        d.u(i, j, washinrot) = u4;
        d.v(i, j, washinrot) = v4;
        const double v5 = v4 * cb;
        const double w5 = -(v4 * sb);
        d.u(i, j, rollrot) = u4;
        d.v(i, j, rollrot) = v5;
        d.w(i, j, rollrot) = w5;
        d.x(i, j) = vx - w5;
        d.y(i, j) = yle + u4;
        d.z(i, j) = vz - v5;
        if (std::fabs(u2) < 1e-6 && std::fabs(v2) < 1e-6) {
            d.airpts(i, 6) = j;
            origin = true;
        }
    }
    return origin;
}

}  // namespace zcp
