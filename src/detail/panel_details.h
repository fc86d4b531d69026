#pragma once
// Detail drawers of the developed panel pieces: the outline with its end closures, the arc that
// closes a piece at a 3D-shaping cut, the vent (air-inlet) piece, and the marks along the seam
// edges (equidistant marks, end marks of a point range, vent end marks, line-anchor marks).
//
// The pieces are rows of curve tables shaped like uf/vf (row = panel 0..100, point 1..500, layer):
// seaml, seamr, cutl, cutr (9..12) at points 1..npts, the end-band layers endbandl, endbandr,
// endcornl, endcornr (14, 15, 24, 25) at points 1 and npts. Point 1 to point npts runs towards
// larger Y; the panel lies right of seaml and left of seamr. A stored point (X, Y) is plotted at
// (x0 + X, y0 - Y); the cutting-table copy of a mark lies 2520 sheetscale further right.
// Colours: seam lines 1, cut lines 3. Every drawer keeps nothing from one call to the next.
#include "dxf/sheet.h"
#include "model/design.h"
#include "model/table.h"

namespace zcp {

// Outline of piece row ipanel (points 1..npts) by the closure mode ioutline: 1 open at both ends,
// 2 closed at point 1, 3 closed at both ends, 4 closed at point npts, all with seam lines; 5 to 8
// the same closures with cut lines only (cutting-table copy). The closed ends read the end-band
// layers (extpoints first). Any other mode, or a piece without points, draws nothing.
void dpanelcc(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
              double y0, int ioutline);

// Closing arc of piece row ipanel at point karc (a 3D-shaping cut): the seam arc of sagitta sag
// (cm; positive bulges out of the piece) from seaml(karc) to seamr(karc) (colour 1, not for icopy 2),
// the allowance arc 0.1 wlat (mm) outside it, and its joins to the cut edges (colour 3); the seam-end
// lines only for icopy other than 2. iarcside is +1 at the piece's last end, -1 at its first end.
// In place: |sag| < 1e-6 becomes 1e-5; iarcside returns the bulge side (iarcside times the sign of
// sag). A closure whose cut-edge neighbour point would lie before point 1 draws nothing.
void arc3p(Sheet& s, int ipanel, int karc, const Table3<double>& xcv, const Table3<double>& ycv, double& sag,
           int& iarcside, double x0, double y0, int icopy, double wlat);

// Vent piece of panel ipanel: the inlet strip xcvv/ycvv (ufv/vfv, points 1..airpts(ipanel, 3)) turned
// and moved into wk.ufa/wk.vfa onto the extrados piece's last point (ivent > 0: corners elipcorner of
// csi, allowances wlat, wendn, wend1 mm) or the intrados piece's first point (ivent < 0: ilipcorner,
// ilipangle and the allowances of csi), then drawn by vent type 1, -1, -2, -3 or -4 with the end
// marks of its free end (prinfpv, inset csiinset, radius csiradius) for icopy 1 (plotter) or 2
// (cutting-table copy). Other types are placed and not drawn; ivent 0 does nothing. Writes only wk
// and, through pointg, csi(ipanel, csiradius). A vent piece of fewer than two points does nothing.
void drwvent(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, const Table2<int>& airpts,
             const Table3<double>& xcvv, const Table3<double>& ycvv, double x0, double y0, double wlat,
             double wendn, double wend1, int icopy, int ivent, Table2<double>& csi);

// End marks of a vent piece (row ipanel of xcv/ycv): a mark on seaml at point k1 and one on seamr at
// point k2, each inset by dmark across its reference segment (k-1..k for ivent 1, k..k+1 for the
// negative types); ivent 1 and -1 both marks, -2 the seamr mark only, -3 the seaml mark only. icopy 1
// pointg marks colour 4 (rmark receives the mark radius), icopy 2 point marks colour 7; any other
// icopy or ivent draws nothing. A mark whose reference segment leaves points 1..500 is not drawn.
void prinfpv(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& xcv,
             const Table3<double>& ycv, double x0, double y0, double& rmark, double dmark, int icopy, int ivent);

// Equidistant marks along seaml and seamr of piece row ipanel (points 1..npts), walked from point 1
// (isurf 1) or from point npts (isurf 2): targets s0 + (i - 1) markpitch, i = 1..60, that fall within
// the edge length llarl/llarr(ipanel, isurf, ipiece); each gets a pointg mark (colour 3, rmark) and
// its cutting-table copy (point, colour 7), inset dmark across its segment; the first target is not
// drawn when s0 < 0.01. Writes xfinl/xfinr(ipanel, isurf, ipiece): the distance from the edge's end
// to its next target (s0 - length when no target lands). Any other isurf does nothing.
void xmarksi(Sheet& s, const MarkTypes& mt, int ipanel, int isurf, int ipiece, int npts, const Table3<double>& xcv,
             const Table3<double>& ycv, double s0left, double s0right, Table3<double>& xfinl,
             Table3<double>& xfinr, double markpitch, const Table3<double>& llarl, const Table3<double>& llarr,
             double x0, double y0, double& rmark, double dmark, double sheetscale);

// End marks of the point range k1..k2 on seaml and seamr of row ipanel of xcv/ycv (the panel plans
// pass u/v): seaml(k1), seaml(k2), seamr(k1), seamr(k2), each inset dmark across the segment k1..k1+1
// or k2-1..k2, a pointg mark (colour 4, rmark) and its cutting-table copy (point, colour 7). A mark
// whose point or segment leaves points 1..500 is not drawn.
void prinifp(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& xcv,
             const Table3<double>& ycv, double x0, double y0, double& rmark, double dmark, double sheetscale);

// Line-anchor marks on intrados piece row ipanel (points 1..npts): the anchors of rib ipanel on
// seaml, of rib ipanel + 1 on seamr, at their arc lengths anchsi1..anchsi5 counted from point npts
// onwards from s0left / s0right: a tick 0.4 wrib (mm) into the panel (colour 30) and, on the
// cutting-table copy, three points or a triangle in the seam allowance by typm4(mkanchor). ipiece 4
// (the vent piece) shifts every mark by minus the vector from point 1 to point npts of its edge.
// Writes rib columns segremain and seglength of the two rows: those of the last anchor marked on
// each edge, the arc length left in its segment and the segment's length.
void iam(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts, const Table3<double>& xcv,
         const Table3<double>& ycv, Table2<double>& rib, double s0left, double s0right, double x0, double y0,
         double dmark, double sheetscale, double wrib);

// The segment of an anchor marked on a seam edge: the arc length from the segment's end nearer
// point npts to the anchor, and the segment's length; set says an anchor was marked.
struct AnchorSegment {
    bool set = false;
    double remain = 0.0, length = 0.0;
};

// The same marks for panels drawn several at a time: the rib table is only read, and the segment of
// each anchor marked goes to last[0] (seaml, rib ipanel) or last[1] (seamr, rib ipanel + 1), so that
// the last of each edge stays; keep_anchor_segments then stores the set ones in segremain and
// seglength of rows ipanel and ipanel + 1.
void iam(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts, const Table3<double>& xcv,
         const Table3<double>& ycv, const Table2<double>& rib, AnchorSegment (&last)[2], double s0left,
         double s0right, double x0, double y0, double dmark, double sheetscale, double wrib);
void keep_anchor_segments(Table2<double>& rib, int ipanel, const AnchorSegment (&last)[2]);

}  // namespace zcp
