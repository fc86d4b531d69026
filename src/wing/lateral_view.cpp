#include "dxf/in_order.h"
#include "wing/overview_view.h"
#include "wing/wing.h"

namespace zcp {

// Box 4-2, the wing seen from the side (one half): per rib its contour, the lower trailing edge
// to the previous rib, the inlet lips (upper in colour 1 when inletopen is 1, 9 when it is 0;
// lower when 1), and every fifth point's line to the previous rib along the extrados from point 2
// (colour 4) and along the intrados from two points behind the inlet (colour 8).
void draw_lateral_view(const Design& d, Sheet& s) {
    const OverviewView lateral{d, s, OverviewView::lateral, 1260.0 * d.sheetscale, 3000.0 * d.sheetscale, false};
    // Rib by rib on several cores: each rib's lines read only the skin points.
    draw_in_order(s, 1, d.nhalfribs, [&d, &lateral](int h, Sheet& rs) {
        const OverviewView view = lateral.on(rs);
        const int n = d.airpts(h, 1), up = d.airpts(h, 2), lo = d.airpts(h, 5);
        const double open = d.rib(h, inletopen);
        view.contour(h, 3);
        view.across(h, n, 2);
        if (open == 1.0) view.across(h, up, 1);
        if (open == 0.0) view.across(h, up, 9);
        if (open == 1.0) view.across(h, lo, 1);
        for (int j = 2; j <= up - 1; j += 5) view.across(h, j, 4);
        for (int j = lo + 2; j <= n - 1; j += 5) view.across(h, j, 8);
    });
}

}  // namespace zcp
