// Whole runs of the program as a process of its own, each beside a plain write of the same bytes
// to the same kind of files: the ratio of the two, pair by pair, is the program's cost over its
// output. The largest wing runs with every CPU the benchmark may use, with 4 and pinned to one,
// the example with every CPU; the plain write of a pair runs on the same CPUs as its run.
//
// The runs and the writes are started by a launcher process forked before any benchmark has run,
// so that the peak memory the kernel reports for a run is the program's own and not that of a
// benchmark process grown by the benchmarks before it.
//
// Counters: run_ms and write_ms (medians), ratio (median of the pairs), ratio_min, ratio_max,
// peak_MB (the largest peak of the runs), out_MB, cpus. The outputs go to $TMPDIR when it is set,
// else to /dev/shm when there is one, else to /tmp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "largest_wing.h"

namespace fs = std::filesystem;

namespace {

const char* const kOutputs[] = {"zephyrcanopus.dxf", "zcp-3d.dxf", "zcp-out.txt", "lines.txt", "console.txt"};
constexpr int kFiles = 5;
constexpr std::size_t kWriteBlock = std::size_t(1) << 20;  // the plain write's write() calls

// What the launcher is asked: run the program in `dir`, or write sizes[k] bytes to the file
// kOutputs[k] in `dir`, on the first `cpus` CPUs of the benchmark's mask (0: all of them).
struct Request {
    char kind = 0;  // 'r' run, 'w' write
    int cpus = 0;
    char dir[1024] = {};
    std::uint64_t sizes[kFiles] = {};
};

struct Reply {
    int ok = 0;
    double seconds = 0;
    long peak_kb = 0;
};

// The child's CPUs: the first `cpus` of the launcher's mask, or all of them.
void pin(const cpu_set_t& mask, int cpus) {
    if (cpus <= 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    int n = 0;
    for (int c = 0; c < CPU_SETSIZE && n < cpus; ++c)
        if (CPU_ISSET(c, &mask)) {
            CPU_SET(c, &set);
            ++n;
        }
    if (sched_setaffinity(0, sizeof set, &set) != 0) _exit(124);
}

// The plain write: each file emptied and written in 1 MiB write() calls, then closed.
void plain_write(const Request& q, const char* block) {
    for (int k = 0; k < kFiles; ++k) {
        const int fd = open((fs::path(q.dir) / kOutputs[k]).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) _exit(123);
        for (std::uint64_t left = q.sizes[k]; left > 0;) {
            const std::size_t n = left < kWriteBlock ? static_cast<std::size_t>(left) : kWriteBlock;
            if (write(fd, block, n) != static_cast<ssize_t>(n)) _exit(122);
            left -= n;
        }
        if (close(fd) != 0) _exit(121);
    }
    _exit(0);
}

void serve(int in, int out) {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    sched_getaffinity(0, sizeof mask, &mask);
    std::vector<char> block(kWriteBlock, 'x');  // touched here, so that the writes do not fault it in
    Request q;
    while (read(in, &q, sizeof q) == static_cast<ssize_t>(sizeof q)) {
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            pin(mask, q.cpus);
            if (q.kind == 'w') plain_write(q, block.data());
            const int o = open((fs::path(q.dir) / "console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (o < 0 || chdir(q.dir) != 0) _exit(125);
            dup2(o, 1);
            execl(ZCP_EXE, ZCP_EXE, static_cast<char*>(nullptr));
            _exit(126);
        }
        Reply r;
        int st = 0;
        rusage ru{};
        if (pid > 0 && wait4(pid, &st, 0, &ru) == pid) {
            r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            r.ok = WIFEXITED(st) && WEXITSTATUS(st) == 0;
            r.peak_kb = ru.ru_maxrss;
        }
        if (write(out, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) break;
    }
    _exit(0);
}

// The launcher, forked while the benchmark process is still small: before main, at static
// initialisation. It ends when the benchmark closes its end of the pipes.
class Launcher {
public:
    Launcher() {
        int req[2], rep[2];
        if (pipe(req) != 0 || pipe(rep) != 0) return;
        const pid_t pid = fork();
        if (pid == 0) {
            close(req[1]);
            close(rep[0]);
            serve(req[0], rep[1]);
        }
        close(req[0]);
        close(rep[1]);
        if (pid < 0) {
            close(req[1]);
            close(rep[0]);
            return;
        }
        to_ = req[1];
        from_ = rep[0];
    }
    bool ask(const Request& q, Reply& r) const {
        return to_ >= 0 && write(to_, &q, sizeof q) == static_cast<ssize_t>(sizeof q) &&
               read(from_, &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    }

private:
    int to_ = -1, from_ = -1;
};

const Launcher launcher;

fs::path scratch_root() {
    if (const char* t = std::getenv("TMPDIR"); t && *t) return t;
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return "/tmp";
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Request request(char kind, int cpus, const fs::path& dir) {
    Request q;
    q.kind = kind;
    q.cpus = cpus;
    std::snprintf(q.dir, sizeof q.dir, "%s", dir.c_str());
    return q;
}

// Pairs of a run of the wing whose files `setup` writes into a folder and a plain write of its
// outputs, on `cpus` CPUs (0: every CPU).
template <class Setup>
void whole_run(benchmark::State& state, int cpus, Setup&& setup) {
    const fs::path dir = scratch_root() / ("zcp-bench-whole-" + std::to_string(getpid()));
    const fs::path run_dir = dir / "run", copy_dir = dir / "same-bytes";
    fs::create_directories(run_dir);
    fs::create_directories(copy_dir);
    setup(run_dir);
    std::vector<double> runs, writes, ratios;
    long peak_kb = 0;
    double out_bytes = 0;
    for (auto _ : state) {
        Reply run, copy;
        if (!launcher.ask(request('r', cpus, run_dir), run) || !run.ok) {
            state.SkipWithError("the run failed");
            break;
        }
        Request w = request('w', cpus, copy_dir);
        out_bytes = 0;
        for (int k = 0; k < kFiles; ++k) {
            w.sizes[k] = fs::file_size(run_dir / kOutputs[k]);
            out_bytes += static_cast<double>(w.sizes[k]);
        }
        if (!launcher.ask(w, copy) || !copy.ok) {
            state.SkipWithError("the plain write failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        runs.push_back(run.seconds);
        writes.push_back(copy.seconds);
        ratios.push_back(run.seconds / copy.seconds);
        peak_kb = std::max(peak_kb, run.peak_kb);
    }
    if (!ratios.empty()) {
        state.counters["run_ms"] = 1000 * median(runs);
        state.counters["write_ms"] = 1000 * median(writes);
        state.counters["ratio"] = median(ratios);
        state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
        state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
        state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
        state.counters["out_MB"] = out_bytes / (1024.0 * 1024.0);
        state.counters["cpus"] = cpus;
    }
    state.SetLabel(dir.parent_path().string());
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void BM_whole_run_largest_wing(benchmark::State& state) {
    whole_run(state, static_cast<int>(state.range(0)), [](const fs::path& d) {
        std::ofstream(d / "zephyrcanopus.txt") << zcp_bench::largest_geometry();
        std::ofstream(d / zcp_bench::kAirfoilName) << zcp_bench::largest_airfoil();
    });
}
// 0: every CPU the benchmark may use.
BENCHMARK(BM_whole_run_largest_wing)->Arg(0)->Arg(4)->Arg(1)->ArgName("cpus")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_whole_run_example(benchmark::State& state) {
    whole_run(state, static_cast<int>(state.range(0)), [](const fs::path& d) {
        for (const auto& e : fs::directory_iterator(fs::path(ZCP_SOURCE_DIR) / "examples" / "wing"))
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
    });
}
BENCHMARK(BM_whole_run_example)->Arg(0)->ArgName("cpus")->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(21);

}  // namespace
