#include <cmath>

#include "detail/rod_segments.h"
#include "detail/rods_mylars.h"
#include "model/numbers.h"

namespace zcp {

// Sideways offset of a type-2 rod polyline. Inputs: xpl/ypl entries 1..npts, offset_mm in mm
// (positive to the right of the direction of travel). Outputs: entries 501..500+npts. Each point
// moves 0.1 |offset_mm| cm at right angles to its own segment (the last point to the last
// segment's); a segment running towards larger x, or vertical, has single-precision pi taken from
// its angle. A zero-length segment borrows the direction of its nearest segment of non-zero length;
// nothing is written when there is no such segment.
void offset_arc_rod(Table1<double>& xpl, Table1<double>& ypl, int npts, double offset_mm) {
    if (npts < 2 || live_segment(xpl, ypl, npts, 1) == 0) return;
    const double t = (offset_mm * -1.0) * 0.1;
    for (int i = 1; i <= npts; ++i) {
        const int j = live_segment(xpl, ypl, npts, i < npts ? i : npts - 1);
        double a = std::atan((ypl(j + 1) - ypl(j)) / (xpl(j + 1) - xpl(j)));
        if (xpl(j + 1) >= xpl(j)) a = a - pi_f;
        xpl(500 + i) = xpl(i) + t * std::sin(a);
        ypl(500 + i) = ypl(i) - t * std::cos(a);
    }
}

}  // namespace zcp
