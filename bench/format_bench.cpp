// Fields per second of the record fields of the hot writers (F14.4 of the plan sheet's LINE
// coordinates, F8.3 of the 3D model's, F12.2 of points and texts), on a table of values of the kind
// the plans hold: sheet coordinates up to 5000 cm either side with every bit of their fraction
// used, 3D coordinates up to 500 cm, and a mix of magnitudes from 0.01 to 1000 whose digit counts
// change from one field to the next.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "dxf/records.h"
#include "format/record.h"

namespace zcp {
namespace {

constexpr int kValues = 1 << 16;  // more than a branch predictor learns by heart

std::vector<double> table_of_values(int kind) {
    std::vector<double> vs(kValues);
    std::uint64_t seed = 20240611;
    auto unit = [&] {  // 0 .. 1
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    for (double& v : vs) {
        switch (kind) {
            case 0: v = (unit() - 0.5) * 10000.0; break;  // plan sheet, -5000 .. 5000
            case 1: v = (unit() - 0.5) * 1000.0; break;   // 3D model, -500 .. 500
            default: v = (unit() < 0.5 ? -1 : 1) * std::pow(10.0, unit() * 5 - 2); break;  // 0.01 .. 1000
        }
    }
    return vs;
}

template <int W, int D>
void BM_field(benchmark::State& state) {
    const std::vector<double> vs = table_of_values(static_cast<int>(state.range(0)));
    std::vector<char> buf(static_cast<std::size_t>(kValues) * W + f_field_room(W, D));
    for (auto _ : state) {
        char* p = buf.data();
        for (double v : vs) p = put_f_at<W, D>(p, v);
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_field<14, 4>)->ArgName("values")->Arg(0)->Arg(2);
BENCHMARK(BM_field<8, 3>)->ArgName("values")->Arg(1)->Arg(2);
BENCHMARK(BM_field<12, 2>)->ArgName("values")->Arg(0)->Arg(2);

// The same fields as the LINE records write them, four F14.4 to a plan-sheet line and six F8.3 to
// a 3D line, with their group codes, layer and colour, into a stream that goes to /dev/null;
// items are fields.
void BM_line_record_fields(benchmark::State& state) {
    const std::vector<double> vs = table_of_values(static_cast<int>(state.range(0)));
    Sheet s("/dev/null");
    for (auto _ : state) {
        for (int k = 0; k + 4 <= kValues; k += 4)
            put_line_record(s, "default", vs[k], vs[k + 1], vs[k + 2], vs[k + 3], 7, 3);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_line_record_fields)->ArgName("values")->Arg(0)->Arg(2);

void BM_line3d_record_fields(benchmark::State& state) {
    const std::vector<double> vs = table_of_values(static_cast<int>(state.range(0)));
    Model3d m("/dev/null");
    constexpr int kFields = kValues / 6 * 6;
    for (auto _ : state) {
        for (int k = 0; k < kFields; k += 6)
            put_line3d_record(m, vs[k], vs[k + 1], vs[k + 2], vs[k + 3], vs[k + 4], vs[k + 5], 12);
    }
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_line3d_record_fields)->ArgName("values")->Arg(1)->Arg(2);

}  // namespace
}  // namespace zcp
