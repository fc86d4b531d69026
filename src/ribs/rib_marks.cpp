#include <algorithm>
#include <cmath>
#include <vector>

#include "app/stages.h"
#include "dxf/in_order.h"
#include "ribs/ribs.h"

namespace zcp {

// Equidistant marks along the ribs 1..m (m = nhalfribs), rib by rib on the rib grid. A tip rib
// whose contour lies entirely on the chord line (the sum of |v| over its points, in single
// precision, is 0) gets no marks. The ribs are drawn on several cores, each keeping its own
// plotter-mark size; marksize takes them rib after rib, as the plain loop leaves it.
void draw_rib_marks(Design& d, Sheet& sheet) {
    const int m = d.nhalfribs;
    if (m < 1) return;
    float sum = 0.0f;
    for (int j = 1; j <= d.airpts(m, 1); ++j) sum += static_cast<float>(std::fabs(d.v(m, j, ribcontour)));
    const int last = sum != 0.0f ? m : m - 1;
    std::vector<double> size(static_cast<std::size_t>(std::max(last, 0) + 1), 0.0);
    draw_in_order(
        sheet, 1, last,
        [&d, &size](int i, Sheet& s) {
            draw_equidistant_marks(d, s, i, rib_slot(d, i), size[static_cast<std::size_t>(i)]);
        },
        [&d, &size](int i, Sheet&) {
            if (rib_has_points(d, i)) d.marksize = size[static_cast<std::size_t>(i)];
        });
}

}  // namespace zcp
