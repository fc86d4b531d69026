#include "lines/lines.h"
#include "model/numbers.h"

namespace zcp {

// Half the total load of section 18 shared among the ribs by chord times relweight (the weight sum
// W in single precision) and on each rib among its n anchors by the load shares of its row n of
// loadshare (a rib of one anchor takes the whole rib's share). Ribs of relweight 0 carry nothing;
// so does every rib when W is 0.
void anchor_loads(Design& d) {
    const int m = d.nhalfribs;
    double wsum = 0.0;
    for (int h = 1; h <= m; ++h)
        if (d.rib(h, relweight) != 0.0) wsum = f32(wsum + d.rib(h, chord) * d.rib(h, relweight));
    if (wsum == 0.0) return;
    for (int h = 1; h <= m; ++h) {
        if (d.rib(h, relweight) == 0.0) continue;
        const int n = line_anchors(d, h);
        for (int j = 1; j <= n; ++j) {
            const double share = n == 1 ? 100.0 : d.loadshare(n, j);
            d.anchload(h, j) = d.rib(h, chord) * d.rib(h, relweight) / wsum * (d.totload / 2.0 * share / 100.0);
        }
    }
}

}  // namespace zcp
