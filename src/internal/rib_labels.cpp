#include <cmath>

#include "internal/internal_ribs.h"

namespace zcp {

// The labels stand below the piece at the height of the row's number text; the second is shifted
// by the piece's width so the two read as the piece's left and right ribs.
void rib_labels(Sheet& s, const Design& d, double x0, double y0, int n1, int n2, double width) {
    const double th = d.markstypes.plotter_extra(mkvribnum);
    const double x = 83.0 * d.sheetscale + x0 - d.hvdx - 120.0 * (th / 10.0);
    draw_int_text(s, x, y0 - 10.0, th, 0.0, n1, 7);
    draw_int_text(s, x + width, y0 - 10.0, th, 0.0, n2, 7);
}

void piece_width_and_labels(Sheet& s, Design& d, int k, int h, double x0, double y0, int n1, int n2) {
    const double dx = d.cut_right_x(h, 1) - d.cut_left_x(h, 1), dy = d.cut_right_y(h, 1) - d.cut_left_y(h, 1);
    d.hvribs(k, 15) = std::sqrt(dx * dx + dy * dy);
    rib_labels(s, d, x0, y0, n1, n2, d.hvribs(k, 15));
}

}  // namespace zcp
