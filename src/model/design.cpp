/*
 * Cuts the rib dimension of the stage-written tables from its fixed capacity to the size of the
 * wing, by handing one last row and a hand-kept list of tables to a helper.
 */
#include "model/design.h"

namespace zcp {

namespace {

// Takes a parameter pack because the list mixes two- and three-index tables and, with control_seg,
// int among double; the comma fold resizes them in the order listed.
template <class... T>
void fit_first_indices(int last, T&... tables) {
    (tables.fit_first_index(last), ...);
}

}  // namespace

void Design::fit_rows_to_wing() {
    // With nhalfribs = 20 the last row is 21. Only tables whose first index is a rib, cell or
    // strip row belong here; one left out keeps rows 0..100.
    fit_first_indices(nhalfribs + 1,
                      x, y, z, u, v, w, dev_extrados_u, dev_extrados_v, dev_inlet_u, dev_inlet_v,
                      dev_intrados_u, dev_intrados_v, piece_u, piece_v, quad_l1x, quad_l1y,
                      quad_l2x, quad_l2y, quad_r1x, quad_r1y, quad_r2x, quad_r2y, seam_len_left,
                      seam_len_right, mark_carry_left, mark_carry_right, bulge_heights,
                      shaping_lengths, control_u, control_v, control_seg, attach_u1, attach_v1,
                      attach_u2, attach_v2, attach_u3, attach_v3, attach_u4, attach_v4, turned_x,
                      turned_y, turned_z, type1_own_x, type1_own_y, type1_own_z, type1_next_x,
                      type1_next_y, type1_next_z, attach3d_x1, attach3d_y1, attach3d_z1,
                      attach3d_x2, attach3d_y2, attach3d_z2, attach3d_x3, attach3d_y3, attach3d_z3,
                      cut_left_x, cut_left_y, cut_right_x, cut_right_y, vh3d_x1, vh3d_y1, vh3d_z1,
                      vh3d_x2, vh3d_y2, vh3d_z2, vh3d_x3, vh3d_y3, vh3d_z3, vh3d_x4, vh3d_y4,
                      vh3d_z4);
}

}  // namespace zcp
