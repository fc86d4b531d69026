// A whole run of the wing-pc fixture: the console area line, and in the plan sheet each rib's
// chord line of box 1-1, the 32 frames of the box grid and the overview boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "wing_fixture.h"

namespace zcp {
namespace {

using test::has_line;
using test::lines_of;
using test::Seg;

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WholeRun, ParachuteFixtureDrawsBox11GridAndViews) {
    test::ScratchDir dir;
    const std::filesystem::path fixture = std::filesystem::path(ZCP_SOURCE_DIR) / "tests/fixtures/wing-pc";
    for (const auto& f : std::filesystem::directory_iterator(fixture))
        std::filesystem::copy_file(f.path(), dir.path() / f.path().filename());
    const std::string cmd = std::string("\"") + ZCP_EXE + "\" > console.txt 2> errors.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << slurp(dir.path() / "errors.txt");

    const std::string console = slurp(dir.path() / "console.txt");
    EXPECT_NE(console.find("\n Area = 22.50 m2   242.2 ft2\n"), std::string::npos) << console;

    const std::string dxf = slurp(dir.path() / "zephyrcanopus.dxf");
    const std::size_t start = dxf.find("ENTITIES\n0\n");
    ASSERT_NE(start, std::string::npos);
    const auto v = lines_of(dxf.substr(start + 11));

    // Box 1-1 comes first: rib 1's chord line on the centre line, then its mirror.
    ASSERT_GE(v.size(), 2u);
    EXPECT_TRUE(has_line({v[0]}, 0.0, 0.0, 0.0, 250.0, 5));
    for (int h = 1; h <= 4; ++h) {
        const double x = 150.0 * (h - 1);
        EXPECT_TRUE(has_line(v, x, 0.0, x, 250.0, 5)) << "rib " << h;
        EXPECT_TRUE(has_line(v, -x, 0.0, -x, 250.0, 5)) << "rib " << h;
    }
    // The frames of the grid at sheetscale 1.
    const double pitch = static_cast<double>(890.95f), depth = static_cast<double>(840.95f);
    int frames = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 4; ++r) {
            const double x1 = 1260.0 * (c - 1) - 630.0, x2 = 1260.0 * (c - 1) + 630.0;
            const double y1 = pitch * (r - 1) - 50.0, y2 = pitch * (r - 1) + depth;
            frames += has_line(v, x1, y1, x2, y1, 9) && has_line(v, x1, y1, x1, y2, 9) &&
                      has_line(v, x2, y1, x2, y2, 9) && has_line(v, x1, y2, x2, y2, 9);
        }
    EXPECT_EQ(frames, 32);

    // Boxes 3-1 (upper view, y from 2000), 4-1 (vault view) and 4-2 (lateral view, its lower
    // trailing edge in colour 2, one segment per rib).
    auto in_box = [](const Seg& s, int row, int col) {
        const double cx = 1260.0 * (col - 1), top = static_cast<double>(890.95f) * (row - 1);
        return std::abs(s.x1 - cx) <= 630.0 && s.y1 >= top - 50.0 && s.y1 <= top + 841.0;
    };
    int upper = 0, vault = 0, lateral_te = 0;
    for (const auto& s : v) {
        upper += in_box(s, 3, 1) && s.color == 1;
        vault += in_box(s, 4, 1) && s.color == 7;
        lateral_te += in_box(s, 4, 2) && s.color == 2;
    }
    EXPECT_GT(upper, 4 * 2 * 70);  // the contours of both halves at least
    EXPECT_GT(vault, 4 * 2 * 70);
    EXPECT_EQ(lateral_te, 4);
}

}  // namespace
}  // namespace zcp
