// Panel-piece details at the size of a large wing's panel: a 250-point extrados piece drawn whole
// (outline, both drawings), its equidistant marks at a 5 cm pitch, and a closing arc pair.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "detail/panel_details.h"
#include "geom/geom.h"
#include "model/design.h"

using namespace zcp;

namespace {

// Row 1 of piece_u/piece_v: a gently curved strip 250 points long, 20 cm wide, 1 cm allowances.
void long_piece(Design& d, int n) {
    for (int k = 1; k <= n; ++k) {
        const double y = 300.0 * (k - 1) / (n - 1);
        const double x = 5.0 * std::sin(y / 100.0);
        const double xs[4] = {x, x + 20.0, x - 1.0, x + 21.0};
        for (int m = 0; m < 4; ++m) {
            d.piece_u(1, k, seaml + m) = xs[m];
            d.piece_v(1, k, seaml + m) = y;
        }
    }
    end_band_points(1, d.piece_u, d.piece_v, n, 10.0, 20.0, 20.0, 1);
    seam_edge_lengths(1, 1, 1, n, d.piece_u, d.piece_v, d.seam_len_left, d.seam_len_right);
    d.markstypes.plotter_style(mkpoints) = 1;
    d.markstypes.plotter_size(mkpoints) = 3.0;
    d.markstypes.table_style(mkpoints) = 1;
}

void BM_piece_outline_marks_arc(benchmark::State& st) {
    auto d = std::make_unique<Design>();
    const int n = 250;
    long_piece(*d, n);
    for (auto _ : st) {
        Sheet s;
        draw_panel_outline(s, 1, d->piece_u, d->piece_v, n, 0.0, 0.0, 2);
        draw_panel_outline(s, 1, d->piece_u, d->piece_v, n, 2520.0, 0.0, 6);
        double mark_radius = 0;
        draw_panel_edge_marks(s, d->markstypes, 1, 1, 1, n, d->piece_u, d->piece_v, 0.0, 0.0, d->mark_carry_left,
                              d->mark_carry_right, 5.0, d->seam_len_left, d->seam_len_right, 0.0, 0.0, mark_radius, 0.5,
                              1.0);
        for (int copy_kind = 1; copy_kind <= 2; ++copy_kind) {
            double sag = 1.5;
            int side = 1;
            draw_closing_arc(s, 1, n, d->piece_u, d->piece_v, sag, side, copy_kind == 1 ? 0.0 : 2520.0, 0.0, copy_kind,
                             10.0);
        }
        benchmark::DoNotOptimize(s.str().data());
    }
}
BENCHMARK(BM_piece_outline_marks_arc);

}  // namespace
