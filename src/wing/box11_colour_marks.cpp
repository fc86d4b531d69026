#include "dxf/dxf.h"
#include "model/numbers.h"
#include "wing/wing.h"

namespace zcp {

// Colour marks of box 1-1: a short tick across the rib at each point of each colour group, the
// position given in % of chord from the trailing edge. Extrados groups on the right half (colour
// 4); intrados groups on the left half (colour 7), except for single-surface wings.
void draw_box11_colour_marks(const Design& d, Sheet& s) {
    const Table2<double>& r = d.rib;
    for (int o = 1; o <= d.ncolext; ++o) {
        const int k = d.colextrib(o);
        for (int t = 1; t <= d.colextn(o); ++t) {
            const double p = f32(100.0 - d.colext_pct(o, t));
            const double y = p * r(k, chord) / 100.0 + r(k, planyle);
            line(s, r(k, planx) - 2.0, y, r(k, planx) + 2.0, y, 4);
        }
    }
    if (d.wingtype == "ss") return;
    for (int o = 1; o <= d.ncolint; ++o) {
        const int k = d.colintrib(o);
        for (int t = 1; t <= d.colintn(o); ++t) {
            const double p = f32(100.0 - d.colint_pct(o, t));
            const double y = p * r(k, chord) / 100.0 + r(k, planyle);
            line(s, -r(k, planx) - 2.0, y, 2.0 - r(k, planx), y, 7);
        }
    }
}

}  // namespace zcp
