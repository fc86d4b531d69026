#include "dxf/dxf.h"
#include "lines/lines.h"

namespace zcp {

// The lines seen from the front, one LINE each from its lower to its upper end: x across from
// 1100 sheetscale + (plan - 1) 1260 sheetscale (one box per plan), z down the sheet from y0, so the
// karabiner stands at the bottom. Only the stored half wing.
void draw_line_front_view(const Design& d, Sheet& s, int first, int last, double y0, bool brakes) {
    const double x0 = 1100.0 * d.sheetscale;
    for (int n = first; n <= last; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), order = d.linelist(n, 3);
        const int row = p + 10 * (level - 1);
        const double e = static_cast<double>(static_cast<float>(p - 1)) * 1260.0 * d.sheetscale;
        line(s, x0 + e + d.x1line(row, order), y0 + d.z1line(row, order), x0 + e + d.x2line(row, order),
             y0 + d.z2line(row, order), brakes ? d.colours(6) : d.colours(p));
    }
}

}  // namespace zcp
