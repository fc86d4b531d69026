#pragma once
// Full diagonal rib (section-12 rows of type 5): an internal rib sewn along the intrados of a
// loaded rib i, from c10 before its first anchor to c10 after its last one, and rising on both
// sides to the extrados of ribs i - 1 and i + 1. It is given by one row per anchor row a of rib i:
// the row of anchor row 1 sets the front ends, the row of the last anchor row sets the rear ends,
// builds the three attachment strips and draws the two halves (box 2-6), their 3D rungs and the
// marks on the rib plans. The ends are kept per rib in the design (diag_front ... diag_top_rear,
// diag_kept, rib columns diag_arc_intrados, diag_arc_extrados).
//
// Each strip runs from its front end (point 1) to its rear end (point 121): the left strip on the
// extrados of rib i - 1, the middle one on the intrados of rib i, the right one on the extrados of
// rib i + 1. A developed half lies in quad_l1x..quad_r2y at row h (i - 1 left, i right): station p
// of its left edge P = (quad_l1x, quad_l1y)(h, p), of its right edge Q = (quad_r1x, quad_r1y)(h,
// p).
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Number of points of each strip of a full diagonal rib.
constexpr int kDiagonalPoints = 121;

// Bits of Design::diag_kept: which kept end a rib holds.
enum DiagonalKept : int {
    kept_front = 1,      // diag_front, diag_front_seg (loaded rib, anchor row 1)
    kept_rear = 2,       // diag_rear, diag_rear_seg, diag_arc_intrados (loaded rib, last anchor row)
    kept_top_front = 4,  // diag_top_front, diag_top_front_seg (neighbour, anchor row 1)
    kept_top_rear = 8,   // diag_top_rear, diag_top_rear_seg, diag_arc_extrados (neighbour, its last anchor row)
};

// What one row of a full diagonal rib built: its rib i and anchor row a, and which of the three
// strips it resampled into attach_u1/attach_v1 (i - 1), attach_u2/attach_v2 (i) and
// attach_u3/attach_v3 (i + 1) at anchor row a.
struct DiagonalRow {
    int i = 0, a = 0;
    bool left = false, middle = false, right = false;
};

// The line of an end of a strip on a neighbour: through (x, y) at ang degrees above the chord
// direction, its second point at dx = -1 (front, leaning forward) or +1 (rear, leaning backward).
// An upright line (|cos| < 1e-4) gets its second point straight above, (x, y + 1), so that the
// intersection takes it as vertical instead of losing y to a slope of 1e16.
void diagonal_end_line(double x, double y, double angdeg, double dx, double pi, double (&lx)[2], double (&ly)[2]);

// Where the end line (lx, ly) meets the extrados of rib h, over the segments j = jfirst..airpts(h,2):
// a meeting point xi with u(j) >= xi > u(j+1) on a segment whose second point lies on or above the
// chord line is accepted; the last one wins. Returns whether one was accepted, with the point
// (single-precision values) and j + 1.
bool diagonal_end_on_extrados(const Design& d, int h, int jfirst, const double (&lx)[2], const double (&ly)[2],
                              double& xi, double& yi, int& jnext);

// Row k of type 5: control points, kept ends and strips of ribs i - 1, i, i + 1 (the ends and
// strips of a neighbour only when anchor row a is one of its anchors). Writes
// control_u/control_v/control_seg of the three ribs at anchor row a, the kept ends and their
// diag_kept bits (a search that finds nothing clears its bit), the rib columns diag_arc_intrados(i)
// and diag_arc_extrados of the neighbours, and the strips built. A control point off the contour
// ends the run with an error naming the row.
DiagonalRow full_diagonal_strips(Design& d, int k);

// The strips built by row r in 3D: for rib h = i - 1, i, i + 1 each of its 121 points into
// turned_x/turned_y/turned_z(h, ·) and into the stores attach3d_x1..attach3d_z1,
// attach3d_x2..attach3d_z2, attach3d_x3..attach3d_z3 at (i, ·, a); the right strip only when the
// row built it.
void full_diagonal_curves_3d(Design& d, const DiagonalRow& r);

// Lays flat the strip between turned_x/turned_y/turned_z rows h (edge P) and h + 1 (edge Q), 121
// stations, and turns it so that the chord Q_1 Q_121 runs along the y axis; every y is then raised
// by yshift. Writes row h of quad_l1x..quad_r2y; returns the turn angle (radians).
double develop_diagonal_half(Design& d, int h, double yshift);

// Both halves of the full diagonal rib of row k (built by full_diagonal_strips as r): each one
// developed, and drawn in box 2-6 when its switch (column 5 left, 6 right) is 1, with its cut lines
// at the rib allowance, closures, rib numbers, marks and cut-outs, and its 3D rungs. Writes
// hvribs(k, 15) (width at the front of the half last drawn), quad_l1x..quad_r2y and
// cut_left_x..cut_right_y at rows i - 1 and i.
void draw_full_diagonal_halves(Design& d, Sheet& sheet, Model3d& model, int k, const DiagonalRow& r);

// Marks and cut-outs of a drawn half of row k: equidistant marks along both edges, anchor marks
// along the intrados edge and a scallop or an elliptic hole between every two anchors. Half h =
// i - 1 (left, the intrados edge is Q) or i (right, the intrados edge is P), as turned by
// develop_diagonal_half, drawn from the origin (x0, y0); lenp and lenq are the developed edge
// lengths; icolor the colour of the cut-outs.
void draw_diagonal_piece_marks(Sheet& sheet, const Design& d, int k, int h, bool right, double x0, double y0,
                               double lenp, double lenq, int icolor);

// Marks of the full diagonal rib of row k on the rib plans (boxes 1-2 and 1-4): three points at
// each end of the intrados strip of rib i, and, for each drawn half, the two end lines and three
// points at each of their extrados ends on the neighbour. withright: the values of rib i + 1 were
// set by this full diagonal rib (its halves were developed). marksize is left as it is.
void draw_full_diagonal_rib_marks(Design& d, Sheet& sheet, int k, const DiagonalRow& r, bool withright);

}  // namespace zcp
