/*
 * Marks one edge of a piece just beyond both its ends, and optionally midway.
 */
#include "internal/internal_ribs.h"
#include "model/numbers.h"

namespace zcp {

void upper_edge_marks(Sheet& s, const Design& d, double x0, double y0, double ax, double ay, double bx, double by,
                      double ox, double oy, double ex, double ey, bool middle) {
    const double w = d.markinset;
    // With w 1, a (0,0), b (10,0), o (0,1), e (1,0), the marks are (-2,1) and (12,1).
    const double p1x = f32(ax + w * ox - 2.0 * w * ex), p1y = f32(ay + w * oy - 2.0 * w * ey);
    const double p3x = f32(bx + w * ox + 2.0 * w * ex), p3y = f32(by + w * oy + 2.0 * w * ey);
    point(s, d.markstypes, x0 + p1x, y0 + p1y, 1);
    // Averages the rounded end marks, then rounds again before adding the origin.
    if (middle) point(s, d.markstypes, x0 + f32((p1x + p3x) / 2.0), y0 + f32((p1y + p3y) / 2.0), 1);
    point(s, d.markstypes, x0 + p3x, y0 + p3y, 1);
}

}  // namespace zcp
