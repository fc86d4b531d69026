#include <algorithm>
#include <cmath>

#include "geom/geom.h"

namespace zcp {

namespace {

inline double dist3(const Table2<double>& rx, const Table2<double>& ry, const Table2<double>& rz, int r1, int j1,
                    int r2, int j2) {
    const double dx = rx(r2, j2) - rx(r1, j1);
    const double dy = ry(r2, j2) - ry(r1, j1);
    const double dz = rz(r2, j2) - rz(r1, j1);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Lays flat the strip between the left curve (row irow) and the right curve (row irow+1) of
// rx/ry/rz. Quad j (j = 1..ncol) between rungs j and j+1 is laid by the two triangles L_j R_j R_j+1
// and L_j R_j L_j+1, which keep their 3D side lengths; the first left corner of quad 1 is the origin
// and its first rung runs along +x, each quad on the left of its first rung. Writes row irow,
// columns 1..ncol, of pl1x/pl1y (L_j), pr1x/pr1y (R_j), pl2x/pl2y (L_j+1), pr2x/pr2y (R_j+1). The
// next quad starts at L_j+1 turned by the arc tangent of the slope of rung j+1 as laid. Coincident
// points give no NaN: a rung of no length keeps the running direction.
void flatt(int irow, int ncol, const Table2<double>& rx, const Table2<double>& ry, const Table2<double>& rz,
           Table2<double>& pl1x, Table2<double>& pl1y, Table2<double>& pl2x, Table2<double>& pl2y,
           Table2<double>& pr1x, Table2<double>& pr1y, Table2<double>& pr2x, Table2<double>& pr2y) {
    const int il = irow, ir = irow + 1;
    double x0 = 0.0, y0 = 0.0, t = 0.0;
    for (int j = 1; j <= ncol; ++j) {
        const double d1 = dist3(rx, ry, rz, il, j, ir, j);          // rung j
        const double d2 = dist3(rx, ry, rz, il, j, ir, j + 1);      // L_j to R_j+1
        const double d3 = dist3(rx, ry, rz, ir, j, ir, j + 1);      // right side
        const double d4 = dist3(rx, ry, rz, ir, j, il, j + 1);      // R_j to L_j+1
        const double d5 = dist3(rx, ry, rz, il, j, il, j + 1);      // left side

        // A rung of no length (the two curves meet) lays both next corners across the running
        // direction; a root of a flat triangle that rounding makes negative is 0.
        const double a = d1 != 0.0 ? (d3 * d3 + (d1 * d1 - d2 * d2)) / (2.0 * d1) : 0.0;
        const double b = d1 - a;
        const double hr = std::sqrt(std::max(0.0, d3 * d3 - a * a));
        const double c = d1 != 0.0 ? (d4 * d4 + (d1 * d1 - d5 * d5)) / (2.0 * d1) : 0.0;
        const double e = d1 - c;
        const double hl = std::sqrt(std::max(0.0, d4 * d4 - c * c));

        const double ct = std::cos(t), st = std::sin(t);
        pl1x(irow, j) = x0;
        pl1y(irow, j) = y0;
        pr1x(irow, j) = ct * d1 + x0;
        pr1y(irow, j) = st * d1 + y0;
        const double l2x = (ct * e - st * hl) + x0;
        const double l2y = (ct * hl + st * e) + y0;
        const double r2x = (ct * b - st * hr) + x0;
        const double r2y = (ct * hr + st * b) + y0;
        pl2x(irow, j) = l2x;
        pl2y(irow, j) = l2y;
        pr2x(irow, j) = r2x;
        pr2y(irow, j) = r2y;

        x0 = l2x;
        y0 = l2y;
        // A next rung of no length keeps the running direction.
        if (r2x != l2x || r2y != l2y) t = std::atan((r2y - l2y) / (r2x - l2x));
    }
}

}  // namespace zcp
