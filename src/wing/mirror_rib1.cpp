#include "wing/wing.h"

namespace zcp {

// Row 0 as the mirror of rib 1 for points 1 to airpts(1, 1): layers airfoilfile to washinrot
// copied, layer rollrot with u negated, x negated and y, z copied; and the mirror's 3D points in
// mirx, miry, mirz.
void mirror_rib1(Design& d) {
    for (int j = 1; j <= d.airpts(1, 1); ++j) {
        for (int l = airfoilfile; l <= washinrot; ++l) {
            d.u(0, j, l) = d.u(1, j, l);
            d.v(0, j, l) = d.v(1, j, l);
        }
        d.u(0, j, rollrot) = -d.u(1, j, rollrot);
        d.v(0, j, rollrot) = d.v(1, j, rollrot);
        d.w(0, j, rollrot) = d.w(1, j, rollrot);
        d.x(0, j) = -d.x(1, j);
        d.y(0, j) = d.y(1, j);
        d.z(0, j) = d.z(1, j);
        d.mirx(j) = d.w(1, j, rollrot) - d.rib(1, vaultx);
        d.miry(j) = d.y(1, j);
        d.mirz(j) = d.z(1, j);
    }
}

}  // namespace zcp
