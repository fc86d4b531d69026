/*
 * Draws 3D lines between equally numbered points of two rows of turned_x/turned_y/turned_z, each
 * with its mirror image; both rows must already hold points 1 to n.
 */
#include "internal/internal_ribs.h"

namespace zcp {

void rung_3d(Model3d& m, const Design& d, int ra, int rb, int p, int icolor) {
    const double xa = d.turned_x(ra, p), ya = d.turned_y(ra, p), za = d.turned_z(ra, p);
    const double xb = d.turned_x(rb, p), yb = d.turned_y(rb, p), zb = d.turned_z(rb, p);
    line3d(m, xa, ya, za, xb, yb, zb, icolor);
    line3d(m, -xa, ya, za, -xb, yb, zb, icolor);
}

void rungs_3d(Model3d& m, const Design& d, int ra, int rb, int n, int icolor) {
    for (int p = 1; p <= n; ++p) rung_3d(m, d, ra, rb, p, icolor);
}

}  // namespace zcp
