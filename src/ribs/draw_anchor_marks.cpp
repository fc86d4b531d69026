#include <algorithm>
#include <cmath>

#include "geom/geom.h"
#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

// Marks of rib i on its plans. Reads anchor2d, anchor_seg_lower, ribcontour, airpts, nanchors, chord,
// anchmark, lipmark, markstypes rows mkanchor and mkinlet, nxpts/xptx/xpty, sheetscale.
//  - Anchors j = 1..int(nanchors(i)) (at most the five line anchors): a tick from the anchor
//    straight to the chord line in box 1-2 (colour 7), and in box 1-4 (colour 30) by anchmark: 1
//    three points in a column, 2 three points along the contour normal of the anchor's segment, 3 a
//    triangle there; p = table_size, n = table_extra of mkanchor (cm). An anchor found on no
//    segment (anchor_seg_lower 0) gets no mark of style 2 or 3.
//  - Inlet lips P(upper_lip) and P(lower_lip): a 4 cm tick in box 1-2 (colour 1) and in box 1-4
//    (colour 3) by lipmark: 1 two points, 2 a vent line, 3 a dashed segment, between the inset
//    table_extra and the outer end table_size of mkinlet (mm).
//  - The extra rib points of section 17 in box 1-4 (colour 5).
void draw_anchor_marks(const Design& d, Sheet& s, int i, const RibSlot& slot) {
    if (!rib_has_points(d, i)) return;
    const int last_point = d.airpts(i, 1);
    const int upper_lip = d.airpts(i, 2);
    const int lower_lip = d.airpts(i, 5);
    const MarkTypes& mt = d.markstypes;
    const double x0 = slot.x0;
    const double y0 = slot.y0;
    const double x4 = slot.x0 + ribcopy_dx(d);
    const RibLayer P{d, i, ribcontour};

    const int nanch = std::min(trunc_int(d.rib(i, nanchors)), 5);
    const double p = mt.table_size(mkanchor);
    const double n = mt.table_extra(mkanchor);
    for (int j = 1; j <= nanch; ++j) {
        const double ax = d.u(i, j, anchor2d);
        const double ay = d.v(i, j, anchor2d);
        line(s, x0 + ax, y0 - ay, x0 + ax, y0, 7);
        if (d.anchmark == 1) {
            point(s, mt, x4 + ax, y0 - ay + n, 30);
            point(s, mt, x4 + ax, y0 - ay + n - p, 30);
            point(s, mt, x4 + ax, y0 - ay + n - 2.0 * p, 30);
        } else if (d.anchmark == 2 || d.anchmark == 3) {
            const int k0 = static_cast<int>(d.anchor_seg_lower(i, j));
            if (k0 < 1 || k0 > last_point - 1) continue;
            // Contour direction around the segment k0..k0+1 (from its neighbours, within the rib).
            int ka = std::max(k0 - 1, 1);
            int kb = std::min(k0 + 1, last_point);
            live_chord(d.u, d.v, i, ribcontour, last_point, ka, kb);  // repeated points: the nearest direction
            const double a = std::atan((P.v(ka) - P.v(kb)) / (P.u(ka) - P.u(kb)));
            const double sa = std::sin(a);
            const double ca = std::cos(a);
            const double mx = x4 + ax + f32(sa * n);
            const double my = y0 - ay + f32(ca * n);
            if (d.anchmark == 2) {
                point(s, mt, mx, my, 30);
                point(s, mt, x4 + ax + (n - p) * sa, y0 - ay + (n - p) * ca, 30);
                point(s, mt, x4 + ax + (n - 2.0 * p) * sa, y0 - ay + (n - 2.0 * p) * ca, 30);
            } else {
                draw_triangle_mark(s, mx, my, p, a, 30);
            }
        }
    }

    // Inlet lips: the upper lip P(upper_lip) with the direction of the segment before it, then the
    // lower lip P(lower_lip) with the direction across it; a = atan(slope) + pi.
    const double ins = mt.table_extra(mkinlet);
    const double out = mt.table_size(mkinlet);
    auto lip = [&](int jl, int ja, int jb) {
        live_chord(d.u, d.v, i, ribcontour, last_point, ja, jb);  // repeated points: the nearest direction
        const double lx = P.u(jl);
        const double ly = P.v(jl);
        const double a = std::atan((P.v(jb) - P.v(ja)) / (P.u(jb) - P.u(ja))) + d.pi;
        const double sa = std::sin(a);
        const double ca = std::cos(a);
        line(s, x0 + lx, y0 - ly, x0 + lx - 4.0 * sa, y0 - ly - 4.0 * ca, 1);
        const double m1x = x4 + lx + static_cast<double>(0.1f) * ins * sa;
        const double m1y = y0 - ly + static_cast<double>(0.1f) * ins * ca;
        const double m2x = x4 + lx - static_cast<double>(0.1f) * (out - ins) * sa;
        const double m2y = y0 - ly - static_cast<double>(0.1f) * (out - ins) * ca;
        if (d.lipmark == 1) {
            point(s, mt, m1x, m1y, 3);
            point(s, mt, m2x, m2y, 3);
        } else if (d.lipmark == 2) {
            draw_vent_line(s, m1x, m1y, m2x, m2y, 3);
        } else if (d.lipmark == 3) {
            draw_dashed_segment(s, m1x, m1y, m2x, m2y, 3);
        }
    };
    if (upper_lip >= 2 && upper_lip <= last_point) lip(upper_lip, upper_lip - 1, upper_lip);
    if (lower_lip >= 2 && lower_lip + 1 <= last_point) lip(lower_lip, lower_lip - 1, lower_lip + 1);

    for (int k = 1; k <= d.nxpts; ++k)
        point(s, mt, x4 + d.rib(i, chord) * d.xptx(k) / 100.0, y0 - d.rib(i, chord) * d.xpty(k) / 100.0, 5);
}

}  // namespace zcp
