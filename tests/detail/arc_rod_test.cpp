// Type-2 nylon rods: straight and circular-arc rods, their offsets, and the rod and pocket drawing
// with end marks and the rod length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "detail/rods_mylars.h"
#include "dxf/sheet.h"
#include "rod_fixtures.h"

namespace zcp {
namespace {

using rodtest::Pt;

// Rod fields (x1, y1, x2, y2, sagitta) of set 2, group 3, on rib 5 of the given chord, 41 points.
struct Rod2 {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    Rod2(double chord_cm, const double (&f)[5]) {
        d->rib(5, chord) = chord_cm;
        for (int k = 1; k <= 5; ++k) d->arc_rod_ends(2, 3, k) = f[k - 1];
        d->arc_rod_pts(5, 42) = 99;
        d->arc_rod_pts(5, 542) = 99;
        arc_rod_line(5, d->rib, d->arc_rod_ends, d->arc_rod_pts, 41, 2, 3);
    }
    Pt at(int k) const { return {d->arc_rod_pts(5, k), d->arc_rod_pts(5, 500 + k)}; }
};

// Points 1, 2, 21, 40 and 41 of worked rods (cm, to three decimals).
TEST(ArcRodLine, WorkedRods) {
    struct Case {
        double chord;
        double f[5];
        Pt p[5];
    };
    const Case cases[] = {
        {200, {5, 3, 40, 6, 0}, {{10, 6}, {11.75, 6.15}, {45, 9}, {78.25, 11.85}, {80, 12}}},
        {200, {5, 3, 40, 6, 0.005}, {{10, 6}, {11.75, 6.15}, {45, 9}, {78.25, 11.85}, {80, 12}}},
        {200, {5, 3, 40, 6, 1.5}, {{10, 6}, {11.75, 6.450}, {45, 12.011}, {78.25, 12.141}, {80, 12}}},
        {200, {5, 3, 40, 6, -1.5}, {{10, 6}, {11.75, 5.859}, {45, 5.989}, {78.25, 11.550}, {80, 12}}},
        {200, {40, 6, 5, 3, 1.5}, {{80, 12}, {78.25, 12.141}, {45, 12.011}, {11.75, 6.450}, {10, 6}}},
        {200, {10, 5, 12, -5, 1}, {{20, 10}, {20.323, 9.5}, {24.037, 0}, {24.091, -9.5}, {24, -10}}},
        // The steep rod given from its other end: the same arc, run the other way.
        {200, {12, -5, 10, 5, 1}, {{24, -10}, {24.091, -9.5}, {24.037, 0}, {20.323, 9.5}, {20, 10}}},
        {100, {5, 3, 40, 6, 20}, {{5, 10.558}, {0, 0}, {0, 0}, {0, 0}, {40, 7.558}}},
        {100, {10, 0, 30, 0, 10}, {{10, 0}, {0, 0}, {20, 10}, {0, 0}, {30, 0}}},
    };
    const int idx[5] = {1, 2, 21, 40, 41};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        Rod2 r(cases[c].chord, cases[c].f);
        for (int m = 0; m < 5; ++m) {
            if (cases[c].p[m].x == 0 && cases[c].p[m].y == 0) continue;  // not given
            EXPECT_NEAR(r.at(idx[m]).x, cases[c].p[m].x, 5e-4) << "case " << c << " point " << idx[m];
            EXPECT_NEAR(r.at(idx[m]).y, cases[c].p[m].y, 5e-4) << "case " << c << " point " << idx[m];
        }
        EXPECT_EQ(r.d->arc_rod_pts(5, 42), 99);  // nothing beyond the rod's columns
        EXPECT_EQ(r.d->arc_rod_pts(5, 542), 99);
    }
}

// Steep rods that the branch rule must settle: rising ones, and vertical ones either way. Each
// starts and ends on its own ends and bows by the sagitta at its middle.
TEST(ArcRodLine, SteepAndVerticalRodsRunThroughTheirEnds) {
    const double fields[][5] = {{10, -5, 12, 5, 1}, {12, 5, 10, -5, -1}, {10, 5, 10, -5, 1},
                                {10, -5, 10, 5, 1}, {10, 5, 10, -5, -1}};
    for (const auto& f : fields) {
        Rod2 r(100, f);
        EXPECT_NEAR(r.at(1).x, f[0], 1e-9);
        EXPECT_NEAR(r.at(1).y, f[1], 1e-9);
        EXPECT_NEAR(r.at(41).x, f[2], 1e-9);
        EXPECT_NEAR(r.at(41).y, f[3], 1e-9);
        // The middle point lies about the sagitta away from the chord (exactly, for a vertical rod).
        const double cx = f[2] - f[0], cy = f[3] - f[1];
        const Pt m = r.at(21);
        const double dist = std::fabs((m.x - f[0]) * cy - (m.y - f[1]) * cx) / std::hypot(cx, cy);
        EXPECT_NEAR(dist, std::fabs(f[4]), f[0] == f[2] ? 1e-9 : 0.01);
        for (int k = 1; k <= 41; ++k) EXPECT_TRUE(std::isfinite(r.at(k).x) && std::isfinite(r.at(k).y));
    }
}

// A curved rod whose two ends coincide has no direction: it becomes the single point of its ends,
// which the pocket drawer then leaves undrawn with a length of 0.
TEST(ArcRodLine, CoincidentEndsGiveAPointRod) {
    Rod2 r(100, {10, 2, 10, 2, 1.5});
    for (int k = 1; k <= 41; ++k) {
        EXPECT_EQ(r.at(k).x, 10);
        EXPECT_EQ(r.at(k).y, 2);
    }
    r.d->rib(5, rodgroup) = 1;
    r.d->rodw(1, 3) = 6;
    Sheet s;
    draw_arc_rod_pocket(s, r.d->markstypes, 5, r.d->arc_rod_pts, 41, r.d->rodw, 0, 0, r.d->rib, 1);
    EXPECT_EQ(r.d->rib(5, rodlength), 0);
    EXPECT_TRUE(s.str().empty());
}

TEST(OffsetArcRod, OffsetsAtRightAnglesToEachSegment) {
    struct Case {
        std::vector<Pt> in;
        double offset_mm;
        std::vector<Pt> out;
    };
    const Case cases[] = {
        {{{10, 2}, {20, 2}, {30, 2}}, 3, {{10, 1.7}, {20, 1.7}, {30, 1.7}}},    // right of travel
        {{{30, 2}, {20, 2}, {10, 2}}, 3, {{30, 2.3}, {20, 2.3}, {10, 2.3}}},    // travel reversed
        {{{0, 0}, {0, 1}, {0, 2}}, 10, {{1, 0}, {1, 1}, {1, 2}}},               // vertical, rising
        {{{0, 2}, {0, 1}, {0, 0}}, 10, {{-1, 2}, {-1, 1}, {-1, 0}}},            // vertical, falling
        {{{10, 2}, {10, 2}, {20, 2}}, 3, {{10, 1.7}, {10, 1.7}, {20, 1.7}}},    // a repeated point
    };
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        Table1<double> x("x", {1}, {1000}), y("y", {1}, {1000});
        const int n = static_cast<int>(cases[c].in.size());
        for (int k = 1; k <= n; ++k) {
            x(k) = cases[c].in[k - 1].x;
            y(k) = cases[c].in[k - 1].y;
        }
        offset_arc_rod(x, y, n, cases[c].offset_mm);
        for (int k = 1; k <= n; ++k) {
            EXPECT_NEAR(x(500 + k), cases[c].out[k - 1].x, 1e-6) << "case " << c << " point " << k;
            EXPECT_NEAR(y(500 + k), cases[c].out[k - 1].y, 1e-6) << "case " << c << " point " << k;
        }
    }
    Table1<double> x("x", {1}, {1000}), y("y", {1}, {1000});
    offset_arc_rod(x, y, 0, 5);
    EXPECT_EQ(x(501), 0);
}

