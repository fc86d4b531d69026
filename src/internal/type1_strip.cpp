#include <cmath>

#include "internal/internal_ribs.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// The foot of the strip on rib r under anchor row a with half-width f, into uc/vc(r, a, 1..21).
void strip_edge(Design& d, int k, int r, int a, double f, Table3<double>& uc, Table3<double>& vc) {
    foot_stations(d, r, a, d.u(r, a, anchor2d), f);
    for (int q = 2; q <= 4; ++q) intrados_station(d, k, r, a, q, true);
    foot_curve(d, r, a, uc, vc);
}

}  // namespace

// A type-1 strip joins the intrados of rib i (around anchor row a, column 4) to the intrados of rib
// i + 1 (around anchor row b, column 6), each stretch 2w wide (column 7; column 20 widens the
// second in percent form). Both edges go to the 3D store type1_own_x..type1_next_z under (i, a) for
// the 3D model; the strip is laid flat, its right edge pulled in by vrib1_shift of its width at
// station 10, and drawn in box 2-4 with its cut lines (colour 30), edge marks, the numbers i and a
// along the left edge and the labels i and i + 1.
void build_type1_strip(Design& d, Sheet& sheet, int k) {
    const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
    const int r2 = i + 1, b = hv_column_int(d, k, 6);
    const double w = d.hvribs(k, 7);

    strip_edge(d, k, i, a, w, d.attach_u2, d.attach_v2);
    strip_edge(d, k, r2, b, w + d.hvribs(k, 20), d.attach_u3, d.attach_v3);

    curve_to_3d(d, i, a, 21, d.attach_u2, d.attach_v2);
    store_curve(d, i, 21, d.type1_own_x, d.type1_own_y, d.type1_own_z, i, a);
    curve_to_3d(d, r2, b, 21, d.attach_u3, d.attach_v3);
    store_curve(d, r2, 21, d.type1_next_x, d.type1_next_y, d.type1_next_z, i, a);

    develop_strip(d, i);

    // Narrowing: the right edge moves towards the left one along rung 10 by vrib1_shift of its length.
    const double wx = d.quad_r1x(i, 10) - d.quad_l1x(i, 10), wy = d.quad_r1y(i, 10) - d.quad_l1y(i, 10);
    const double wlen = std::sqrt(wx * wx + wy * wy);
    if (wlen != 0.0) {
        const double a10 = std::atan(wy / wx);
        const double sx = d.vrib1_shift_f32 * wlen * std::cos(a10), sy = d.vrib1_shift_f32 * wlen * std::sin(a10);
        for (int p = 1; p <= 21; ++p) {
            d.quad_r1x(i, p) = d.quad_r1x(i, p) - sx;
            d.quad_r1y(i, p) = d.quad_r1y(i, p) - sy;
            d.quad_r2x(i, p) = d.quad_r2x(i, p) - sx;
            d.quad_r2y(i, p) = d.quad_r2y(i, p) - sy;
        }
    }

    double x0 = 0, y0 = 0;
    piece_origin(d, i, b, x0, y0);
    cut_lines(d, i, x0, y0);
    draw_end_rungs(sheet, d, i, x0, y0, 30);
    draw_end_closures(sheet, d, i, x0, y0, 30);
    draw_cut_segments(sheet, d, i, 30);

    // Edge marks at the middle of each edge's chord, markinset inside the piece.
    const double mi = d.markinset;
    const double noise = edge_noise_length(d, i, 21);
    const double u = edge_angle(d.quad_l1x(i, 1), d.quad_l1y(i, 1), d.quad_l2x(i, 20), d.quad_l2y(i, 20), 0.0, noise);
    const double mlx = f32((d.quad_l1x(i, 1) + d.quad_l2x(i, 20)) / 2.0 - mi * std::sin(u));
    const double mly = f32((d.quad_l1y(i, 1) + d.quad_l2y(i, 20)) / 2.0 - mi * std::cos(u));
    point(sheet, d.markstypes, x0 + mlx, y0 + mly, 3);
    const double v = edge_angle(d.quad_r1x(i, 1), d.quad_r1y(i, 1), d.quad_r2x(i, 20), d.quad_r2y(i, 20), 0.0, noise);
    const double mrx = f32((d.quad_r1x(i, 1) + d.quad_r2x(i, 20)) / 2.0 + mi * std::sin(v));
    const double mry = f32((d.quad_r1y(i, 1) + d.quad_r2y(i, 20)) / 2.0 + mi * std::cos(v));
    point(sheet, d.markstypes, x0 + mrx, y0 + mry, 1);

    // The rib and anchor-row numbers along the left edge, inside the seam allowance.
    const double pitch = 0.10000000149011612 * d.markstypes.table_extra(mkvribnum);
    const double s = d.sewvrib;
    const double mx = x0 + mlx, my = y0 + mly;
    const double cu = std::cos(u), su = std::sin(u);
    draw_dot_number(sheet, d.markstypes, i, mx + 0.4000000059604645 * w * cu - 0.6000000238418579 * s * su,
                    my - 0.4000000059604645 * w * su - 0.6000000238418579 * s * cu, u, pitch, 7);
    draw_dot_number(sheet, d.markstypes, a, mx - 0.6000000238418579 * w * cu - 0.6000000238418579 * s * su,
                    my + 0.6000000238418579 * w * su - 0.6000000238418579 * s * cu, u, pitch, 7);

    piece_width_and_labels(sheet, d, k, i, x0, y0, i, i + 1);
}

}  // namespace zcp
