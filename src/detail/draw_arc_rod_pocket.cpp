#include <cmath>

#include "detail/rod_segments.h"
#include "detail/rods_mylars.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

// Type-2 rod and pocket drawing. Inputs: the rod polyline of row jrib of arc_rod_pts (npts points),
// the pocket widths rodw(g, 2..4) mm of the rib's group g (left margin, rod width, right margin),
// the rib's origin (x0, y0) in box 1-2, the sheet scale, plotter_size(mkpoints) and
// table_size(mkribnum). Output: rib(jrib, rodlength), the polyline's length in cm; LINE entities:
// the two rod lines (150, box 1-2), the two pocket lines (30 on the rib, 10 in box 1-7, segment by
// segment) and their end closures, plotter marks (150) at the closures' middles on the rib and
// cutting-table marks there in box 1-4, then the rib number in box 1-7. A rod without length draws
// nothing; fewer than 8 points no number.
void draw_arc_rod_pocket(Sheet& s, const MarkTypes& mt, int jrib, const Table2<double>& arc_rod_pts, int npts,
                         const Table2<double>& rodw, double x0, double y0, Table2<double>& rib, double sheetscale) {
    const double length = rod_polyline_length(arc_rod_pts, jrib, npts);
    double r = 0.1 * mt.plotter_size(mkpoints);
    const int g = group_of(rib(jrib, rodgroup));
    const int n = npts;
    const double w2 = rodw(g, 2), w3 = rodw(g, 3), w4 = rodw(g, 4);
    rib(jrib, rodlength) = length;
    if (n < 2 || !(length > 0)) return;

    const double copy7 = 6300 * sheetscale;
    const double copy4 = 2530 * sheetscale;
    Table1<double> xw("xpl", {1}, {1000});
    Table1<double> yw("ypl", {1}, {1000});
    auto offset_lines = [&](double offset_mm, bool pocket) {
        for (int k = 1; k <= n; ++k) {
            xw(k) = arc_rod_pts(jrib, k);
            yw(k) = arc_rod_pts(jrib, 500 + k);
        }
        offset_arc_rod(xw, yw, n, offset_mm);
        for (int b = 1; b <= n - 1; ++b) {
            const double xa = xw(500 + b), ya = yw(500 + b), xb = xw(501 + b), yb = yw(501 + b);
            line(s, x0 + xa, y0 - ya, x0 + xb, y0 - yb, pocket ? 30 : 150);
            if (pocket) line(s, x0 + xa + copy7, y0 - ya, x0 + xb + copy7, y0 - yb, 10);
        }
    };
    offset_lines(-w3 / 2, false);
    offset_lines(w3 / 2, false);
    offset_lines(-w3 / 2 - w2, true);
    const double a1x = xw(501), a1y = yw(501), anx = xw(500 + n), any = yw(500 + n);
    offset_lines(w3 / 2 + w4, true);
    const double b1x = xw(501), b1y = yw(501), bnx = xw(500 + n), bny = yw(500 + n);

    line(s, x0 + a1x, y0 - a1y, x0 + b1x, y0 - b1y, 30);
    line(s, x0 + a1x + copy7, y0 - a1y, x0 + b1x + copy7, y0 - b1y, 10);
    line(s, x0 + bnx, y0 - bny, x0 + anx, y0 - any, 30);
    line(s, x0 + bnx + copy7, y0 - bny, x0 + anx + copy7, y0 - any, 10);

    const double m1x = 0.5 * (a1x + b1x), m1y = 0.5 * (a1y + b1y);
    const double mnx = 0.5 * (anx + bnx), mny = 0.5 * (any + bny);
    draw_plotter_mark(s, mt, x0 + m1x, y0 - m1y, r, 150);
    draw_plotter_mark(s, mt, x0 + mnx, y0 - mny, r, 150);
    point(s, mt, x0 + m1x + copy4, y0 - m1y, 150);
    point(s, mt, x0 + mnx + copy4, y0 - mny, 150);

    // Rib number from point trunc(n/4) of the rod, along the segment that ends there.
    const double pitch = mt.table_size(mkribnum);
    if (pitch > 0.01 && n >= 8) {
        const int e = static_cast<int>(0.25 * n);
        const int j = live_segment(xw, yw, n, e - 1);
        const double alpha = std::atan((yw(j + 1) - yw(j)) / (xw(j + 1) - xw(j)));
        draw_dot_number(s, mt, jrib, x0 + copy7 + xw(e), y0 - yw(e), alpha, static_cast<double>(0.1f) * pitch, 10);
    }
}

}  // namespace zcp
