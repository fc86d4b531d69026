#include <cmath>

#include "lines/lines.h"

namespace zcp {

// Length of each line of rows first..last between its two ends of x1line..z2line. On a
// single-surface wing a last-level suspension line first ends on its anchor as it now stands (the
// tab apex), written back as the line's upper end. With elastic, the elongation under the line's
// load: elong = lineload / 10 x linelen x elastk(plan, level) / 100 (elastk in % of the length per
// 10 kg), none for the risers, and the cutting length linecut = linelen - elong; without (the brake
// lines), the cutting length is the 3D length.
void line_lengths(Design& d, int first, int last, bool elastic) {
    for (int n = first; n <= last; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), order = d.linelist(n, 3);
        const int row = p + 10 * (level - 1);
        if (d.wingtype == "ss" && n <= d.nmainlines && level == d.linelist(n, 5) && level >= 2 && level <= 4) {
            const int r = d.linelist(n, 7), a = d.linelist(n, 6);
            d.x2line(row, order) = d.u(r, a, anchor3d);
            d.y2line(row, order) = d.v(r, a, anchor3d);
            d.z2line(row, order) = d.w(r, a, anchor3d);
        }
        const double dx = d.x2line(row, order) - d.x1line(row, order);
        const double dy = d.y2line(row, order) - d.y1line(row, order);
        const double dz = d.z2line(row, order) - d.z1line(row, order);
        d.linelen(n) = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!elastic) {
            d.linecut(n) = d.linelen(n);
            continue;
        }
        d.elong(n) = level == 1 ? 0.0 : d.lineload(n) / 10.0 * d.linelen(n) * d.elastk(p, level) / 100.0;
        d.linecut(n) = d.linelen(n) - d.elong(n);
    }
}

}  // namespace zcp
