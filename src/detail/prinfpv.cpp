#include "detail/mark_inset.h"
#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

// End marks of a vent piece, row ipanel of xcv/ycv (layers seaml, seamr only read). Inputs: the mark
// points k1 (seaml) and k2 (seamr), the origin, the inset dmark (cm), the drawing kind icopy and the
// vent type ivent, which also picks the reference segment of the inset: k-1..k for type 1, k..k+1
// for types -1, -2, -3. Draws, left mark first: types 1 and -1 both marks, -2 the seamr mark, -3 the
// seaml mark; icopy 1 as pointg marks of colour 4 (rmark receives the mark radius), icopy 2 as point
// marks of colour 7. Any other icopy or ivent draws nothing. A mark whose point or reference
// neighbour is not a point 1..500 of the table is left out.
void prinfpv(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& xcv,
             const Table3<double>& ycv, double x0, double y0, double& rmark, double dmark, int icopy, int ivent) {
    if (icopy != 1 && icopy != 2) return;
    if (ivent != 1 && ivent != -1 && ivent != -2 && ivent != -3) return;
    const int hi = xcv.hi(1);
    const auto mark = [&](int layer, int k) {
        const int ka = ivent == 1 ? k - 1 : k;  // reference segment from ka to kb
        const int kb = ka + 1;
        if (ka < 1 || kb > hi) return;
        double xm = 0, ym = 0;
        mark_inset(xcv(ipanel, k, layer), ycv(ipanel, k, layer), xcv(ipanel, kb, layer) - xcv(ipanel, ka, layer),
                   ycv(ipanel, kb, layer) - ycv(ipanel, ka, layer), dmark, layer == seaml, xm, ym);
        if (icopy == 1)
            pointg(s, mt, x0 + xm, y0 - ym, rmark, 4);
        else
            point(s, mt, x0 + xm, y0 - ym, 7);
    };
    if (ivent != -2) mark(seaml, k1);
    if (ivent != -3) mark(seamr, k2);
}

}  // namespace zcp
