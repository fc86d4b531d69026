#include <algorithm>

#include "dxf/in_order.h"
#include "ribs/ribs.h"

namespace zcp {

// Anchor and inlet points on the rib contours. Reads ribcontour, airpts, chord, anchpct1..5,
// brakepct, inletstart, inletend. For rows i = 0..nhalfribs and k = 1..6 (rows A to E, brake) with
// x = rib(i, 15 + k) chord / 100:
//  - anchor2d point k = (x, y on the segment j..j+1), over the segments from the upper inlet lip
//    (j >= upper_lip) on whose x range x lies, compared in single precision; the last one wins;
//  - anchor_seg_upper(i, k) = the lowest j (upper_lip..2) with u(j) <= x <= u(j-1) (an extrados
//    segment);
//  - anchor_seg_lower(i, k) = the last j (1..last_point-1) with u(j) <= x <= u(j+1).
// For ribs 1..nhalfribs and k = 7, 8, anchor2d point k = the inlet start and end at
// x = inletstart, inletend of the chord, over the segments from j >= upper_lip - 1, compared in double
// precision. A point or index found on no segment keeps its previous value.
// Each row's points and indices come from that row alone, so the rows run on several cores.
void place_anchor_points(Design& d) {
    auto on_segment = [&d](int i, int k, int j, double x) {
        const double u1 = d.u(i, j, ribcontour), v1 = d.v(i, j, ribcontour);
        const double u2 = d.u(i, j + 1, ribcontour), v2 = d.v(i, j + 1, ribcontour);
        const double m = (v2 - v1) / (u2 - u1);
        const double c = v1 - m * u1;
        d.u(i, k, anchor2d) = x;
        d.v(i, k, anchor2d) = m * x + c;
    };
    compute_in_parallel(0, d.nhalfribs, [&d, &on_segment](int i) {
        const int last_point = d.airpts(i, 1);
        const int upper_lip = d.airpts(i, 2);
        // The contour's u read once for the six rows, in double and in single precision; each
        // search looks from the end whose match stands and stops at it.
        const int npu = std::max(last_point, upper_lip);
        double pu[kMaxPoints + 1];
        float puf[kMaxPoints + 1];
        for (int j = 1; j <= npu; ++j) {
            pu[j] = d.u(i, j, ribcontour);
            puf[j] = static_cast<float>(pu[j]);
        }
        for (int k = 1; k <= 6; ++k) {
            const double x = d.rib(i, 15 + k) * d.rib(i, chord) / 100.0;
            const float xf = static_cast<float>(x);
            for (int j = last_point - 1; j >= std::max(upper_lip, 1); --j)
                if (puf[j] <= xf && xf <= puf[j + 1]) {
                    on_segment(i, k, j, x);
                    break;
                }
            for (int j = 2; j <= upper_lip; ++j)
                if (pu[j] <= x && x <= pu[j - 1]) {
                    d.anchor_seg_upper(i, k) = j;
                    break;
                }
            for (int j = last_point - 1; j >= 1; --j)
                if (pu[j] <= x && x <= pu[j + 1]) {
                    d.anchor_seg_lower(i, k) = j;
                    break;
                }
        }
    });
    compute_in_parallel(1, d.nhalfribs, [&d, &on_segment](int i) {
        const int last_point = d.airpts(i, 1);
        const int upper_lip = d.airpts(i, 2);
        for (int k = 7; k <= 8; ++k) {
            const double x = d.rib(i, k + 4) * d.rib(i, chord) / 100.0;
            int jseg = 0;
            for (int j = 1; j <= last_point - 1; ++j)
                if (j >= upper_lip - 1 && d.u(i, j, ribcontour) <= x && x <= d.u(i, j + 1, ribcontour)) jseg = j;
            if (jseg != 0) on_segment(i, k, jseg, x);
        }
    });
}

}  // namespace zcp
