// Line geometry: whole-number lengths towards the centroid, the elastic correction and the
// cutting length.
#include <cmath>

#include "lines_fixture.h"

namespace zcp {
namespace {

double dist(const Pt3& a, const Pt3& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

// Risers are a whole number of cm, truncated: 50.7 gives 50, and 50 stays 50 in every direction
// (the unit vector's rounding must not take a centimetre off); a length short of a whole number by
// more than that rounding (50 - 1e-10) still truncates.
TEST(LineGeometry, RiserLengthsAreWholeCentimetres) {
    const Pt3 k{21.0, 78.0, 770.0};
    int checked = 0;
    for (int i = 0; i < 200; ++i) {
        const Pt3 c{k.x + 3.7 * i - 300.0, k.y + std::fmod(17.3 * i, 250.0) - 120.0, 700.0 - 3.1 * i};
        for (const double len : {50.0, 50.7, 48.0, 50.0 - 1e-10, 500.0 - 1e-9}) {
            const Pt3 top = line_towards(k, c, len, false);
            EXPECT_NEAR(dist(k, top), std::trunc(len), 1e-9) << i << " " << len;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 1000);
}

// With the distance: D - len, truncated; a centroid nearer than len turns the line away from it.
TEST(LineGeometry, LengthLeftByTheDistanceToTheCentroid) {
    const Pt3 p{0.0, 0.0, 500.0};
    const Pt3 up = line_towards(p, {0.0, 0.0, 0.0}, 140.0, true);
    EXPECT_DOUBLE_EQ(up.z, 500.0 - 360.0);
    const Pt3 near = line_towards(p, {0.0, 30.0, 460.0}, 140.0, true);  // D = 50
    EXPECT_NEAR(near.y, -0.6 * 90.0, 1e-9);
    EXPECT_NEAR(near.z, 500.0 + 0.8 * 90.0, 1e-9);
    // A centroid on the lower end gives a line of length 0, not NaN.
    const Pt3 same = line_towards(p, p, 140.0, true);
    EXPECT_EQ(same.z, 500.0);
}

// 20 kg on a line of 500 cm with a coefficient of 0.5 % per 10 kg: 5 cm longer under load, cut
// at 495; a riser is cut at its length.
TEST(LineGeometry, ElasticCorrectionAndCuttingLength) {
    Design d;
    d.wingtype = "ds";
    d.nmainlines = 2;
    const int rows[2][7] = {{1, 2, 3, 1, 2, 1, 4}, {1, 1, 1, 4, 2, 1, 4}};
    for (int n = 1; n <= 2; ++n)
        for (int c = 1; c <= 7; ++c) d.linelist(n, c) = rows[n - 1][c - 1];
    d.x1line(11, 3) = 10.0;
    d.z1line(11, 3) = 600.0;
    d.x2line(11, 3) = 10.0 + 300.0;
    d.z2line(11, 3) = 600.0 - 400.0;
    d.z1line(1, 1) = 650.0;
    d.z2line(1, 1) = 600.0;
    d.lineload(1) = 20.0;
    d.lineload(2) = 20.0;
    d.elastk(1, 2) = 0.5;
    d.elastk(1, 1) = 0.5;
    line_lengths(d, 1, 2, true);
    EXPECT_DOUBLE_EQ(d.linelen(1), 500.0);
    EXPECT_DOUBLE_EQ(d.elong(1), 5.0);
    EXPECT_DOUBLE_EQ(d.linecut(1), 495.0);
    EXPECT_DOUBLE_EQ(d.linelen(2), 50.0);
    EXPECT_DOUBLE_EQ(d.linecut(2), 50.0);
}

}  // namespace
}  // namespace zcp

namespace zcp {
namespace {

// A line whose paths skip the level below it has no parent to hang from: the run ends naming it.
TEST(LineGeometry, LineWithoutParentEndsTheRun) {
    Design d;
    d.nplans = 1;
    d.nlpaths(1) = 1;
    const int path[] = {3, 1, 1, 0, 0, 3, 1, 0, 0};
    for (int f = 1; f <= 9; ++f) d.line_matrix(1, 1, f) = path[f - 1];
    d.line_matrix(1, 1, anchrow) = 1;
    d.line_matrix(1, 1, anchrib) = 1;
    d.path_line(1, 1) = 118;  // the path's line in the geometry file
    LineScan scan;
    list_distinct_lines(d, 1, scan);
    d.nmainlines = scan.n;
    ASSERT_EQ(scan.n, 2);
    LineSet set;
    set.last = 2;
    set.plan_hi = 1;
    set.len1 = 50.0;
    set.anchor.assign(2, Pt3{});
    try {
        place_lines(d, set);
        FAIL() << "no error";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("zephyrcanopus.txt:118: section 09: plan 1 line of level 3, order 1", 0), 0u)
            << e.what();
    }
}

}  // namespace
}  // namespace zcp
