// Rods on a rib: the type-1 rod geometry and pocket drawing on a 499-point contour (a rod of
// nearly 500 points, the largest a rib holds), and a 41-point curved type-2 rod with its pocket.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "detail/rods_mylars.h"
#include "model/design.h"

using namespace zcp;

namespace {

// An elliptic contour of chord 200 cm, 499 points, from the upper trailing edge round the nose.
void contour499(Design& d) {
    const int n = 499;
    d.airpts(1, 1) = n;
    d.airpts(1, 2) = 250;
    d.airpts(1, 3) = 3;
    d.rib(1, chord) = 200;
    for (int j = 1; j <= n; ++j) {
        const double th = 2 * 3.141592653589793 * (j - 1) / (n - 1);  // the nose at pi
        d.u(1, j, ribcontour) = 100 + 100 * std::cos(th);
        d.v(1, j, ribcontour) = (std::sin(th) >= 0 ? 12 : 8) * std::sin(th);
    }
}

void BM_contour_rod(benchmark::State& st) {
    auto d = std::make_unique<Design>();
    contour499(*d);
    d->wingtype = "ds";
    d->rib(1, rodgroup) = 1;
    const double up[4] = {5, 99, 1, 1.5}, lo[4] = {5, 99, 0.5, 1.5}, w[4] = {2, 5, 6, 4};
    for (int f = 1; f <= 4; ++f) d->rodup(1, f) = up[f - 1], d->rodlo(1, f) = lo[f - 1], d->rodw(1, f) = w[f - 1];
    d->markstypes.table_style(mkpoints) = 1;
    d->markstypes.table_size(mkribnum) = 20;
    for (auto _ : st) {
        Sheet s;
        int n = 0;
        contour_rod_line(1, d->u, d->v, d->rib, d->rodlo, d->rodup, d->contour_rod_pts, n, d->wingtype, d->airpts);
        if (n < 450) st.SkipWithError("no rod");
        draw_contour_rod_pocket(s, d->markstypes, 1, d->contour_rod_pts, n, d->rodw, 0, 0, d->rib, 1);
        benchmark::DoNotOptimize(s.str().size());
    }
}
BENCHMARK(BM_contour_rod);

void BM_arc_rod(benchmark::State& st) {
    auto d = std::make_unique<Design>();
    d->rib(1, chord) = 200;
    d->rib(1, rodgroup) = 1;
    const double f[5] = {5, 3, 40, 6, 1.5};
    for (int k = 1; k <= 5; ++k) d->arc_rod_ends(1, 1, k) = f[k - 1];
    d->rodw2(1, 2) = 10, d->rodw2(1, 3) = 6, d->rodw2(1, 4) = 10;
    d->markstypes.plotter_style(mkpoints) = 1;
    d->markstypes.table_style(mkpoints) = 1;
    d->markstypes.table_size(mkribnum) = 20;
    for (auto _ : st) {
        Sheet s;
        arc_rod_line(1, d->rib, d->arc_rod_ends, d->arc_rod_pts, 41, 1, 1);
        draw_arc_rod_pocket(s, d->markstypes, 1, d->arc_rod_pts, 41, d->rodw2, 0, 0, d->rib, 1);
        benchmark::DoNotOptimize(s.str().size());
    }
}
BENCHMARK(BM_arc_rod);

}  // namespace
