#include <algorithm>
#include <vector>

#include "app/stages.h"
#include "dxf/in_order.h"
#include "model/columns.h"
#include "panels/rows_in_parallel.h"
#include "wing/wing.h"

namespace zcp {

// Second wing stage: the airfoil files, the shaping cut-line field, every rib's contour and 3D
// points, row 0 as rib 1's mirror, the intrados anchors, the cut outlines and the thicknesses
// (rows 0..nhalfribs). Sets sewcm, the rib seam allowance in cm.
//
// The chain, the anchors and the cut outlines of a row read and write only that row, so the rows
// run on several cores; row 0 takes rib 1's origin point once any rib has one, as when each rib
// copied it in turn. The thicknesses carry top and bottom from row to row and stay in order.
void build_rib_points(Design& d) {
    read_airfoil_files(d);
    replace_first_cut_points(d);
    // The layers the chain writes, mapped first: the rows of a point share its pages.
    int last_point = 0;
    for (int i = 1; i <= d.nhalfribs; ++i) last_point = std::max(last_point, d.airpts(i, 1));
    std::vector<PointSpan> spans{point_span(d.x, 1, last_point), point_span(d.y, 1, last_point),
                                 point_span(d.z, 1, last_point), point_span(d.w, 1, last_point, rollrot)};
    for (const int layer : {airfoilpct, ribcontour, washinrot, rollrot})
        for (Table3<double>* t : {&d.u, &d.v}) spans.push_back(point_span(*t, 1, last_point, layer));
    map_spans(spans);
    std::vector<char> origin(static_cast<std::size_t>(std::max(d.nhalfribs, 0) + 1), 0);
    compute_in_parallel(1, d.nhalfribs,
                        [&d, &origin](int i) { origin[static_cast<std::size_t>(i)] = rib_point_chain(d, i); });
    if (std::find(origin.begin(), origin.end(), 1) != origin.end()) d.airpts(0, 6) = d.airpts(1, 6);
    mirror_rib1(d);
    d.sewcm = d.sewrib / 10.0;
    // The anchors (rib columns) and the cut outline (layer ribcut) of a row share no value.
    compute_in_parallel(0, d.nhalfribs, [&d](int i) {
        intrados_anchors(d, i);
        rib_cut_outline(d, i);
    });
    double top = 0.0, bottom = 0.0;
    for (int i = 0; i <= d.nhalfribs; ++i) rib_thickness(d, i, top, bottom);
}

}  // namespace zcp