// A segment running towards larger x has pi taken from its angle in single precision, which leaves
// a tangential shift of sin(pi_single) = -8.742278e-8 per cm of offset; one running towards smaller
// x has none.
TEST(OffsetArcRod, SinglePrecisionPiOnSegmentsTowardsLargerX) {
    Table1<double> x("x", {1}, {1000}), y("y", {1}, {1000});
    x(1) = 0, y(1) = 2, x(2) = 10, y(2) = 2;
    offset_arc_rod(x, y, 2, 10);
    EXPECT_NEAR(x(501), -8.742278e-8, 1e-14);
    EXPECT_NEAR(y(501), 1, 1e-12);
    x(1) = 10, x(2) = 0;
    offset_arc_rod(x, y, 2, 10);
    EXPECT_EQ(x(501), 10);
    EXPECT_EQ(y(501), 3);
}

// The straight rod from (10, 2) to (30, 2): rod lines at 2.3 and 1.7, pocket lines at 3.3 and 0.7
// (1.1 with a right margin of 6 mm), closures at both ends, end marks at the closures' middles on
// the rib and in box 1-4, the number from point 10 in box 1-7; 244 lines in all, length 20.
TEST(DrawArcRodPocket, StraightRodPocket) {
    for (const double w4 : {10.0, 6.0}) {
        Rod2 r(100, {10, 2, 30, 2, 0});
        Design& d = *r.d;
        d.rib(5, rodgroup) = 1;
        d.rodw(1, 1) = 77;  // not read
        d.rodw(1, 2) = 10, d.rodw(1, 3) = 6, d.rodw(1, 4) = w4;
        d.markstypes.plotter_style(mkpoints) = 2;  // plotter marks as circles
        d.markstypes.table_style(mkpoints) = 1;    // cutting-table marks as points
        d.markstypes.table_size(mkribnum) = 20;
        Sheet s;
        const double x0 = 100, y0 = 50;
        draw_arc_rod_pocket(s, d.markstypes, 5, d.arc_rod_pts, 41, d.rodw, x0, y0, d.rib, 0.1);
        EXPECT_NEAR(d.rib(5, rodlength), 20, 1e-12);
        const auto ents = rodtest::entities(s.str());
        ASSERT_GE(ents.size(), 248u);
        for (int k = 0; k < 244; ++k) ASSERT_EQ(ents[k].name, "LINE") << k;
        // Written y = Y - y0. Each pass's first line and colour.
        const double low = w4 == 10 ? 0.7 : 1.1;
        struct Want {
            int line;
            double x1, y, x2;
            int colour;
        };
        const Want want[] = {{0, 110, 2.3, 110.5, 150},   {40, 110, 1.7, 110.5, 150},
                             {80, 110, 3.3, 110.5, 30},   {81, 740, 3.3, 740.5, 10},
                             {160, 110, low, 110.5, 30},  {161, 740, low, 740.5, 10}};
        for (const Want& w : want) {
            EXPECT_NEAR(ents[w.line].num(10), w.x1, 1e-4) << w.line;
            EXPECT_NEAR(ents[w.line].num(20), w.y - y0, 1e-4) << w.line;
            EXPECT_NEAR(ents[w.line].num(11), w.x2, 1e-4) << w.line;
            EXPECT_EQ(ents[w.line].num(62), w.colour) << w.line;
        }
        // Closures: A1 to B1 (rib, then box 1-7), Bn to An.
        EXPECT_NEAR(ents[240].num(20), 3.3 - y0, 1e-4);
        EXPECT_NEAR(ents[240].num(21), low - y0, 1e-4);
        EXPECT_NEAR(ents[241].num(10), 740, 1e-4);
        EXPECT_NEAR(ents[242].num(10), 130, 1e-4);
        EXPECT_NEAR(ents[242].num(20), low - y0, 1e-4);
        EXPECT_NEAR(ents[242].num(21), 3.3 - y0, 1e-4);
        // End marks at the closures' middles.
        const double ym = 0.5 * (3.3 + low);
        ASSERT_EQ(ents[244].name, "CIRCLE");
        EXPECT_NEAR(ents[244].num(10), 110, 0.005);
        EXPECT_NEAR(ents[244].num(20), ym - y0, 0.005);
        EXPECT_NEAR(ents[245].num(10), 130, 0.005);
        ASSERT_EQ(ents[246].name, "POINT");
        EXPECT_NEAR(ents[246].num(10), 110 + 253, 0.005);
        EXPECT_NEAR(ents[247].num(10), 130 + 253, 0.005);
        // Rib 5: one five, three dots, from point 10 = (14.5, 2) in box 1-7.
        ASSERT_EQ(ents.size(), 251u);
        EXPECT_NEAR(ents[248].num(10), 100 + 630 + 14.5, 0.005);
        EXPECT_NEAR(ents[248].num(20), 2 - y0, 0.005);
    }
}

