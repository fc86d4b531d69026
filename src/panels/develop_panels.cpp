#include <algorithm>
#include <vector>

#include "app/stages.h"
#include "panels/panels.h"
#include "panels/rows_in_parallel.h"

namespace zcp {

namespace {

// The development writes the strips of every cell, layers tensionl..cutr of its edges over points
// 1..last_point + 1 and its stored extrados and inlet edges, each cell its own row, on several
// cores: the memory of those points is mapped first, one table layer per core (see map_spans).
void map_development_memory(Design& d) {
    int last_point = 0, upper_lip = 0, inlet_count = 0;
    for (int i = 0; i <= d.nhalfribs; ++i) {
        last_point = std::max(last_point, d.airpts(i, 1));
        upper_lip = std::max(upper_lip, d.airpts(i, 2));
        inlet_count = std::max(inlet_count, d.airpts(i, 3));
    }
    Table2<double>* const strips[] = {&d.quad_l1x, &d.quad_l1y, &d.quad_l2x, &d.quad_l2y, &d.quad_r1x, &d.quad_r1y, &d.quad_r2x, &d.quad_r2y};
    std::vector<PointSpan> spans;
    for (Table2<double>* t : strips) spans.push_back(point_span(*t, 1, last_point));
    for (Table3<double>* t : {&d.u, &d.v})
        for (int layer = tensionl; layer <= cutr; ++layer) spans.push_back(point_span(*t, 1, last_point + 1, layer));
    for (Table3<double>* t : {&d.dev_extrados_u, &d.dev_extrados_v, &d.dev_inlet_u, &d.dev_inlet_v}) {
        const int points = t == &d.dev_extrados_u || t == &d.dev_extrados_v ? upper_lip : inlet_count;
        for (int layer = seaml; layer <= cutr; ++layer) spans.push_back(point_span(*t, 1, points, layer));
    }
    map_spans(spans);
}

// The inlet and the intrados of every cell: inlet_edges (its extrados edges stored first, all rows
// at once), then intrados_tension, done row by row
// (the intrados of a cell reads only its own row's inlet and restored strip) on several cores.
void inlet_and_intrados(Design& d) {
    const int m = d.nhalfribs;
    begin_inlet_edges(d);
    store_extrados_edges(d);
    compute_rows_in_parallel(0, m, [&](int i) {
        cell_inlet_edges(d, i);
        if (i <= m - 1) cell_intrados_tension(d, i);
    });
}

}  // namespace

// Lays every cell flat and builds its final panel edges: the strips, the extrados tension, the nose
// matching (nose_match_pts a point count) or stretching (nose_match_pts = 1000) with the extrados
// lip passes, the extrados and inlet edges stored, the intrados tension with its stretching and
// passes, and the intrados edges stored. Nothing is drawn.
void develop_panels(Design& d) {
    map_development_memory(d);
    const bool stretching = d.nose_match_pts == 1000;
    if (!stretching) check_adjustment_seam(d);
    develop_strips(d);
    extrados_tension(d);
    if (stretching)
        stretch_extrados_nose(d);
    else
        match_nose(d);
    extrados_lip_passes(d);
    inlet_and_intrados(d);
    if (stretching) stretch_intrados_nose(d);
    intrados_lip_passes(d);
    store_intrados_edges(d);
}

}  // namespace zcp
