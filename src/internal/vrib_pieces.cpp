#include <cmath>

#include "internal/vrib.h"
#include "model/numbers.h"

namespace zcp {

namespace {

constexpr double kQ = 0.30000001192092896;  // 0.3 in single precision

struct Piece {
    int h;           // strip row: the rib of the piece's left edge
    double x0, y0;   // origin in box 2-4
    double pitch;    // dot pitch of the numbers
};

Piece lay_piece(Design& d, int h, int a) {
    develop_strip(d, h);
    Piece p{h, 0, 0, 0.10000000149011612 * d.markstypes.typm6(mkvribnum)};
    piece_origin(d, h, a, p.x0, p.y0);
    return p;
}

void dot(Sheet& s, const Design& d, const Piece& p, double x, double y, int icolor) {
    point(s, d.markstypes, p.x0 + x, p.y0 + y, icolor);
}

// Three marks (or the two end ones) along an upper edge from (ax, ay) to (bx, by): each 2w in from
// its end along e and w off the edge along o, in single precision, the middle one between them.
void upper_edge_marks(Sheet& s, const Design& d, const Piece& p, double ax, double ay, double bx, double by,
                      double ox, double oy, double ex, double ey, bool middle) {
    const double w = d.markinset;
    const double p1x = f32(ax + w * ox - 2.0 * w * ex), p1y = f32(ay + w * oy - 2.0 * w * ey);
    const double p3x = f32(bx + w * ox + 2.0 * w * ex), p3y = f32(by + w * oy + 2.0 * w * ey);
    dot(s, d, p, p1x, p1y, 1);
    if (middle) dot(s, d, p, f32((p1x + p3x) / 2.0), f32((p1y + p3y) / 2.0), 1);
    dot(s, d, p, p3x, p3y, 1);
}

// Cut lines, end closures, the piece's width and its two labels, then the cut lines' segments.
void finish_piece(Sheet& s, Design& d, int k, const Piece& p, int n1, int n2, int icolor) {
    cut_lines(d, p.h, p.x0, p.y0);
    draw_end_closures(s, d, p.h, p.x0, p.y0, icolor);
    piece_width_and_labels(s, d, k, p.h, p.x0, p.y0, n1, n2);
    draw_cut_segments(s, d, p.h, icolor);
}

}  // namespace

// Left piece: its left edge is the upper curve on rib i - 1 (marks 2w inside its ends, numbers
// i - 1 and a), its right edge the foot on rib i (one mark, number i).
void vrib_left_piece(Sheet& s, Design& d, int k, bool middle) {
    if (!vrib_left(d, k)) return;
    const int i = hv_int(d, k, 3), a = hv_int(d, k, 4);
    const double f = d.hvribs(k, 7), g = d.hvribs(k, 8), w = d.markinset, sa = d.sewvrib;
    const Piece p = lay_piece(d, i - 1, a);
    const int h = p.h;
    draw_end_rungs(s, d, h, p.x0, p.y0, 5);

    const double n = edge_angle(d.pl1x(h, 1), d.pl1y(h, 1), d.pl2x(h, 20), d.pl2y(h, 20), 0.0);
    const double sn = std::sin(n), cn = std::cos(n);
    upper_edge_marks(s, d, p, d.pl1x(h, 1), d.pl1y(h, 1), d.pl1x(h, 21), d.pl1y(h, 21), -sn, -cn, cn, -sn, middle);
    const double mx = p.x0 + f32((d.pl1x(h, 1) + d.pl2x(h, 20)) / 2.0 - w * sn);
    const double my = p.y0 + f32((d.pl1y(h, 1) + d.pl2y(h, 20)) / 2.0 - w * cn);
    romano(s, d.markstypes, i - 1, mx + 0.5 * g * cn - kQ * sa * sn, my - 0.5 * g * sn - kQ * sa * cn, n, p.pitch, 7);
    romano(s, d.markstypes, a, mx - 0.5 * g * cn - kQ * sa * sn, my + 0.5 * g * sn - kQ * sa * cn, n, p.pitch, 7);

    const double nr = edge_angle(d.pr1x(h, 1), d.pr1y(h, 1), d.pr2x(h, 20), d.pr2y(h, 20), 0.0);
    const double sr = std::sin(nr), cr = std::cos(nr);
    const double rx = f32((d.pr1x(h, 1) + d.pr2x(h, 20)) / 2.0 + w * sr);
    const double ry = f32((d.pr1y(h, 1) + d.pr2y(h, 20)) / 2.0 + w * cr);
    dot(s, d, p, rx, ry, 3);
    romano(s, d.markstypes, i, p.x0 + rx + kQ * f * cr + kQ * sa * sr, p.y0 + ry - kQ * f * sr + kQ * sa * cr, nr,
           p.pitch, 7);

    finish_piece(s, d, k, p, i - 1, i, 5);
}

// Right piece: its left edge is the foot on rib i (one mark, number i), its right edge the upper
// curve on rib i + 1 (marks 2w inside its ends, numbers i + 1 and a).
void vrib_right_piece(Sheet& s, Design& d, int k, bool middle) {
    if (!vrib_right(d, k)) return;
    const int i = hv_int(d, k, 3), a = hv_int(d, k, 4);
    const double f = d.hvribs(k, 7), g = d.hvribs(k, 8), w = d.markinset, sa = d.sewvrib;
    const Piece p = lay_piece(d, i, a);
    const int h = p.h;
    draw_end_rungs(s, d, h, p.x0, p.y0, 1);

    const double n = edge_angle(d.pl1x(h, 1), d.pl1y(h, 1), d.pl2x(h, 20), d.pl2y(h, 20), 0.0);
    const double sn = std::sin(n), cn = std::cos(n);
    dot(s, d, p, f32((d.pl1x(h, 1) + d.pl1x(h, 21)) / 2.0 - w * sn), f32((d.pl1y(h, 1) + d.pl1y(h, 21)) / 2.0 - w * cn), 1);
    const double mx = p.x0 + f32((d.pl1x(h, 1) + d.pl2x(h, 20)) / 2.0 - w * sn);
    const double my = p.y0 + f32((d.pl1y(h, 1) + d.pl2y(h, 20)) / 2.0 - w * cn);
    romano(s, d.markstypes, i, mx + kQ * f * cn - kQ * sa * sn, my - kQ * f * sn - kQ * sa * cn, n, p.pitch, 7);

    const double nr = edge_angle(d.pr1x(h, 1), d.pr1y(h, 1), d.pr2x(h, 20), d.pr2y(h, 20), 0.0);
    const double sr = std::sin(nr), cr = std::cos(nr);
    upper_edge_marks(s, d, p, d.pr1x(h, 1), d.pr1y(h, 1), d.pr1x(h, 21), d.pr1y(h, 21), sr, cr, cr, -sr, middle);
    const double rx = p.x0 + f32((d.pr1x(h, 1) + d.pr2x(h, 20)) / 2.0 + w * sr);
    const double ry = p.y0 + f32((d.pr1y(h, 1) + d.pr2y(h, 20)) / 2.0 + w * cr);
    romano(s, d.markstypes, i + 1, rx + 0.5 * g * cr + kQ * sa * sr, ry - 0.5 * g * sr + kQ * sa * cr, nr, p.pitch, 7);
    romano(s, d.markstypes, a, rx - 0.5 * g * cr + kQ * sa * sr, ry + 0.5 * g * sr + kQ * sa * cr, nr, p.pitch, 7);

    finish_piece(s, d, k, p, i, i + 1, 1);
}

}  // namespace zcp
