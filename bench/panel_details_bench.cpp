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

// Row 1 of uf/vf: a gently curved strip 250 points long, 20 cm wide, 1 cm allowances.
void long_piece(Design& d, int n) {
    for (int k = 1; k <= n; ++k) {
        const double y = 300.0 * (k - 1) / (n - 1);
        const double x = 5.0 * std::sin(y / 100.0);
        const double xs[4] = {x, x + 20.0, x - 1.0, x + 21.0};
        for (int m = 0; m < 4; ++m) {
            d.uf(1, k, seaml + m) = xs[m];
            d.vf(1, k, seaml + m) = y;
        }
    }
    extpoints(1, d.uf, d.vf, n, 10.0, 20.0, 20.0, 1);
    llarlr(1, 1, 1, n, d.uf, d.vf, d.llarl, d.llarr);
    d.markstypes.typm1(mkpoints) = 1;
    d.markstypes.typm2(mkpoints) = 3.0;
    d.markstypes.typm4(mkpoints) = 1;
}

void BM_piece_outline_marks_arc(benchmark::State& st) {
    auto d = std::make_unique<Design>();
    const int n = 250;
    long_piece(*d, n);
    for (auto _ : st) {
        Sheet s;
        dpanelcc(s, 1, d->uf, d->vf, n, 0.0, 0.0, 2);
        dpanelcc(s, 1, d->uf, d->vf, n, 2520.0, 0.0, 6);
        double rmark = 0;
        xmarksi(s, d->markstypes, 1, 1, 1, n, d->uf, d->vf, 0.0, 0.0, d->xfinl, d->xfinr, 5.0, d->llarl, d->llarr,
                0.0, 0.0, rmark, 0.5, 1.0);
        for (int icopy = 1; icopy <= 2; ++icopy) {
            double sag = 1.5;
            int side = 1;
            arc3p(s, 1, n, d->uf, d->vf, sag, side, icopy == 1 ? 0.0 : 2520.0, 0.0, icopy, 10.0);
        }
        benchmark::DoNotOptimize(s.str().data());
    }
}
BENCHMARK(BM_piece_outline_marks_arc);

}  // namespace
