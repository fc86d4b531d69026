#include <cmath>

#include "geom/geom.h"

namespace zcp {

// Meeting point of two lines, each given by two points. Inputs: xa/ya (line A), xb/yb (line B);
// outputs xint, yint: the single-precision meeting point widened to double. Slopes and intercepts
// are rounded to single precision; a line whose x differ by 0.0001 or less is taken as vertical at
// its first point's x and replaces the general result (line A's test comes last, so it wins). A
// slope is worked out only where the result uses it. When both lines are vertical and B's two x
// are equal, B has no slope to meet A with: A's first point stands (the lines never meet).
void intersect_lines(const double (&xa)[2], const double (&ya)[2], const double (&xb)[2], const double (&yb)[2],
                     double& xint, double& yint) {
    const bool avert = std::fabs(xa[1] - xa[0]) <= 0.0001;
    const bool bvert = std::fabs(xb[1] - xb[0]) <= 0.0001;
    if (avert && bvert && xb[1] == xb[0]) {
        xint = static_cast<double>(static_cast<float>(xa[0]));
        yint = static_cast<double>(static_cast<float>(ya[0]));
        return;
    }
    float ma = 0.0f, ca = 0.0f, mb = 0.0f, cb = 0.0f;
    if (!avert) {
        ma = static_cast<float>((ya[1] - ya[0]) / (xa[1] - xa[0]));
        ca = static_cast<float>(ya[0] - static_cast<double>(ma) * xa[0]);
    }
    if (!bvert || avert) {
        mb = static_cast<float>((yb[1] - yb[0]) / (xb[1] - xb[0]));
        cb = static_cast<float>(yb[0] - static_cast<double>(mb) * xb[0]);
    }

    float xi = 0.0f, yi = 0.0f;
    if (!avert && !bvert) {
        xi = (cb - ca) / (ma - mb);
        yi = xi * ma + ca;
    }
    if (bvert) {
        xi = static_cast<float>(xb[0]);
        yi = static_cast<float>(static_cast<double>(ma) * xb[0] + static_cast<double>(ca));
    }
    if (avert) {
        xi = static_cast<float>(xa[0]);
        yi = static_cast<float>(static_cast<double>(mb) * xa[0] + static_cast<double>(cb));
    }
    xint = static_cast<double>(xi);
    yint = static_cast<double>(yi);
}

}  // namespace zcp
