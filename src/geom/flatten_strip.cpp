#include "geom/geom.h"

namespace zcp {

// Lays flat the strip between the left curve (row irow) and the right curve (row irow+1) of
// turned_x/turned_y/turned_z. Quad j (j = 1..ncol) between rungs j and j+1 is laid by the two
// triangles L_j R_j R_j+1 and L_j R_j L_j+1, which keep their 3D side lengths; the first left
// corner of quad 1 is the origin and its first rung runs along +x, each quad on the left of its
// first rung. Writes row irow, columns 1..ncol, of quad_l1x/quad_l1y (L_j), quad_r1x/quad_r1y
// (R_j), quad_l2x/quad_l2y (L_j+1), quad_r2x/quad_r2y (R_j+1). The next quad starts at L_j+1 along
// rung j+1 as laid, in its true direction.
void flatten_strip(int irow, int ncol, const Table2<double>& turned_x, const Table2<double>& turned_y,
                   const Table2<double>& turned_z, Table2<double>& quad_l1x, Table2<double>& quad_l1y,
                   Table2<double>& quad_l2x, Table2<double>& quad_l2y, Table2<double>& quad_r1x,
                   Table2<double>& quad_r1y, Table2<double>& quad_r2x, Table2<double>& quad_r2y) {
    double x0 = 0.0, y0 = 0.0, t = 0.0;
    for (int j = 1; j <= ncol; ++j) {
        const double l1[3] = {turned_x(irow, j), turned_y(irow, j), turned_z(irow, j)};
        const double l2[3] = {turned_x(irow, j + 1), turned_y(irow, j + 1), turned_z(irow, j + 1)};
        const double r1[3] = {turned_x(irow + 1, j), turned_y(irow + 1, j), turned_z(irow + 1, j)};
        const double r2[3] = {turned_x(irow + 1, j + 1), turned_y(irow + 1, j + 1), turned_z(irow + 1, j + 1)};
        unfold_quad(l1, l2, r1, r2, irow, j, x0, y0, t, quad_l1x, quad_l1y, quad_l2x, quad_l2y, quad_r1x, quad_r1y,
                    quad_r2x, quad_r2y);
    }
}

}  // namespace zcp
