#include "wing/wing.h"

namespace zcp {

// Vertical airfoil offsets in wing scale: vertoffset of ribs 1..nhalfribs times wingscale. Row 0
// keeps rib 1's value as read.
void scale_vertical_offsets(Design& d) {
    for (int i = 1; i <= d.nhalfribs; ++i) d.rib(i, vertoffset) = d.rib(i, vertoffset) * d.wingscale;
}

// Distance of each line anchor A to E from the leading edge along the chord, in cm, for rows
// 0..nhalfribs: anchx1..anchx5 from chord and anchpct1..anchpct5.
void anchor_distances(Design& d) {
    for (int i = 0; i <= d.nhalfribs; ++i)
        for (int k = 0; k < 5; ++k) d.rib(i, anchx1 + k) = d.rib(i, chord) * d.rib(i, anchpct1 + k) / 100.0;
}

}  // namespace zcp
