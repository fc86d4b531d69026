#include <cmath>

#include "internal/vrib.h"
#include "model/numbers.h"

namespace zcp {

namespace {

constexpr double kThreeTenths = 0.30000001192092896;  // 0.3 in single precision

struct Piece {
    int h;           // strip row: the rib of the piece's left edge
    double x0, y0;   // origin in box 2-4
    double pitch;    // dot pitch of the numbers
    double noise;    // edge length that is rounding noise for the piece
};

Piece lay_piece(Design& d, int h, int a) {
    develop_strip(d, h);
    Piece p{h, 0, 0, 0.10000000149011612 * d.markstypes.table_extra(mkvribnum), edge_noise_length(d, h, 21)};
    piece_origin(d, h, a, p.x0, p.y0);
    return p;
}

void dot(Sheet& s, const Design& d, const Piece& p, double x, double y, int icolor) {
    point(s, d.markstypes, p.x0 + x, p.y0 + y, icolor);
}

}  // namespace

// Left piece: its left edge is the upper curve on rib i - 1 (marks 2w inside its ends, numbers
// i - 1 and a), its right edge the foot on rib i (one mark, number i).
void vrib_left_piece(Sheet& s, Design& d, int k, bool middle) {
    if (!vrib_left(d, k)) return;
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    const double f = d.hvribs(k, 7), g = d.hvribs(k, 8), w = d.markinset, sa = d.sewvrib;
    const Piece p = lay_piece(d, i - 1, a);
    const int h = p.h;
    draw_end_rungs(s, d, h, p.x0, p.y0, 5);

    const double n = edge_angle(d.quad_l1x(h, 1), d.quad_l1y(h, 1), d.quad_l2x(h, 20), d.quad_l2y(h, 20), 0.0, p.noise);
    const double sn = std::sin(n), cn = std::cos(n);
    upper_edge_marks(s, d, p.x0, p.y0, d.quad_l1x(h, 1), d.quad_l1y(h, 1), d.quad_l1x(h, 21), d.quad_l1y(h, 21), -sn,
                     -cn, cn, -sn, middle);
    const double mx = p.x0 + f32((d.quad_l1x(h, 1) + d.quad_l2x(h, 20)) / 2.0 - w * sn);
    const double my = p.y0 + f32((d.quad_l1y(h, 1) + d.quad_l2y(h, 20)) / 2.0 - w * cn);
    draw_dot_number(s, d.markstypes, i - 1, mx + 0.5 * g * cn - kThreeTenths * sa * sn,
                    my - 0.5 * g * sn - kThreeTenths * sa * cn, n, p.pitch, 7);
    draw_dot_number(s, d.markstypes, a, mx - 0.5 * g * cn - kThreeTenths * sa * sn,
                    my + 0.5 * g * sn - kThreeTenths * sa * cn, n, p.pitch, 7);

    const double nr = edge_angle(d.quad_r1x(h, 1), d.quad_r1y(h, 1), d.quad_r2x(h, 20), d.quad_r2y(h, 20), 0.0,
                                 p.noise);
    const double sr = std::sin(nr), cr = std::cos(nr);
    const double rx = f32((d.quad_r1x(h, 1) + d.quad_r2x(h, 20)) / 2.0 + w * sr);
    const double ry = f32((d.quad_r1y(h, 1) + d.quad_r2y(h, 20)) / 2.0 + w * cr);
    dot(s, d, p, rx, ry, 3);
    draw_dot_number(s, d.markstypes, i, p.x0 + rx + kThreeTenths * f * cr + kThreeTenths * sa * sr,
                    p.y0 + ry - kThreeTenths * f * sr + kThreeTenths * sa * cr, nr, p.pitch, 7);

    finish_piece(s, d, k, h, p.x0, p.y0, i - 1, i, 5);
}

// Right piece: its left edge is the foot on rib i (one mark, number i), its right edge the upper
// curve on rib i + 1 (marks 2w inside its ends, numbers i + 1 and a).
void vrib_right_piece(Sheet& s, Design& d, int k, bool middle) {
    if (!vrib_right(d, k)) return;
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    const double f = d.hvribs(k, 7), g = d.hvribs(k, 8), w = d.markinset, sa = d.sewvrib;
    const Piece p = lay_piece(d, i, a);
    const int h = p.h;
    draw_end_rungs(s, d, h, p.x0, p.y0, 1);

    const double n = edge_angle(d.quad_l1x(h, 1), d.quad_l1y(h, 1), d.quad_l2x(h, 20), d.quad_l2y(h, 20), 0.0, p.noise);
    const double sn = std::sin(n), cn = std::cos(n);
    dot(s, d, p, f32((d.quad_l1x(h, 1) + d.quad_l1x(h, 21)) / 2.0 - w * sn),
        f32((d.quad_l1y(h, 1) + d.quad_l1y(h, 21)) / 2.0 - w * cn), 1);
    // The numbers of the right piece start from the chord's middle as computed, not rounded.
    const double mx = p.x0 + ((d.quad_l1x(h, 1) + d.quad_l2x(h, 20)) / 2.0 - w * sn);
    const double my = p.y0 + ((d.quad_l1y(h, 1) + d.quad_l2y(h, 20)) / 2.0 - w * cn);
    draw_dot_number(s, d.markstypes, i, mx + kThreeTenths * f * cn - kThreeTenths * sa * sn,
                    my - kThreeTenths * f * sn - kThreeTenths * sa * cn, n, p.pitch, 7);

    const double nr = edge_angle(d.quad_r1x(h, 1), d.quad_r1y(h, 1), d.quad_r2x(h, 20), d.quad_r2y(h, 20), 0.0,
                                 p.noise);
    const double sr = std::sin(nr), cr = std::cos(nr);
    upper_edge_marks(s, d, p.x0, p.y0, d.quad_r1x(h, 1), d.quad_r1y(h, 1), d.quad_r1x(h, 21), d.quad_r1y(h, 21), sr, cr,
                     cr, -sr, middle);
    const double rx = p.x0 + ((d.quad_r1x(h, 1) + d.quad_r2x(h, 20)) / 2.0 + w * sr);
    const double ry = p.y0 + ((d.quad_r1y(h, 1) + d.quad_r2y(h, 20)) / 2.0 + w * cr);
    draw_dot_number(s, d.markstypes, i + 1, rx + 0.5 * g * cr + kThreeTenths * sa * sr,
                    ry - 0.5 * g * sr + kThreeTenths * sa * cr, nr, p.pitch, 7);
    draw_dot_number(s, d.markstypes, a, rx - 0.5 * g * cr + kThreeTenths * sa * sr,
                    ry + 0.5 * g * sr + kThreeTenths * sa * cr, nr, p.pitch, 7);

    finish_piece(s, d, k, h, p.x0, p.y0, i, i + 1, 1);
}

}  // namespace zcp
