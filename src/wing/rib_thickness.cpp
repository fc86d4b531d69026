#include "wing/wing.h"

namespace zcp {

// Thickness of row i from its ribcontour: top is the v of the last point reached while rising
// toward the nose, bottom that of the last point reached while falling toward the tail. top and
// bottom are carried in from the previous row, so a row without such segments keeps the previous
// row's values. Writes thickness (cm) and thickpct (% of chord; 0 for a rib of zero chord).
void rib_thickness(Design& d, int i, double& top, double& bottom) {
    const int n = d.airpts(i, 1);
    for (int j = 1; j <= n - 1; ++j) {
        const double u0 = d.u(i, j, ribcontour), v0 = d.v(i, j, ribcontour);
        const double u1 = d.u(i, j + 1, ribcontour), v1 = d.v(i, j + 1, ribcontour);
        if (v1 >= v0 && u1 < u0) top = v1;
        if (v1 <= v0 && u1 > u0) bottom = v1;
    }
    d.rib(i, thickness) = top - bottom;
    d.rib(i, thickpct) = d.rib(i, chord) != 0.0 ? 100.0 * d.rib(i, thickness) / d.rib(i, chord) : 0.0;
}

}  // namespace zcp
