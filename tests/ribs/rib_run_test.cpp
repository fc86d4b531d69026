// A whole run of a small wing: the ribs' contour segments appear in box 1-2 at their grid places
// and the anchor ticks stand on the intrados.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../input/geometry_text.h"
#include "rib_fixture.h"

namespace fs = std::filesystem;

namespace zcp {
namespace {

struct Foil {
    double x, y;
};
// Fractions of the chord: extrados 1..4 (nose at point 4), inlet 4..6, intrados 6..9.
const Foil kFoil[] = {{1.0, 0.0},    {0.6, 0.06},  {0.2, 0.08}, {0.0, 0.0}, {0.01, -0.03},
                      {0.05, -0.05}, {0.3, -0.06}, {0.7, -0.03}, {1.0, 0.0}};

std::string read_all(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// Runs the program in dir; returns its exit status.
int run_program(const fs::path& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        execl(ZCP_EXE, ZCP_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RibRun, ContourSegmentsOfEveryRibInBox12) {
    std::string tmpl = (fs::temp_directory_path() / "zcp-ribs-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;

    testing::GeometryText g;
    for (int i = 1; i <= g.halfribs(); ++i) g.s02 += std::to_string(i) + " foil.txt 2 10 1 0 1 0\n";
    std::ofstream(dir / "zephyrcanopus.txt") << g.str();
    {
        std::ofstream f(dir / "foil.txt");
        f << "hand-made test section\n9\n4\n3\n4\n";
        for (const Foil& p : kFoil) f << p.x << " " << p.y << "\n";
    }
    ASSERT_EQ(run_program(dir), 0) << read_all(dir / "zcp-out.txt");

    const std::string dxf = read_all(dir / "zephyrcanopus.dxf");
    fs::remove_all(dir);
    const std::size_t at = dxf.find("ENTITIES\n0\n");
    ASSERT_NE(at, std::string::npos);
    const auto segs = ribtest::lines_of(dxf.substr(at + 11));

    const double chords[3] = {250.0, 220.0, 190.0};
    for (int i = 1; i <= 3; ++i) {
        const double x0 = 700.0, y0 = 100.0 + 90.0 * (i - 1), c = chords[i - 1];
        for (int j = 0; j + 1 < 9; ++j)
            EXPECT_TRUE(ribtest::has_segment(segs, x0 + kFoil[j].x * c, y0 - kFoil[j].y * c, x0 + kFoil[j + 1].x * c,
                                             y0 - kFoil[j + 1].y * c, 1, 2e-4))
                << "rib " << i << " segment " << j + 1;
        // Anchor A at 12 % of the chord, on the intrados segment 6-7: a tick up to the chord line.
        const double ax = 0.12 * c;
        const double ay = c * (-0.05 + (-0.01) * (0.12 - 0.05) / 0.25);
        EXPECT_TRUE(ribtest::has_segment(segs, x0 + ax, y0 - ay, x0 + ax, y0, 7, 2e-4)) << "rib " << i;
    }
}

}  // namespace
}  // namespace zcp
