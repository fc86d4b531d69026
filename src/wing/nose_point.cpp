#include "wing/wing.h"

namespace zcp {

// The leading-edge point number of the overview views, found on rib 1: the last point from 10 to
// the last extrados point whose ribcontour u is exactly 0. When there is none (a nose before point
// 10, or no point exactly at u = 0) it is the extrados point of rib 1 nearest the front, the last
// of equal ones; 0 when rib 1 has no points.
int find_nose_point(const Design& d) {
    const int upper_lip = d.airpts(1, 2);
    int nose = 0;
    for (int j = 10; j <= upper_lip; ++j)
        if (d.u(1, j, ribcontour) == 0.0) nose = j;
    if (nose != 0) return nose;
    const int last = upper_lip < d.airpts(1, 1) ? upper_lip : d.airpts(1, 1);
    for (int j = 1; j <= last; ++j)
        if (nose == 0 || d.u(1, j, ribcontour) <= d.u(1, nose, ribcontour)) nose = j;
    return nose;
}

}  // namespace zcp
