#include "internal/vrib.h"

namespace zcp {

void vrib_foot(Design& d, int k) {
    const int i = hv_int(d, k, 3), a = hv_int(d, k, 4);
    foot_stations(d, i, a, d.u(i, a, anchor2d), d.hvribs(k, 7));
    for (int q = 2; q <= 4; ++q) intrados_station(d, k, i, a, q, true);
    foot_curve(d, i, a, d.ucnt2, d.vcnt2);
}

void vrib_to_3d(Design& d, int k) {
    const int i = hv_int(d, k, 3), a = hv_int(d, k, 4);
    if (vrib_left(d, k)) {
        curve_to_3d(d, i - 1, a, 21, d.ucnt1, d.vcnt1);
        store_curve(d, i - 1, 21, d.rx1, d.ry1, d.rz1, i, a);
    }
    curve_to_3d(d, i, a, 21, d.ucnt2, d.vcnt2);
    store_curve(d, i, 21, d.rx2, d.ry2, d.rz2, i, a);
    if (vrib_right(d, k)) {
        curve_to_3d(d, i + 1, a, 21, d.ucnt3, d.vcnt3);
        store_curve(d, i + 1, 21, d.rx3, d.ry3, d.rz3, i, a);
    }
}

void vrib_foot_on_plan(Sheet& s, const Design& d, int k) {
    const int i = hv_int(d, k, 3), a = hv_int(d, k, 4);
    rib_plan_segment(s, d, i, false, d.ucnt(i, a, 2), d.vcnt(i, a, 2), d.ucnt(i, a, 4), d.vcnt(i, a, 4), 4);
}

}  // namespace zcp
