#pragma once
// Nylon rods and nose mylars on the ribs, and the panel outline drawers with fixed closures.
//
// Rods: the geometry routines build the centre line of a rod on one rib (x in columns 1..npts, y in
// columns 501..500+npts of the rib's row of contour_rod_pts / arc_rod_pts, cm, rib frame of
// ribcontour); the pocket drawers then draw the rod lines and the pocket on the rib (box 1-2), the
// pocket again in box 1-7 (6300 sheetscale to the right) with the rib number as a dot code, and
// store the rod's length in the rib column rodlength. A stored point (X, Y) is plotted at (x0 + X,
// y0 - Y).
//
// DrawNoseMylar: the nose mylar of a rib, its inner edge on the rib, two end ticks on the cutting-table
// copy of the rib (box 1-4) and the whole piece in box 1-7.
//
// Outlines: the fixed-closure outline drawers of a developed panel piece (rows of piece_u/piece_v
// shaped like piece_u/piece_v, layers seaml..cutr and the end-band layers filled by
// end_band_points).
#include <string>
#include <vector>

#include "dxf/sheet.h"
#include "model/design.h"
#include "model/table.h"

namespace zcp {

// ---------------------------------------------------------------- type-1 rods

// Centre line of the type-1 rod of group g = trunc(rib(jrib, rodgroup)) on rib jrib, laid along
// ribcontour (layer 3 of u/v) from the extrados end 2 (rodup(g, 2)) forward round the nose to the
// intrados end 2 (rodlo(g, 2)), sunk into the rib by the power-law depth of each part. Writes row
// jrib of contour_rod_pts (columns 1..npts, 501..500+npts, and the working copy 1001.., 1501..) and
// npts. g = 0: nothing is written, npts included. A rod that cannot be formed on this rib (an end
// that no contour segment brackets, a rib without points, a non-finite point) gets npts = 0 and
// contour_rod_pts is left as it was. For "ss" wings whose intrados end lies behind inletend the rod
// runs on along the prolonged last inlet segment; the contour itself is never changed.
void contour_rod_line(int jrib, const Table3<double>& u, const Table3<double>& v, const Table2<double>& rib,
                      const Table2<double>& rodlo, const Table2<double>& rodup, Table2<double>& contour_rod_pts,
                      int& npts, const std::string& wingtype, const Table2<int>& airpts);

// Offsets the polyline xpl/ypl (entries 1..npts, in rib-contour order) sideways by offset_mm mm (0.1 cm
// per mm; positive outwards of the rib) into entries 501..500+npts. Entries 1..npts are unchanged.
// xpl/ypl have entries 1..1000. A zero-length segment takes the direction of its nearest segment of
// non-zero length; npts < 2 writes nothing.
void offset_contour_rod(Table1<double>& xpl, Table1<double>& ypl, int npts, double offset_mm);

// The sine and cosine of the direction each point of a type-1 rod polyline turns by (entries
// 1..npts; empty when nothing is to be offset): the same for every offset of the polyline, taken
// once by contour_rod_turns; the second offset_contour_rod offsets by them.
struct RodTurns {
    std::vector<double> sin_t, cos_t;
};
void contour_rod_turns(const Table1<double>& xpl, const Table1<double>& ypl, int npts, RodTurns& turns);
void offset_contour_rod(Table1<double>& xpl, Table1<double>& ypl, int npts, double offset_mm, const RodTurns& turns);

// Draws the type-1 rod of row jrib of contour_rod_pts (npts points) with its pocket: rod lines at
// -w1 and -(w3 + w1) (colour 150, box 1-2), pocket lines at w2 - w1 and -(w3 + w1 + w4) and their
// end lines (colour 30, box 1-2 and box 1-7), and, when table_size(mkribnum) > 0.01, the rib number
// in box 1-7; w1..w4 = rodw(g, 1..4) mm with g = trunc(rib(jrib, rodgroup)). Writes rib(jrib,
// rodlength), the length of the polyline. Fewer than 2 points draw nothing; fewer than 8 draw no
// number.
void draw_contour_rod_pocket(Sheet& s, const MarkTypes& mt, int jrib, const Table2<double>& contour_rod_pts, int npts,
                             const Table2<double>& rodw, double x0, double y0, Table2<double>& rib, double sheetscale);

// ---------------------------------------------------------------- type-2 rods

// Centre line of the type-2 rod arc_rod_ends(rodset, rodgrp, 1..5) = (x1, y1, x2, y2, sagitta), %
// of chord, on rib jrib: a straight segment for |sagitta| < 0.01 (single precision), else a
// circular arc, in npts points (2..500; the rib plans pass 41) scaled by chord/100. Writes row jrib
// of arc_rod_pts, columns 1..npts and 501..500+npts only.
void arc_rod_line(int jrib, const Table2<double>& rib, const Table3<double>& arc_rod_ends, Table2<double>& arc_rod_pts,
                  int npts, int rodset, int rodgrp);

// Offsets the polyline xpl/ypl (entries 1..npts) by offset_mm mm at right angles to each point's own
// segment (positive to the right of the direction of travel) into entries 501..500+npts. A
// zero-length segment takes the direction of its nearest segment of non-zero length.
void offset_arc_rod(Table1<double>& xpl, Table1<double>& ypl, int npts, double offset_mm);

// Draws the type-2 rod of row jrib of arc_rod_pts (npts points): rod lines at -+w3/2 (colour 150, box
// 1-2), pocket lines at -(w3/2 + w2) and w3/2 + w4 closed across both ends (colour 30 in box 1-2,
// colour 10 in box 1-7), a plotter mark at the middle of each closure (box 1-2) and a cutting-table
// mark there in box 1-4 (2530 sheetscale to the right), and, when table_size(mkribnum) > 0.01, the rib
// number in box 1-7; w2..w4 = rodw(g, 2..4) mm. Writes rib(jrib, rodlength). A rod of fewer than 2
// points or of length 0 draws nothing; fewer than 8 points draw no number.
void draw_arc_rod_pocket(Sheet& s, const MarkTypes& mt, int jrib, const Table2<double>& arc_rod_pts, int npts,
                         const Table2<double>& rodw, double x0, double y0, Table2<double>& rib, double sheetscale);

// ---------------------------------------------------------------- nose mylars

// Nose mylar of group A = trunc(rib(jrib, mylargroup)) (row A of mylardef: extrados end, extrados
// leg, extrados chamfer, intrados end, intrados leg, intrados chamfer, % of chord) on ribcontour of
// rib jrib: the outer edge and the rib number in box 1-7 (6380 sheetscale to the right), the inner
// edge on the rib (box 1-2) and in box 1-7, and two end ticks in box 1-4 (2530 sheetscale to the
// right). A = 0, or an end that no contour segment brackets, draws nothing. Changes no argument.
void draw_nose_mylar(Sheet& s, const MarkTypes& mt, int jrib, const Table3<double>& u, const Table3<double>& v,
                     double x0, double y0, const Table2<double>& rib, const Table2<double>& mylardef,
                     const Table2<int>& airpts, double sheetscale, const std::string& wingtype);

// ---------------------------------------------------------------- fixed-closure panel outlines

// Full outlines of piece row ipanel of piece_u/piece_v (points 1..npts, plotted at (x0 + X, y0 -
// Y)): seam edges colour 1, cut edges and allowance closures colour 3. draw_outline_closed_both
// closes both ends, draw_outline_closed_last the end at npts (and draws the seam line across point
// 1), draw_outline_closed_first the end at point 1; draw_right_edges draws the right seam and cut
// edges only, draw_left_edges the left ones. npts outside 1..500 draws nothing.
void draw_outline_closed_both(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v,
                              int npts, double x0, double y0);
void draw_outline_closed_last(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v,
                              int npts, double x0, double y0);
void draw_outline_closed_first(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v,
                               int npts, double x0, double y0);
void draw_right_edges(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                      double x0, double y0);
void draw_left_edges(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                     double x0, double y0);

// Cut-only outlines (colour 3): the cut edges, closed along the end band at both ends
// (draw_cut_closed_both), at point 1 only (draw_cut_closed_first) or at point npts only
// (draw_cut_closed_last). npts outside 1..500 draws nothing.
void draw_cut_closed_both(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                          double x0, double y0);
void draw_cut_closed_last(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                          double x0, double y0);
void draw_cut_closed_first(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                           double x0, double y0);

}  // namespace zcp
