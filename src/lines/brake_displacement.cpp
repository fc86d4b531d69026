#include "lines/lines.h"
#include "model/numbers.h"

namespace zcp {

// The brake distribution is five points (span position in % of the half span, displacement in cm).
// Interval r = 1..4 holds brkdist(r, 1) <= q < brkdist(r + 1, 1), the last one also its end point;
// the intervals are tried in turn and the last that holds q gives d, the straight line through its
// two points at q, in single precision. An interval of zero width (only the last can hold q then)
// gives the displacement of its end point.
bool brake_displacement(const Table2<double>& t, double q, double& disp) {
    bool found = false;
    for (int r = 1; r <= 4; ++r) {
        const bool inside = r < 4 ? t(r, 1) <= q && q < t(r + 1, 1) : t(r, 1) <= q && q <= t(r + 1, 1);
        if (!inside) continue;
        found = true;
        const double width = t(r + 1, 1) - t(r, 1);
        if (width == 0.0) {
            disp = f32(t(r + 1, 2));
            continue;
        }
        const double s = (t(r + 1, 2) - t(r, 2)) / width;
        disp = f32(q * s + (t(r, 2) - t(r, 1) * s));
    }
    return found;
}

}  // namespace zcp
