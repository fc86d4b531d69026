#include <cmath>

#include "geom/geom.h"

namespace zcp {

// Turns the points xin/yin (entries 1..npts) by angdeg into xout/yout. The angle is first reset to
// 0 in the caller's variable, so the output is a copy of the input. npts <= 0 writes no point.
void copy_points_unturned(int npts, double& angdeg, const Table1<double>& xin, const Table1<double>& yin,
                          Table1<double>& xout, Table1<double>& yout) {
    angdeg = 0.0;
    const double a = angdeg * 3.141592653589793 / 180.0;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    for (int i = 1; i <= npts; ++i) {
        xout(i) = xin(i) * ca - yin(i) * sa;
        yout(i) = yin(i) * ca + xin(i) * sa;
    }
}

}  // namespace zcp
