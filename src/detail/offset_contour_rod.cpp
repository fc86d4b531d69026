#include <cmath>

#include "detail/rod_segments.h"
#include "detail/rods_mylars.h"

namespace zcp {

// The turn of each point of a type-1 rod polyline (entries 1..npts of xpl/ypl, rib-contour order):
// the mean direction of its two segments (the first point by its segment, the last by the chord
// from point npts - 2), each segment angle taken once. A zero-length segment borrows the direction
// of its nearest segment of non-zero length. Fills sin_t/cos_t, entries 1..npts; leaves them empty
// when the polyline has fewer than 2 points or no segment of length.
void contour_rod_turns(const Table1<double>& xpl, const Table1<double>& ypl, int npts, RodTurns& turns) {
    turns.sin_t.clear();
    turns.cos_t.clear();
    if (npts < 2 || live_segment(xpl, ypl, npts, 1) == 0) return;
    auto seg_angle = [&](int k) {
        const int j = live_segment(xpl, ypl, npts, k);
        return std::atan((ypl(j + 1) - ypl(j)) / (xpl(j + 1) - xpl(j)));
    };
    turns.sin_t.resize(static_cast<std::size_t>(npts) + 1);
    turns.cos_t.resize(turns.sin_t.size());
    double before = seg_angle(1);  // the angle of segment i - 1
    for (int i = 1; i <= npts; ++i) {
        double t;
        if (i == 1) {
            t = before;
        } else if (i < npts) {
            const double after = seg_angle(i);
            t = 0.5 * (after + before);
            before = after;
        } else {
            // The chord over the last two segments; a two-point rod, or a chord of zero length, takes
            // its last segment.
            const int first = npts >= 3 ? npts - 2 : 1;
            if (xpl(npts) != xpl(first) || ypl(npts) != ypl(first))
                t = std::atan((ypl(npts) - ypl(first)) / (xpl(npts) - xpl(first)));
            else
                t = before;
        }
        turns.sin_t[static_cast<std::size_t>(i)] = std::sin(t);
        turns.cos_t[static_cast<std::size_t>(i)] = std::cos(t);
    }
}

// Sideways offset of a type-1 rod polyline by the turns of its points. Inputs: xpl/ypl entries
// 1..npts (rib-contour order: extrados from the back to the nose, then the intrados), their turns,
// offset_mm in mm. Outputs: entries 501..500+npts. Points on or above the chord move along
// (-sin t, cos t) unless they follow a point of smaller x, the others along (sin t, -cos t), and a
// point at x = 0 moves along -x. Nothing is written when the turns are empty.
void offset_contour_rod(Table1<double>& xpl, Table1<double>& ypl, int npts, double offset_mm, const RodTurns& turns) {
    if (turns.sin_t.empty()) return;
    const double d = offset_mm * 0.1;
    for (int i = 1; i <= npts; ++i) {
        const double sin_t = turns.sin_t[static_cast<std::size_t>(i)], cos_t = turns.cos_t[static_cast<std::size_t>(i)];
        const double x = xpl(i), y = ypl(i);
        double ox = x, oy = y;
        if (y >= 0) {
            ox = x - d * sin_t;
            oy = y + d * cos_t;
        }
        if (y >= 0 && i > 1 && x > xpl(i - 1)) {
            ox = x + d * sin_t;
            oy = y - d * cos_t;
        }
        if (y < 0) {
            ox = x + d * sin_t;
            oy = y - d * cos_t;
        }
        if (x == 0) {
            ox = x - d;
            oy = y;
        }
        xpl(500 + i) = ox;
        ypl(500 + i) = oy;
    }
}

void offset_contour_rod(Table1<double>& xpl, Table1<double>& ypl, int npts, double offset_mm) {
    RodTurns turns;
    contour_rod_turns(xpl, ypl, npts, turns);
    offset_contour_rod(xpl, ypl, npts, offset_mm, turns);
}

}  // namespace zcp
