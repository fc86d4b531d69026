// Rib plans of the largest half wing: 100 ribs of 499 points each, every one with a mini-rib and
// two holes; the drawing loop of boxes 1-2, 2-2 and 1-4, the anchors with their marks and the 60
// equidistant marks per surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/stages.h"
#include "model/design.h"

using namespace zcp;

namespace {

// Ribs share one outline and differ only in chord, so the cost grows with the point count and not
// with odd shapes.
std::unique_ptr<Design> large_ribs() {
    auto d = std::make_unique<Design>();
    d->wingtype = "ds";
    d->sheetscale = 1.0;
    d->ribpitchx = 350.0;
    d->ribpitchy = 90.0;
    d->nhalfribs = 100;
    d->sewrib = 6.0;
    d->markdist = 4.0;
    d->markinset = 0.3;
    d->anchmark = 2;
    d->lipmark = 1;
    d->markstypes.plotter_style(1) = 1;
    d->markstypes.plotter_size(1) = 3.0;
    d->markstypes.table_style(1) = 1;
    d->markstypes.table_size(5) = 0.5;
    d->markstypes.table_extra(5) = 0.3;
    const int n = 499;
    // Row 0 is filled as well as ribs 1 to 100, so chords run from 250 down to 150.
    for (int i = 0; i <= 100; ++i) {
        d->airpts(i, 1) = n;
        // The counts must agree: 240 + 21 - 1 = 260, a span centred on point 250, where the
        // outline below reaches u = 0.
        d->airpts(i, 2) = 240;
        d->airpts(i, 3) = 21;
        d->airpts(i, 5) = 260;
        d->rib(i, chord) = 250.0 - i;
        d->rib(i, minirib) = 30.0;
        d->rib(i, nanchors) = 4;
        // Anchors at 10, 30, 50 and 70.
        for (int k = 0; k < 4; ++k) d->rib(i, anchpct1 + k) = 10.0 + 20.0 * k;
        // The count is set on hole 1 alone; hole 2 carries only its own shape.
        d->holes(i, 1, holecount) = 2;
        d->holes(i, 1, holetype) = 1;
        d->holes(i, 1, holex) = 30;
        d->holes(i, 1, holesizea) = 5;
        d->holes(i, 1, holesizeb) = 3;
        d->holes(i, 2, holetype) = 3;
        d->holes(i, 2, holex) = 60;
        d->holes(i, 2, holesizea) = 4;
        d->holes(i, 2, holesizeb) = 3;
        d->holes(i, 2, holeround) = 0.5;
        const double c = d->rib(i, chord);
        for (int j = 1; j <= n; ++j) {
            const double th = 2 * 3.141592653589793 * (j - 1) / (n - 1);
            // Point 1 is the trailing edge (u = c), and v is positive up to the nose; rib 0 peaks
            // near 30 above and 15 below.
            const double u = c / 2 + c / 2 * std::cos(th), v = (std::sin(th) >= 0 ? 0.12 : 0.06) * c * std::sin(th);
            for (int layer : {static_cast<int>(ribcontour), static_cast<int>(washinrot)}) {
                d->u(i, j, layer) = u;
                d->v(i, j, layer) = v;
            }
            d->u(i, j, ribcut) = u;
            // Shifted straight up or down, not along the normal.
            d->v(i, j, ribcut) = v + (v >= 0 ? 0.6 : -0.6);
        }
    }
    return d;
}

void BM_rib_plans(benchmark::State& st) {
    auto d = large_ribs();
    for (auto _ : st) {
        // A fresh sheet each pass keeps records from piling up, while the design is built once,
        // outside the timing.
        Sheet s;
        draw_rib_plans(*d, s);
        // Takes no sheet; it runs before the anchor marks are drawn.
        place_rib_anchors(*d);
        draw_rib_anchor_marks(*d, s);
        draw_rib_marks(*d, s);
        benchmark::DoNotOptimize(s.str().size());
    }
}
BENCHMARK(BM_rib_plans)->Unit(benchmark::kMillisecond);

}  // namespace
