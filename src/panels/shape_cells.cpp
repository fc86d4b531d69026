#include <algorithm>
#include <vector>

#include "dxf/in_order.h"
#include "geom/geom.h"
#include "model/columns.h"
#include "panels/panel_plans.h"
#include "panels/rows_in_parallel.h"

namespace zcp {

// Cell shaping. Reads x, y, z, airpts, dev_extrados_u/dev_extrados_v, dev_inlet_u/dev_inlet_v,
// dev_intrados_u/dev_intrados_v and the section-29 tables. Writes skin3d rows 0..m (rib i's 3D skin
// points), devseaml/devseamr rows 0..m-1 (the developed seam edges of panel i by airfoil point:
// extrados points 1..upper_lip, inlet upper_lip..lower_lip, intrados lower_lip..last_point, the
// later part taking the shared lip point), then the ballooned cells 1..m (ballooned_cell) and the
// shaping lengths of rows 0..m (shaping_zone_lengths; row 0 has no cell and keeps zeros). A rib
// without two points has no developed edges to copy.
//
// Each of the four steps writes only row i of its tables for rib or cell i and reads rows the step
// before it has finished (cell i reads the skin of ribs i - 1 and i, the developed edges of panel
// i - 1), so the rows of a step are computed several at a time.
void shape_cells(Design& d) {
    const int m = d.nhalfribs;
    // The layers the steps write, mapped first: the rows of a point share its pages.
    int last_point = 0;
    for (int i = 0; i <= m; ++i) last_point = std::max(last_point, d.airpts(i, 1));
    std::vector<PointSpan> spans{point_span(d.bulge_heights, 1, last_point)};
    for (const int layer : {skin3d, midcell3d, normalpts, bulge3d, midcellloc, bulgeloc})
        for (Table3<double>* t : {&d.u, &d.v, &d.w}) spans.push_back(point_span(*t, 1, last_point, layer));
    for (const int layer : {devseaml, devseamr})
        for (Table3<double>* t : {&d.u, &d.v}) spans.push_back(point_span(*t, 1, last_point, layer));
    map_spans(spans);
    compute_in_parallel(0, m, [&d](int i) {
        for (int j = 1; j <= d.airpts(i, 1); ++j) {
            d.u(i, j, skin3d) = d.x(i, j);
            d.v(i, j, skin3d) = d.y(i, j);
            d.w(i, j, skin3d) = d.z(i, j);
        }
    });
    compute_in_parallel(0, m - 1, [&d](int i) {
        const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
        if (last_point < 2 || upper_lip < 1) return;
        for (int s = 0; s < 2; ++s) {
            const int from = s == 0 ? seaml : seamr;
            const int to = s == 0 ? devseaml : devseamr;
            for (int j = 1; j <= upper_lip; ++j) {
                d.u(i, j, to) = d.dev_extrados_u(i, j, from);
                d.v(i, j, to) = d.dev_extrados_v(i, j, from);
            }
            for (int j = upper_lip; j <= lower_lip; ++j) {
                d.u(i, j, to) = d.dev_inlet_u(i, j - upper_lip + 1, from);
                d.v(i, j, to) = d.dev_inlet_v(i, j - upper_lip + 1, from);
            }
            for (int j = lower_lip; j <= last_point; ++j) {
                d.u(i, j, to) = d.dev_intrados_u(i, j - lower_lip + 1, from);
                d.v(i, j, to) = d.dev_intrados_v(i, j - lower_lip + 1, from);
            }
        }
    });
    compute_in_parallel(1, m, [&d](int i) {
        ballooned_cell(i, d.rib, d.airpts, d.u, d.v, d.w, d.shapeupcuts, d.upper_cut_lines, d.shapeupval, d.shapelocut,
                       d.lower_cut_lines, d.shapeloval, d.bulge_heights);
    });
    compute_in_parallel(0, m, [&d](int i) {
        shaping_zone_lengths(i, d.rib, d.airpts, d.u, d.v, d.w, d.shapeupcuts, d.upper_cut_lines, d.shapeupval,
                             d.shapelocut, d.lower_cut_lines, d.shapeloval, d.bulge_heights, d.shaping_lengths);
    });
}

}  // namespace zcp
