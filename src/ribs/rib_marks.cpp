#include <cmath>

#include "app/stages.h"
#include "ribs/ribs.h"

namespace zcp {

// Equidistant marks along the ribs 1..m (m = nhalfribs), rib by rib on the rib grid. A tip rib
// whose contour lies entirely on the chord line (the sum of |v| over its points, in single
// precision, is 0) gets no marks.
void draw_rib_marks(Design& d, Sheet& sheet) {
    const int m = d.nhalfribs;
    if (m < 1) return;
    float sum = 0.0f;
    for (int j = 1; j <= d.airpts(m, 1); ++j) sum += static_cast<float>(std::fabs(d.v(m, j, ribcontour)));
    const int last = sum != 0.0f ? m : m - 1;
    for (int i = 1; i <= last; ++i) draw_equidistant_marks(d, sheet, i, rib_slot(d, i));
}

}  // namespace zcp
