// The rib point chain, cut outlines and intrados anchors of the largest half wing (100 ribs of
// 500 points), and the overview views drawn into an in-memory sheet.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "dxf/sheet.h"
#include "model/design.h"
#include "wing/wing.h"

namespace {

// Builds one synthetic wing and times two groups of stages on it. Each benchmark makes its own
// design before its timed loop, so filling the tables is not measured. The first repeats the rib
// calculations in place on that design; the second computes the rib points once, untimed, and
// measures the drawing.
std::unique_ptr<zcp::Design> big_wing() {
    using namespace zcp;
    auto d = std::make_unique<Design>();
    d->nhalfribs = 100;
    d->sheetscale = 1.0;
    d->wingtype = "ss";
    d->sewrib = 8.0;
    for (int h = 0; h <= 100; ++h) {
        d->rib(h, planx) = 10.0 * h;
        d->rib(h, chord) = 250.0 - h;
        d->rib(h, washin) = 0.05 * h;
        d->rib(h, rollangle) = 0.6 * h;
        d->rib(h, washpivot) = 25.0;
        d->rib(h, nanchors) = 4;
        // Needs the chord set above: at rib 0 (chord 250) the four values are 25, 87.5, 150 and
        // 212.5.
        for (int k = 0; k < 4; ++k) d->rib(h, anchx1 + k) = (0.1 + 0.25 * k) * d->rib(h, chord);
        d->airpts(h, 1) = 500;
        d->airpts(h, 2) = 240;
        d->airpts(h, 3) = 20;
        d->airpts(h, 5) = 259;
        for (int j = 1; j <= 500; ++j) {
            // Dividing by 499 closes the outline: points 1 and 500 both land at u = 1, while 250
            // and 251 fall equally near u = 0.
            const double t = 2.0 * 3.141592653589793 * (j - 1) / 499.0;
            d->u(h, j, airfoilfile) = 0.5 + 0.5 * std::cos(t);
            d->v(h, j, airfoilfile) = 0.06 * std::sin(t);
        }
    }
    return d;
}

void BM_RibPointChain(benchmark::State& st) {
    auto d = big_wing();
    for (auto _ : st) {
        for (int i = 1; i <= 100; ++i) zcp::rib_point_chain(*d, i);
        zcp::mirror_rib1(*d);
        for (int i = 0; i <= 100; ++i) {
            zcp::intrados_anchors(*d, i);
            zcp::rib_cut_outline(*d, i);
        }
        benchmark::DoNotOptimize(d->x(50, 250));
    }
}
BENCHMARK(BM_RibPointChain)->Unit(benchmark::kMillisecond);

void BM_OverviewViews(benchmark::State& st) {
    auto d = big_wing();
    for (int i = 1; i <= 100; ++i) zcp::rib_point_chain(*d, i);
    zcp::mirror_rib1(*d);
    d->nosepoint = 250;
    for (auto _ : st) {
        // A new sheet per pass keeps records from piling up across iterations.
        zcp::Sheet s;
        zcp::draw_upper_view(*d, s);
        zcp::draw_vault_view(*d, s);
        zcp::draw_lateral_view(*d, s);
        benchmark::DoNotOptimize(s.str().size());
    }
}
BENCHMARK(BM_OverviewViews)->Unit(benchmark::kMillisecond);

}  // namespace
