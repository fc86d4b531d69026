// The largest wing run as a whole process, beside the time it takes to write the same number of
// bytes to the same files: the ratio of the two is the program's cost over its output, and the
// process's peak memory comes from the kernel. Counters: run_ms, write_ms, ratio, peak_MB, out_MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "largest_wing.h"

namespace fs = std::filesystem;

namespace {

const char* const kOutputs[] = {"zephyrcanopus.dxf", "zcp-3d.dxf", "zcp-out.txt", "lines.txt", "console.txt"};

struct Child {
    bool ok = false;
    long peak_kb = 0;
};

// Runs the program in `dir` with its console into console.txt there.
Child run_program(const fs::path& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open((dir / "console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || chdir(dir.c_str()) != 0) _exit(125);
        dup2(o, 1);
        execl(ZCP_EXE, ZCP_EXE, static_cast<char*>(nullptr));
        _exit(126);
    }
    Child c;
    int st = 0;
    rusage ru{};
    if (pid < 0 || wait4(pid, &st, 0, &ru) != pid) return c;
    c.ok = WIFEXITED(st) && WEXITSTATUS(st) == 0;
    c.peak_kb = ru.ru_maxrss;
    return c;
}

// Writes `bytes` bytes to `path` in blocks of 1 MB, as the program's writers do, and closes it.
void write_bytes(const fs::path& path, std::uintmax_t bytes, const std::vector<char>& block) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    while (bytes > 0) {
        const std::size_t n = bytes < block.size() ? static_cast<std::size_t>(bytes) : block.size();
        std::fwrite(block.data(), 1, n, f);
        bytes -= n;
    }
    std::fclose(f);
}

void BM_whole_run_largest_wing(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("zcp-bench-whole-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "zephyrcanopus.txt") << zcp_bench::largest_geometry();
    std::ofstream(dir / zcp_bench::kAirfoilName) << zcp_bench::largest_airfoil();
    const fs::path copy = dir / "same-bytes";
    fs::create_directories(copy);
    const std::vector<char> block(std::size_t(1) << 20, 'x');

    double run_s = 0, write_s = 0, out_bytes = 0;
    long peak_kb = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Child c = run_program(dir);
        const auto t1 = std::chrono::steady_clock::now();
        if (!c.ok) {
            state.SkipWithError("the run of the largest wing failed");
            break;
        }
        std::uintmax_t total = 0;
        const auto t2 = std::chrono::steady_clock::now();
        for (const char* f : kOutputs) {
            const std::uintmax_t n = fs::file_size(dir / f);
            total += n;
            write_bytes(copy / f, n, block);
        }
        const auto t3 = std::chrono::steady_clock::now();
        const double run = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(run);
        run_s += run;
        write_s += std::chrono::duration<double>(t3 - t2).count();
        out_bytes = static_cast<double>(total);
        if (c.peak_kb > peak_kb) peak_kb = c.peak_kb;
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && write_s > 0) {
        state.counters["run_ms"] = 1000 * run_s / n;
        state.counters["write_ms"] = 1000 * write_s / n;
        state.counters["ratio"] = run_s / write_s;
        state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
        state.counters["out_MB"] = out_bytes / (1024.0 * 1024.0);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_whole_run_largest_wing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
