#pragma once
// Internal ribs of section 12: the loop over the rows of `hvribs` (build_internal_ribs, in
// app/stages.h), the builders of each row type, and the kit of steps they share.
//
// Conventions. Ribs are rows of the per-rib tables (0 = the mirror of rib 1); an anchor row a
// (1..5 = anchors A..E, or the pair slot of a type-6 row) is the second index of the control-point
// tables and the third of the 3D stores. Rib-plane coordinates are those of `ribcontour` (cm,
// origin at the leading edge, x towards the trailing edge, y up). Every curve has its points from 1;
// the kit's curves have 21 points. What a routine only reads is `const&`, what it writes `&`.
//
// The loop checks every row before its block runs (check_hv_row): the ribs and anchor rows a row
// addresses exist in the wing, so a builder may index them without further checks. A station that
// no contour segment holds ends the run with an error naming the row (the stations routines below).
#include <string>

#include "dxf/dxf.h"
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// ---------------------------------------------------------------- per-type builders (one per file)

// Row k of type 1: a strip between the intrados of rib i and rib i + 1 (box 2-4, 3D store
// type1_own_x..type1_next_z).
void build_type1_strip(Design& d, Sheet& sheet, int k);
// Rows of types 2 and 3: the V rib on rib i with its two pieces (box 2-4), 3D rungs, rib-plan marks.
void build_type2_vrib(Design& d, Sheet& sheet, Model3d& model, int k);
void build_type3_vrib(Design& d, Sheet& sheet, Model3d& model, int k);
// Row of type 5: full diagonal rib (full_diagonal_rib.cpp).
void build_full_diagonal_rib(Design& d, Sheet& sheet, Model3d& model, int row);
// Row of type 4: V+H element (vh_element.cpp).
void build_vh_element(Design& d, Sheet& sheet, Model3d& model, int row);
// Row of type 6: V-rib between two stations placed by chord position and height (type6_vrib.cpp).
void build_type6_vrib(Design& d, Sheet& sheet, Model3d& model, int row);

// ---------------------------------------------------------------- row reading and checks

// Column c of row k of hvribs truncated to an integer (rib numbers, anchor rows, switches).
int hv_column_int(const Design& d, int k, int c);

// Whether the wing has a centre cell: rib 1 off the centre line (rib1_planx_f32 > 0.01 in single
// precision).
bool has_centre_cell(const Design& d);

// Whether rib row r exists for an internal rib: 1..nhalfribs, or row 0 (the mirror of rib 1) when
// the wing has a centre cell.
bool hv_rib_exists(const Design& d, int r);

// Whether a type-1 row is skipped: column 3 = 0 on a wing without a centre cell. The 3D model
// applies the same test before drawing a strip from the type-1 store.
bool type1_row_skipped(const Design& d, int k);

// Ends the run with an InputError "zephyrcanopus.txt:<line>: section 12, row k: <what>", the line
// being that of row k in the geometry file.
[[noreturn]] void hv_row_error(const Design& d, int k, const std::string& what);

// Checks that the ribs and anchor rows row k addresses exist (by its type; rows of other types and
// skipped type-1 rows pass) and that the cut-outs of a type-5 row stay inside their pieces
// (column 9 from 0 to 100, or above 100 and below 150); throws hv_row_error naming the value
// otherwise. Reads only.
void check_hv_row(const Design& d, int k);

// ---------------------------------------------------------------- contour lookup

// Intrados scan of rib i at station x: segments (j, j+1) of ribcontour, j = airpts(i,2) to
// airpts(i,1) - 1, holding x when u(j) <= x <= u(j+1); the last one that holds x wins. Returns
// whether one holds it; then y is on that segment and j is its first point. A segment of zero
// length in x gives the y of its first point. Writes nothing else.
bool intrados_scan(const Design& d, int i, double x, double& y, int& j);

// Extrados scan of rib i at station x: j = 1 to airpts(i,2), holding x when u(j) >= x >= u(j+1),
// or u(j) > x >= u(j+1) when strict; last match wins; y and j as for intrados_scan.
bool extrados_scan(const Design& d, int i, double x, bool strict, double& y, int& j);

// ---------------------------------------------------------------- attachment control points

// Stations (x only) of the control points of rib i, anchor row a, around the anchor x3 (normally
// u(i, a, anchor2d)). The foot: control_u(i,a,3) = x3, 2 and 4 = x3 -/+ f; writes control_u 2..4
// only. The upper line: control_u 3 = x3, 1 and 5 = x3 -/+ g, 6 = 9 = x1, 7 = 10 = x3, 8 = 11 = x5;
// writes control_u 1, 3, 5..11 only. A row writes only the stations its type uses, since a later
// row of another type may read what an earlier one left on the same rib and anchor row.
void foot_stations(Design& d, int i, int a, double x3, double f);
void upper_stations(Design& d, int i, int a, double x3, double g);

