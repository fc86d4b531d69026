#pragma once
// Detail drawers of the developed panel pieces: the outline with its end closures, the arc that
// closes a piece at a 3D-shaping cut, the vent (air-inlet) piece, and the marks along the seam
// edges (equidistant marks, end marks of a point range, vent end marks, line-anchor marks).
//
// The pieces are rows of curve tables shaped like piece_u/piece_v (row = panel 0..100, point
// 1..500, layer): seaml, seamr, cutl, cutr (9..12) at points 1..npts, the end-band layers endbandl,
// endbandr, endcornl, endcornr (14, 15, 24, 25) at points 1 and npts. Point 1 to point npts runs
// towards larger Y; the panel lies right of seaml and left of seamr. A stored point (X, Y) is
// plotted at (x0 + X, y0 - Y); the cutting-table copy of a mark lies 2520 sheetscale further right.
// Colours: seam lines 1, cut lines 3. Every drawer keeps nothing from one call to the next.
#include "dxf/sheet.h"
#include "model/design.h"
#include "model/table.h"

namespace zcp {

// Outline of piece row ipanel (points 1..npts) by the closure mode closure_mode: 1 open at both ends,
// 2 closed at point 1, 3 closed at both ends, 4 closed at point npts, all with seam lines; 5 to 8
// the same closures with cut lines only (cutting-table copy). The closed ends read the end-band
// layers (end_band_points first). Any other mode, or a piece without points, draws nothing.
void draw_panel_outline(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                        double x0, double y0, int closure_mode);

// Closing arc of piece row ipanel at point arc_point (a 3D-shaping cut): the seam arc of sagitta
// sag (cm; positive bulges out of the piece) from seaml(arc_point) to seamr(arc_point) (colour 1,
// not for copy_kind 2), the allowance arc 0.1 side_allow_mm (mm) outside it, and its joins to the
// cut edges (colour 3); the seam-end lines only for copy_kind other than 2. arc_side is +1 at the
// piece's last end, -1 at its first end. In place: |sag| < 1e-6 becomes 1e-5; arc_side returns the
// bulge side (arc_side times the sign of sag). A closure whose cut-edge neighbour point would lie
// before point 1 draws nothing.
void draw_closing_arc(Sheet& s, int ipanel, int arc_point, const Table3<double>& piece_u, const Table3<double>& piece_v,
                      double& sag, int& arc_side, double x0, double y0, int copy_kind, double side_allow_mm);

// Vent piece of panel ipanel: the inlet strip vent_u/vent_v (dev_inlet_u/dev_inlet_v, points
// 1..airpts(ipanel, 3)) turned and moved into wk.placed_u/wk.placed_v onto the extrados piece's
// last point (vent_type > 0: corners upper_lip_corner of vent_table, allowances side_allow_mm,
// end_allow_last_mm, end_allow_first_mm mm) or the intrados piece's first point (vent_type < 0:
// lower_lip_corner, lower_lip_angle and the allowances of vent_table), then drawn by vent type 1,
// -1, -2, -3 or -4 with the end marks of its free end (draw_vent_end_marks, inset vent_mark_inset,
// radius vent_mark_radius) for copy_kind 1 (plotter) or 2 (cutting-table copy). Other types are
// placed and not drawn; vent_type 0 does nothing. Writes only wk and, through draw_plotter_mark,
// vent_table(ipanel, vent_mark_radius). A vent piece of fewer than two points does nothing.
void draw_vent_panel(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, const Table2<int>& airpts,
                     const Table3<double>& vent_u, const Table3<double>& vent_v, double x0, double y0,
                     double side_allow_mm, double end_allow_last_mm, double end_allow_first_mm, int copy_kind,
                     int vent_type, Table2<double>& vent_table);

// End marks of a vent piece (row ipanel of piece_u/piece_v): a mark on seaml at point k1 and one on
// seamr at point k2, each inset by inset_cm across its reference segment (k-1..k for vent_type 1,
// k..k+1 for the negative types); vent_type 1 and -1 both marks, -2 the seamr mark only, -3 the
// seaml mark only. copy_kind 1 plotter marks colour 4 (mark_radius receives the mark radius),
// copy_kind 2 point marks colour 7; any other copy_kind or vent_type draws nothing. A mark whose
// reference segment leaves points 1..500 is not drawn.
void draw_vent_end_marks(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& piece_u,
                         const Table3<double>& piece_v, double x0, double y0, double& mark_radius, double inset_cm,
                         int copy_kind, int vent_type);

// Equidistant marks along seaml and seamr of piece row ipanel (points 1..npts), walked from point 1
// (surface 1) or from point npts (surface 2): targets s0 + (i - 1) markpitch, i = 1..60, that fall
// within the edge length seam_len_left/seam_len_right(ipanel, surface, ipiece); each gets a plotter
// mark (colour 3, mark_radius) and its cutting-table copy (point, colour 7), inset inset_cm across
// its segment; the first target is not drawn when s0 < 0.01. Writes
// mark_carry_left/mark_carry_right(ipanel, surface, ipiece): the distance from the edge's end to
// its next target (s0 - length when no target lands). Any other surface does nothing.
void draw_panel_edge_marks(Sheet& s, const MarkTypes& mt, int ipanel, int surface, int ipiece, int npts,
                           const Table3<double>& piece_u, const Table3<double>& piece_v, double start_left,
                           double start_right, Table3<double>& mark_carry_left, Table3<double>& mark_carry_right,
                           double markpitch, const Table3<double>& seam_len_left, const Table3<double>& seam_len_right,
                           double x0, double y0, double& mark_radius, double inset_cm, double sheetscale);

// End marks of the point range k1..k2 on seaml and seamr of row ipanel of piece_u/piece_v (the
// panel plans pass u/v): seaml(k1), seaml(k2), seamr(k1), seamr(k2), each inset inset_cm across the
// segment k1..k1+1 or k2-1..k2, a plotter mark (colour 4, mark_radius) and its cutting-table copy
// (point, colour 7). A mark whose point or segment leaves points 1..500 is not drawn.
void draw_range_end_marks(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& piece_u,
                          const Table3<double>& piece_v, double x0, double y0, double& mark_radius, double inset_cm,
                          double sheetscale);

// Line-anchor marks on intrados piece row ipanel (points 1..npts): the anchors of rib ipanel on
// seaml, of rib ipanel + 1 on seamr, at their arc lengths anchsi1..anchsi5 counted from point npts
// onwards from start_left / start_right: a tick 0.4 rib_allow_mm (mm) into the panel (colour 30)
// and, on the cutting-table copy, three points or a triangle in the seam allowance by
// table_style(mkanchor). ipiece 4 (the vent piece) shifts every mark by minus the vector from point
// 1 to point npts of its edge. Writes rib columns segremain and seglength of the two rows: those of
// the last anchor marked on each edge, the arc length left in its segment and the segment's length.
void draw_panel_anchor_marks(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts,
                             const Table3<double>& piece_u, const Table3<double>& piece_v, Table2<double>& rib,
                             double start_left, double start_right, double x0, double y0, double inset_cm,
                             double sheetscale, double rib_allow_mm);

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
void draw_panel_anchor_marks(Sheet& s, const MarkTypes& mt, int ipanel, int ipiece, int npts,
                             const Table3<double>& piece_u, const Table3<double>& piece_v, const Table2<double>& rib,
                             AnchorSegment (&last)[2], double start_left, double start_right, double x0, double y0,
                             double inset_cm, double sheetscale, double rib_allow_mm);
void keep_anchor_segments(Table2<double>& rib, int ipanel, const AnchorSegment (&last)[2]);

}  // namespace zcp
