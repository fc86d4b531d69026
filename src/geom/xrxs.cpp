#include <cmath>

#include "geom/geom.h"

namespace zcp {

// Meeting point of two lines, each given by two points. Inputs: xa/ya (line A), xb/yb (line B);
// outputs xint, yint: the single-precision meeting point widened to double. Slopes and intercepts
// are rounded to single precision; a line whose x differ by 0.0001 or less is taken as vertical at
// its first point's x and replaces the general result (line A's test comes last, so it wins).
void xrxs(const double (&xa)[2], const double (&ya)[2], const double (&xb)[2], const double (&yb)[2],
          double& xint, double& yint) {
    const float ma = static_cast<float>((ya[1] - ya[0]) / (xa[1] - xa[0]));
    const float ca = static_cast<float>(ya[0] - static_cast<double>(ma) * xa[0]);
    const float mb = static_cast<float>((yb[1] - yb[0]) / (xb[1] - xb[0]));
    const float cb = static_cast<float>(yb[0] - static_cast<double>(mb) * xb[0]);

    float xi = (cb - ca) / (ma - mb);
    float yi = xi * ma + ca;
    if (std::fabs(xb[1] - xb[0]) <= 0.0001) {
        xi = static_cast<float>(xb[0]);
        yi = static_cast<float>(static_cast<double>(ma) * xb[0] + static_cast<double>(ca));
    }
    if (std::fabs(xa[1] - xa[0]) <= 0.0001) {
        xi = static_cast<float>(xa[0]);
        yi = static_cast<float>(static_cast<double>(mb) * xa[0] + static_cast<double>(cb));
    }
    xint = static_cast<double>(xi);
    yint = static_cast<double>(yi);
}

}  // namespace zcp
