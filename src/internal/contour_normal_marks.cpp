#include <cmath>

#include "internal/vh_vrib.h"
#include "model/numbers.h"

namespace zcp {

void rib_plan_segment_both(Sheet& s, const Design& d, int r, double xa, double ya, double xb, double yb, int icolor) {
    rib_plan_segment(s, d, r, false, xa, ya, xb, yb, icolor);
    rib_plan_segment(s, d, r, true, xa, ya, xb, yb, icolor);
}

// The direction of the contour at point j is that of the chord from its neighbours j - 1 to j + 1
// (ribcontour of rib r), taken as the plain arc tangent of its slope (0 for coincident neighbours).
void contour_normal_marks(Sheet& s, const Design& d, int r, int j, double px, double py, double side, int c0,
                          int c1, int c2) {
    const double nn = slope_angle(d.u(r, j + 1, ribcontour), d.v(r, j + 1, ribcontour), d.u(r, j - 1, ribcontour),
                                  d.v(r, j - 1, ribcontour));
    const double nx = std::sin(nn), ny = -std::cos(nn);
    const double w = d.markinset;
    const double m0x = f32(px + side * w * nx), m0y = f32(py + side * w * ny);
    const double xs[3] = {m0x, m0x - side * nx, m0x - 2.0 * side * nx};
    const double ys[3] = {m0y, m0y - side * ny, m0y - 2.0 * side * ny};
    const int cols[3] = {c0, c1, c2};
    for (bool copy : {false, true})
        for (int k = 0; k < 3; ++k) rib_plan_dot(s, d, r, copy, xs[k], ys[k], cols[k]);
}

}  // namespace zcp
