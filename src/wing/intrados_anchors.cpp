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
    if (na < 1 || n < 2) return;
    // The contour read once, with each segment's length and the length from point n back to its
    // end nearer the tail: the same sums, in the same order, as walking the contour for each anchor.
    double pu[kMaxPoints + 1], pv[kMaxPoints + 1], seg[kMaxPoints + 1], run[kMaxPoints + 1];
    double r = 0.0;
    for (int j = n; j >= 1; --j) {
        pu[j] = d.u(i, j, ribcontour);
        pv[j] = d.v(i, j, ribcontour);
    }
    for (int j = n; j >= 2; --j) {
        const double u0 = pu[j - 1], v0 = pv[j - 1], u1 = pu[j], v1 = pv[j];
        run[j] = r;
        seg[j] = std::sqrt((u1 - u0) * (u1 - u0) + (v1 - v0) * (v1 - v0));
        r = r + seg[j];
    }
    for (int k = 0; k < na; ++k) {
        const double ax = d.rib(i, anchx1 + k);
        // The match nearest the nose stands: look from the nose.
        for (int j = 2; j <= n; ++j) {
            const double u0 = pu[j - 1], v0 = pv[j - 1], u1 = pu[j], v1 = pv[j];
            if (!(u0 <= ax && ax < u1 && u1 >= 0.0)) continue;
            const double s = (v1 - v0) / (u1 - u0);
            const double y = ax * s + v0 - u0 * s;
            d.rib(i, anchxi1 + k) = ax;
            d.rib(i, anchyi1 + k) = y;
            d.rib(i, anchsi1 + k) = run[j] + std::sqrt((ax - u1) * (ax - u1) + (y - v1) * (y - v1));
            break;
        }
    }
}

}  // namespace zcp
