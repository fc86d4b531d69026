#include "model/design.h"

namespace zcp {

void Design::fit_rows_to_wing() {
    const int last = nhalfribs + 1;
    x.fit_first_index(last);
    y.fit_first_index(last);
    z.fit_first_index(last);
    u.fit_first_index(last);
    v.fit_first_index(last);
    w.fit_first_index(last);
    dev_extrados_u.fit_first_index(last);
    dev_extrados_v.fit_first_index(last);
    dev_inlet_u.fit_first_index(last);
    dev_inlet_v.fit_first_index(last);
    dev_intrados_u.fit_first_index(last);
    dev_intrados_v.fit_first_index(last);
    piece_u.fit_first_index(last);
    piece_v.fit_first_index(last);
    quad_l1x.fit_first_index(last);
    quad_l1y.fit_first_index(last);
    quad_l2x.fit_first_index(last);
    quad_l2y.fit_first_index(last);
    quad_r1x.fit_first_index(last);
    quad_r1y.fit_first_index(last);
    quad_r2x.fit_first_index(last);
    quad_r2y.fit_first_index(last);
    seam_len_left.fit_first_index(last);
    seam_len_right.fit_first_index(last);
    mark_carry_left.fit_first_index(last);
    mark_carry_right.fit_first_index(last);
    bulge_heights.fit_first_index(last);
    shaping_lengths.fit_first_index(last);
    control_u.fit_first_index(last);
    control_v.fit_first_index(last);
    control_seg.fit_first_index(last);
    attach_u1.fit_first_index(last);
    attach_v1.fit_first_index(last);
    attach_u2.fit_first_index(last);
    attach_v2.fit_first_index(last);
    attach_u3.fit_first_index(last);
    attach_v3.fit_first_index(last);
    attach_u4.fit_first_index(last);
    attach_v4.fit_first_index(last);
    turned_x.fit_first_index(last);
    turned_y.fit_first_index(last);
    turned_z.fit_first_index(last);
    type1_own_x.fit_first_index(last);
    type1_own_y.fit_first_index(last);
    type1_own_z.fit_first_index(last);
    type1_next_x.fit_first_index(last);
    type1_next_y.fit_first_index(last);
    type1_next_z.fit_first_index(last);
    attach3d_x1.fit_first_index(last);
    attach3d_y1.fit_first_index(last);
    attach3d_z1.fit_first_index(last);
    attach3d_x2.fit_first_index(last);
    attach3d_y2.fit_first_index(last);
    attach3d_z2.fit_first_index(last);
    attach3d_x3.fit_first_index(last);
    attach3d_y3.fit_first_index(last);
    attach3d_z3.fit_first_index(last);
    cut_left_x.fit_first_index(last);
    cut_left_y.fit_first_index(last);
    cut_right_x.fit_first_index(last);
    cut_right_y.fit_first_index(last);
    vh3d_x1.fit_first_index(last);
    vh3d_y1.fit_first_index(last);
    vh3d_z1.fit_first_index(last);
    vh3d_x2.fit_first_index(last);
    vh3d_y2.fit_first_index(last);
    vh3d_z2.fit_first_index(last);
    vh3d_x3.fit_first_index(last);
    vh3d_y3.fit_first_index(last);
    vh3d_z3.fit_first_index(last);
    vh3d_x4.fit_first_index(last);
    vh3d_y4.fit_first_index(last);
    vh3d_z4.fit_first_index(last);
}

}  // namespace zcp
