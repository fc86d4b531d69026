#include "dxf/dxf.h"
#include "dxf/records.h"

#include <cmath>

namespace zcp {

// Equilateral triangle mark of height h with its apex at (x, y) on the sheet, turned by a radians
// (counter-clockwise on the drawing; a = 0 points the apex up). Three LINE records on layer
// "triangles", apex to first base corner, to second base corner, back to the apex; the half-side,
// the height and every corner coordinate are held in single precision, the colour written I2.
void draw_triangle_mark(Sheet& s, double x, double y, double h, double a, int icolor) {
    constexpr double pi = 3.141592653589793;
    // Single-precision values are held in float variables: a rounding to single and back, written
    // as one expression, is dropped by some compilers when they vectorise the neighbouring code.
    const float half = static_cast<float>(h * std::tan(pi / 6.0));
    const float b = static_cast<float>(h);
    const double c = std::cos(a);
    const double sn = std::sin(a);
    const float px[3] = {static_cast<float>(x), static_cast<float>(x + half * c + b * sn),
                         static_cast<float>(x - half * c + b * sn)};
    const float py[3] = {static_cast<float>(y), static_cast<float>(y - half * sn + b * c),
                         static_cast<float>(y + half * sn + b * c)};
    for (int k = 0; k < 3; ++k) {
        const int n = (k + 1) % 3;
        put_line_record(s, "triangles", px[k], -py[k], px[n], -py[n], icolor, 2);
    }
}

}  // namespace zcp
