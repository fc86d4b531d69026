#include <cmath>

#include "internal/internal_ribs.h"
#include "internal/vh_vrib.h"

namespace zcp {

namespace {

// |atan(dy / dx)| of the segment from (x1, y1) to (x2, y2); a segment of no length (an edge that
// has shrunk to a point, a foot or upper line of no width, within the piece's rounding noise)
// takes fallback instead of the direction of that noise.
double abs_slope_angle(double x1, double y1, double x2, double y2, double fallback, double noise) {
    if (is_noise_edge(x2 - x1, y2 - y1, noise)) return fallback;
    return std::fabs(std::atan((y2 - y1) / (x2 - x1)));
}

}  // namespace

// Seam-allowance lines of strip row h. For each strip p = 1..20 the two edges are offset by the
// allowance s = sewvrib along the turned absolute slope angle of their segment, U = |atan(dy/dx)|:
// the left segment by s (-sin U, cos U), the right one by s (sin V, -cos V); strip 1 closes both
// offsets back to pl1_1 and pr1_1, strip 20 to pl2_20 and pr2_20. Written per strip in the order
// left, right, closures at 1, closures at 20. A segment of negative slope takes the same offset
// formula as one of positive slope (its line is turned by twice its angle to the second axis), as
// the element's plans have always been drawn. The cut-line points at station 21 use the turned
// angles of strip 20 with the y offset of the cut lines: left pl2_20 + s (-sin U, -cos U), right
// pr2_20 + s (sin V, cos V), both from the origin. A segment of no length takes the angle of the
// segment before it, the first one that of the edge's chord (0 for an edge that is one point, or
// shorter than the piece's rounding noise), so that an edge shrunk to a point still gets finite
// lines square to the piece.
double vh_allowance_lines(Sheet& s, Design& d, int h, double x0, double y0, int icolor) {
    const double sa = d.sewvrib;
    double su = 0, cu = 0, sv = 0, cv = 0;
    const double noise = edge_noise_length(d, h, 21);
    double U = abs_slope_angle(d.quad_l1x(h, 1), d.quad_l1y(h, 1), d.quad_l2x(h, 20), d.quad_l2y(h, 20), 0.0, noise);
    double V = abs_slope_angle(d.quad_r1x(h, 1), d.quad_r1y(h, 1), d.quad_r2x(h, 20), d.quad_r2y(h, 20), 0.0, noise);
    for (int p = 1; p <= 20; ++p) {
        const double l1x = d.quad_l1x(h, p), l1y = d.quad_l1y(h, p), l2x = d.quad_l2x(h, p), l2y = d.quad_l2y(h, p);
        const double r1x = d.quad_r1x(h, p), r1y = d.quad_r1y(h, p), r2x = d.quad_r2x(h, p), r2y = d.quad_r2y(h, p);
        U = abs_slope_angle(l1x, l1y, l2x, l2y, U, noise);
        V = abs_slope_angle(r1x, r1y, r2x, r2y, V, noise);
        su = std::sin(U), cu = std::cos(U), sv = std::sin(V), cv = std::cos(V);
        const double lox = -sa * su, loy = sa * cu;  // left offset
        const double rox = sa * sv, roy = -sa * cv;  // right offset
        line(s, x0 + l1x + lox, y0 + l1y + loy, x0 + l2x + lox, y0 + l2y + loy, icolor);
        line(s, x0 + r1x + rox, y0 + r1y + roy, x0 + r2x + rox, y0 + r2y + roy, icolor);
        if (p == 1) {
            line(s, x0 + l1x + lox, y0 + l1y + loy, x0 + l1x, y0 + l1y, icolor);
            line(s, x0 + r1x + rox, y0 + r1y + roy, x0 + r1x, y0 + r1y, icolor);
        }
        if (p == 20) {
            line(s, x0 + l2x + lox, y0 + l2y + loy, x0 + l2x, y0 + l2y, icolor);
            line(s, x0 + r2x + rox, y0 + r2y + roy, x0 + r2x, y0 + r2y, icolor);
        }
    }
    d.cut_left_x(h, 21) = x0 + d.quad_l2x(h, 20) - sa * su;
    d.cut_left_y(h, 21) = y0 + d.quad_l2y(h, 20) - sa * cu;
    d.cut_right_x(h, 21) = x0 + d.quad_r2x(h, 20) + sa * sv;
    d.cut_right_y(h, 21) = y0 + d.quad_r2y(h, 20) + sa * cv;
    const double dx = d.cut_right_x(h, 21) - d.cut_left_x(h, 21);
    const double dy = d.cut_right_y(h, 21) - d.cut_left_y(h, 21);
    return std::sqrt(dx * dx + dy * dy);
}

// The three pieces of a type-4 row, in the order left, right, central. Each is developed (always)
// and placed in box 2-4 by its left rib h and the anchor row; a drawn piece gets its end rungs, the
// end marks and numbers of its edges (h on the left edge at 0.3 f along it; h + 1 and the anchor
// row on the right edge at k g either side of its middle, k 0.5 for the left and central pieces and
// 0.2 for the right one), its allowance lines, its width at station 21 in column 15 and the labels
// h and h + 1. Column 15 ends holding the central piece's width.
void draw_vh_pieces(Design& d, Sheet& s, int row) {
    const int c = hv_column_int(d, row, 3);
    const int a = hv_column_int(d, row, 4);
    const double f = d.hvribs(row, 7);
    const double g = d.hvribs(row, 8);
    const double q = static_cast<double>(0.3f);
    struct Piece {
        int h;
        bool drawn;
        int colour;
        double k;
    };
    const Piece pieces[3] = {
        {c - 1, d.hvribs(row, 5) == 1.0, 3, 0.5},
        {c + 1, d.hvribs(row, 6) == 1.0, 1, static_cast<double>(0.2f)},
        {c, true, 30, 0.5},
    };
    for (const Piece& pc : pieces) {
        develop_strip(d, pc.h);
        double x0 = 0, y0 = 0;
        piece_origin(d, pc.h, a, x0, y0);
        if (!pc.drawn) continue;
        draw_end_rungs(s, d, pc.h, x0, y0, pc.colour);
        strip_edge_marks(s, d, pc.h, x0, y0, pc.h, q * f, pc.h + 1, a, pc.k * g);
        d.hvribs(row, 15) = vh_allowance_lines(s, d, pc.h, x0, y0, pc.colour);
        rib_labels(s, d, x0, y0, pc.h, pc.h + 1, d.hvribs(row, 15));
    }
}

}  // namespace zcp
