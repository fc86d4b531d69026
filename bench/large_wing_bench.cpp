// Whole runs, in this process, of the largest wing the tables hold (largest_wing.h).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/run.h"
#include "largest_wing.h"

namespace {

void BM_largest_wing(benchmark::State& state) {
    char tmpl[] = "/tmp/zcp-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string d = dir;
    std::ofstream(d + "/zephyrcanopus.txt") << zcp_bench::largest_geometry();
    std::ofstream(d + "/" + zcp_bench::kAirfoilName) << zcp_bench::largest_airfoil();
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd) || chdir(dir) != 0) {
        state.SkipWithError("cannot enter the temporary folder");
        return;
    }
    for (auto _ : state) {
        std::ostringstream console;
        try {
            zcp::run(console);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    if (chdir(cwd) != 0) state.SkipWithError("cannot return");
    std::system(("rm -rf '" + d + "'").c_str());
}
BENCHMARK(BM_largest_wing)->Unit(benchmark::kMillisecond);

}  // namespace
