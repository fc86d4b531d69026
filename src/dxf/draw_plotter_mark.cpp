#include "dxf/dxf.h"
#include "dxf/records.h"
#include "model/columns.h"

#include <cmath>

namespace zcp {

namespace {

// The octagon's corner angles pass through this volatile on their way to the library's cosine
// and sine, so that the compiler cannot fold them at build time, which may round the last bit
// otherwise than the library does at run time.
volatile double corner_angle_slot = 0.0;

}  // namespace

// Plotter mark at (xp, yp), in the style plotter_style of row mkpoints: 1 a cross inside an octagon
// (ten LINE records through `line`), 2 a CIRCLE on layer "mcircles", any other style nothing. The
// radius r = 0.1 plotter_size (0.1 in single precision, widened) is stored into mark_radius first,
// at every call; the value mark_radius held before is not read. xp, yp and icolor are only read.
void draw_plotter_mark(Sheet& s, const MarkTypes& mt, double xp, double yp, double& mark_radius, int icolor) {
    const double r = static_cast<double>(0.1f) * mt.plotter_size(mkpoints);
    mark_radius = r;
    const int style = mt.plotter_style(mkpoints);
    if (style == 1) {
        constexpr double pi = 3.141592653589793;
        line(s, xp - r, yp, xp + r, yp, icolor);
        line(s, xp, yp + r, xp, yp - r, icolor);
        // Corner j at angle 2j pi/8 on the drawing; its offsets r cos and r sin are rounded to
        // single precision (held in float variables, see draw_triangle_mark.cpp) before they are added.
        const float c0 = static_cast<float>(r * std::cos(0.0));
        const float s0 = static_cast<float>(r * std::sin(0.0));
        double xa = xp + c0;
        double ya = yp - s0;
        // The corners' cosines and sines are the same for every mark: taken once, at run time
        // (see corner_angle_slot).
        struct Corners {
            double cos_t[9], sin_t[9];
        };
        static const Corners corners = [] {
            Corners c{};
            for (int k = 1; k <= 8; ++k) {
                corner_angle_slot = static_cast<double>(static_cast<float>(2 * k)) * pi / 8.0;
                const double theta = corner_angle_slot;
                c.cos_t[k] = std::cos(theta);
                c.sin_t[k] = std::sin(theta);
            }
            return c;
        }();
        for (int k = 1; k <= 8; ++k) {
            const float ck = static_cast<float>(r * corners.cos_t[k]);
            const float sk = static_cast<float>(r * corners.sin_t[k]);
            const double xb = xp + ck;
            const double yb = yp - sk;
            line(s, xa, ya, xb, yb, icolor);
            xa = xb;
            ya = yb;
        }
    } else if (style == 2) {
        put_circle_record(s, "mcircles", xp, -yp, r, icolor);
    }
}

}  // namespace zcp
