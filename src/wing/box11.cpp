#include <algorithm>

#include "dxf/dxf.h"
#include "model/numbers.h"
#include "wing/wing.h"

namespace zcp {

namespace {

// A planform line of the right half and its mirror on the left half.
void line_and_mirror(Sheet& s, double x1, double y1, double x2, double y2, int icolor) {
    line(s, x1, y1, x2, y2, icolor);
    line(s, -x1, y1, -x2, y2, icolor);
}

}  // namespace

// Box 1-1, the flat planform of both halves with the vault below it, origin (0, 0), y toward the
// trailing edge: rib chords and numbers, leading and trailing edges, inlet lines, anchor ticks,
// brake anchors, colour marks, mini-ribs and the vault line. Reads the planform, anchor, inlet,
// brake, colour and mark data; re-sets planx, planyle, planyte of row 0 from rib 1 and may set
// brakepct of a rib next to a brake anchor (see draw_brake_anchors).
void draw_box11(Design& d, Sheet& s) {
    const Table2<double>& r = d.rib;
    const int m = d.nhalfribs;
    const double numh = d.markstypes.plotter_extra(mkribnum);

    for (int h = 1; h <= m; ++h) {
        line_and_mirror(s, r(h, planx), r(h, planyle), r(h, planx), r(h, planyte), 5);
        draw_int_text(s, r(h, planx) - 110.0 * (numh / 10.0), r(h, planyle) - 15.0, numh, 0.0, h, 7);
        draw_int_text(s, -r(h, planx) - 110.0 * (numh / 10.0), r(h, planyle) - 15.0, numh, 0.0, h, 7);
    }

    // Leading edge (colour 1), then trailing edge (colour 3): the centre segment, then rib to rib.
    const int edges[2][2] = {{planyle, 1}, {planyte, 3}};
    for (const auto& e : edges) {
        const int col = e[0];
        line(s, -r(1, planx), r(1, col), r(1, planx), r(1, col), e[1]);
        for (int h = 1; h <= m - 1; ++h)
            line_and_mirror(s, r(h, planx), r(h, col), r(h + 1, planx), r(h + 1, col), e[1]);
    }

    draw_box11_inlets(d, s);

    // Anchor ticks across each rib at its line anchors A to E (at most five).
    for (int h = 1; h <= m; ++h) {
        const int na = std::min(trunc_int(r(h, nanchors)), 5);
        for (int k = 0; k < na; ++k) {
            const double y = r(h, anchpct1 + k) * r(h, chord) / 100.0 + r(h, planyle);
            line(s, r(h, planx) - 3.0, y, r(h, planx) + 3.0, y, 1);
            line(s, 3.0 - r(h, planx), y, -r(h, planx) - 3.0, y, 1);
        }
    }

    draw_brake_anchors(d, s);
    draw_box11_colour_marks(d, s);

    d.rib(0, planx) = -r(1, planx);
    d.rib(0, planyle) = r(1, planyle);
    d.rib(0, planyte) = r(1, planyte);

    // Mini-ribs: a line across the trailing part of the cell on the inner side of each rib.
    for (int h = 1; h <= m; ++h) {
        if (!(r(h, minirib) > 1.0)) continue;
        const double x = (r(h - 1, planx) + r(h, planx)) / 2.0;
        const double y2 = (r(h - 1, planyte) + r(h, planyte)) / 2.0;
        const double y1 = y2 - ((r(h - 1, chord) + r(h, chord)) / 2.0) * r(h, minirib) / 100.0;
        line(s, x, y1, x, y2, 8);
        line(s, -x, y1, -x, y2, 8);
    }

    // Vault (front view) below the planform.
    const double viewy0 = 380.0 * d.sheetscale;
    line(s, -r(1, vaultx), viewy0 + r(1, vaultz), r(1, vaultx), viewy0 + r(1, vaultz), 5);
    for (int h = 1; h <= m - 1; ++h)
        line_and_mirror(s, r(h, vaultx), viewy0 + r(h, vaultz), r(h + 1, vaultx), viewy0 + r(h + 1, vaultz), 5);
}

}  // namespace zcp
