// Records per second of the hot writers: 2D LINE, 3D LINE and TEXT, written through a real file
// stream (to /dev/null) so that the block writes are part of the measure.
#include <benchmark/benchmark.h>

#include "dxf/dxf.h"

namespace zcp {
namespace {

void BM_line(benchmark::State& state) {
    Sheet s("/dev/null");
    double x = 0.0;
    for (auto _ : state) {
        line(s, x, 12.345678, x + 1.5, -250.0625, 7);
        x += 0.001;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_line);

void BM_line3d(benchmark::State& state) {
    Model3d m("/dev/null");
    double x = 0.0;
    for (auto _ : state) {
        line3d(m, x, 12.345678, -3.25, x + 1.5, -250.0625, 40.125, 12);
        x += 0.001;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_line3d);

void BM_draw_text(benchmark::State& state) {
    Sheet s("/dev/null");
    const std::string title = std::string("1-2 RIBS") + std::string(42, ' ');
    double y = 0.0;
    for (auto _ : state) {
        draw_text(s, 100.0, y, 12.0, 0.0, title, 7);
        y += 0.01;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_draw_text);

// One million LINE records, the size of a large wing's plan sheet.
void BM_million_lines(benchmark::State& state) {
    for (auto _ : state) {
        Sheet s("/dev/null");
        for (int k = 0; k < 1000000; ++k) line(s, k * 0.01, 12.345678, k * 0.01 + 1.5, -250.0625, 7);
        s.flush();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_million_lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zcp
