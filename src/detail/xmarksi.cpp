#include <algorithm>
#include <cmath>
#include <vector>

#include "detail/mark_inset.h"
#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

namespace {

// Marks of one seam edge (layer) of piece row i; returns the carried distance from the edge's end
// to its next target.
double edge_marks(Sheet& s, const MarkTypes& mt, int i, int isurf, int npts, int layer, const Table3<double>& xcv,
                  const Table3<double>& ycv, double s0, double markpitch, double elen, double x0, double y0,
                  double& rmark, double dmark, double sheetscale) {
    const bool left = layer == seaml;
    const double copydx = 2520.0 * sheetscale;
    // Before any target lands, the last one counts as one pitch before the first, so that an edge on
    // which none lands (shorter than its start distance) hands on s0 less its own length.
    double mlast = s0 - markpitch;
    // Segment lengths and the running length at the start of each segment, in walking order
    // (segment n joins points k and k + 1).
    const int nseg = npts - 1;
    std::vector<double> seglen(static_cast<std::size_t>(std::max(nseg, 0)) + 1);
    std::vector<double> runstart(seglen.size());
    double run = 0.0;
    for (int n = 1; n <= nseg; ++n) {
        const int k = isurf == 1 ? n : npts - n;
        const double dx = xcv(i, k, layer) - xcv(i, k + 1, layer), dy = ycv(i, k, layer) - ycv(i, k + 1, layer);
        seglen[n] = std::sqrt(dy * dy + dx * dx);
        runstart[n] = run;
        run = run + seglen[n];
    }
    for (int m = 1; m <= 60; ++m) {
        const double t = m == 1 ? s0 : static_cast<double>(m - 1) * markpitch + s0;
        for (int n = 1; n <= nseg; ++n) {
            const double seg = seglen[n];
            const double prev = runstart[n];
            if (!(prev + seg >= t && t >= prev && t <= elen)) continue;
            mlast = t;
            // The target has landed; a segment of zero length draws no mark of its own (its
            // neighbours mark that point).
            if (seg == 0.0) continue;
            const int k = isurf == 1 ? n : npts - n;
            const double xk = xcv(i, k, layer), yk = ycv(i, k, layer);
            const double xk1 = xcv(i, k + 1, layer), yk1 = ycv(i, k + 1, layer);
            const double f = isurf == 1 ? (t - prev) / seg : (seg - (t - prev)) / seg;
            const double px = xk + f * (xk1 - xk), py = yk + f * (yk1 - yk);
            double xm = 0, ym = 0;
            mark_inset(px, py, xk1 - xk, yk1 - yk, dmark, left, xm, ym);
            if (!(m == 1 && s0 < 0.01)) {
                pointg(s, mt, x0 + xm, y0 - ym, rmark, 3);
                point(s, mt, (x0 + xm) + copydx, y0 - ym, 7);
            }
        }
    }
    return markpitch - (elen - mlast);
}

}  // namespace

// Equidistant marks along both seam edges of piece row ipanel, points 1..npts of xcv/ycv. Inputs:
// isurf (1 walks from point 1, 2 from point npts; another value does nothing), ipiece, the start
// distances s0left/s0right, the pitch, the edge lengths llarl/llarr(ipanel, isurf, ipiece), the
// origin, the inset dmark and sheetscale. Each target s0 + (i - 1) markpitch (i = 1..60) that lands
// on a segment within the edge length gets a pointg mark (colour 3) and a point mark 2520 sheetscale
// to the right (colour 7), inset across its segment; the first target is not drawn when s0 < 0.01.
// Writes xfinl/xfinr(ipanel, isurf, ipiece), the distance from the edge's end to its next target,
// and (through pointg) rmark. The left edge is done before the right one.
void xmarksi(Sheet& s, const MarkTypes& mt, int ipanel, int isurf, int ipiece, int npts, const Table3<double>& xcv,
             const Table3<double>& ycv, double s0left, double s0right, Table3<double>& xfinl,
             Table3<double>& xfinr, double markpitch, const Table3<double>& llarl, const Table3<double>& llarr,
             double x0, double y0, double& rmark, double dmark, double sheetscale) {
    if (isurf != 1 && isurf != 2) return;
    const double el = llarl(ipanel, isurf, ipiece);
    xfinl(ipanel, isurf, ipiece) = edge_marks(s, mt, ipanel, isurf, npts, seaml, xcv, ycv, s0left, markpitch, el,
                                              x0, y0, rmark, dmark, sheetscale);
    const double er = llarr(ipanel, isurf, ipiece);
    xfinr(ipanel, isurf, ipiece) = edge_marks(s, mt, ipanel, isurf, npts, seamr, xcv, ycv, s0right, markpitch, er,
                                              x0, y0, rmark, dmark, sheetscale);
}

}  // namespace zcp
