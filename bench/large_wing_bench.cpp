// Whole runs of the largest wing the tables hold: 199 cells (100 half ribs), airfoils of 500 points,
// 20 holes on every rib, rods and mylars on every rib, 5 line plans of 100 paths, 200 section-12 rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/run.h"

namespace {

// A four-digit-type section of 17 % thickness and 2.5 % camber: 500 points from the upper trailing
// edge round the nose (at the origin) to the lower trailing edge; 250 extrados, 8 inlet points.
std::string airfoil() {
    const int next = 250, ninl = 8, nint = 500 - next - ninl + 1 + 1;  // 243 intrados points
    std::ostringstream o;
    o << "large test section\n500\n" << next << "\n" << ninl << "\n" << nint << "\n";
    auto yt = [](double x) {
        return 5 * 0.17 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
    };
    auto yc = [](double x) { return x < 0.4 ? 0.025 / 0.16 * (0.8 * x - x * x) : 0.025 / 0.36 * (0.2 + 0.8 * x - x * x); };
    char line[64];
    for (int j = 1; j <= 500; ++j) {
        double x, y;
        if (j <= next) {  // extrados, trailing edge to nose
            const double t = static_cast<double>(next - j) / (next - 1);
            x = 0.5 * (1 + std::cos(t * 3.141592653589793));
            y = j == next ? 0.0 : yc(x) + yt(x);
        } else {  // inlet and intrados, nose to trailing edge
            const double t = static_cast<double>(j - next) / (500 - next);
            x = 0.5 * (1 - std::cos(t * 3.141592653589793));
            y = yc(x) - yt(x);
        }
        if (j == next) x = 0.0;
        std::snprintf(line, sizeof line, "%.6f %.6f\n", x, y);
        o << line;
    }
    return o.str();
}

std::string geometry() {
    const int m = 100;
    std::ostringstream o;
    for (int k = 0; k < 9; ++k) o << "* title\n";
    o << "'Bench'\n*\n'Largest'\n*\n1.0\n*\n1.0\n*\n199\n*\n200\n*\n3.0 1\n*\nds 0\n*\n*\n";
    for (int i = 1; i <= m; ++i) {
        const double s = (i - 1) / 99.0;
        const double x = 1500.0 * std::sin(s * 1.4);
        o << i << " " << x << " " << 40 * s * s << " " << 300 - 150 * s * s << " " << x * 0.9 << " "
          << 300 * s * s << " " << 70 * s << " 25 0\n";
    }
    o << "*\n*\n*\n*\n";
    for (int i = 1; i <= m; ++i) o << i << " big.txt 1.5 5.5 1 0 1 0\n";
    o << "*\n*\n*\n*\n";
    for (int i = 1; i <= m; ++i) o << i << " 4 12 30 55 75 0 95\n";
    o << "*\n*\n*\n1\n1\n" << m << "\n20\n";
    for (int t = 1; t <= 20; ++t) o << (t % 2 ? 1 : 3) << " " << 15 + 3 * t << " 1.5 2 1.5 10 0.3 0\n";
    o << "*\n*\n*\n*\n";
    for (int k = 0; k < 6; ++k) o << 20 * k << " 1 " << 20 * k << " 1\n";
    o << "0.5\n0 1\n*\n*\n*\n10 12 20\n10 12 20\n8\n8\n*\n*\n*\n5 1 0.5\n";
    o << "*\n*\n*\n*\n8.5\n*\n25\n*\n30\n*\n45\n*\n650\n*\n40\n";
    // Five plans of 100 paths on one riser each: 13 level-2 lines and 50 level-3 lines shared by two
    // paths per plan, so the 320 suspension and 76 brake lines fit the 500 rows of the line list.
    o << "*\n*\n*\n0\n5\n";
    for (int p = 1; p <= 5; ++p) {
        o << "100\n";
        for (int k = 1; k <= 100; ++k)
            o << "3 1 1 2 " << (k + 7) / 8 << " 3 " << (k + 1) / 2 << " 0 0 " << 1 + (p - 1) % 4 << " "
              << 1 + (k - 1) % m << "\n";
    }
    o << "*\n*\n*\n100\n50\n";
    for (int k = 1; k <= 50; ++k) o << "3 1 1 2 " << (k + 1) / 2 << " 3 " << k << " 0 0 1 " << 1 + (k - 1) * 2 << ".5\n";
    o << "*\n0 25 50 75 100\n0 5 10 15 20\n*\n*\n*\n0 10\n0 10 20\n0 10\n0 10 20\n";
    o << "*\n*\n*\n200\n10 20\n";
    for (int k = 1; k <= 200; ++k) o << k << " " << 1 + k % 5 << " " << 2 + k % 90 << " 1 1 0 10 12 0 30\n";
    o << "*\n*\n*\n0\n*\n*\n*\n0\n*\n*\n*\n0\n";
    o << "*\n*\n*\n100\n50 50\n30 30 40\n25 25 25 25\n20 20 20 20 20\n";
    for (int k = 0; k < 5; ++k) o << "1 1 1 1\n";
    o << "*\n*\n*\n0\n*\n*\n*\n10\n";
    for (int k = 1; k <= 10; ++k) o << "mark" << k << " 1 4.0 5.0 2 3.0 8.0\n";
    o << "*\n*\n*\n1\n1\n1 1 " << m << "\n10 60 2 2\n20 70 1.5 2\n3 2 5 4\n";
    o << "*\n*\n*\n1\n1\n1 1 " << m << "\n10 12 14 8 6 4\n";
    o << "*\n*\n*\n0\n*\n*\n*\n0\n*\n*\n*\n0\n*\n*\n*\n1\n";
    for (int h = 1; h <= m; ++h) o << h << " " << (h % 3 == 0 ? 1 : 0) << "\n";
    o << "*\n*\n*\n0\n*\n*\n*\n0\n*\n*\n*\n0\n*\n";
    for (int k = 1; k <= 5; ++k) o << "c" << k << " 0 1 3 0\n";
    o << "*\n*\n*\n0\n*\n*\n*\n0\n";
    return o.str();
}

void BM_largest_wing(benchmark::State& state) {
    char tmpl[] = "/tmp/zcp-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string d = dir;
    std::ofstream(d + "/zephyrcanopus.txt") << geometry();
    std::ofstream(d + "/big.txt") << airfoil();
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
