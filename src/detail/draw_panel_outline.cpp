#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

namespace {

struct Piece {
    Sheet& s;
    int i;
    const Table3<double>& piece_u;
    const Table3<double>& piece_v;
    double x0, y0;

    // Point k of layer l, plotted from the origin.
    void at(int k, int l, double& x, double& y) const {
        x = x0 + piece_u(i, k, l);
        y = y0 - piece_v(i, k, l);
    }
    // Segment from point ka of layer la to point kb of layer lb, plotted from the origin.
    void seg(int ka, int la, int kb, int lb, int icolor) const {
        line(s, x0 + piece_u(i, ka, la), y0 - piece_v(i, ka, la), x0 + piece_u(i, kb, lb), y0 - piece_v(i, kb, lb),
             icolor);
    }
    // The end band at point k: band line, its extensions to the outer corners, the cut edges'
    // extensions to the same corners.
    void end_band(int k) const {
        seg(k, endbandl, k, endbandr, 3);
        seg(k, endbandl, k, endcornl, 3);
        seg(k, cutl, k, endcornl, 3);
        seg(k, endbandr, k, endcornr, 3);
        seg(k, cutr, k, endcornr, 3);
    }
};

}  // namespace

// Outline of piece row ipanel of piece_u/piece_v, points 1..npts, plotted at (x0 + X, y0 - Y).
// Modes 1..4 draw the seam edges (colour 1) and cut edges (colour 3) with, at each closed end, the
// corner joins, the end band and the end seam line; modes 5..8 the cut edges and end bands only.
// Mode 1/5 leaves both ends open, 2/6 closes point 1, 3/7 both, 4/8 point npts. Reads the end-band
// layers at the closed ends only. Changes nothing but the sheet; npts < 1 or another mode draws
// nothing.
void draw_panel_outline(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                        double x0, double y0, int closure_mode) {
    if (closure_mode < 1 || closure_mode > 8 || npts < 1) return;
    const Piece p{s, ipanel, piece_u, piece_v, x0, y0};
    const bool seams = closure_mode <= 4;
    const int m = seams ? closure_mode : closure_mode - 4;
    const bool close1 = m == 2 || m == 3;
    const bool closen = m == 3 || m == 4;
    const int k = npts;

    // The edges point by point, each point plotted once for the segments on both its sides.
    const int layers[4] = {seaml, seamr, cutl, cutr};
    const int colours[4] = {1, 1, 3, 3};
    const int lfirst = seams ? 0 : 2;
    double ax[4] = {}, ay[4] = {};
    if (npts >= 2)
        for (int l = lfirst; l < 4; ++l) p.at(1, layers[l], ax[l], ay[l]);
    for (int j = 1; j <= npts - 1; ++j) {
        for (int l = lfirst; l < 4; ++l) {
            double bx, by;
            p.at(j + 1, layers[l], bx, by);
            line(s, ax[l], ay[l], bx, by, colours[l]);
            ax[l] = bx;
            ay[l] = by;
        }
    }
    if (seams && closen) {
        p.seg(k, cutl, k, seaml, 3);
        p.seg(k, seaml, k, endbandl, 3);
        p.seg(k, seamr, k, cutr, 3);
        p.seg(k, seamr, k, endbandr, 3);
    }
    if (seams && close1) {
        p.seg(1, cutl, 1, seaml, 3);
        p.seg(1, seamr, 1, cutr, 3);
        p.seg(1, seamr, 1, endbandr, 3);
        p.seg(1, seaml, 1, endbandl, 3);
    }
    if (close1) p.end_band(1);
    if (closen) p.end_band(k);
    if (seams && close1) p.seg(1, seaml, 1, seamr, 1);
    if (seams && closen) p.seg(k, seaml, k, seamr, 1);
}

}  // namespace zcp
