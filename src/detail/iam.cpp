#include <cmath>

#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// Anchor marks of one seam edge (layer) of piece row i, for the anchors of rib row r.
// The segment of each anchor marked goes to last.
void edge_anchors(Sheet& s, const MarkTypes& mt, int i, int ipiece, int npts, int layer, const Table3<double>& xcv,
                  const Table3<double>& ycv, const Table2<double>& rib, int r, AnchorSegment& last, double s0,
                  double x0, double y0, double dmark, double sheetscale, double wrib) {
    const bool left = layer == seaml;
    // The anchor count, truncated towards zero; at most the five anchor columns.
    const double count = rib(r, nanchors);
    const int na = count >= 5.0 ? 5 : (count >= 1.0 ? static_cast<int>(count) : 0);
    const double copyx = 2520.0 * sheetscale;
    const double tick = wrib * static_cast<double>(0.4f);
    const int style = mt.typm4(mkanchor);
    const double step = mt.typm5(mkanchor), inset = mt.typm6(mkanchor);
    const double pitch = f32(((wrib - 20.0 * dmark) * 0.5) / 10.0);

    for (int ka = 1; ka <= na; ++ka) {
        const double a = rib(r, anchsi1 + ka - 1);
        double run = s0;
        for (int k = npts; k >= 2; --k) {
            const double xk = xcv(i, k, layer), yk = ycv(i, k, layer);
            const double xp = xcv(i, k - 1, layer), yp = ycv(i, k - 1, layer);
            const double len = std::sqrt((xk - xp) * (xk - xp) + (yk - yp) * (yk - yp));
            const double start = run;
            run = run + len;
            // A segment of zero length has no direction: its neighbours mark an anchor there.
            if (!(start <= a && a <= run) || len == 0.0) continue;

            last.set = true;
            last.remain = a - start;
            last.length = len;
            double ax = xk - ((xk - xp) * last.remain) / last.length;
            double ay = yk - ((yk - yp) * last.remain) / last.length;
            if (ipiece == 4) {
                ax = ax - (xcv(i, npts, layer) - xcv(i, 1, layer));
                ay = ay - (ycv(i, npts, layer) - ycv(i, 1, layer));
            }
            const double dx = xk - xp, dy = yk - yp;
            double alpha = dx == 0.0 ? pi_f / 2.0 : -std::atan(dy / dx);
            if (alpha < 0.0) alpha = alpha + pi_f;
            // Inward normal: towards larger X on seaml, smaller X on seamr.
            const double mx = left ? std::sin(alpha) : -std::sin(alpha);
            const double my = left ? std::cos(alpha) : -std::cos(alpha);

            line(s, x0 + ax, y0 - ay, x0 + ax + tick * mx, y0 - ay - tick * my, 30);
            const auto copy_point = [&](double bx, double by) { point(s, mt, copyx + x0 + bx, y0 - by, 30); };
            if (style == 1 || style == 2) {
                const double d0 = style == 1 ? dmark : inset;
                const double p = style == 1 ? pitch : step;
                const double bx = f32(ax - d0 * mx), by = f32(ay - d0 * my);
                const double sx = f32(p * mx), sy = f32(p * my);
                const double s2x = f32(2.0 * p * mx), s2y = f32(2.0 * p * my);
                copy_point(bx, by);
                copy_point(bx - sx, by - sy);
                copy_point(bx - s2x, by - s2y);
            } else if (style == 3) {
                const double bx = f32(ax - inset * mx), by = f32(ay - inset * my);
                mtriangle(s, copyx + x0 + bx, y0 - by, step, left ? -alpha : pi_f - alpha, 1);
            }
        }
    }
}

}  // namespace

// Line-anchor marks on intrados piece row ipanel of xcv/ycv (points 1..npts; point npts is the end
// nearer the trailing edge). Inputs: ipiece (4: the vent piece), the anchors of rib rows ipanel
// (nanchors, anchsi1..anchsi5, on seaml from s0left) and ipanel + 1 (on seamr from s0right), the
// origin, dmark, sheetscale, wrib (mm) and the anchor-mark row of the mark table. For every segment
// (walked from point npts) that holds an anchor's arc length, both ends included: a tick of
// 0.4 wrib into the panel (colour 30), then on the cutting-table copy 2520 sheetscale to the right
// three point marks (styles 1, 2; colour 30) or a triangle (style 3; colour 1) in the seam allowance.
// Writes last[0] (seaml, rib ipanel) and last[1] (seamr, rib ipanel + 1) for each anchor marked.
void iam(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts, const Table3<double>& xcv,
         const Table3<double>& ycv, const Table2<double>& rib, AnchorSegment (&last)[2], double s0left,
         double s0right, double x0, double y0, double dmark, double sheetscale, double wrib) {
    edge_anchors(s, mt, ipanel, ipiece, npts, seaml, xcv, ycv, rib, ipanel, last[0], s0left, x0, y0, dmark,
                 sheetscale, wrib);
    edge_anchors(s, mt, ipanel, ipiece, npts, seamr, xcv, ycv, rib, ipanel + 1, last[1], s0right, x0, y0, dmark,
                 sheetscale, wrib);
}

void keep_anchor_segments(Table2<double>& rib, int ipanel, const AnchorSegment (&last)[2]) {
    for (int k = 0; k < 2; ++k) {
        if (!last[k].set) continue;
        rib(ipanel + k, segremain) = last[k].remain;
        rib(ipanel + k, seglength) = last[k].length;
    }
}

// The same marks, the segments of the last anchors going to the rib columns segremain and seglength.
void iam(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts, const Table3<double>& xcv,
         const Table3<double>& ycv, Table2<double>& rib, double s0left, double s0right, double x0, double y0,
         double dmark, double sheetscale, double wrib) {
    AnchorSegment last[2];
    const Table2<double>& anchors = rib;
    iam(s, mt, ipanel, ipiece, npts, xcv, ycv, anchors, last, s0left, s0right, x0, y0, dmark, sheetscale, wrib);
    keep_anchor_segments(rib, ipanel, last);
}

}  // namespace zcp
