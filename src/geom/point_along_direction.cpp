#include <cmath>

#include "geom/geom.h"

namespace zcp {

// Point at a signed distance along a direction: ptout = pt + dist (da, db, dc) / |(da, db, dc)|.
// The direction must not be zero. Only ptout is written (it may not alias pt).
void point_along_direction(const double (&pt)[3], double da, double db, double dc, double dist, double (&ptout)[3]) {
    const double f = dist / std::sqrt(da * da + db * db + dc * dc);
    ptout[0] = pt[0] + f * da;
    ptout[1] = pt[1] + f * db;
    ptout[2] = pt[2] + f * dc;
}

}  // namespace zcp
