#pragma once
// Panel development and skin tension: every cell's skin laid flat strip by strip, the skin-tension
// widths and seam allowances added along both edges, the nose region matched or stretched, and the
// final seam and cut edges of every panel stored in dev_extrados_u/dev_extrados_v (extrados),
// dev_inlet_u/dev_inlet_v (inlet) and dev_intrados_u/dev_intrados_v (intrados); then the ratios of
// the panel edges to the rib contours.
//
// Conventions: m = nhalfribs; cell i lies between rib i (its left edge) and rib i + 1 (its right
// edge), row 0 being the mirror of rib 1; a cell is indexed with the point counts of its left rib.
// The seam and cut edges sit in layers seaml, seamr, cutl, cutr of row i of u/v, the widths and
// running lengths of the tension laws in layers tensionl/tensionr.
#include <functional>
#include <vector>

#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// ---------------------------------------------------------------- edge helpers

// |atan(dy/dx)| of a segment, pi/2 where dx = 0 (a vertical or a zero-length segment).
double abs_slope_angle(double dx, double dy);

// A segment as length s, angle t = abs_slope_angle with the first axis and the signs (sx, sy) of
// (dx, dy), tested in the order (+,+), (-,+), (+,-), (-,-), the last test that holds deciding (a
// zero component counts as negative). The segment is (sx s cos t, sy s sin t).
struct EdgeSeg {
    double s, t, sx, sy;
};
EdgeSeg edge_segment(double dx, double dy);

// Plane length of side segment j of strip row i (from (x1, y1) to (x2, y2) of column j).
double strip_side(const Table2<double>& x1, const Table2<double>& y1, const Table2<double>& x2,
                  const Table2<double>& y2, int i, int j);

// Length of the polyline of layer `layer`, row `row`, points jfirst..jlast (plane, double).
double edge_length(const Table3<double>& u, const Table3<double>& v, int row, int layer, int jfirst, int jlast);

// Distance between point j of seaml and point j of seamr of row i: the panel width there.
double seam_gap(const Design& d, int i, int j);

// Point j of row i placed from the base point (bu, bv) along the unit normal (nu, nv): the seam
// point (layer seam_layer) at the extra width w, the cut point (layer cut_layer) a further
// allowance `allow` out.
void place_seam_point(Design& d, int i, int j, int seam_layer, int cut_layer, double bu, double bv, double w, double nu,
                      double nv, double allow);

// Rebuilds the points of one edge (layer of row `row`) from the fixed point jfix to jend (either
// sense): the segments are all taken first, each as in edge_segment; each is then scaled by f and
// its angle t becomes t + turn sx sy, and the points are laid again one after the other from jfix.
void rebuild_edge(Table3<double>& u, Table3<double>& v, int row, int layer, int jfix, int jend, double f,
                  double turn);

// Stores the seam and cut edges of rows first..last (layers seaml..cutr of u and v) in ue/ve: point
// b = 1..count[i - first] of row i takes point from[i - first] + b - 1 of the row (a count of 0
// stores nothing). The values are copied as they are, in any order.
void store_edges(const Design& d, int first, int last, const std::vector<int>& from, const std::vector<int>& count,
                 Table3<double>& ue, Table3<double>& ve);

// ---------------------------------------------------------------- tension laws

// The six-point width law of section 05 for one edge: x[o], y[o], o = 1..6, from table rows 7 - o.
// Linear between the points, its first and last segments extended beyond them; two points at the
// same length give the width of the later point.
struct TensionLaw6 {
    double x[7] = {}, y[7] = {};
};
TensionLaw6 tension_law6(const Table2<double>& skintens, int pcol, double len, double width);
double law6_width(const TensionLaw6& law, double s);

// The width law of one rib's section-31 table for one edge: n points from the table's last row to
// its first, lengths len (100 - p) / 100, widths q width / 100 (pcol the breakpoint field, pcol + 1
// the width field). law_width sets w and returns true when a pair of points holds s (x_o <= s <=
// 1.001 x_o+1, the last such pair deciding); otherwise it leaves w and returns false.
struct RibLaw {
    int n = 0;
    double x[kMaxSkinRows + 1] = {}, y[kMaxSkinRows + 1] = {};
};
void rib_law(const Design& d, int ribrow, int pcol, double len, double width, RibLaw& law);
bool law_width(const RibLaw& law, double s, double& w);

// A section-31 law applied along one edge of cell i (strip side x1, y1, x2, y2): running length in
// u of layer tension_layer from 0 at point jfirst, the width in v of each point jfirst..jlast that
// a pair of the law holds (the others keep theirs); the length runs on to point jlast + 1 when
// `past` is set. A law of fewer than two points leaves the edge alone.
void rib_law_edge(Design& d, int i, int tension_layer, const RibLaw& law, const Table2<double>& x1,
                  const Table2<double>& y1, const Table2<double>& x2, const Table2<double>& y2, int jfirst, int jlast,
                  bool past);

