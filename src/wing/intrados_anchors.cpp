#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "wing/wing.h"

namespace zcp {

// The line anchors of row i on its intrados. For each anchor k (at most five) at anchx_k cm from
// the leading edge, walks the ribcontour from the last point toward the nose; each intrados
// segment (u growing with the point number, u(j) >= 0) that holds the anchor's x gives anchxi_k,
// the y on the segment (anchyi_k) and the contour length from the last point (anchsi_k); the match
// nearest the nose stands. An anchor on no such segment leaves its columns unchanged.
void intrados_anchors(Design& d, int i) {
    const int n = d.airpts(i, 1);
    const int na = std::min(trunc_int(d.rib(i, nanchors)), 5);
    for (int k = 0; k < na; ++k) {
        const double ax = d.rib(i, anchx1 + k);
        double run = 0.0;  // contour length from point n back to point j
        for (int j = n; j >= 2; --j) {
            const double u0 = d.u(i, j - 1, ribcontour), v0 = d.v(i, j - 1, ribcontour);
            const double u1 = d.u(i, j, ribcontour), v1 = d.v(i, j, ribcontour);
            if (u0 <= ax && ax < u1 && u1 >= 0.0) {
                const double s = (v1 - v0) / (u1 - u0);
                const double y = ax * s + v0 - u0 * s;
                d.rib(i, anchxi1 + k) = ax;
                d.rib(i, anchyi1 + k) = y;
                d.rib(i, anchsi1 + k) = run + std::sqrt((ax - u1) * (ax - u1) + (y - v1) * (y - v1));
            }
            run = run + std::sqrt((u1 - u0) * (u1 - u0) + (v1 - v0) * (v1 - v0));
        }
    }
}

}  // namespace zcp
