#include "app/stages.h"
#include "wing/wing.h"

namespace zcp {

// Second wing stage: the airfoil files, the shaping cut-line field, every rib's contour and 3D
// points, row 0 as rib 1's mirror, the intrados anchors, the cut outlines and the thicknesses
// (rows 0..nhalfribs). Sets sewcm, the rib seam allowance in cm.
void build_rib_points(Design& d) {
    read_airfoil_files(d);
    replace_first_cut_points(d);
    for (int i = 1; i <= d.nhalfribs; ++i) rib_point_chain(d, i);
    mirror_rib1(d);
    for (int i = 0; i <= d.nhalfribs; ++i) intrados_anchors(d, i);
    d.sewcm = d.sewrib / 10.0;
    for (int i = 0; i <= d.nhalfribs; ++i) rib_cut_outline(d, i);
    double top = 0.0, bottom = 0.0;
    for (int i = 0; i <= d.nhalfribs; ++i) rib_thickness(d, i, top, bottom);
}

}  // namespace zcp
