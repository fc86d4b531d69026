#include <cmath>

#include "internal/internal_ribs.h"

namespace zcp {

// The point is lowered by vertoffset, turned by the washin about the pivot at washpivot % of the
// chord, rolled by the rib's roll angle and placed at the rib's vault and planform position. Row 0
// is the mirror of rib 1: its out-of-plane offset changes sign, so its points are the mirror images
// of rib 1's.
void rib_plane_to_3d(const Design& d, int r, double x, double y, double& X, double& Y, double& Z) {
    const double q = d.rib(r, chord) * d.rib(r, washpivot) / 100.0;
    const double a = d.rib(r, washin) * d.pi / 180.0;
    const double b = d.rib(r, rollangle) * d.pi / 180.0;
    const double ru3 = x;
    const double rv3 = y - d.rib(r, vertoffset);
    const double ru4 = q + (ru3 - q) * std::cos(a) + rv3 * std::sin(a);
    const double rv4 = rv3 * std::cos(a) - (ru3 - q) * std::sin(a);
    const double ru5 = ru4;
    const double rv5 = rv4 * std::cos(b);
    double rw5 = -rv4 * std::sin(b);
    if (r == 0) rw5 = -rw5;
    X = d.rib(r, vaultx) - rw5;
    Y = d.rib(r, planyle) + ru5;
    Z = d.rib(r, vaultz) - rv5;
}

void curve_to_3d(Design& d, int r, int a, int n, const Table3<double>& uc, const Table3<double>& vc) {
    for (int p = 1; p <= n; ++p) rib_plane_to_3d(d, r, uc(r, a, p), vc(r, a, p), d.turned_x(r, p), d.turned_y(r, p),
                                                 d.turned_z(r, p));
}

void store_curve(const Design& d, int r, int n, Table3<double>& sx, Table3<double>& sy, Table3<double>& sz, int i,
                 int a) {
    for (int p = 1; p <= n; ++p) {
        sx(i, p, a) = d.turned_x(r, p);
        sy(i, p, a) = d.turned_y(r, p);
        sz(i, p, a) = d.turned_z(r, p);
    }
}

}  // namespace zcp
