/*
 * Works out the foot of a V-rib row on its centre rib, lifts it and the switched-on side curves
 * into 3D, and draws it on the rib plan; vrib_foot goes first, as the others read the foot it
 * leaves in Design.
 */
#include "internal/vrib.h"

namespace zcp {

void vrib_foot(Design& d, int k) {
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    foot_stations(d, i, a, d.u(i, a, anchor2d), d.hvribs(k, 7));
    for (int q = 2; q <= 4; ++q) intrados_station(d, k, i, a, q, true);
    foot_curve(d, i, a, d.attach_u2, d.attach_v2);
}

void vrib_to_3d(Design& d, int k) {
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    if (vrib_left(d, k)) {
        curve_to_3d(d, i - 1, a, 21, d.attach_u1, d.attach_v1);
        // Computed on rib i - 1 but filed under i: with column 3 at 5, rib 4's curve lands in row
        // 5.
        store_curve(d, i - 1, 21, d.attach3d_x1, d.attach3d_y1, d.attach3d_z1, i, a);
    }
    curve_to_3d(d, i, a, 21, d.attach_u2, d.attach_v2);
    store_curve(d, i, 21, d.attach3d_x2, d.attach3d_y2, d.attach3d_z2, i, a);
    if (vrib_right(d, k)) {
        curve_to_3d(d, i + 1, a, 21, d.attach_u3, d.attach_v3);
        store_curve(d, i + 1, 21, d.attach3d_x3, d.attach3d_y3, d.attach3d_z3, i, a);
    }
}

void vrib_foot_on_plan(Sheet& s, const Design& d, int k) {
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    // A straight chord between the foot's ends; control point 3 is not used.
    rib_plan_segment(s, d, i, false, d.control_u(i, a, 2), d.control_v(i, a, 2), d.control_u(i, a, 4),
                     d.control_v(i, a, 4), 4);
}

}  // namespace zcp
