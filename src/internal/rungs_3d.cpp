#include "internal/internal_ribs.h"

namespace zcp {

void rung_3d(Model3d& m, const Design& d, int ra, int rb, int p, int icolor) {
    const double xa = d.rx(ra, p), ya = d.ry(ra, p), za = d.rz(ra, p);
    const double xb = d.rx(rb, p), yb = d.ry(rb, p), zb = d.rz(rb, p);
    line3d(m, xa, ya, za, xb, yb, zb, icolor);
    line3d(m, -xa, ya, za, -xb, yb, zb, icolor);
}

void rungs_3d(Model3d& m, const Design& d, int ra, int rb, int n, int icolor) {
    for (int p = 1; p <= n; ++p) rung_3d(m, d, ra, rb, p, icolor);
}

}  // namespace zcp
