#include <cmath>

#include "detail/rod_segments.h"
#include "detail/rods_mylars.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

// Type-1 rod and pocket drawing. Inputs: the rod polyline of row jrib of contour_rod_pts (npts
// points), the pocket widths rodw(g, 1..4) mm of the rib's group g, the rib's origin (x0, y0) in
// box 1-2, the sheet scale and table_size(mkribnum) (the number's dot pitch and switch). Output:
// rib(jrib, rodlength), the polyline's length in cm; LINE entities: outer and inner rod lines (150)
// on the rib, outer and inner pocket lines (30) on the rib and in box 1-7 segment by segment, the
// four end lines, then the rib number in box 1-7. A rod without length draws nothing; a rod of
// fewer than 8 points no number.
void draw_contour_rod_pocket(Sheet& s, const MarkTypes& mt, int jrib, const Table2<double>& contour_rod_pts, int npts,
                             const Table2<double>& rodw, double x0, double y0, Table2<double>& rib, double sheetscale) {
    const double length = rod_polyline_length(contour_rod_pts, jrib, npts);
    const int g = group_of(rib(jrib, rodgroup));
    const double w1 = rodw(g, 1), w2 = rodw(g, 2), w3 = rodw(g, 3), w4 = rodw(g, 4);
    rib(jrib, rodlength) = length;
    if (npts < 2 || !(length > 0)) return;

    Table1<double> xw("xpl", {1}, {1000});
    Table1<double> yw("ypl", {1}, {1000});
    for (int k = 1; k <= npts; ++k) {
        xw(k) = contour_rod_pts(jrib, k);
        yw(k) = contour_rod_pts(jrib, 500 + k);
    }
    const double c = 6300 * sheetscale;
    RodTurns turns;
    contour_rod_turns(xw, yw, npts, turns);
    auto offset_lines = [&](double offset_mm, int colour, bool copy) {
        offset_contour_rod(xw, yw, npts, offset_mm, turns);
        for (int k = 1; k <= npts - 1; ++k) {
            const double xa = xw(500 + k), ya = yw(500 + k), xb = xw(501 + k), yb = yw(501 + k);
            line(s, x0 + xa, y0 - ya, x0 + xb, y0 - yb, colour);
            if (copy) line(s, x0 + xa + c, y0 - ya, x0 + xb + c, y0 - yb, colour);
        }
    };
    offset_lines(-w1, 150, false);
    offset_lines(-(w3 + w1), 150, false);
    offset_lines(w2 - w1, 30, true);
    const double o1x = xw(501), o1y = yw(501), onx = xw(500 + npts), ony = yw(500 + npts);
    offset_lines(-(w3 + w1 + w4), 30, true);
    const double i1x = xw(501), i1y = yw(501), inx = xw(500 + npts), iny = yw(500 + npts);

    line(s, x0 + o1x, y0 - o1y, x0 + i1x, y0 - i1y, 30);
    line(s, x0 + inx, y0 - iny, x0 + onx, y0 - ony, 30);
    line(s, x0 + o1x + c, y0 - o1y, x0 + i1x + c, y0 - i1y, 30);
    line(s, x0 + inx + c, y0 - iny, x0 + onx + c, y0 - ony, 30);

    // Rib number along the rod from its point trunc(npts/4), in the direction of the segment that
    // ends there (a zero-length segment borrows its nearest neighbour's direction).
    const double pitch = mt.table_size(mkribnum);
    if (pitch > 0.01 && npts >= 8) {
        const int k = static_cast<int>(0.25 * npts);
        const int j = live_segment(xw, yw, npts, k - 1);
        const double a = std::atan((yw(j + 1) - yw(j)) / (xw(j + 1) - xw(j)));
        draw_dot_number(s, mt, jrib, x0 + c + xw(k), y0 - yw(k), a, static_cast<double>(0.1f) * pitch, 30);
    }
}

}  // namespace zcp
