#include <cmath>

#include "dxf/in_order.h"
#include "wing/overview_view.h"
#include "wing/wing.h"

namespace zcp {

// Box 3-1, the wing seen from above (both halves): every rib's contour, the trailing edge at
// point 1 and the leading edge at nosepoint (each with its centre segment), and the inlet edges
// at the inlet lips (point U = airpts(h, 2) upper, L = airpts(h, 5) lower) chosen by stmode:
// by inletopen for stmode 0, by the cell's venttype for stmode 1.
void draw_upper_view(const Design& d, Sheet& s) {
    const OverviewView view{d, s, OverviewView::upper, 0.0, 2000.0 * d.sheetscale, true};
    const Table2<double>& r = d.rib;
    const int m = d.nhalfribs;
    // The contours, the bulk of the view, rib by rib on several cores.
    draw_in_order(s, 1, m, [&view](int h, Sheet& rs) { view.on(rs).contour(h, 1); });
    for (int h = 1; h <= m - 1; ++h) view.across(h + 1, 1, 1);
    view.centre(1, 1);
    for (int h = 1; h <= m - 1; ++h) view.across(h + 1, d.nosepoint, 1);
    view.centre(d.nosepoint, 1);

    if (d.stmode == 0) {
        for (int h = 1; h <= m; ++h) {
            const double open = std::trunc(r(h, inletopen));
            if (open == 1.0) view.across(h, d.airpts(h, 2), 3);
            if (open == 0.0) view.across(h, d.airpts(h, 2), 9);
        }
        for (int h = 1; h <= m; ++h)
            if (std::trunc(r(h, inletopen)) == 1.0) view.across(h, d.airpts(h, 5), 3);
    } else if (d.stmode == 1) {
        for (int h = 1; h <= m; ++h) {
            const int up = d.airpts(h, 2), lo = d.airpts(h, 5);
            const double t = r(h, venttype);
            if (t == 0.0) {
                view.across(h, up, 3);
                view.across(h, lo, 3);
            } else if (t == 1.0) {
                view.across(h, lo, 3);
            } else if (t == -1.0) {
                view.across(h, up, 3);
            } else if (t == -2.0) {
                view.across(h, up, 3);
                view.join(h - 1, lo, h, up, 3);
            } else if (t == -3.0) {
                view.across(h, up, 3);
                view.join(h - 1, up, h, lo, 3);
            }
        }
    }
}

}  // namespace zcp
