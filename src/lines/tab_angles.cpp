#include <cmath>

#include "lines/lines.h"

namespace zcp {

// Single-surface wings: for every last-level suspension line (its level equal to its path's levels,
// 2 to 4) the angle line_front_angle of the line from the vertical in front view, from its lower
// end (x1, z1) to its upper end (x2, z2), the roll anchor_rib_roll of its anchor rib and the tilt
// tab_tilt = line_front_angle - anchor_rib_roll of its anchor tab (degrees).
void tab_angles(Design& d) {
    for (int n = 1; n <= d.nmainlines; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), order = d.linelist(n, 3);
        if (level != d.linelist(n, 5) || level < 2 || level > 4) continue;
        const int row = p + 10 * (level - 1);
        const double x1 = d.x1line(row, order), z1 = d.z1line(row, order);
        const double x2 = d.x2line(row, order), z2 = d.z2line(row, order);
        d.line_front_angle(row, order) = (180.0 / d.pi) * std::atan((x2 - x1) / (z1 - z2));
        d.anchor_rib_roll(row, order) = d.rib(d.linelist(n, 7), rollangle);
        d.tab_tilt(row, order) = d.line_front_angle(row, order) - d.anchor_rib_roll(row, order);
    }
}

}  // namespace zcp
