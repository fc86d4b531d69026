#include <cmath>

#include "dxf/in_order.h"
#include "wing/overview_view.h"
#include "wing/wing.h"

namespace zcp {

// Box 4-1, the wing seen from the front (both halves): every rib's contour, the inlet edges by
// inletopen whatever stmode is (upper lip in colour 3 when open, 9 when closed; lower lip when
// open), and the leading edge at nosepoint with its centre segment.
void draw_vault_view(const Design& d, Sheet& s) {
    const OverviewView view{d, s, OverviewView::vault, 0.0, 3000.0 * d.sheetscale, true};
    const int m = d.nhalfribs;
    // The contours, the bulk of the view, rib by rib on several cores.
    draw_in_order(s, 1, m, [&view](int h, Sheet& rs) { view.on(rs).contour(h, 7); });
    for (int h = 1; h <= m; ++h) {
        const double open = std::trunc(d.rib(h, inletopen));
        if (open == 1.0) view.across(h, d.airpts(h, 2), 3);
        if (open == 0.0) view.across(h, d.airpts(h, 2), 9);
        if (open == 1.0) view.across(h, d.airpts(h, 5), 3);
    }
    for (int h = 1; h <= m - 1; ++h) view.across(h + 1, d.nosepoint, 5);
    view.centre(d.nosepoint, 5);
}

}  // namespace zcp
