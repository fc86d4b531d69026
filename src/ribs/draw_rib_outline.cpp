#include <algorithm>

#include "ribs/ribs.h"

namespace zcp {

// Outline of rib i from its box 1-2 origin: for each contour segment j..j+1 the sewing line
// (ribcontour, colour 1), its washin view in box 2-2 (washinrot lowered by vertoffset, colour 3),
// the cut line (ribcut, colour 3) and the connector C(j)-P(j) (colour 5); the extrados (and for
// "ds"/"ss" the inlet) stand at 890.95 sheetscale in box 2-2, the intrados at 890.85 sheetscale. A
// "pc" rib gets the straight bottom across its inlet instead of the inlet segments (see
// draw_pc_straight_bottom; pc_straight_bottom stores its four ribcut points, none of which this
// drawing reads). Ends with the trailing-edge connector C(last_point)-P(last_point). A rib without
// points draws nothing.
void draw_rib_outline(const Design& d, Sheet& s, int i, const RibSlot& slot) {
    if (!rib_has_points(d, i)) return;
    const int last_point = d.airpts(i, 1);
    const int upper_lip = d.airpts(i, 2);
    const int lower_lip = d.airpts(i, 5);
    const double x0 = slot.x0;
    const double y0 = slot.y0;
    const double vo = d.rib(i, vertoffset);
    const RibLayer P{d, i, ribcontour}, W{d, i, washinrot}, C{d, i, ribcut};

    // Washin view of the segment a..b, box 2-2 at the given sheet offset.
    auto washin_line = [&](double ua, double va, double ub, double vb, double ywash) {
        const double yw = y0 + ywash;
        line(s, x0 + ua, yw - va - vo, x0 + ub, yw - vb - vo, 3);
    };
    auto washin_seg = [&](int a, int b, double ywash) { washin_line(W.u(a), W.v(a), W.u(b), W.v(b), ywash); };
    // The three layers' points read once: each serves the segments on both its sides.
    double pu[kMaxPoints + 1], pv[kMaxPoints + 1], wu[kMaxPoints + 1], wv[kMaxPoints + 1], cu[kMaxPoints + 1],
        cv[kMaxPoints + 1];
    for (int j = 1; j <= last_point; ++j) {
        pu[j] = P.u(j);
        pv[j] = P.v(j);
        wu[j] = W.u(j);
        wv[j] = W.v(j);
        cu[j] = C.u(j);
        cv[j] = C.v(j);
    }
    // Sewing line, washin view, cut line and connector of segment j..j+1.
    auto side = [&](int j, double ywash) {
        rib_segment(s, x0, y0, pu[j], pv[j], pu[j + 1], pv[j + 1], 1);
        washin_line(wu[j], wv[j], wu[j + 1], wv[j + 1], ywash);
        rib_segment(s, x0, y0, cu[j], cv[j], cu[j + 1], cv[j + 1], 3);
        rib_segment(s, x0, y0, cu[j], cv[j], pu[j], pv[j], 5);
    };

    const double yhigh = washin_dy(d);
    const double ylow = washin_dy_low(d);
    for (int j = 1; j <= upper_lip - 1; ++j) side(j, yhigh);
    if (d.wingtype == "pc") {
        if (upper_lip >= 1 && lower_lip >= 1) {
            rib_segment(s, x0, y0, P.u(upper_lip), P.v(upper_lip), P.u(lower_lip), P.v(lower_lip), 1);
            washin_seg(upper_lip, lower_lip, ylow);
            draw_pc_straight_bottom(d, s, i, x0, y0);
        }
    } else {
        for (int j = std::max(upper_lip, 1); j <= lower_lip - 1; ++j) side(j, yhigh);
    }
    for (int j = std::max(lower_lip, 1); j <= last_point - 1; ++j) side(j, ylow);
    rib_segment(s, x0, y0, C.u(last_point), C.v(last_point), P.u(last_point), P.v(last_point), 5);
}

}  // namespace zcp
