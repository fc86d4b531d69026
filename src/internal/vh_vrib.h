#pragma once
// The V+H element (row type 4) and the V-rib placed by chord position and height (row type 6):
// the steps of their blocks and what the two share with each other (the end marks and numbers on
// the edges of a developed piece, the marks on the rib plans). The kit of steps shared by every
// row type is in internal_ribs.h.
#include "internal/internal_ribs.h"

namespace zcp {

// ---------------------------------------------------------------- developed pieces

// End marks and numbers on the two edges of the developed strip row h, drawn from the origin
// (x0, y0) (a piece point (X, Y) at (x0 + X, y0 + Y)), w = markinset, s = sewvrib (cm):
//  - left edge, angle N of its chord pl1_1..pl2_20 (the cut-line rule, N in [0, pi)): two marks,
//    colour 1, markinset outside each end and 2 markinset back along the edge; the number nleft
//    at `along_left` along the edge from the chord's middle (outside by markinset, inside by 0.3 s);
//  - right edge likewise from pr1_1..pr2_20: two marks, colour 1; the numbers nright1 and nright2
//    at +along_right and -along_right from its middle.
// Numbers are dot patterns (pitch 0.1 table_extra of mkvribnum, colour 7); n <= 0 draws nothing.
void strip_edge_marks(Sheet& s, const Design& d, int h, double x0, double y0, int nleft, double along_left,
                      int nright1, int nright2, double along_right);

// ---------------------------------------------------------------- rib plans

// The segment (xa, ya)-(xb, yb) of rib r's plane on its plan in box 1-2, then in box 1-4.
void rib_plan_segment_both(Sheet& s, const Design& d, int r, double xa, double ya, double xb, double yb, int icolor);

// Three marks 1 cm apart along the contour normal at the point (px, py) of rib r, the normal of the
// chord from contour point j - 1 to j + 1 (N its plain arc tangent, n = (sin N, -cos N), pointing out
// of an intrados): M0 = p + side w n (single precision), M1 = M0 - side n, M2 = M0 - 2 side n, with
// side +1 on the intrados and -1 on the extrados (out of the airfoil both). Colours c0, c1, c2; the
// three in box 1-2, then the three in box 1-4.
void contour_normal_marks(Sheet& s, const Design& d, int r, int j, double px, double py, double side, int c0,
                          int c1, int c2);

// ---------------------------------------------------------------- V+H element (type 4)

// The three pieces of the type-4 row `row` in box 2-4, developed from turned_x/turned_y/turned_z
// rows c - 1..c + 2: left (drawn when column 5 is 1), right (column 6 is 1) and central (always).
// Writes the strips quad_l1x..quad_r2y rows c - 1, c + 1, c, the cut-line points 21 of the drawn
// pieces and column 15.
void draw_vh_pieces(Design& d, Sheet& s, int row);

// Seam-allowance lines of the developed strip row h (the V+H element's own form, see the source),
// from the origin (x0, y0), colour icolor; then the two cut-line points at station 21 into
// cut_left_x/cut_left_y and cut_right_x/cut_right_y(h, 21). Returns the distance between those two
// points.
double vh_allowance_lines(Sheet& s, Design& d, int h, double x0, double y0, int icolor);

// The sewing places of the type-4 row on the rib plans (boxes 1-2 and 1-4): feet on ribs c - 1
// (column 5 is 1) and c + 2 (column 6 is 1), upper lines on rib c (always) and c + 1 (column 6).
void draw_vh_rib_marks(const Design& d, Sheet& s, int row);

// ---------------------------------------------------------------- V-rib (type 6)

// Pair slot of row k: 2 when row k and the row before it are both of type 6 on the same rib
// (column 3 compared exactly), else 1. Two type-6 rows on one rib keep their curves apart by it.
int type6_slot(const Design& d, int k);

// Marks of the two attachments of the type-6 row `row` (slot s) on the rib plans: rib c in colour
// 1, rib c + 1 in colour 4, each by its height (0 intrados, 100 extrados, between a straight line;
// any other height no marks). Then the 21 3D lines between the row's two stored curves with their
// mirrors, colour 4 for an odd rib c and 30 for an even one.
void draw_type6_rib_marks(const Design& d, Sheet& s, int row, int slot);
void write_type6_lines3d(Model3d& m, const Design& d, int row, int slot);

}  // namespace zcp
