#include "dxf/in_order.h"
#include "geom/geom.h"
#include "model/columns.h"
#include "panels/panel_plans.h"

namespace zcp {

// Cell shaping. Reads x, y, z, airpts, ufe/vfe, ufv/vfv, ufi/vfi and the section-29 tables. Writes
// skin3d rows 0..m (rib i's 3D skin points), devseaml/devseamr rows 0..m-1 (the developed seam
// edges of panel i by airfoil point: extrados points 1..np2, inlet np2..np5, intrados np5..np1, the
// later part taking the shared lip point), then the ballooned cells 1..m (panels3d) and the
// shaping lengths of rows 0..m (czinf; row 0 has no cell and keeps zeros). A rib without two
// points has no developed edges to copy.
//
// Each of the four steps writes only row i of its tables for rib or cell i and reads rows the step
// before it has finished (cell i reads the skin of ribs i - 1 and i, the developed edges of panel
// i - 1), so the rows of a step are computed several at a time.
void shape_cells(Design& d) {
    const int m = d.nhalfribs;
    compute_in_parallel(0, m, [&d](int i) {
        for (int j = 1; j <= d.airpts(i, 1); ++j) {
            d.u(i, j, skin3d) = d.x(i, j);
            d.v(i, j, skin3d) = d.y(i, j);
            d.w(i, j, skin3d) = d.z(i, j);
        }
    });
    compute_in_parallel(0, m - 1, [&d](int i) {
        const int np1 = d.airpts(i, 1), np2 = d.airpts(i, 2), np5 = d.airpts(i, 5);
        if (np1 < 2 || np2 < 1) return;
        for (int s = 0; s < 2; ++s) {
            const int from = s == 0 ? seaml : seamr;
            const int to = s == 0 ? devseaml : devseamr;
            for (int j = 1; j <= np2; ++j) {
                d.u(i, j, to) = d.ufe(i, j, from);
                d.v(i, j, to) = d.vfe(i, j, from);
            }
            for (int j = np2; j <= np5; ++j) {
                d.u(i, j, to) = d.ufv(i, j - np2 + 1, from);
                d.v(i, j, to) = d.vfv(i, j - np2 + 1, from);
            }
            for (int j = np5; j <= np1; ++j) {
                d.u(i, j, to) = d.ufi(i, j - np5 + 1, from);
                d.v(i, j, to) = d.vfi(i, j - np5 + 1, from);
            }
        }
    });
    compute_in_parallel(1, m, [&d](int i) {
        panels3d(i, d.rib, d.airpts, d.u, d.v, d.w, d.shapeupcuts, d.iupp, d.shapeupval, d.shapelocut, d.ilow,
                 d.shapeloval, d.hautok);
    });
    compute_in_parallel(0, m, [&d](int i) {
        czinf(i, d.rib, d.airpts, d.u, d.v, d.w, d.shapeupcuts, d.iupp, d.shapeupval, d.shapelocut, d.ilow,
              d.shapeloval, d.hautok, d.zinf);
    });
}

}  // namespace zcp
