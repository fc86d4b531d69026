#include "dxf/dxf.h"
#include "wing/wing.h"

namespace zcp {

// Frames of the plan sheet's box grid, 8 columns by 4 rows, column by column (box r-c spans x
// 1260 (c - 1) -/+ 630 and y from 890.95 (r - 1) - 50 to 890.95 (r - 1) + 840.95, times
// sheetscale, with 890.95 and 840.95 in single precision). Four lines per frame in colour 9.
void draw_box_frames(const Design& d, Sheet& s) {
    const double ss = d.sheetscale;
    const double pitchy = static_cast<double>(890.95f);
    const double depth = static_cast<double>(840.95f);
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 4; ++r) {
            const double x1 = 1260.0 * (c - 1) * ss - 630.0 * ss;
            const double x2 = 1260.0 * (c - 1) * ss + 630.0 * ss;
            const double y1 = pitchy * (r - 1) * ss - 50.0 * ss;
            const double y2 = pitchy * (r - 1) * ss + depth * ss;
            line(s, x1, y1, x2, y1, 9);
            line(s, x1, y1, x1, y2, 9);
            line(s, x2, y1, x2, y2, 9);
            line(s, x1, y2, x2, y2, 9);
        }
    }
}

}  // namespace zcp
