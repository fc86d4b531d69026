#include "dxf/dxf.h"
#include "lines/lines.h"

namespace zcp {

// The lines seen from the front, one LINE each from its lower to its upper end, in the box of its
// plan, z down the sheet so the karabiner stands at the bottom. Only the stored half wing.
void draw_line_front_view(const Design& d, Sheet& s, int first, int last, bool brakes) {
    const double y0 = line_view_y(d, brakes);
    for (int n = first; n <= last; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), order = d.linelist(n, 3);
        const int row = p + 10 * (level - 1);
        const double x0 = line_view_x(d, p);
        line(s, x0 + d.x1line(row, order), y0 + d.z1line(row, order), x0 + d.x2line(row, order),
             y0 + d.z2line(row, order), brakes ? d.colours(6) : d.colours(p));
    }
}

}  // namespace zcp