// The y of control point k (1..5) of rib i, anchor row a, from the intrados scan at control_u(i,a,k);
// keepseg also stores the segment in control_seg(i,a,k). Row k of hvribs names the row in the error
// when no segment holds the station. Writes control_v(i,a,k) (and control_seg).
void intrados_station(Design& d, int row, int i, int a, int k, bool keepseg);

// The y of control point k (9..11) from the extrados scan; the strict form also stores j + 1 (the
// second point of the segment) in control_seg(i,a,k), the inclusive form keeps no segment. Errors
// as for intrados_station. Writes control_v(i,a,k) (and control_seg).
void extrados_station(Design& d, int row, int i, int a, int k, bool strict);

// ---------------------------------------------------------------- attachment curves

// Foot curve of rib i, anchor row a: 21 points from control point 2 towards control point 4 at x
// stepped by a single-precision running offset of (x4 - x2) / 20, following the polyline control
// point 2, contour points control_seg(i,a,2) + 1 .. control_seg(i,a,4), control point 4. Reads
// control_u/control_v/control_seg 2 and 4; writes uc(i, a, 1..21), vc(i, a, 1..21).
void foot_curve(const Design& d, int i, int a, Table3<double>& uc, Table3<double>& vc);

// 21 points straight from control point 6 to control point 8 of rib i, anchor row a, x and y each
// by a single-precision running offset of 1/20 of their difference. Writes uc/vc(i, a, 1..21).
void straight_curve(const Design& d, int i, int a, Table3<double>& uc, Table3<double>& vc);

// Upper line of rib i, anchor row a, upper half-width g, height h (% of the thickness) and tilt t
// (degrees; exactly 90 = none): control points 6, 7, 8 from the ys of 1, 3, 5 (intrados) and 9, 10,
// 11 (extrados), which must be found before; then straight_curve. Writes
// control_u/control_v(i,a,6..8) and uc/vc(i, a, 1..21).
void upper_line(Design& d, int i, int a, double g, double h, double t, Table3<double>& uc, Table3<double>& vc);

// ---------------------------------------------------------------- 3D

// Rib-plane point (x, y) of rib r in 3D (cm): lowered by vertoffset, turned by washin about the
// pivot, rolled by rollangle (row 0 mirrored), placed at the rib's vault and planform position.
void rib_plane_to_3d(const Design& d, int r, double x, double y, double& X, double& Y, double& Z);

// Points 1..n of the curve uc/vc(r, a, ·) of rib r in 3D, into turned_x/turned_y/turned_z(r, 1..n).
void curve_to_3d(Design& d, int r, int a, int n, const Table3<double>& uc, const Table3<double>& vc);

// Copies turned_x/turned_y/turned_z(r, 1..n) into a 3D store sx/sy/sz(i, 1..n, a) (the store's rib
// i, anchor row a).
void store_curve(const Design& d, int r, int n, Table3<double>& sx, Table3<double>& sy, Table3<double>& sz,
                 int i, int a);

// 3D rungs: for p = 1..n a line from turned_x/turned_y/turned_z(ra, p) to (rb, p), then the same
// with both x negated (the other half wing), colour icolor.
void rungs_3d(Model3d& m, const Design& d, int ra, int rb, int n, int icolor);
// One of those rungs: point p of row ra to point p of row rb, then its mirror.
void rung_3d(Model3d& m, const Design& d, int ra, int rb, int p, int icolor);

// ---------------------------------------------------------------- development and cut lines

// Lays flat the 21-point strip between turned_x/turned_y/turned_z rows h (left) and h + 1 (right):
// stations 1..20 of quad_l1x..quad_r2y row h as laid by flatten_strip, station 21 its rung only
// (quad_l1 = quad_l2 of 20, quad_r1 along the direction left by station 20). Writes row h of
// quad_l1x..quad_r2y, columns 1..21.
void develop_strip(Design& d, int h);

// Length below which an edge of the developed strip row h (stations 1..n of quad_l1x..quad_r2y) is
// rounding noise, not geometry: a millionth of the piece's size, its largest coordinate (1e-4 cm
// for a piece of a metre). An edge laid from a line of no width (an upper line of half-width 0)
// comes out as a few points up to about 1e-8 of the piece's size apart (a point placed by the
// triangle rule at no distance from the one before carries the square root of the rounding error),
// not as one.
double edge_noise_length(const Design& d, int h, int n);