// The curved rod (5, 3) to (40, 6) with a sagitta of 1.5 on a chord of 200 cm, drawn with margins of
// 10 mm and a rod of 6 mm: its length is that of the 41-point polyline inscribed in the arc (a hair
// short of the arc itself), and the pocket corners stand 1.3 cm off the rod ends, square to the end
// segments of the rod through its worked points 1, 2, 40 and 41.
TEST(DrawArcRodPocket, CurvedRodPocketAndLength) {
    Rod2 r(200, {5, 3, 40, 6, 1.5});
    Design& d = *r.d;
    d.rib(5, rodgroup) = 2;
    d.rodw(2, 2) = 10, d.rodw(2, 3) = 6, d.rodw(2, 4) = 10;
    d.markstypes.plotter_style(mkpoints) = 2;
    Sheet s;
    const double x0 = 100, y0 = 50;
    draw_arc_rod_pocket(s, d.markstypes, 5, d.arc_rod_pts, 41, d.rodw, x0, y0, d.rib, 1.0);

    // The arc through both ends: half chord L, radius R = (L^2 + o^2) / 2o, in percent of 200 cm.
    const double half = 0.5 * std::hypot(35.0, 3.0), o = 1.5, radius = (half * half + o * o) / (2 * o);
    const double arc = 2.0 * 2.0 * radius * std::asin(half / radius);
    EXPECT_LT(d.rib(5, rodlength), arc);
    EXPECT_GT(d.rib(5, rodlength), arc - 1e-3);

    // Corners 1.3 cm to the left (A) and right (B) of each end, square to its end segment.
    auto corner = [](Pt end, Pt from, Pt to, double side) {
        const double len = std::hypot(to.x - from.x, to.y - from.y);
        return Pt{end.x - side * 1.3 * (to.y - from.y) / len, end.y + side * 1.3 * (to.x - from.x) / len};
    };
    const Pt p1{10, 6}, p2{11.75, 6.450}, p40{78.25, 12.141}, p41{80, 12};
    const Pt a1 = corner(p1, p1, p2, 1), b1 = corner(p1, p1, p2, -1);
    const Pt an = corner(p41, p40, p41, 1), bn = corner(p41, p40, p41, -1);
    const auto ents = rodtest::entities(s.str());
    ASSERT_GE(ents.size(), 246u);
    for (int k = 0; k < 244; ++k) ASSERT_EQ(ents[k].name, "LINE") << k;
    auto at = [&](int k, int end, Pt p) {
        EXPECT_NEAR(ents[k].num(10 + end), x0 + p.x, 2e-3) << "line " << k;
        EXPECT_NEAR(ents[k].num(20 + end), p.y - y0, 2e-3) << "line " << k;
    };
    at(80, 0, a1);    // first left pocket line (each segment on the rib, then in box 1-7)
    at(158, 1, an);   // its last segment on the rib ends at An
    at(160, 0, b1);   // first right pocket line
    at(238, 1, bn);
    at(240, 0, a1);   // closure A1 - B1
    at(240, 1, b1);
    at(242, 0, bn);   // closure Bn - An
    at(242, 1, an);
    // Equal margins put the end marks on the rod ends.
    ASSERT_EQ(ents[244].name, "CIRCLE");
    EXPECT_NEAR(ents[244].num(10), x0 + 10, 0.005);
    EXPECT_NEAR(ents[244].num(20), 6 - y0, 0.005);
    EXPECT_NEAR(ents[245].num(10), x0 + 80, 0.005);
    EXPECT_NEAR(ents[245].num(20), 12 - y0, 0.005);
}

}  // namespace
}  // namespace zcp
