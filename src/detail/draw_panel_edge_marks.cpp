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
double edge_marks(Sheet& s, const MarkTypes& mt, int i, int surface, int npts, int layer, const Table3<double>& piece_u,
                  const Table3<double>& piece_v, double s0, double markpitch, double elen, double x0, double y0,
                  double& mark_radius, double inset_cm, double sheetscale) {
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
        const int k = surface == 1 ? n : npts - n;
        const double dx = piece_u(i, k, layer) - piece_u(i, k + 1, layer), dy = piece_v(i, k, layer) - piece_v(i, k + 1,
                                  layer);
        seglen[n] = std::sqrt(dy * dy + dx * dx);
        runstart[n] = run;
        run = run + seglen[n];
    }
    // With a pitch of no sign the targets never go back: a segment that ends before one target
    // ends before every later one, and segments only start later along the edge, so each target
    // looks from the first segment that reaches it and stops at the first that starts past it.
    const bool forward = markpitch >= 0.0;
    int nfirst = 1;
    for (int m = 1; m <= 60; ++m) {
        const double t = m == 1 ? s0 : static_cast<double>(m - 1) * markpitch + s0;
        if (!(t <= elen)) continue;
        if (!forward) nfirst = 1;
        while (nfirst <= nseg && !(runstart[nfirst] + seglen[nfirst] >= t)) ++nfirst;
        for (int n = nfirst; n <= nseg; ++n) {
            const double seg = seglen[n];
            const double prev = runstart[n];
            if (!(t >= prev)) break;
            if (!(prev + seg >= t)) continue;
            mlast = t;
            // The target has landed; a segment of zero length draws no mark of its own (its
            // neighbours mark that point).
            if (seg == 0.0) continue;
            const int k = surface == 1 ? n : npts - n;
            const double xk = piece_u(i, k, layer), yk = piece_v(i, k, layer);
            const double xk1 = piece_u(i, k + 1, layer), yk1 = piece_v(i, k + 1, layer);
            const double f = surface == 1 ? (t - prev) / seg : (seg - (t - prev)) / seg;
            const double px = xk + f * (xk1 - xk), py = yk + f * (yk1 - yk);
            double xm = 0, ym = 0;
            mark_inset(px, py, xk1 - xk, yk1 - yk, inset_cm, left, xm, ym);
            if (!(m == 1 && s0 < 0.01)) {
                draw_plotter_mark(s, mt, x0 + xm, y0 - ym, mark_radius, 3);
                point(s, mt, (x0 + xm) + copydx, y0 - ym, 7);
            }
        }
    }
    return markpitch - (elen - mlast);
}

}  // namespace

// Equidistant marks along both seam edges of piece row ipanel, points 1..npts of piece_u/piece_v.
// Inputs: surface (1 walks from point 1, 2 from point npts; another value does nothing), ipiece,
// the start distances start_left/start_right, the pitch, the edge lengths
// seam_len_left/seam_len_right(ipanel, surface, ipiece), the origin, the inset inset_cm and
// sheetscale. Each target s0 + (i - 1) markpitch (i = 1..60) that lands on a segment within the
// edge length gets a plotter mark (colour 3) and a point mark 2520 sheetscale to the right (colour
// 7), inset across its segment; the first target is not drawn when s0 < 0.01. Writes
// mark_carry_left/mark_carry_right(ipanel, surface, ipiece), the distance from the edge's end to
// its next target, and (through draw_plotter_mark) mark_radius. The left edge is done before the
// right one.
void draw_panel_edge_marks(Sheet& s, const MarkTypes& mt, int ipanel, int surface, int ipiece, int npts,
                           const Table3<double>& piece_u, const Table3<double>& piece_v, double start_left,
                           double start_right, Table3<double>& mark_carry_left, Table3<double>& mark_carry_right,
                           double markpitch, const Table3<double>& seam_len_left, const Table3<double>& seam_len_right,
                           double x0, double y0, double& mark_radius, double inset_cm, double sheetscale) {
    if (surface != 1 && surface != 2) return;
    const double el = seam_len_left(ipanel, surface, ipiece);
    mark_carry_left(ipanel, surface, ipiece) = edge_marks(s, mt, ipanel, surface, npts, seaml, piece_u, piece_v,
                                                          start_left, markpitch, el, x0, y0, mark_radius, inset_cm,
                                                          sheetscale);
    const double er = seam_len_right(ipanel, surface, ipiece);
    mark_carry_right(ipanel, surface, ipiece) = edge_marks(s, mt, ipanel, surface, npts, seamr, piece_u, piece_v,
                                                           start_right, markpitch, er, x0, y0, mark_radius, inset_cm,
                                                           sheetscale);
}

}  // namespace zcp
