// Geometry kernel: the ballooned cell surface of a 500-point cell (the costliest kernel routine per
// call: 301 height candidates per point at worst) and the resampling of an attachment curve.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "geom/geom.h"
#include "model/design.h"

using namespace zcp;

namespace {

void cell500(Design& d, double surplus) {
    const int n = 500;
    for (int r = 0; r <= 1; ++r) {
        d.airpts(r, 1) = n;
        d.airpts(r, 2) = 240;
        d.airpts(r, 3) = 10;
        d.airpts(r, 6) = 250;
        for (int j = 1; j <= n; ++j) {
            const double th = 2 * 3.141592653589793 * (j - 1) / (n - 1);
            d.u(r, j, skin3d) = r == 0 ? -25 : 25;
            d.v(r, j, skin3d) = 120 * (1 + std::cos(th));
            d.w(r, j, skin3d) = -15 * std::sin(th);
        }
    }
    for (int j = 1; j <= n; ++j) {
        d.u(0, j, devseamr) = 50 * surplus;
        d.v(0, j, devseaml) = d.v(0, j, devseamr) = j;
    }
}

void BM_ballooned_cell(benchmark::State& st) {
    auto d = std::make_unique<Design>();
    cell500(*d, st.range(0) / 1000.0);
    for (auto _ : st) {
        ballooned_cell(1, d->rib, d->airpts, d->u, d->v, d->w, d->shapeupcuts, d->upper_cut_lines, d->shapeupval,
                       d->shapelocut, d->lower_cut_lines, d->shapeloval, d->bulge_heights);
        benchmark::DoNotOptimize(d->bulge_heights(1, 100));
    }
}
// Surplus width 2 % (typical), 0 % (flat: no candidate search succeeds early), -1 % (none passes).
BENCHMARK(BM_ballooned_cell)->Arg(1020)->Arg(1000)->Arg(990);

void BM_redistribute_points(benchmark::State& st) {
    Table1<double> xi{"xi", {1}, {5000}}, yi{"yi", {1}, {5000}}, xo{"xo", {1}, {5000}}, yo{"yo", {1}, {5000}};
    const int nin = static_cast<int>(st.range(0));
    for (int i = 1; i <= nin; ++i) {
        xi(i) = 0.37 * i;
        yi(i) = std::sin(0.1 * i);
    }
    for (auto _ : st) {
        redistribute_points(xi, yi, xo, yo, nin, 121);
        benchmark::DoNotOptimize(xo(60));
    }
}
BENCHMARK(BM_redistribute_points)->Arg(40)->Arg(400);

}  // namespace
