/*
 * Draws segments and dots on the rib plans by passing each point through rib_plan_xy, so a plan
 * and its copy differ only by the shift ribcopy_dx.
 */
#include "internal/internal_ribs.h"
#include "ribs/ribs.h"

namespace zcp {

void rib_plan_xy(const Design& d, int r, bool copy, double x, double y, double& X, double& Y) {
    const RibSlot slot = rib_slot(d, r);
    X = slot.x0 + (copy ? ribcopy_dx(d) : 0.0) + x;
    // Rib-plane y grows upwards and is subtracted: y = 3 lands at slot.y0 - 3.
    Y = slot.y0 - y;
}

void rib_plan_segment(Sheet& s, const Design& d, int r, bool copy, double x1, double y1, double x2, double y2,
                      int icolor) {
    double ax, ay, bx, by;
    rib_plan_xy(d, r, copy, x1, y1, ax, ay);
    rib_plan_xy(d, r, copy, x2, y2, bx, by);
    line(s, ax, ay, bx, by, icolor);
}

void rib_plan_dot(Sheet& s, const Design& d, int r, bool copy, double x, double y, int icolor) {
    double X, Y;
    rib_plan_xy(d, r, copy, x, y, X, Y);
    point(s, d.markstypes, X, Y, icolor);
}

}  // namespace zcp
