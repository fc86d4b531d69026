#pragma once
// Geometry kernel: computations the stages share and that draw nothing (draw_first_end_seam excepted):
// intersection and interpolation in the plane, polyline resampling, unfolding a 3D strip, the seam
// and cut points of a developed panel side under skin tension, the lengths and end corners of
// panel pieces, and the ballooned cell surface with the zone lengths and eases of its shaping cuts.
//
// Conventions: tables keep fixed index ranges (rows from 0, points from 1, layers as named in
// model/columns.h); what a routine only reads is passed `const&`, what it writes `&`. Every routine
// keeps nothing from one call to the next.
#include <ostream>

#include "dxf/sheet.h"
#include "model/table.h"

namespace zcp {

// ---------------------------------------------------------------- plane primitives

// Segment k (points k and k + 1) of contour row i of a layer of u/v, points 1..n, when its two
// points differ; otherwise the nearest segment whose points differ, looking at k + 1, k - 1,
// k + 2, k - 2, ...: a repeated point takes the direction of its neighbour. 0 when every point of
// the contour is the same. Reads only.
int live_contour_segment(const Table3<double>& u, const Table3<double>& v, int i, int layer, int n, int k);
// The points ja, jb whose chord gives a contour direction: kept when the two points differ, else
// replaced by the nearest segment of some length around ja. False (ja, jb kept) when every point
// of the contour is the same.
bool live_chord(const Table3<double>& u, const Table3<double>& v, int i, int layer, int n, int& ja, int& jb);

// Meeting point of line A through (xa[0], ya[0]), (xa[1], ya[1]) and line B through (xb[0], yb[0]),
// (xb[1], yb[1]). Slopes, intercepts and the result are single precision; xint and yint receive
// the single-precision values widened to double. A line whose two x lie within 0.0001 is vertical
// and then gives its first point's x (line A's rule wins when both are vertical).
void intersect_lines(const double (&xa)[2], const double (&ya)[2], const double (&xb)[2], const double (&yb)[2],
                     double& xint, double& yint);

// Point (xd, yd) at the signed distance dist from (x1, y1) towards (x2, y2); the first point itself
// when the two points coincide.
void point_at_distance(double x1, double y1, double x2, double y2, double& xd, double& yd, double dist);

// Ordinate yq at abscissa xq on the line through (x1, y1) and (x2, y2) (extrapolates outside).
void y_on_line(double x1, double y1, double x2, double y2, double xq, double& yq);

// Radius of the circle through (x1, y1), (x3, y3) and (x2, y2) (a closing arc through its two ends
// and its apex); three points on one line give no finite radius.
double circle_radius(double x1, double y1, double x3, double y3, double x2, double y2);

// Copies xin/yin (entries 1..npts) into xout/yout turned by angdeg, after setting angdeg to 0 (so the
// copy is unturned).
void copy_points_unturned(int npts, double& angdeg, const Table1<double>& xin, const Table1<double>& yin,
                          Table1<double>& xout, Table1<double>& yout);

// Forms the differences of the two points and returns: has no effect.
void segment_deltas_noop(double x1, double y1, double x2, double y2, double dum1, double dum2);

// Piecewise-linear value yq at xq of the table (xtab, ytab), entries 1..npts; the last bracketing
// segment wins; 0 when no segment brackets xq.
void interpolate_polyline(int npts, const Table1<double>& xtab, const Table1<double>& ytab, double xq, double& yq);

// Value yq at xq of the polynomial through the npts table points (Lagrange form); 0 for npts <= 0.
void interpolate_lagrange(int npts, const Table1<double>& xtab, const Table1<double>& ytab, double xq, double& yq);

// ---------------------------------------------------------------- polyline resampling

// Resamples the polyline xin/yin (entries 1..nin) into exactly nout points xout/yout (entries
// 1..nout, nothing beyond): ten single-precision steps per input segment (more, equal ones when ten
// give fewer than nout samples), picked evenly by sample number; the last output point is the
// exact last input point. nin = 2 divides the segment evenly.
// One input point gives nout copies of it; no input point gives nout zeros; nout < 1 writes nothing.
void redistribute_points(const Table1<double>& xin, const Table1<double>& yin, Table1<double>& xout,
                         Table1<double>& yout, int nin, int nout);

// ---------------------------------------------------------------- skin-tension side points

// Offset direction across one segment (dx, dy) of a developed panel side: a = |atan(dy/dx)| (pi/2
// for dx = 0) as its sine and cosine, and the signs (sx, sy) by the quadrant of (dx, dy), the later
// test deciding on a boundary. The unit offset (sx sin a, sy cos a) lies left of the segment for
// side -1 and right of it for +1.
struct SideDir {
    double sina, cosa, sx, sy;
};

// Strip k of the developed panel row i (from (x1, y1) to (x2, y2)) when it has a length, else the
// nearest strip of klo..khi that has one (k + 1, k - 1, k + 2, ...): where two airfoil points are
// the same, the seam there takes its neighbour's direction. k when no strip of the range has a
// length. Reads only.
int live_strip(const Table2<double>& x1, const Table2<double>& y1, const Table2<double>& x2,
               const Table2<double>& y2, int i, int k, int klo, int khi);
SideDir side_dir(double dx, double dy, int side);

// Seam and cut points of one side of developed panel ipanel. Segment k of the side runs from (xs1,
// ys1)(ipanel, k) to (xs2, ys2)(ipanel, k), k = kfirst..klast. Each point p = kfirst..klast+1 moves
// across the side by the extra width v(ipanel, p, tensionl|tensionr) (seam point, layers
// seaml|seamr) and further by 0.1 side_allow_mm (cut point, layers cutl|cutr). side -1 is a left
// side, +1 a right side; any other value writes nothing. Writes only those two layers of u and v at
// those points.
void offset_panel_side(int ipanel, const Table2<double>& xs1, const Table2<double>& ys1, const Table2<double>& xs2,
                       const Table2<double>& ys2, int kfirst, int klast, Table3<double>& u, Table3<double>& v,
                       double side_allow_mm, int side);

// ---------------------------------------------------------------- panel pieces

// Lengths of the seaml and seamr polylines of piece row ipanel (points 1..npts of piece_u/piece_v),
// stored in seam_len_left(ipanel, surface, ipiece) and seam_len_right(ipanel, surface, ipiece);
// nothing else is written.
void seam_edge_lengths(int ipanel, int surface, int ipiece, int npts, const Table3<double>& piece_u,
                       const Table3<double>& piece_v, Table3<double>& seam_len_left, Table3<double>& seam_len_right);

// End allowance bands of piece row ipanel (points 1..npts, 2 <= npts): writes layers endbandl,
// endbandr, endcornl, endcornr at points 1 and npts only. end_allow_last_mm, end_allow_first_mm are
// the end allowances (mm) at point npts and point 1; icorner 1 puts the corners where the band line
// meets the cut edges, 2 at 0.1 side_allow_mm along the band line; any other value, or npts < 2,
// writes nothing.
void end_band_points(int ipanel, Table3<double>& piece_u, Table3<double>& piece_v, int npts, double side_allow_mm,
                     double end_allow_last_mm, double end_allow_first_mm, int icorner);

// Draws, when iflag is 1, the line joining the first points of seaml and seamr of row ipanel,
// plotted from origin (x0, y0), colour 1.
void draw_first_end_seam(Sheet& s, int ipanel, double x0, double y0, const Table3<double>& piece_u,
                         const Table3<double>& piece_v, int iflag);

// ---------------------------------------------------------------- strip unfolding

// Lays flat the strip between the 3D curves of rows irow (left) and irow+1 (right) of
// turned_x/turned_y/turned_z, quads 1..ncol (points 1..ncol+1 read), two triangles per quad with
// their true side lengths. Writes row irow, columns 1..ncol, of the eight corner tables: first and
// second left and right corners.
void flatten_strip(int irow, int ncol, const Table2<double>& turned_x, const Table2<double>& turned_y,
                   const Table2<double>& turned_z, Table2<double>& quad_l1x, Table2<double>& quad_l1y,
                   Table2<double>& quad_l2x, Table2<double>& quad_l2y, Table2<double>& quad_r1x,
                   Table2<double>& quad_r1y, Table2<double>& quad_r2x, Table2<double>& quad_r2y);

// Lays one quad flat: L1 at (x0, y0), the base L1 R1 along direction t, the triangles L1 R1 R2 and
// L1 R1 L2 with their 3D side lengths on the left of the base. Writes column col of row `row` of the
// eight corner tables and moves (x0, y0, t) on to the next quad's base L2 R2 (its true direction, on
// the branch nearest t). A zero base, a flat triangle or a zero new base stay finite.
// origin_first selects the panel development's order of the sums (see unfold_quad.cpp).
void unfold_quad(const double (&l1)[3], const double (&l2)[3], const double (&r1)[3], const double (&r2)[3], int row,
                 int col, double& x0, double& y0, double& t, Table2<double>& quad_l1x, Table2<double>& quad_l1y,
                 Table2<double>& quad_l2x, Table2<double>& quad_l2y, Table2<double>& quad_r1x, Table2<double>& quad_r1y,
                 Table2<double>& quad_r2x, Table2<double>& quad_r2y, bool origin_first = false);

// ---------------------------------------------------------------- ballooned cell surface

// Plane a x + b y + c z + d = 0 through p1, p2, p3; normal (p2 - p1) x (p3 - p1), not normalised.
void plane_through_points(const double (&p1)[3], const double (&p2)[3], const double (&p3)[3], double& plna,
                          double& plnb, double& plnc, double& plnd);

// ptout = pt moved by the signed distance dist along the (non-zero) direction (da, db, dc).
void point_along_direction(const double (&pt)[3], double da, double db, double dc, double dist, double (&ptout)[3]);

// Converts row jrib of layer midcell3d into midcellloc and of bulge3d into bulgeloc (points
// 1..airpts(jrib,1)): local = (e1[k] dx + e2[k] dy + e3[k] dz)_k with (dx, dy, dz) = point - orig.
void to_cell_frame(int jrib, const double (&orig)[3], const double (&e1)[3], const double (&e2)[3],
                   const double (&e3)[3], Table3<double>& u, Table3<double>& v, Table3<double>& w,
                   const Table2<int>& airpts);

// Bulge height h of the cloth at one contour point: the height over the chord d (the 3D rib
// distance) of the circular arc of length len (the developed width), from the first of 301 candidate
// centre distances whose arc spans the chord; 0 when len and d differ by 0.01 or less. The candidates
// cover the arcs up to about 1.235 times as long as their chord; beyond, none passes or the one that
// passes gives the arc's height with the wrong sign, and the height is solved directly. Returns
// false (h not set) when the cloth is not wider than the chord by more than 0.01 and no candidate
// passes. The first candidate is predicted from the arc's exact centre and confirmed by testing it
// and its neighbour.
bool bulge_height(double d, double len, double& h);

namespace detail {
// The same bulge height with the first candidate found by searching the candidates alone
// (halving their range, or trying each in turn where len and d nearly agree).
bool bulge_height_by_search(double d, double len, double& h);
}  // namespace detail

// Cell between ribs jrib-1 and jrib (jrib >= 1): from skin3d rows jrib-1, jrib and devseaml/devseamr
// row jrib-1, writes row jrib of midcell3d, normalpts, bulge3d, midcellloc, bulgeloc and the bulge
// heights bulge_heights(jrib, j). rib and the six shaping-group tables are received and not read. A rib
// without the points a cell plane needs gets its middle airfoil and heights only; one without a
// point at the airfoil's origin gets no local sections.
void ballooned_cell(int jrib, const Table2<double>& rib, const Table2<int>& airpts, Table3<double>& u,
                    Table3<double>& v, Table3<double>& w, const Table1<int>& nupcut, const Table3<int>& upper_cut_lines,
                    const Table2<double>& upval, const Table1<int>& nlocut, const Table3<int>& lower_cut_lines,
                    const Table2<double>& loval, Table2<double>& bulge_heights);

// Height haut of a circular arc of length starget over the chord chordlen, by stepping the distance
// of the arc's centre from the chord; prints its trace as free-format lines on console. A target not
// above the chord gives 0, a target above the half circle gives half the chord.
void sagitta_of_arc(double chordlen, double starget, double& haut, std::ostream& console);

// ---------------------------------------------------------------- shaping lengths

// Row jrib of shaping_lengths: the flat (midcellloc) and ballooned (bulgeloc) lengths of the
// shaping zones of the cell between ribs jrib-1 and jrib, their extra lengths and shares, and the
// eases at the cuts of the rib's shaping group (columns 6, 16, 36). u and bulge_heights are
// received and not read.
void shaping_zone_lengths(int jrib, const Table2<double>& rib, const Table2<int>& airpts, const Table3<double>& u,
                          const Table3<double>& v, const Table3<double>& w, const Table1<int>& nupcut,
                          const Table3<int>& upper_cut_lines, const Table2<double>& upval, const Table1<int>& nlocut,
                          const Table3<int>& lower_cut_lines, const Table2<double>& loval,
                          const Table2<double>& bulge_heights, Table2<double>& shaping_lengths);

}  // namespace zcp
