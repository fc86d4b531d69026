#include "geom/geom.h"

namespace zcp {

// Lays flat the strip between the left curve (row irow) and the right curve (row irow+1) of
// rx/ry/rz. Quad j (j = 1..ncol) between rungs j and j+1 is laid by the two triangles L_j R_j R_j+1
// and L_j R_j L_j+1, which keep their 3D side lengths; the first left corner of quad 1 is the origin
// and its first rung runs along +x, each quad on the left of its first rung. Writes row irow,
// columns 1..ncol, of pl1x/pl1y (L_j), pr1x/pr1y (R_j), pl2x/pl2y (L_j+1), pr2x/pr2y (R_j+1). The
// next quad starts at L_j+1 along rung j+1 as laid, in its true direction.
void flatt(int irow, int ncol, const Table2<double>& rx, const Table2<double>& ry, const Table2<double>& rz,
           Table2<double>& pl1x, Table2<double>& pl1y, Table2<double>& pl2x, Table2<double>& pl2y,
           Table2<double>& pr1x, Table2<double>& pr1y, Table2<double>& pr2x, Table2<double>& pr2y) {
    double x0 = 0.0, y0 = 0.0, t = 0.0;
    for (int j = 1; j <= ncol; ++j) {
        const double l1[3] = {rx(irow, j), ry(irow, j), rz(irow, j)};
        const double l2[3] = {rx(irow, j + 1), ry(irow, j + 1), rz(irow, j + 1)};
        const double r1[3] = {rx(irow + 1, j), ry(irow + 1, j), rz(irow + 1, j)};
        const double r2[3] = {rx(irow + 1, j + 1), ry(irow + 1, j + 1), rz(irow + 1, j + 1)};
        unfold_quad(l1, l2, r1, r2, irow, j, x0, y0, t, pl1x, pl1y, pl2x, pl2y, pr1x, pr1y, pr2x, pr2y);
    }
}

}  // namespace zcp
