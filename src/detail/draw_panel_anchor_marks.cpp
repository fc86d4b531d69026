#include <cmath>
#include <vector>

#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// Anchor marks of one seam edge (layer) of piece row i, for the anchors of rib row r.
// The segment of each anchor marked goes to last.
void edge_anchors(Sheet& s, const MarkTypes& mt, int i, int ipiece, int npts, int layer, const Table3<double>& piece_u,
                  const Table3<double>& piece_v, const Table2<double>& rib, int r, AnchorSegment& last, double s0,
                  double x0, double y0, double inset_cm, double sheetscale, double rib_allow_mm) {
    const bool left = layer == seaml;
    // The anchor count, truncated towards zero; at most the five anchor columns.
    const double count = rib(r, nanchors);
    const int na = count >= 5.0 ? 5 : (count >= 1.0 ? static_cast<int>(count) : 0);
    const double copyx = 2520.0 * sheetscale;
    const double tick = rib_allow_mm * static_cast<double>(0.4f);
    const int style = mt.table_style(mkanchor);
    const double step = mt.table_size(mkanchor), inset = mt.table_extra(mkanchor);
    const double pitch = f32(((rib_allow_mm - 20.0 * inset_cm) * 0.5) / 10.0);

    if (na < 1 || npts < 2) return;
    // Each segment's length and the running length at its start, walking from point npts: the
    // same sums, in the same order, as walking the edge again for each anchor.
    std::vector<double> seglen(static_cast<std::size_t>(npts) + 1), runstart(seglen.size());
    double walked = s0;
    for (int k = npts; k >= 2; --k) {
        const double xk = piece_u(i, k, layer), yk = piece_v(i, k, layer);
        const double xp = piece_u(i, k - 1, layer), yp = piece_v(i, k - 1, layer);
        seglen[k] = std::sqrt((xk - xp) * (xk - xp) + (yk - yp) * (yk - yp));
        runstart[k] = walked;
        walked = walked + seglen[k];
    }
    for (int ka = 1; ka <= na; ++ka) {
        const double a = rib(r, anchsi1 + ka - 1);
        for (int k = npts; k >= 2; --k) {
            const double len = seglen[k];
            const double start = runstart[k];
            const double run = start + len;
            // A segment of zero length has no direction: its neighbours mark an anchor there.
            if (!(start <= a && a <= run) || len == 0.0) continue;
            const double xk = piece_u(i, k, layer), yk = piece_v(i, k, layer);
            const double xp = piece_u(i, k - 1, layer), yp = piece_v(i, k - 1, layer);

            last.set = true;
            last.remain = a - start;
            last.length = len;
            double ax = xk - ((xk - xp) * last.remain) / last.length;
            double ay = yk - ((yk - yp) * last.remain) / last.length;
            if (ipiece == 4) {
                ax = ax - (piece_u(i, npts, layer) - piece_u(i, 1, layer));
                ay = ay - (piece_v(i, npts, layer) - piece_v(i, 1, layer));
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
                const double d0 = style == 1 ? inset_cm : inset;
                const double p = style == 1 ? pitch : step;
                const double bx = f32(ax - d0 * mx), by = f32(ay - d0 * my);
                const double sx = f32(p * mx), sy = f32(p * my);
                const double s2x = f32(2.0 * p * mx), s2y = f32(2.0 * p * my);
                copy_point(bx, by);
                copy_point(bx - sx, by - sy);
                copy_point(bx - s2x, by - s2y);
            } else if (style == 3) {
                const double bx = f32(ax - inset * mx), by = f32(ay - inset * my);
                draw_triangle_mark(s, copyx + x0 + bx, y0 - by, step, left ? -alpha : pi_f - alpha, 1);
            }
        }
    }
}

}  // namespace

// Line-anchor marks on intrados piece row ipanel of piece_u/piece_v (points 1..npts; point npts is
// the end nearer the trailing edge). Inputs: ipiece (4: the vent piece), the anchors of rib rows
// ipanel (nanchors, anchsi1..anchsi5, on seaml from start_left) and ipanel + 1 (on seamr from
// start_right), the origin, inset_cm, sheetscale, rib_allow_mm (mm) and the anchor-mark row of the
// mark table. For every segment (walked from point npts) that holds an anchor's arc length, both
// ends included: a tick of 0.4 rib_allow_mm into the panel (colour 30), then on the cutting-table
// copy 2520 sheetscale to the right three point marks (styles 1, 2; colour 30) or a triangle (style
// 3; colour 1) in the seam allowance. Writes last[0] (seaml, rib ipanel) and last[1] (seamr, rib
// ipanel + 1) for each anchor marked.
void draw_panel_anchor_marks(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts,
                             const Table3<double>& piece_u, const Table3<double>& piece_v, const Table2<double>& rib,
                             AnchorSegment (&last)[2], double start_left, double start_right, double x0, double y0,
                             double inset_cm, double sheetscale, double rib_allow_mm) {
    edge_anchors(s, mt, ipanel, ipiece, npts, seaml, piece_u, piece_v, rib, ipanel, last[0], start_left, x0, y0,
                 inset_cm, sheetscale, rib_allow_mm);
    edge_anchors(s, mt, ipanel, ipiece, npts, seamr, piece_u, piece_v, rib, ipanel + 1, last[1], start_right, x0, y0,
                 inset_cm, sheetscale, rib_allow_mm);
}

void keep_anchor_segments(Table2<double>& rib, int ipanel, const AnchorSegment (&last)[2]) {
    for (int k = 0; k < 2; ++k) {
        if (!last[k].set) continue;
        rib(ipanel + k, segremain) = last[k].remain;
        rib(ipanel + k, seglength) = last[k].length;
    }
}

// The same marks, the segments of the last anchors going to the rib columns segremain and seglength.
void draw_panel_anchor_marks(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts,
                             const Table3<double>& piece_u, const Table3<double>& piece_v, Table2<double>& rib,
                             double start_left, double start_right, double x0, double y0, double inset_cm,
                             double sheetscale, double rib_allow_mm) {
    AnchorSegment last[2];
    const Table2<double>& anchors = rib;
    draw_panel_anchor_marks(s, mt, ipanel, ipiece, npts, piece_u, piece_v, anchors, last, start_left, start_right, x0,
                            y0, inset_cm, sheetscale, rib_allow_mm);
    keep_anchor_segments(rib, ipanel, last);
}

}  // namespace zcp