// ---------------------------------------------------------------- the development, in run order

// Lays every cell flat: extrados, intrados and inlet chains of strips in quad_l1x..quad_r2y (the
// intrados chain's first strip kept in lower_lip_strip), the developed edge lengths and cell widths
// of every rib (edgelenext, edgelenint, edgeleninl, cellwidthe, cellwidthi), and sewcm.
void develop_strips(Design& d);

// Extrados tension widths (layers 7, 8) of both edges of every cell by the section-05 or the
// section-31 law, the seam and cut edges (layers 9 to 12) by offset_panel_side, and lipwidthe0.
void extrados_tension(Design& d);

// Matching mode: ends the run when nose_match_pts does not fit the extrados of a rib (0 <=
// nose_match_pts < upper_lip).
void check_adjustment_seam(const Design& d);
// Matching mode: lengthens or shortens the left panel's right seam edge over the last
// nose_match_pts segments before the upper lip by the nose difference, with a cubic ramp, and
// rebuilds its cut edge there.
void match_nose(Design& d);

// Stretching mode, extrados: panel and rib lengths, nose-part indices
// nose_limit_left/nose_limit_right, and the nose part of both seam edges sewn to every rib scaled
// to gain a share of the rib-to-panel difference.
void stretch_extrados_nose(Design& d);
// Stretching mode, intrados: the same from the lower lip.
void stretch_intrados_nose(Design& d);

// lipwidthe1 and the five passes that, in stretching mode, turn the nose of each right panel's
// left edge to restore the panel width at the upper lip.
void extrados_lip_passes(Design& d);

// Stores the final extrados edges of cells first_panel..m-1 (first_panel = 1 when rib 1 lies on the
// centre line) in dev_extrados_u/dev_extrados_v, then develops the inlet edges of those cells in
// layers 9 to 12 with their own widths, the lateral allowance of the extrados when the cell's vent
// goes with the extrados panel under the section-31 law (else the intrados allowance), and stores
// them in dev_inlet_u/dev_inlet_v. Layers 9 to 12 are put back as they were and the intrados
// chain's first strip returns to column lower_lip (rows 0..m).
void inlet_edges(Design& d);
// inlet_edges in parts: first_panel and sewcm (the intrados allowance from now on); the extrados
// edges of cells first_panel..m-1 stored, all rows at once, as the tables lie in memory; then row
// i = 0..m's part (its inlet, its strip lower_lip back), each row reading and writing only its own
// row.
void begin_inlet_edges(Design& d);
void store_extrados_edges(Design& d);
void cell_inlet_edges(Design& d, int i);

// Extra widths and the seam and cut edges of the intrados of every cell i = 0..m-1, points
// lower_lip (the lower lip) to last_point (the lower trailing edge), with the intrados allowance,
// and lipwidthi0. Section 05: the six-point law of columns 3 and 4, lengths along the edge's rib
// (edgelenint), widths on the cell's mid-intrados width, side points made here. Section 31: the
// intrados fields of the edge's rib table, side points by offset_panel_side. Any other stmode makes
// no intrados edges. Cell i's part (cell_intrados_tension) reads its strips and the lengths of its
// two ribs and writes its own row.
void intrados_tension(Design& d);
void cell_intrados_tension(Design& d, int i);

// lipwidthi1 and the five intrados passes (turning only in stretching mode), then the intrados
// edges stored in dev_intrados_u/dev_intrados_v.
void intrados_lip_passes(Design& d);
void store_intrados_edges(Design& d);

// ---------------------------------------------------------------- middle ribs and panel marks

// Walks the polyline of layer `layer`, row `row`, from point jfrom towards jto (either sense) and
// calls mark(u, v, j) for each distance k markdist, k = 1..60, with the point at that distance on
// the segment from point j to the next (the segment whose running length before is at most the
// distance and after it more).
void marks_along(const Design& d, int row, int layer, int jfrom, int jto, const std::function<void(double, double, int)>& mark);

// arc tangent of dv/du, 0 for a segment of no length (no direction).
double slope_atan(double du, double dv);

// The middle rib of cell i - 1 in row i: midrib2d (the inner rib's airfoil at the mean chord and
// thickness), panelmid (the middle line of the developed panel), the four lengths, midrib2d
// stretched to the panel's lengths with its inlet reshaped, and the cut outline midribcut.
void build_middle_rib(Design& d, int i);

// The middle-rib marks on the panels: trailing-edge and lip points and equidistant marks along
// each middle rib's panelmid, in the cutting-table and the plan boxes of both surfaces.
void draw_middle_rib_marks(Design& d, Sheet& sheet);

}  // namespace zcp
