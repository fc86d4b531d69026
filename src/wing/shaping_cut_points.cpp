#include <cmath>

#include "wing/wing.h"

namespace zcp {

// The first extrados cut line of each 3D-shaping group ends at the last-but-one point of the
// group's last rib: for ribs 1..nhalfribs in turn with a group g = int(shapegroup) not 0 and at
// least 2 points, field 2 of upper_cut_lines(1, ., g) := airpts(i, 1) - 1.
void replace_first_cut_points(Design& d) {
    for (int i = 1; i <= d.nhalfribs; ++i) {
        const int g = static_cast<int>(std::trunc(d.rib(i, shapegroup)));
        if (g != 0 && d.airpts(i, 1) >= 2) d.upper_cut_lines(1, 2, g) = d.airpts(i, 1) - 1;
    }
}

}  // namespace zcp
