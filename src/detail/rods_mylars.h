#pragma once
// Nylon rods and nose mylars on the ribs, and the panel outline drawers with fixed closures.
//
// Rods: the geometry routines build the centre line of a rod on one rib (x in columns 1..npts, y in
// columns 501..500+npts of the rib's row of xjonc / xjonc2, cm, rib frame of ribcontour); the pocket
// drawers then draw the rod lines and the pocket on the rib (box 1-2), the pocket again in box 1-7
// (6300 sheetscale to the right) with the rib number as a dot code, and store the rod's length in
// the rib column rodlength. A stored point (X, Y) is plotted at (x0 + X, y0 - Y).
//
// Mylars: the nose mylar of a rib, its inner edge on the rib, two end ticks on the cutting-table
// copy of the rib (box 1-4) and the whole piece in box 1-7.
//
// Outlines: the fixed-closure outline drawers of a developed panel piece (rows of xcv/ycv shaped like
// uf/vf, layers seaml..cutr and the end-band layers filled by extpoints).
#include <string>

#include "dxf/sheet.h"
#include "model/design.h"
#include "model/table.h"

namespace zcp {

// ---------------------------------------------------------------- type-1 rods

// Centre line of the type-1 rod of group g = trunc(rib(jrib, rodgroup)) on rib jrib, laid along
// ribcontour (layer 3 of u/v) from the extrados end 2 (rodup(g, 2)) forward round the nose to the
// intrados end 2 (rodlo(g, 2)), sunk into the rib by the power-law depth of each part. Writes row
// jrib of xjonc (columns 1..npts, 501..500+npts, and the working copy 1001.., 1501..) and npts.
// g = 0: nothing is written, npts included. A rod that cannot be formed on this rib (an end that no
// contour segment brackets, a rib without points, a non-finite point) gets npts = 0 and xjonc is left
// as it was. For "ss" wings whose intrados end lies behind inletend the rod runs on along the
// prolonged last inlet segment; the contour itself is never changed.
void joncs(int jrib, const Table3<double>& u, const Table3<double>& v, const Table2<double>& rib,
           const Table2<double>& rodlo, const Table2<double>& rodup, Table2<double>& xjonc, int& npts,
           const std::string& wingtype, const Table2<int>& airpts);

// Offsets the polyline xpl/ypl (entries 1..npts, in rib-contour order) sideways by doff mm (0.1 cm
// per mm; positive outwards of the rib) into entries 501..500+npts. Entries 1..npts are unchanged.
// xpl/ypl have entries 1..1000. A zero-length segment takes the direction of its nearest segment of
// non-zero length; npts < 2 writes nothing.
void loffset(Table1<double>& xpl, Table1<double>& ypl, int npts, double doff);

// Draws the type-1 rod of row jrib of xjonc (npts points) with its pocket: rod lines at -w1 and
// -(w3 + w1) (colour 150, box 1-2), pocket lines at w2 - w1 and -(w3 + w1 + w4) and their end lines
// (colour 30, box 1-2 and box 1-7), and, when typm5(mkribnum) > 0.01, the rib number in box 1-7;
// w1..w4 = rodw(g, 1..4) mm with g = trunc(rib(jrib, rodgroup)). Writes rib(jrib, rodlength), the
// length of the polyline. Fewer than 2 points draw nothing; fewer than 8 draw no number.
void pjoncs(Sheet& s, const MarkTypes& mt, int jrib, const Table2<double>& xjonc, int npts,
            const Table2<double>& rodw, double x0, double y0, Table2<double>& rib, double sheetscale);

// ---------------------------------------------------------------- type-2 rods

// Centre line of the type-2 rod x21(rodset, rodgrp, 1..5) = (x1, y1, x2, y2, sagitta), % of chord,
// on rib jrib: a straight segment for |sagitta| < 0.01 (single precision), else a circular arc, in
// npts points (2..500; the rib plans pass 41) scaled by chord/100. Writes row jrib of xjonc2, columns
// 1..npts and 501..500+npts only.
void joncs2(int jrib, const Table2<double>& rib, const Table3<double>& x21, Table2<double>& xjonc2, int npts,
            int rodset, int rodgrp);

// Offsets the polyline xpl/ypl (entries 1..npts) by doff mm at right angles to each point's own
// segment (positive to the right of the direction of travel) into entries 501..500+npts. A
// zero-length segment takes the direction of its nearest segment of non-zero length.
void loffset2(Table1<double>& xpl, Table1<double>& ypl, int npts, double doff);

// Draws the type-2 rod of row jrib of xjonc2 (npts points): rod lines at -+w3/2 (colour 150, box
// 1-2), pocket lines at -(w3/2 + w2) and w3/2 + w4 closed across both ends (colour 30 in box 1-2,
// colour 10 in box 1-7), a plotter mark at the middle of each closure (box 1-2) and a cutting-table
// mark there in box 1-4 (2530 sheetscale to the right), and, when typm5(mkribnum) > 0.01, the rib
// number in box 1-7; w2..w4 = rodw(g, 2..4) mm. Writes rib(jrib, rodlength). A rod of fewer than 2
// points or of length 0 draws nothing; fewer than 8 points draw no number.
void pjoncs2(Sheet& s, const MarkTypes& mt, int jrib, const Table2<double>& xjonc2, int npts,
             const Table2<double>& rodw, double x0, double y0, Table2<double>& rib, double sheetscale);

// ---------------------------------------------------------------- nose mylars

// Nose mylar of group A = trunc(rib(jrib, mylargroup)) (row A of mylardef: extrados end, extrados
// leg, extrados chamfer, intrados end, intrados leg, intrados chamfer, % of chord) on ribcontour of
// rib jrib: the outer edge and the rib number in box 1-7 (6380 sheetscale to the right), the inner
// edge on the rib (box 1-2) and in box 1-7, and two end ticks in box 1-4 (2530 sheetscale to the
// right). A = 0, or an end that no contour segment brackets, draws nothing. Changes no argument.
void mylars(Sheet& s, const MarkTypes& mt, int jrib, const Table3<double>& u, const Table3<double>& v, double x0,
            double y0, const Table2<double>& rib, const Table2<double>& mylardef, const Table2<int>& airpts,
            double sheetscale, const std::string& wingtype);

// ---------------------------------------------------------------- fixed-closure panel outlines

// Full outlines of piece row ipanel of xcv/ycv (points 1..npts, plotted at (x0 + X, y0 - Y)): seam
// edges colour 1, cut edges and allowance closures colour 3. dpanelc closes both ends, dpanelc1 the
// end at npts (and draws the seam line across point 1), dpanelc2 the end at point 1; dpanelcm2 draws
// the right seam and cut edges only, dpanelcm3 the left ones. npts outside 1..500 draws nothing.
void dpanelc(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
             double y0);
void dpanelc1(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
              double y0);
void dpanelc2(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
              double y0);
void dpanelcm2(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
               double y0);
void dpanelcm3(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
               double y0);

// Cut-only outlines (colour 3): the cut edges, closed along the end band at both ends (dpanelb), at
// point 1 only (dpanelb2) or at point npts only (dpanelb1). npts outside 1..500 draws nothing.
void dpanelb(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
             double y0);
void dpanelb1(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
              double y0);
void dpanelb2(Sheet& s, int ipanel, const Table3<double>& xcv, const Table3<double>& ycv, int npts, double x0,
              double y0);

}  // namespace zcp
