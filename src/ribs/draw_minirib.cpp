#include <cmath>

#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

// Mini-rib of cell i-1: the part of rib i-1 from its trailing edge forward to the distance d =
// minirib(i) chord(i-1) / 100 (along x from the trailing-edge point), drawn half a grid row above
// rib i. Reads ribcontour and ribcut of row i-1 with the point counts of rib i, sewrib, wingtype,
// sheetscale, ribpitchy and mkribnum. Box 1-2: sewing line colour 1, cut line colour 3, connectors
// colour 5, the rib number as text; box 1-4: cut line and closures colour 1 and the rib number as a
// dot code. Writes minilenext(i), minilenint(i) (extrados and intrados lengths, the last piece
// measured to the offset end), minirib_end_upper(i) and minirib_end_lower(i). When no contour
// segment holds d on either surface the mini-rib is left out: nothing is drawn or written.
bool draw_minirib(Design& d, Sheet& s, int i, const RibSlot& slot) {
    const double mr = d.rib(i, minirib);
    if (!(mr > 1.0) || mr == 100.0 || d.wingtype == "ss") return false;

    const int r = i - 1;
    const RibLayer P{d, r, ribcontour}, C{d, r, ribcut};
    const int last_point = d.airpts(i, 1);
    const int upper_lip = d.airpts(i, 2);

    const double sw = static_cast<double>(0.1f) * d.sewrib;
    const double dist = f32(mr * d.rib(r, chord) / 100.0);
    const double u1 = P.u(1);

    // End segments: the last extrados segment j..j+1 and the last (lowest) intrados segment
    // j-1..j whose distances from the trailing edge bracket d.
    int je = 0;
    for (int j = 1; j <= upper_lip - 1; ++j)
        if (u1 - P.u(j) < dist && dist <= u1 - P.u(j + 1)) je = j;
    int ji = 0;
    for (int j = last_point; j >= upper_lip && j >= 2; --j)
        if (u1 - P.u(j) < dist && dist <= u1 - P.u(j - 1)) ji = j;
    if (je == 0 || ji == 0) return false;

    const double x0 = slot.x0;
    const double y0 = slot.y0 - d.ribpitchy / 2.0;
    const double x4 = slot.x0 + ribcopy_dx(d);
    auto seg12 = [&](double xa, double ya, double xb, double yb, int c) { rib_segment(s, x0, y0, xa, ya, xb, yb, c); };
    auto seg14 = [&](double xa, double ya, double xb, double yb, int c) { rib_segment(s, x4, y0, xa, ya, xb, yb, c); };
    auto dist2 = [](double xa, double ya, double xb, double yb) {
        return std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya));
    };

    // Extrados part.
    d.rib(i, minilenext) = 0.0;
    d.minirib_end_upper(i) = je;
    const double ex = u1 - dist;
    const double eu = f32(ex);
    const double ev = f32(P.v(je) + (P.v(je + 1) - P.v(je)) / (P.u(je + 1) - P.u(je)) * (ex - P.u(je)));
    for (int j = 1; j <= je - 1; ++j) {
        seg12(P.u(j), P.v(j), P.u(j + 1), P.v(j + 1), 1);
        seg12(C.u(j), C.v(j), C.u(j + 1), C.v(j + 1), 3);
        seg14(C.u(j), C.v(j), C.u(j + 1), C.v(j + 1), 1);
        seg12(C.u(j), C.v(j), P.u(j), P.v(j), 5);
        d.rib(i, minilenext) += dist2(P.u(j), P.v(j), P.u(j + 1), P.v(j + 1));
    }
    seg14(C.u(1), C.v(1), P.u(1), P.v(1), 1);
    draw_int_text(s, x0 + u1 - 0.3499999940395355 * d.rib(i, minilenext) - 30.0, y0 - P.v(1) + 1.0, 3.0, 0.0, i, 7);

    seg12(P.u(je), P.v(je), eu, ev, 1);
    const double a = std::atan(-(P.v(je) - P.v(je + 1)) / (P.u(je) - P.u(je + 1)));
    const double fu = f32(eu + sw * std::sin(a));
    const double fv = f32(ev + sw * std::cos(a));
    seg12(C.u(je), C.v(je), fu, fv, 3);
    seg14(C.u(je), C.v(je), fu, fv, 1);
    seg12(fu, fv, eu, ev, 5);
    seg14(fu, fv, eu, ev, 1);
    d.rib(i, minilenext) += dist2(P.u(je), P.v(je), fu, fv);

    // Intrados part.
    d.rib(i, minilenint) = 0.0;
    d.minirib_end_lower(i) = ji;
    const double eiu = f32(ex);
    const double eiv = f32(P.v(ji - 1) + (P.v(ji) - P.v(ji - 1)) / (P.u(ji) - P.u(ji - 1)) * (ex - P.u(ji - 1)));
    for (int j = last_point; j >= ji + 1; --j) {
        seg12(P.u(j), P.v(j), P.u(j - 1), P.v(j - 1), 1);
        seg12(C.u(j), C.v(j), C.u(j - 1), C.v(j - 1), 3);
        seg14(C.u(j), C.v(j), C.u(j - 1), C.v(j - 1), 1);
        seg12(C.u(j), C.v(j), P.u(j), P.v(j), 5);
        d.rib(i, minilenint) += dist2(P.u(j), P.v(j), P.u(j - 1), P.v(j - 1));
    }
    seg14(C.u(last_point), C.v(last_point), P.u(last_point), P.v(last_point), 1);

    seg12(P.u(ji), P.v(ji), eiu, eiv, 1);
    const double ai = std::atan((P.v(ji) - P.v(ji - 1)) / (P.u(ji) - P.u(ji - 1)));
    const double fiu = f32(eiu + sw * std::sin(ai));
    const double fiv = f32(eiv - sw * std::cos(ai));
    seg12(C.u(ji), C.v(ji), fiu, fiv, 3);
    seg14(C.u(ji), C.v(ji), fiu, fiv, 1);
    seg12(fiu, fiv, eiu, eiv, 5);
    seg14(fiu, fiv, eiu, eiv, 1);
    d.rib(i, minilenint) += dist2(P.u(ji), P.v(ji), fiu, fiv);

    // Front closure and the dot-code number in box 1-4.
    seg12(eu, ev, eiu, eiv, 1);
    seg14(eu, ev, eiu, eiv, 1);
    draw_dot_number(s, d.markstypes, i, x4 + (eu + eiu) / 2.0 + 1.0, y0 - (ev + eiv) / 2.0 + 2.0, 0.0,
                    static_cast<double>(0.1f) * d.markstypes.table_extra(mkribnum), 7);
    return true;
}

}  // namespace zcp
