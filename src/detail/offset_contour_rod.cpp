#include <cmath>

#include "detail/rod_segments.h"
#include "detail/rods_mylars.h"

namespace zcp {

// Sideways offset of a type-1 rod polyline. Inputs: xpl/ypl entries 1..npts (rib-contour order:
// extrados from the back to the nose, then the intrados), offset_mm in mm. Outputs: entries
// 501..500+npts. Each point turns by the mean direction of its two segments (the first point by its
// segment, the last by the chord from point npts - 2); points on or above the chord move along
// (-sin t, cos t) unless they follow a point of smaller x, the others along (sin t, -cos t), and a
// point at x = 0 moves along -x. A zero-length segment borrows the direction of its nearest
// segment of non-zero length; nothing is written when the polyline has no such segment.
void offset_contour_rod(Table1<double>& xpl, Table1<double>& ypl, int npts, double offset_mm) {
    if (npts < 2 || live_segment(xpl, ypl, npts, 1) == 0) return;
    auto seg_angle = [&](int k) {
        const int j = live_segment(xpl, ypl, npts, k);
        return std::atan((ypl(j + 1) - ypl(j)) / (xpl(j + 1) - xpl(j)));
    };
    const double d = offset_mm * 0.1;
    for (int i = 1; i <= npts; ++i) {
        double t;
        if (i == 1) {
            t = seg_angle(1);
        } else if (i < npts) {
            t = 0.5 * (seg_angle(i) + seg_angle(i - 1));
        } else {
            // The chord over the last two segments; a two-point rod, or a chord of zero length, takes
            // its last segment.
            const int first = npts >= 3 ? npts - 2 : 1;
            if (xpl(npts) != xpl(first) || ypl(npts) != ypl(first))
                t = std::atan((ypl(npts) - ypl(first)) / (xpl(npts) - xpl(first)));
            else
                t = seg_angle(npts - 1);
        }
        const double x = xpl(i), y = ypl(i);
        double ox = x, oy = y;
        if (y >= 0) {
            ox = x - d * std::sin(t);
            oy = y + d * std::cos(t);
        }
        if (y >= 0 && i > 1 && x > xpl(i - 1)) {
            ox = x + d * std::sin(t);
            oy = y - d * std::cos(t);
        }
        if (y < 0) {
            ox = x + d * std::sin(t);
            oy = y - d * std::cos(t);
        }
        if (x == 0) {
            ox = x - d;
            oy = y;
        }
        xpl(500 + i) = ox;
        ypl(500 + i) = oy;
    }
}

}  // namespace zcp
