#include "dxf/dxf.h"

#include <cmath>

namespace zcp {

namespace {

// The cosines and sines of the 40 parameter angles, the same for every ellipse: taken once, at
// run time by the library's functions as every other angle is. Each angle passes through this
// volatile so that the compiler cannot fold the table at build time, which may round the last bit
// otherwise than the library does.
volatile double ellipse_angle_slot = 0.0;

struct EllipseAngles {
    double cos_t[41], sin_t[41];
};

const EllipseAngles& ellipse_angles() {
    static const EllipseAngles angles = [] {
        constexpr double pi = 3.141592653589793;
        EllipseAngles a{};
        for (int i = 1; i <= 40; ++i) {
            const float f = static_cast<float>(i - 1) / 39.0f;
            ellipse_angle_slot = static_cast<double>(f) * (pi + pi);
            const double t = ellipse_angle_slot;
            a.cos_t[i] = std::cos(t);
            a.sin_t[i] = std::sin(t);
        }
        return a;
    }();
    return angles;
}

}  // namespace

// Ellipse about (xc, yc) with semi-axes sa (along the direction angr, radians, on the sheet) and sb,
// drawn as a closed polygon of 39 `line` segments through 40 points; the parameter fraction
// (i - 1)/39 is formed in single precision, so the last point repeats the first up to the residue
// of sin 2 pi. Changes nothing but the sheet.
void ellipse(Sheet& s, double xc, double yc, double sa, double sb, double angr, int icolor) {
    const EllipseAngles& a = ellipse_angles();
    const double ca = std::cos(angr);
    const double sna = std::sin(angr);
    double xprev = 0.0, yprev = 0.0;
    for (int i = 1; i <= 40; ++i) {
        const double ac = sa * a.cos_t[i];
        const double bs = sb * a.sin_t[i];
        const double x = (xc + ac * ca) - bs * sna;
        const double y = (yc + ac * sna) + bs * ca;
        if (i > 1) line(s, xprev, yprev, x, y, icolor);
        xprev = x;
        yprev = y;
    }
}

}  // namespace zcp
