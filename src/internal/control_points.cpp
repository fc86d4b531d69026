/*
 * Places control points on a rib contour in two steps: the x of the stations is stored in
 * control_u, then a station's y is found on the intrados or extrados at that x. The lookups read
 * control_u, so the x must be set first. An x that no searched segment holds is reported as an
 * error on the row.
 */
#include <cstdio>
#include <string>

#include "internal/internal_ribs.h"

namespace zcp {

namespace {

[[noreturn]] void station_error(const Design& d, int row, int i, int k, double x, const char* side) {
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", x);
    hv_row_error(d, row, "station " + std::to_string(k) + " at x = " + b + " cm lies outside the " + side + " of rib " +
                          std::to_string(i));
}

}  // namespace

void foot_stations(Design& d, int i, int a, double x3, double f) {
    d.control_u(i, a, 3) = x3;
    d.control_u(i, a, 2) = x3 - f;
    d.control_u(i, a, 4) = x3 + f;
}

void upper_stations(Design& d, int i, int a, double x3, double g) {
    d.control_u(i, a, 3) = x3;
    d.control_u(i, a, 1) = x3 - g;
    d.control_u(i, a, 5) = x3 + g;
    // Copies the x just stored at 1, 3 and 5, so these lines must come last.
    d.control_u(i, a, 6) = d.control_u(i, a, 9) = d.control_u(i, a, 1);
    d.control_u(i, a, 7) = d.control_u(i, a, 10) = d.control_u(i, a, 3);
    d.control_u(i, a, 8) = d.control_u(i, a, 11) = d.control_u(i, a, 5);
}

void intrados_station(Design& d, int row, int i, int a, int k, bool keepseg) {
    double y = 0;
    int j = 0;
    if (!intrados_scan(d, i, d.control_u(i, a, k), y, j)) station_error(d, row, i, k, d.control_u(i, a, k), "intrados");
    d.control_v(i, a, k) = y;
    // Segment j runs from point j to j + 1; foot_curve relies on this to pick the contour points
    // between stations 2 and 4.
    if (keepseg) d.control_seg(i, a, k) = j;
}

void extrados_station(Design& d, int row, int i, int a, int k, bool strict) {
    double y = 0;
    int j = 0;
    if (!extrados_scan(d, i, d.control_u(i, a, k), strict, y, j)) station_error(d, row, i, k, d.control_u(i, a,
                       k), "extrados");
    d.control_v(i, a, k) = y;
    // x falls along the extrados, so j + 1 is the segment's end with the smaller x; a non-strict
    // call leaves control_seg unchanged.
    if (strict) d.control_seg(i, a, k) = j + 1;
}

}  // namespace zcp
