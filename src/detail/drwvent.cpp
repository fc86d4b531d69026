#include <cmath>

#include "detail/panel_details.h"
#include "detail/vent_outlines.h"
#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

namespace {

// Copies layers seaml..cutr of the vent piece (row i, points 1..nvent) into wk, moved so that the
// point (xs, ys) comes to the origin, turned by a, and moved onto (xt, yt).
void place_piece(VentWork& wk, int i, int nvent, const Table3<double>& xcvv, const Table3<double>& ycvv, double xs,
                 double ys, double a, double xt, double yt) {
    const double ca = std::cos(a), sa = std::sin(a);
    for (int l = seaml; l <= cutr; ++l) {
        for (int k = 1; k <= nvent; ++k) {
            const double ub = xcvv(i, k, l) - xs;
            const double vb = ycvv(i, k, l) - ys;
            wk.ufa(i, k, l) = ca * ub - sa * vb + xt;
            wk.vfa(i, k, l) = sa * ub + ca * vb + yt;
        }
    }
}

// Sets point k of seaml, seamr, cutl, cutr in wk to the four corners held in csi columns c..c+7.
void set_corners(VentWork& wk, int i, int k, const Table2<double>& csi, int c) {
    for (int m = 0; m < 4; ++m) {
        wk.ufa(i, k, seaml + m) = csi(i, c + 2 * m);
        wk.vfa(i, k, seaml + m) = csi(i, c + 2 * m + 1);
    }
}

}  // namespace

// Vent piece of panel ipanel. Inputs: the inlet strip xcvv/ycvv (row ipanel, points 1..nvent with
// nvent = airpts(ipanel, 3), layers seaml..cutr), the origin, the allowances wlat, wendn, wend1 (mm,
// used for positive types), the drawing kind icopy, the vent type ivent and the vent table csi (row
// ipanel). Placement: ivent > 0 sets point 1 onto the extrados piece's last point (elipcorner),
// turned by the extrados seam chord's angle; ivent < 0 sets point nvent onto the intrados piece's
// first point (ilipcorner), turned by ilipangle less the piece's own angle there; the joined end
// takes the panel piece's corners and both ends get their end bands (extpoints). Then the block of
// the vent type draws it (1, -1, -2, -3, -4; others nothing). Writes wk and, through the plotter
// end marks, csi(ipanel, csiradius). ivent 0, or a piece of fewer than two points, does nothing.
void drwvent(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, const Table2<int>& airpts,
             const Table3<double>& xcvv, const Table3<double>& ycvv, double x0, double y0, double wlat,
             double wendn, double wend1, int icopy, int ivent, Table2<double>& csi) {
    const int i = ipanel;
    const int nvent = airpts(i, 3);
    if (ivent == 0 || nvent < 2) return;

    if (ivent > 0) {
        const double xs = (xcvv(i, 1, seaml) + xcvv(i, 1, seamr)) / 2.0;
        const double ys = (ycvv(i, 1, seaml) + ycvv(i, 1, seamr)) / 2.0;
        const double c21 = csi(i, elipcorner), c22 = csi(i, elipcorner + 1);
        const double c23 = csi(i, elipcorner + 2), c24 = csi(i, elipcorner + 3);
        const double xt = (c21 + c23) / 2.0, yt = (c22 + c24) / 2.0;
        const double a = std::atan((c24 - c22) / (c23 - c21));
        place_piece(wk, i, nvent, xcvv, ycvv, xs, ys, a, xt, yt);
        set_corners(wk, i, 1, csi, elipcorner);
        extpoints(i, wk.ufa, wk.vfa, nvent, wlat, wendn, wend1, 1);
    } else {
        const double xs = (xcvv(i, nvent, seaml) + xcvv(i, nvent, seamr)) / 2.0;
        const double ys = (ycvv(i, nvent, seaml) + ycvv(i, nvent, seamr)) / 2.0;
        const double b = std::atan((ycvv(i, nvent, seamr) - ycvv(i, nvent, seaml)) /
                                   (xcvv(i, nvent, seamr) - xcvv(i, nvent, seaml)));
        const double a = csi(i, ilipangle) - b;
        const double xt = (csi(i, ilipcorner) + csi(i, ilipcorner + 2)) / 2.0;
        const double yt = (csi(i, ilipcorner + 1) + csi(i, ilipcorner + 3)) / 2.0;
        place_piece(wk, i, nvent, xcvv, ycvv, xs, ys, a, xt, yt);
        set_corners(wk, i, nvent, csi, ilipcorner);
        extpoints(i, wk.ufa, wk.vfa, nvent, csi(i, iallowside), csi(i, iallowte), csi(i, iallowle), 1);
    }

    if (ivent == 1 || ivent == -1)
        vent_outline_straight(s, mt, wk, i, nvent, x0, y0, icopy, ivent, csi);
    else if (ivent == -2 || ivent == -3 || ivent == -4)
        vent_outline_diagonal(s, mt, wk, i, nvent, x0, y0, icopy, ivent, csi);
}

}  // namespace zcp