// Whether an edge of extents dx, dy is noise: neither extent exceeds noise (0: exactly one point).
bool is_noise_edge(double dx, double dy, double noise);

// Angle in [0, pi) of the edge from (x1, y1) to (x2, y2) as the cut lines use it:
// -atan(dy / dx), plus pi when negative. An edge of noise length (is_noise_edge) gives fallback.
double edge_angle(double x1, double y1, double x2, double y2, double fallback, double noise);

// Direction of the line from (x1, y1) to (x2, y2) as the rib-plan marks use it: the plain arc
// tangent of its slope, in [-pi/2, pi/2]; coincident points give 0.
double slope_angle(double x1, double y1, double x2, double y2);

// Cut lines of strip row h at the seam allowance sewvrib (cm), in sheet coordinates from the origin
// (x0, y0): left (cut_left_x, cut_left_y) on the side of decreasing x of the left edge, right
// (cut_right_x, cut_right_y) on the other side of the right edge, points 1..21. Writes row h of
// cut_left_x..cut_right_y.
void cut_lines(Design& d, int h, double x0, double y0);

// ---------------------------------------------------------------- drawing in box 2-4

// Origin of a piece in box 2-4: figx0 = rib hvdx + 3300 sheetscale, figy0 = arow hvdy + 800 sheetscale.
void piece_origin(const Design& d, int rib, int arow, double& figx0, double& figy0);

// The end rungs quad_l1-quad_r1 at stations 1 and 21 of strip row h, from the origin, colour icolor.
void draw_end_rungs(Sheet& s, const Design& d, int h, double x0, double y0, int icolor);

// The four end closures of strip row h: left cut point 1 to pl1_1, left cut point 21 to pl2_20,
// then the same on the right; colour icolor.
void draw_end_closures(Sheet& s, const Design& d, int h, double x0, double y0, int icolor);

// The 20 segments of each cut line of row h, p = 1..20: the left one then the right one.
void draw_cut_segments(Sheet& s, const Design& d, int h, int icolor);

// Width of the piece between the first cut points into hvribs(k, 15), then the two rib labels n1
// and n2 at y = y0 - 10 (the second shifted by that width). Writes hvribs(k, 15).
void piece_width_and_labels(Sheet& s, Design& d, int k, int h, double x0, double y0, int n1, int n2);

// The two rib labels n1 and n2 of a piece with origin (x0, y0): integer texts of height
// plotter_extra of mkvribnum, angle 0, colour 7, at y = y0 - 10 and x = 83 sheetscale + x0 - hvdx -
// 120 (plotter_extra / 10), the second one width further in x.
void rib_labels(Sheet& s, const Design& d, double x0, double y0, int n1, int n2, double width);

// The end of a piece of strip row h with origin (x0, y0), row k: its cut lines, the end closures,
// the width into hvribs(k, 15) with the labels n1 and n2, then the cut lines' segments; lines in
// colour icolor.
void finish_piece(Sheet& s, Design& d, int k, int h, double x0, double y0, int n1, int n2, int icolor);

// The marks along an upper edge of a piece from its first point (ax, ay) to its last (bx, by)
// (piece coordinates, origin (x0, y0)): one markinset along the outward offset (ox, oy) and 2
// markinset in from each end along the edge direction (ex, ey), each coordinate held in single
// precision, colour 1; with middle, a third one half-way between them (written between the two).
void upper_edge_marks(Sheet& s, const Design& d, double x0, double y0, double ax, double ay, double bx, double by,
                      double ox, double oy, double ex, double ey, bool middle);

// ---------------------------------------------------------------- marks on the rib plans

// Sheet position of the rib-plane point (x, y) of rib r on its plan: box 1-2, or its cutting-table
// copy in box 1-4 when copy is set. Rib r's place in the rib grid is that of the rib plans (rib 0
// takes grid column 0, row -1, above rib 1).
void rib_plan_xy(const Design& d, int r, bool copy, double x, double y, double& X, double& Y);

// A segment between two rib-plane points of rib r on its plan (box 1-2 or, with copy, 1-4).
void rib_plan_segment(Sheet& s, const Design& d, int r, bool copy, double x1, double y1, double x2, double y2,
                      int icolor);

// A point mark at the rib-plane point (x, y) of rib r on its plan (box 1-2 or, with copy, 1-4).
void rib_plan_dot(Sheet& s, const Design& d, int r, bool copy, double x, double y, int icolor);

}  // namespace zcp
