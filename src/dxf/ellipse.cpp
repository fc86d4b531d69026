#include "dxf/dxf.h"

#include <cmath>

namespace zcp {

// Ellipse about (xc, yc) with semi-axes sa (along the direction angr, radians, on the sheet) and sb,
// drawn as a closed polygon of 39 `line` segments through 40 points; the parameter fraction
// (i - 1)/39 is formed in single precision, so the last point repeats the first up to the residue
// of sin 2 pi. Changes nothing but the sheet.
void ellipse(Sheet& s, double xc, double yc, double sa, double sb, double angr, int icolor) {
    constexpr double pi = 3.141592653589793;
    const double ca = std::cos(angr);
    const double sna = std::sin(angr);
    double xprev = 0.0, yprev = 0.0;
    for (int i = 1; i <= 40; ++i) {
        const float f = static_cast<float>(i - 1) / 39.0f;
        const double t = static_cast<double>(f) * (pi + pi);
        const double ac = sa * std::cos(t);
        const double bs = sb * std::sin(t);
        const double x = (xc + ac * ca) - bs * sna;
        const double y = (yc + ac * sna) + bs * ca;
        if (i > 1) line(s, xprev, yprev, x, y, icolor);
        xprev = x;
        yprev = y;
    }
}

}  // namespace zcp
