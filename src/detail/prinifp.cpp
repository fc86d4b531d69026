#include "detail/mark_inset.h"
#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

// End marks of the point range k1..k2 on both seam edges of row ipanel of xcv/ycv. Inputs: the
// range, the origin, the inset dmark (cm) and sheetscale. Draws, in the order seaml(k1), seaml(k2),
// seamr(k1), seamr(k2), each mark inset across the segment k1..k1+1 (or k2-1..k2): a pointg mark of
// colour 4 (rmark receives the mark radius) and its cutting-table copy, a point mark of colour 7
// 2520 sheetscale to the right. A mark whose point or segment neighbour is not a point 1..500 of the
// table (a range from a cut at point 0) is left out.
void prinifp(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& xcv,
             const Table3<double>& ycv, double x0, double y0, double& rmark, double dmark, double sheetscale) {
    const int hi = xcv.hi(1);
    const auto mark = [&](int layer, int p, int q) {
        if (p < 1 || q < 1 || p > hi || q > hi) return;
        const double x = xcv(ipanel, p, layer), y = ycv(ipanel, p, layer);
        double xm = 0, ym = 0;
        mark_inset(x, y, xcv(ipanel, q, layer) - x, ycv(ipanel, q, layer) - y, dmark, layer == seaml, xm, ym);
        pointg(s, mt, x0 + xm, y0 - ym, rmark, 4);
        point(s, mt, (x0 + xm) + 2520.0 * sheetscale, y0 - ym, 7);
    };
    mark(seaml, k1, k1 + 1);
    mark(seaml, k2, k2 - 1);
    mark(seamr, k1, k1 + 1);
    mark(seamr, k2, k2 - 1);
}

}  // namespace zcp
