#include <cmath>

#include "dxf/dxf.h"
#include "wing/wing.h"

namespace zcp {

// Brake anchors of box 1-1. For each brake path the anchor rib.fraction of brkanchor column 3 is
// split again into columns 1 (the rib r, single precision) and 2 (the fraction f). Where rib r has
// a brake anchor (brakepct not 0) a circle of radius 1.5 marksize is drawn at brakepct of rib r's
// chord, moved the fraction f toward the same percentage of rib r + 1's chord, and at its mirror.
// Then every anchor between ribs r and r + 1 gives rib r + 1 a brakepct of 100 where it has none,
// for the brake lines drawn later.
void draw_brake_anchors(Design& d, Sheet& s) {
    Table2<double>& r = d.rib;
    const int m = d.nhalfribs;
    const int npaths = d.nlpaths(d.nplans + 1);
    const double rad = 1.5 * d.marksize;
    for (int o = 1; o <= npaths; ++o) {
        const double a = d.brkanchor(o, 3);
        const double whole = std::trunc(a);
        d.brkanchor(o, 1) = static_cast<double>(static_cast<float>(whole));
        d.brkanchor(o, 2) = a - whole;
        const int k = static_cast<int>(whole);
        const double f = a - whole;
        const double pct = r(k, brakepct);
        if (pct == 0.0) continue;
        double x = r(k, planx);
        double y = pct * r(k, chord) / 100.0 + r(k, planyle);
        if (k < m && f != 0.0) {
            const double x2 = r(k + 1, planx);
            const double y2 = pct * r(k + 1, chord) / 100.0 + r(k + 1, planyle);
            x = x + f * (x2 - x);
            y = y + f * (y2 - y);
        }
        ellipse(s, x, y, rad, rad, 0.0, 1);
        ellipse(s, -x, y, rad, rad, 0.0, 1);
    }
    for (int o = 1; o <= npaths; ++o) {
        const double a = d.brkanchor(o, 3);
        const int k = static_cast<int>(std::trunc(a));
        if (k < m && a - std::trunc(a) != 0.0 && r(k + 1, brakepct) == 0.0) r(k + 1, brakepct) = 100.0;
    }
}

}  // namespace zcp
