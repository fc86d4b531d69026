/*
 * Walks a row's points in either direction and calls back at multiples of markdist along the way,
 * at most 60 times.
 */
#include <cmath>
#include <vector>

#include "geom/geom.h"
#include "panels/panels.h"

namespace zcp {

// A vertical segment gives plus or minus pi/2; only zero length needs its own case.
double slope_atan(double du, double dv) { return (du == 0.0 && dv == 0.0) ? 0.0 : std::atan(dv / du); }

void marks_along(const Design& d, int row, int layer, int jfrom, int jto,
                 const std::function<void(double, double, int)>& mark) {
    const int step = (jto >= jfrom) ? 1 : -1;
    const int n = (jto - jfrom) * step;
    if (n <= 0) return;
    // Length walked up to each point: segments of 3 and 4 give 0, 3, 7.
    std::vector<double> before(static_cast<std::size_t>(n) + 1, 0.0);
    for (int k = 0; k < n; ++k) {
        const int j = jfrom + k * step;
        const double du = d.u(row, j + step, layer) - d.u(row, j, layer);
        const double dv = d.v(row, j + step, layer) - d.v(row, j, layer);
        before[static_cast<std::size_t>(k) + 1] = before[static_cast<std::size_t>(k)] + std::sqrt(du * du + dv * dv);
    }
    for (int k = 1; k <= 60; ++k) {
        const double s = static_cast<double>(static_cast<float>(k)) * d.markdist;
        for (int q = 0; q < n; ++q) {
            const double b = before[static_cast<std::size_t>(q)], a = before[static_cast<std::size_t>(q) + 1];
            // Half-open, so a mark on a shared point is reported once and a zero-length segment
            // takes none.
            if (b <= s && s < a) {
                const int j = jfrom + q * step;
                double pu = 0.0, pv = 0.0;
                point_at_distance(d.u(row, j, layer), d.v(row, j, layer), d.u(row, j + step, layer),
                                  d.v(row, j + step, layer), pu, pv, s - b);
                // On a falling walk this segment runs from j to j - 1.
                mark(pu, pv, j);
            }
        }
    }
}

}  // namespace zcp
