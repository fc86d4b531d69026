#include "geom/geom.h"

namespace zcp {

// Forms the differences of two points and returns without a result: a call has no effect. Kept
// with its family for callers that still name it.
void segment_deltas_noop(double x1, double y1, double x2, double y2, double /*dum1*/, double /*dum2*/) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    (void)dx;
    (void)dy;
}

}  // namespace zcp
