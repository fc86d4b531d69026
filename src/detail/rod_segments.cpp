/*
 * Three independent helpers without shared state convert group numbers, find polyline segments
 * that have a direction, and measure rod rows.
 */
#include "detail/rod_segments.h"

#include <cmath>
#include <string>

namespace zcp {

int group_of(double value) {
    // Written negated so that NaN, which fails both comparisons, returns before the undefined
    // cast.
    if (!(value > -2.0e9 && value < 2.0e9)) return -1000000;
    return static_cast<int>(value);
}

int live_segment(const Table1<double>& xpl, const Table1<double>& ypl, int npts, int k) {
    auto live = [&](int j) {
        // The bounds test comes first, so the search may probe outside the polyline without
        // reading there.
        return j >= 1 && j <= npts - 1 && (xpl(j + 1) != xpl(j) || ypl(j + 1) != ypl(j));
    };
    if (live(k)) return k;
    for (int d = 1; d < npts; ++d) {
        // Forward wins a tie: with segments 2 and 4 live, k = 3 gives 4.
        if (live(k + d)) return k + d;
        if (live(k - d)) return k - d;
    }
    return 0;
}

double rod_polyline_length(const Table2<double>& xj, int jrib, int npts) {
    // At 501 points, x would run into column 501, the first y.
    if (npts > 500)
        throw CapacityError(std::string(xj.name()) + ": the rod of rib " + std::to_string(jrib) + " has " +
                            std::to_string(npts) + " points, more than 500");
    double length = 0;
    for (int k = 1; k <= npts - 1; ++k) {
        const double dx = xj(jrib, k + 1) - xj(jrib, k);
        const double dy = xj(jrib, 501 + k) - xj(jrib, 500 + k);
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

}  // namespace zcp
