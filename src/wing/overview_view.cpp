#include "wing/overview_view.h"

namespace zcp {

// x of P(h, j): upper view x0 + x, vault view x, lateral view x0 - y.
double OverviewView::px(int h, int j) const {
    switch (axes) {
        case upper: return x0 + d.x(h, j);
        case vault: return d.x(h, j);
        default: return x0 - d.y(h, j);
    }
}

// y of P(h, j): upper view y0 + y, vault and lateral views y0 + z.
double OverviewView::py(int h, int j) const {
    return axes == upper ? y0 + d.y(h, j) : y0 + d.z(h, j);
}

// x of the mirrored point: the 3D x negated about the view's origin.
double OverviewView::mx(int h, int j) const {
    return axes == upper ? x0 - d.x(h, j) : -d.x(h, j);
}

// The line from P(h1, j1) to P(h2, j2), then its mirror when the view shows both halves; nothing
// when either rib lacks its point.
void OverviewView::join(int h1, int j1, int h2, int j2, int icolor) const {
    if (!has(h1, j1) || !has(h2, j2)) return;
    line(s, px(h1, j1), py(h1, j1), px(h2, j2), py(h2, j2), icolor);
    if (mirrored) line(s, mx(h1, j1), py(h1, j1), mx(h2, j2), py(h2, j2), icolor);
}

// The contour of rib h, segment by segment.
// Each point is plotted once and serves the segments on both its sides.
void OverviewView::contour(int h, int icolor) const {
    const int n = d.airpts(h, 1);
    if (n < 2) return;
    double ax = px(h, 1), ay = py(h, 1), am = mirrored ? mx(h, 1) : 0.0;
    for (int j = 1; j <= n - 1; ++j) {
        const double bx = px(h, j + 1), by = py(h, j + 1), bm = mirrored ? mx(h, j + 1) : 0.0;
        line(s, ax, ay, bx, by, icolor);
        if (mirrored) line(s, am, ay, bm, by, icolor);
        ax = bx;
        ay = by;
        am = bm;
    }
}

// The segment joining rib 1's point j to its mirror across the centre line, drawn once.
void OverviewView::centre(int j, int icolor) const {
    if (!has(1, j)) return;
    line(s, mx(1, j), py(1, j), px(1, j), py(1, j), icolor);
}

}  // namespace zcp
