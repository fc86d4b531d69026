#include <cmath>

#include "detail/panel_details.h"
#include "detail/vent_outlines.h"
#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Vent outline of types -2, -3 and -4: a triangle closed by the diagonal from L = seaml(kL) to R =
// seamr(kR) (type -2 and -4: kL = nvent, kR = 1, the right side whole; type -3: kL = 1, kR = nvent,
// the left side whole). Inputs: the placed piece in wk (row ipanel, points 1..nvent), the band
// width lower_allow_le of vent_table (mm), the origin, copy_kind and vent_type; the end mark takes
// vent_mark_radius (written by draw_plotter_mark) and vent_mark_inset. Writes point 1 of endbandl,
// endbandr (the diagonal moved by the band width towards smaller Y) and endcornl, endcornr (where
// the band line meets the cut edges' end segments at kL and kR) in wk, whatever copy_kind. Plotter
// drawing: the end mark (not type -4), the joined end's seam line, the diagonal, the band and its
// corner lines, the full side's seam and cut edges; cutting-table copy: the end mark, the band and
// the full side's cut edge.
void vent_outline_diagonal(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, int nvent, double x0,
                           double y0, int copy_kind, int vent_type, Table2<double>& vent_table) {
    const int i = ipanel;
    const bool left_whole = vent_type == -3;
    const int kl = left_whole ? 1 : nvent;
    const int kr = left_whole ? nvent : 1;
    const int kl2 = kl == 1 ? 2 : nvent - 1;  // neighbours inside the piece
    const int kr2 = kr == 1 ? 2 : nvent - 1;
    Table3<double>& u = wk.placed_u;
    Table3<double>& v = wk.placed_v;

    // The diagonal's end band, on the side of smaller Y.
    const double xl = u(i, kl, seaml), yl = v(i, kl, seaml);
    const double xr = u(i, kr, seamr), yr = v(i, kr, seamr);
    const double a = std::atan((yl - yr) / (xr - xl));
    const double d = vent_table(i, lower_allow_le) * static_cast<double>(0.1f);
    u(i, 1, endbandl) = xl - d * std::sin(a);
    v(i, 1, endbandl) = yl - d * std::cos(a);
    u(i, 1, endbandr) = xr - d * std::sin(a);
    v(i, 1, endbandr) = yr - d * std::cos(a);
    const double xband[2] = {u(i, 1, endbandl), u(i, 1, endbandr)};
    const double yband[2] = {v(i, 1, endbandl), v(i, 1, endbandr)};
    const double xcl[2] = {u(i, kl, cutl), u(i, kl2, cutl)}, ycl[2] = {v(i, kl, cutl), v(i, kl2, cutl)};
    const double xcr[2] = {u(i, kr, cutr), u(i, kr2, cutr)}, ycr[2] = {v(i, kr, cutr), v(i, kr2, cutr)};
    intersect_lines(xcl, ycl, xband, yband, u(i, 1, endcornl), v(i, 1, endcornl));
    intersect_lines(xcr, ycr, xband, yband, u(i, 1, endcornr), v(i, 1, endcornr));

    if (copy_kind != 1 && copy_kind != 2) return;
    const auto seg = [&](int ka, int la, int kb, int lb, int icolor) {
        line(s, x0 + u(i, ka, la), y0 - v(i, ka, la), x0 + u(i, kb, lb), y0 - v(i, kb, lb), icolor);
    };
    if (vent_type != -4) draw_vent_end_marks(s, mt, i, kl, kr, u, v, x0, y0, vent_table(i, vent_mark_radius),
                                             vent_table(i, vent_mark_inset), copy_kind, vent_type);
    if (copy_kind == 1) {
        seg(nvent, seaml, nvent, seamr, 1);
        seg(kl, seaml, kr, seamr, 1);
    }
    seg(1, endcornl, 1, endcornr, 3);
    seg(1, endcornl, kl, cutl, 3);
    seg(1, endcornr, kr, cutr, 3);
    if (copy_kind == 1) {
        seg(kl, seaml, kl, cutl, 3);
        seg(kr, seamr, kr, cutr, 3);
        seg(1, endbandl, kl, seaml, 3);
        // Right band end: from the point with the smaller X; a tie (or a NaN) goes to endbandr for
        // types -2 and -4, to endcornr for type -3.
        const double xc = u(i, 1, endcornr), xb = u(i, 1, endbandr);
        const bool from_band = left_whole ? !(xb >= xc) : xc >= xb;
        seg(1, from_band ? endbandr : endcornr, kr, seamr, 3);
    }
    const int seam = left_whole ? seaml : seamr;
    const int cut = left_whole ? cutl : cutr;
    const int last = nvent - 1;
    for (int k = 1; k <= last; ++k) {
        if (copy_kind == 1) seg(k, seam, k + 1, seam, 1);
        seg(k, cut, k + 1, cut, 3);
    }
}

}  // namespace zcp
