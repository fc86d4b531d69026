#include <cmath>

#include "internal/vh_vrib.h"
#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

// Rib r's place in the rib grid (box 1-2) and its copy 2530 sheetscale to the right (box 1-4).
RibPlanPlace rib_plan_place(const Design& d, int r) {
    const RibSlot slot = rib_slot(d, r);
    RibPlanPlace at;
    at.x12 = slot.x0;
    at.x14 = slot.x0 + ribcopy_dx(d);
    at.y0 = slot.y0;
    return at;
}

void rib_plan_segment(Sheet& s, const RibPlanPlace& at, double xa, double ya, double xb, double yb, int icolor) {
    line(s, at.x12 + xa, at.y0 - ya, at.x12 + xb, at.y0 - yb, icolor);
    line(s, at.x14 + xa, at.y0 - ya, at.x14 + xb, at.y0 - yb, icolor);
}

// The direction of the contour at point j is that of the chord from its neighbours j - 1 to j + 1
// (ribcontour of rib r), taken as the plain arc tangent of its slope.
void contour_normal_marks(Sheet& s, const Design& d, const RibPlanPlace& at, int r, int j, double px,
                          double py, double side, int c0, int c1, int c2) {
    const double nn = std::atan((d.v(r, j - 1, ribcontour) - d.v(r, j + 1, ribcontour)) /
                                (d.u(r, j - 1, ribcontour) - d.u(r, j + 1, ribcontour)));
    const double nx = std::sin(nn), ny = -std::cos(nn);
    const double w = d.markinset;
    const double m0x = f32(px + side * w * nx), m0y = f32(py + side * w * ny);
    const double xs[3] = {m0x, m0x - side * nx, m0x - 2.0 * side * nx};
    const double ys[3] = {m0y, m0y - side * ny, m0y - 2.0 * side * ny};
    const int cols[3] = {c0, c1, c2};
    for (double x0 : {at.x12, at.x14})
        for (int k = 0; k < 3; ++k) point(s, d.markstypes, x0 + xs[k], at.y0 - ys[k], cols[k]);
}

}  // namespace zcp
