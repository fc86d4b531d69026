#include <cmath>

#include "dxf/dxf.h"
#include "internal/full_diagonal.h"
#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Direction of the front end line of neighbour h, from the front end of its anchor span to where
// the line meets its extrados, and of its rear end line (arc tangents of the slopes).
double front_line_angle(const Design& d, int h) {
    return -std::atan((d.diag_top_front_y(h) - d.control_v(h, 1, 2)) / (d.diag_top_front_x(h) - d.control_u(h, 1, 2)));
}
double rear_line_angle(const Design& d, int h, int a) {
    return std::atan((d.diag_top_rear_y(h) - d.control_v(h, a, 4)) / (d.diag_top_rear_x(h) - d.control_u(h, a, 4)));
}

// A mark at the rib-plane point (x, y) of the rib in slot: plotter mark in box 1-2, point mark in
// box 1-4, colour 6. The mark radius the plotter mark hands back is not kept in marksize: no stage
// after the internal ribs reads marksize, and the stages that may run beside them set it.
void mark(Design& d, Sheet& s, const RibSlot& slot, double x, double y) {
    const double X = f32(x), Y = f32(y);
    double mark_radius = 0.0;
    draw_plotter_mark(s, d.markstypes, slot.x0 + X, slot.y0 - Y, mark_radius, 6);
    point(s, d.markstypes, slot.x0 + X + ribcopy_dx(d), slot.y0 - Y, 6);
}

// The end lines of neighbour h on its rib in box 1-2 and the three points at the extrados end of
// each.
void neighbour_marks(Design& d, Sheet& s, int h, int a, int icolor) {
    const RibSlot slot = rib_slot(d, h);
    const double n = front_line_angle(d, h), an = rear_line_angle(d, h, a);
    rib_segment(s, slot.x0, slot.y0, d.diag_top_front_x(h), d.diag_top_front_y(h), d.control_u(h, 1, 2),
                d.control_v(h, 1, 2), icolor);
    rib_segment(s, slot.x0, slot.y0, d.diag_top_rear_x(h), d.diag_top_rear_y(h), d.control_u(h, a, 4),
                d.control_v(h, a, 4), icolor);
    for (int k = 1; k <= 3; ++k) {
        const double dk = (1 - k) + d.markinset;
        mark(d, s, slot, d.diag_top_front_x(h) - dk * std::cos(n), d.diag_top_front_y(h) + dk * std::sin(n));
        mark(d, s, slot, d.diag_top_rear_x(h) + dk * std::cos(an), d.diag_top_rear_y(h) + dk * std::sin(an));
    }
}

}  // namespace

// The three points of each mark lie markinset, markinset - 1 and markinset - 2 from its end point.
// On the loaded rib they follow the directions of the left neighbour's end lines.
void draw_full_diagonal_rib_marks(Design& d, Sheet& sheet, int k, const DiagonalRow& r, bool withright) {
    const int i = r.i, a = r.a;
    const RibSlot slot = rib_slot(d, i);
    const double n = front_line_angle(d, i - 1), an = rear_line_angle(d, i - 1, a);
    for (int m = 1; m <= 3; ++m) {
        const double dk = (1 - m) + d.markinset;
        mark(d, sheet, slot, d.diag_front_x(i) + dk * std::cos(n), d.diag_front_y(i) - dk * std::sin(n));
        mark(d, sheet, slot, d.diag_rear_x(i) - dk * std::cos(an), d.diag_rear_y(i) - dk * std::sin(an));
    }
    if (d.hvribs(k, 5) == 1.0) neighbour_marks(d, sheet, i - 1, a, 5);
    if (withright && d.hvribs(k, 6) == 1.0) neighbour_marks(d, sheet, i + 1, a, 1);
}

}  // namespace zcp
