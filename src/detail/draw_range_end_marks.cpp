#include "detail/mark_inset.h"
#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

// End marks of the point range k1..k2 on both seam edges of row ipanel of piece_u/piece_v. Inputs: the
// range, the origin, the inset inset_cm (cm) and sheetscale. Draws, in the order seaml(k1), seaml(k2),
// seamr(k1), seamr(k2), each mark inset across the segment k1..k1+1 (or k2-1..k2): a plotter mark of
// colour 4 (mark_radius receives the mark radius) and its cutting-table copy, a point mark of colour 7
// 2520 sheetscale to the right. A mark whose point or segment neighbour is not a point 1..500 of the
// table (a range from a cut at point 0) is left out.
void draw_range_end_marks(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& piece_u,
                          const Table3<double>& piece_v, double x0, double y0, double& mark_radius, double inset_cm,
                          double sheetscale) {
    const int hi = piece_u.hi(1);
    const auto mark = [&](int layer, int p, int q) {
        if (p < 1 || q < 1 || p > hi || q > hi) return;
        const double x = piece_u(ipanel, p, layer), y = piece_v(ipanel, p, layer);
        double xm = 0, ym = 0;
        mark_inset(x, y, piece_u(ipanel, q, layer) - x, piece_v(ipanel, q, layer) - y, inset_cm, layer == seaml, xm,
                   ym);
        draw_plotter_mark(s, mt, x0 + xm, y0 - ym, mark_radius, 4);
        point(s, mt, (x0 + xm) + 2520.0 * sheetscale, y0 - ym, 7);
    };
    mark(seaml, k1, k1 + 1);
    mark(seaml, k2, k2 - 1);
    mark(seamr, k1, k1 + 1);
    mark(seamr, k2, k2 - 1);
}

}  // namespace zcp
