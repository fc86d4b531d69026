// The three-plan fixture wing, worked out by hand: four ribs at x = 50, 150, 250, 350, chord 200,
// flat and unrolled, anchors on the chord line (z = 0) at 30, 55 and 80 % (y = 60, 110, 160) and
// brake anchors at 90 % (y = 180). The karabiner stands at (200, 60, 450): half of the 400 cm
// between the karabiners, 30 % of the chord, risers 50 + lines 400. Lines head for the plain mean
// of their anchors. Plan A has 2-level paths, plan B 3-level paths (ramification 100), plan C
// 4-level paths (ramifications 200 and 80). Two brake paths hang between ribs 3 and 4 at 0.25 and
// 0.75 from the top of plan C's riser, first level 100 cm.
#include <cmath>

#include "lines_fixture.h"

namespace zcp {
namespace {

using linetest::FixtureRun;

double hyp(double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); }

TEST(ThreePlans, LengthsWorkedOutByHand) {
    FixtureRun run("lines-3plans");
    const Design& d = *run.d;
    ASSERT_EQ(d.nmainlines, 20);
    ASSERT_EQ(d.nlines, 23);
    // Plan A: the riser heads straight up to the anchors' mean (200, 60, 0); its top (200, 60, 400).
    // Plan B: towards (200, 110, 0), the unit vector (0, 50, -450) / sqrt(205000); its level-2 lines
    // towards (100 or 300, 110, 0), at D - 100 = 314.998 -> 314 cm. Plan C: riser and its one
    // level-2 line towards (200, 160, 0) with sqrt(212500) - 50 - 200 = 210.98 -> 210; the level-3
    // lines 200 - 80 = 120 towards (100 or 300, 160, 0).
    const double ub = std::sqrt(205000.0), uc = std::sqrt(212500.0);
    const double rb_y = 60.0 + 50.0 * 50.0 / ub, rb_z = 450.0 - 50.0 * 450.0 / ub;
    const double db = hyp(100.0, 110.0 - rb_y, rb_z);
    const double b2_y = rb_y + 314.0 * (110.0 - rb_y) / db, b2_z = rb_z - 314.0 * rb_z / db;
    const double b2_dx = 314.0 * 100.0 / db;
    const double c2_y = 60.0 + 260.0 * 100.0 / uc, c2_z = 450.0 - 260.0 * 450.0 / uc;
    const double dc = hyp(100.0, 160.0 - c2_y, c2_z);
    const double c3_y = c2_y + 120.0 * (160.0 - c2_y) / dc, c3_z = c2_z - 120.0 * c2_z / dc;
    const double c3_dx = 120.0 * 100.0 / dc;
    const double expected[20] = {
        50.0,  hyp(150, 0, 400), hyp(50, 0, 400), hyp(50, 0, 400), hyp(150, 0, 400),  // plan A
        50.0,  314.0, 314.0,                                                              // plan B
        hyp(150.0 - b2_dx, 110.0 - b2_y, b2_z), hyp(b2_dx - 50.0, 110.0 - b2_y, b2_z),
        hyp(b2_dx - 50.0, 110.0 - b2_y, b2_z), hyp(150.0 - b2_dx, 110.0 - b2_y, b2_z),
        50.0,  210.0, 120.0, 120.0,                                                       // plan C
        hyp(150.0 - c3_dx, 160.0 - c3_y, c3_z), hyp(c3_dx - 50.0, 160.0 - c3_y, c3_z),
        hyp(c3_dx - 50.0, 160.0 - c3_y, c3_z), hyp(150.0 - c3_dx, 160.0 - c3_y, c3_z)};
    for (int n = 1; n <= 20; ++n) EXPECT_NEAR(d.linelen(n), expected[n - 1], 1e-6) << "line " << n;
    EXPECT_NEAR(d.linelen(2), 427.2002, 1e-4);
    EXPECT_NEAR(d.linelen(9), 123.0212, 1e-4);
    EXPECT_NEAR(d.linelen(17), 134.4272, 1e-4);

    // Loads: 45 kg on the half wing, 11.25 per rib, shared 40/35/25 % among rows A to C; the
    // coefficients of section 18 give the cutting lengths.
    EXPECT_NEAR(d.lineload(1), 18.0, 1e-9);
    EXPECT_NEAR(d.lineload(2), 4.5, 1e-9);
    EXPECT_NEAR(d.lineload(14), 11.25, 1e-9);
    EXPECT_NEAR(d.linecut(2), d.linelen(2) * (1.0 - 0.45 * 0.06 / 100.0), 1e-9);
    EXPECT_NEAR(d.linecut(14), 210.0 * (1.0 - 1.125 * 0.07 / 100.0), 1e-9);
    EXPECT_EQ(d.linecut(1), 50.0);

    // Each brake path keeps its own anchor between ribs 3 and 4: x = 275 and 325.
    const int b1 = 22, b2 = 23;
    EXPECT_EQ(d.linelist(b1, 1), 4);
    EXPECT_NEAR(d.x2line(14, 1), 275.0, 1e-9);
    EXPECT_NEAR(d.x2line(14, 2), 325.0, 1e-9);
    EXPECT_NEAR(d.z2line(14, 1), 0.0, 1e-9);
    // The first brake level: 100 cm from the top of plan C's riser towards (300, 180, 0).
    EXPECT_NEAR(d.linelen(21), 100.0, 1e-9);
    const double rc_y = 60.0 + 50.0 * 100.0 / uc, rc_z = 450.0 - 50.0 * 450.0 / uc;
    const double dbk = hyp(100.0, 180.0 - rc_y, rc_z);
    const Pt3 k{200.0 + 100.0 * 100.0 / dbk, rc_y + 100.0 * (180.0 - rc_y) / dbk, rc_z - 100.0 * rc_z / dbk};
    EXPECT_NEAR(d.linelen(b1), hyp(275.0 - k.x, 180.0 - k.y, k.z), 1e-6);
    EXPECT_NEAR(d.linelen(b2), hyp(325.0 - k.x, 180.0 - k.y, k.z), 1e-6);
}

// The front views: plan p in box 3-(p + 1) from 1100 + (p - 1) 1260 across and 1800 down, the
// brakes in box 4-5; every line once, in its plan's colour.
TEST(ThreePlans, FrontViewsAndBrakeBox) {
    FixtureRun run("lines-3plans");
    const Design& d = *run.d;
    const auto l = linetest::lines_of(run.line_records(), true);
    ASSERT_EQ(l.size(), 23u + 1u + 5u + 4u);
    // Plan C's riser: from the karabiner at x 200 + 2 1260 + 1100, 1800 + 450 down.
    EXPECT_DOUBLE_EQ(l[12].x1, 1100.0 + 2520.0 + 200.0);
    EXPECT_DOUBLE_EQ(l[12].y1, 1800.0 + 450.0);
    EXPECT_EQ(l[12].colour, d.colours(3));
    EXPECT_NEAR(l[21].x2, 1100.0 + 3780.0 + 275.0, 1e-4);
    EXPECT_NEAR(l[21].y2, 2690.949951171875, 1e-4);
    EXPECT_EQ(l[21].colour, d.colours(6));
    // Box 4-3: the half span from (2150, 2800), then the five bars of zero height.
    EXPECT_DOUBLE_EQ(l[23].x1, 2150.0);
    EXPECT_DOUBLE_EQ(l[23].x2, 2150.0 + 350.0);
    EXPECT_EQ(l[23].colour, 4);
    EXPECT_NEAR(l[26].x1, 2150.0 + 3.5 * 50.0, 1e-4);
    EXPECT_EQ(l[26].y1, l[26].y2);
    const auto t = linetest::texts_of(run.line_records());
    ASSERT_EQ(t.size(), 3u + 10u);
    EXPECT_EQ(t[0].value, "BRAKE_DISTRIBUTION");
    EXPECT_EQ(t[2].value, "WING_TIP");
    EXPECT_NEAR(t[2].x, 2500.0, 1e-4);
    EXPECT_EQ(t[3].value, "  0.00");
    EXPECT_EQ(t[11].value, "100.00");
    EXPECT_NEAR(t[11].y, 2830.0, 1e-4);
}

}  // namespace
}  // namespace zcp
