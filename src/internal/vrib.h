#pragma once
// What the V ribs of types 2 and 3 share: the foot on rib i, the 3D stores, the two pieces in box
// 2-4 and the foot on the rib plan. Row k: column 3 rib i, 4 anchor row a, 5 and 6 the left and
// right switches (exactly 1 = built), 7 the foot half-width f, 8 the upper half-width g.
#include "internal/internal_ribs.h"

namespace zcp {

// Whether the left (rib i - 1) or right (rib i + 1) piece of row k is switched on.
inline bool vrib_left(const Design& d, int k) { return d.hvribs(k, 5) == 1.0; }
inline bool vrib_right(const Design& d, int k) { return d.hvribs(k, 6) == 1.0; }

// The foot of row k on rib i: control points 2, 3, 4 on the intrados with their segments and the
// foot curve attach_u2/attach_v2(i, a, ·).
void vrib_foot(Design& d, int k);

// The curves of row k in 3D, each copied to its store under (i, ·, a): curve 1 on rib i - 1 to
// attach3d_x1..attach3d_z1 (when the left piece is on), the foot on rib i to
// attach3d_x2..attach3d_z2, curve 3 on rib i + 1 to attach3d_x3..attach3d_z3 (when the right piece
// is on).
void vrib_to_3d(Design& d, int k);

// The left piece (upper curve on rib i - 1 to the foot on rib i, colour 5) and the right piece
// (foot to the upper curve on rib i + 1, colour 1) of row k, each laid flat, drawn in box 2-4 with
// its cut lines, edge marks, numbers and labels, when switched on; middle says whether the upper
// edge gets its middle mark. Each drawn piece writes hvribs(k, 15).
void vrib_left_piece(Sheet& s, Design& d, int k, bool middle);
void vrib_right_piece(Sheet& s, Design& d, int k, bool middle);

// The foot of row k from control point 2 to control point 4 on rib i's plan in box 1-2, colour 4.
void vrib_foot_on_plan(Sheet& s, const Design& d, int k);

}  // namespace zcp
