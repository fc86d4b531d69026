/*
 * Places a developed strip in box 2-4 and draws its rungs, closures and cut lines. The quad tables
 * are relative to the piece's origin, which is added here, while the cut tables already hold sheet
 * coordinates and are drawn as they stand.
 */
#include "internal/internal_ribs.h"

namespace zcp {

void piece_origin(const Design& d, int rib, int arow, double& figx0, double& figy0) {
    figx0 = static_cast<double>(rib) * d.hvdx + 3300.0 * d.sheetscale;
    figy0 = static_cast<double>(arow) * d.hvdy + 800.0 * d.sheetscale;
}

void draw_end_rungs(Sheet& s, const Design& d, int h, double x0, double y0, int icolor) {
    for (int p : {1, 21})
        line(s, x0 + d.quad_l1x(h, p), y0 + d.quad_l1y(h, p), x0 + d.quad_r1x(h, p), y0 + d.quad_r1y(h, p), icolor);
}

void draw_end_closures(Sheet& s, const Design& d, int h, double x0, double y0, int icolor) {
    line(s, d.cut_left_x(h, 1), d.cut_left_y(h, 1), x0 + d.quad_l1x(h, 1), y0 + d.quad_l1y(h, 1), icolor);
    // The far end of station 20 is the same point as quad_l1 of station 21, so the closure meets
    // the last rung.
    line(s, d.cut_left_x(h, 21), d.cut_left_y(h, 21), x0 + d.quad_l2x(h, 20), y0 + d.quad_l2y(h, 20), icolor);
    line(s, d.cut_right_x(h, 1), d.cut_right_y(h, 1), x0 + d.quad_r1x(h, 1), y0 + d.quad_r1y(h, 1), icolor);
    line(s, d.cut_right_x(h, 21), d.cut_right_y(h, 21), x0 + d.quad_r2x(h, 20), y0 + d.quad_r2y(h, 20), icolor);
}

void draw_cut_segments(Sheet& s, const Design& d, int h, int icolor) {
    for (int p = 1; p <= 20; ++p) {
        line(s, d.cut_left_x(h, p), d.cut_left_y(h, p), d.cut_left_x(h, p + 1), d.cut_left_y(h, p + 1), icolor);
        line(s, d.cut_right_x(h, p), d.cut_right_y(h, p), d.cut_right_x(h, p + 1), d.cut_right_y(h, p + 1), icolor);
    }
}

void finish_piece(Sheet& s, Design& d, int k, int h, double x0, double y0, int n1, int n2, int icolor) {
    // Has to come first: the closures, the width and the segments below all read the cut points it
    // writes for row h.
    cut_lines(d, h, x0, y0);
    draw_end_closures(s, d, h, x0, y0, icolor);
    piece_width_and_labels(s, d, k, h, x0, y0, n1, n2);
    draw_cut_segments(s, d, h, icolor);
}

}  // namespace zcp
