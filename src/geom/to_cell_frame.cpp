#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Global to local coordinates of a cell. Inputs: the frame origin orig and e1, e2, e3, the local
// coordinates of the global x, y and z unit vectors; row jrib of midcell3d and bulge3d, points
// 1..airpts(jrib, 1). Writes the same points of midcellloc and bulgeloc:
// local[k] = e1[k] dx + e2[k] dy + e3[k] dz, (dx, dy, dz) = point - orig.
void to_cell_frame(int jrib, const double (&orig)[3], const double (&e1)[3], const double (&e2)[3],
                   const double (&e3)[3], Table3<double>& u, Table3<double>& v, Table3<double>& w,
                   const Table2<int>& airpts) {
    const int last_point = airpts(jrib, 1);
    const int from[2] = {midcell3d, bulge3d};
    const int to[2] = {midcellloc, bulgeloc};
    for (int j = 1; j <= last_point; ++j) {
        for (int l = 0; l < 2; ++l) {
            const double dx = u(jrib, j, from[l]) - orig[0];
            const double dy = v(jrib, j, from[l]) - orig[1];
            const double dz = w(jrib, j, from[l]) - orig[2];
            u(jrib, j, to[l]) = e1[0] * dx + e2[0] * dy + e3[0] * dz;
            v(jrib, j, to[l]) = e1[1] * dx + e2[1] * dy + e3[1] * dz;
            w(jrib, j, to[l]) = e1[2] * dx + e2[2] * dy + e3[2] * dz;
        }
    }
}

}  // namespace zcp
