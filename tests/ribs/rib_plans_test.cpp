// Rib drawing loop: the rib grid, the mini-rib bracket rule, the "pc" straight bottom, the holes,
// the rods of several groups and ribs without points.
#include <gtest/gtest.h>

#include <cmath>

#include "app/stages.h"
#include "model/numbers.h"
#include "rib_fixture.h"
#include "ribs/ribs.h"

namespace zcp {
namespace {

using ribtest::blank_design;
using ribtest::has_segment;
using ribtest::lines_of;
using ribtest::Pt;
using ribtest::set_rib;

TEST(RibGrid, SixRibsPerColumn) {
    auto d = blank_design();
    d->sheetscale = 2.0;
    d->ribpitchx = 525.0;
    d->ribpitchy = 135.0;
    struct Case {
        int rib, col, row;
        double x0, y0;
    };
    const Case cases[] = {
        {1, 0, 0, 1400.0, 200.0},  {6, 0, 5, 1400.0, 875.0},   {7, 1, 0, 1925.0, 200.0},
        {12, 1, 5, 1925.0, 875.0}, {13, 2, 0, 2450.0, 200.0},
    };
    for (const auto& c : cases) {
        const RibSlot s = rib_slot(*d, c.rib);
        EXPECT_EQ(s.col, c.col) << "rib " << c.rib;
        EXPECT_EQ(s.row, c.row) << "rib " << c.rib;
        EXPECT_DOUBLE_EQ(s.x0, c.x0) << "rib " << c.rib;
        EXPECT_DOUBLE_EQ(s.y0, c.y0) << "rib " << c.rib;
    }
}

TEST(RibGrid, PitchProductsInSinglePrecision) {
    auto d = blank_design();
    d->ribpitchx = f32(350.0 * 0.123);
    d->ribpitchy = f32(90.0 * 0.123);
    const RibSlot s = rib_slot(*d, 6);
    EXPECT_EQ(s.y0, 100.0 + static_cast<double>(5.0f * static_cast<float>(d->ribpitchy)));
    const RibSlot t = rib_slot(*d, 7);
    EXPECT_EQ(t.x0, 700.0 + static_cast<double>(1.0f * static_cast<float>(d->ribpitchx)));
}

// A rib whose extrados and intrados turn back in x near the trailing edge, so that the distance
// 17 from the trailing edge is bracketed by two segments on each surface.
std::vector<Pt> turning_rib() {
    return {{100, 0},   {80, 3},  {85, 4},  {60, 6},  {20, 7},     {0, 0},
            {2, -3},    {30, -4}, {60, -4}, {85, -2}, {80, -2.5},  {100, 0}};
}

TEST(MiniRib, LastBracketWinsOnEachSurface) {
    auto d = blank_design();
    d->nhalfribs = 1;
    d->sewrib = 10.0;
    set_rib(*d, 0, turning_rib(), 6, 2);  // rib 1's mini-rib is built on row 0
    set_rib(*d, 1, turning_rib(), 6, 2);
    d->rib(1, minirib) = 17.0;
    Sheet s;
    ASSERT_TRUE(draw_minirib(*d, s, 1, rib_slot(*d, 1)));
    EXPECT_EQ(d->minirib_end_upper(1), 3.0);   // highest extrados segment
    EXPECT_EQ(d->minirib_end_lower(1), 10.0);  // lowest intrados segment
    // Front closure E-E' at x = 83 on P3-P4 and P9-P10, half a grid row above rib 1.
    const double y0 = 100.0 - 45.0;
    const auto segs = lines_of(s.str());
    EXPECT_TRUE(has_segment(segs, 783.0, y0 - 4.16, 783.0, y0 + 2.16, 1));
    EXPECT_TRUE(has_segment(segs, 3230.0 + 83.0, y0 - 4.16, 3230.0 + 83.0, y0 + 2.16, 1));
    // Lengths: the pieces before the end segment plus the piece to the offset end F.
    const double s_cm = static_cast<double>(0.1f) * 10.0;
    const double a = std::atan(2.0 / 25.0);
    const double fu = f32(83.0 + s_cm * std::sin(a)), fv = f32(f32(4.16) + s_cm * std::cos(a));
    const double ext = std::sqrt(409.0) + std::sqrt(26.0) + std::hypot(fu - 85.0, fv - 4.0);
    EXPECT_NEAR(d->rib(1, minilenext), ext, 1e-5);
    EXPECT_GT(d->rib(1, minilenint), 20.0 + 5.0);
}

TEST(MiniRib, DrawnOnlyForPartialRibsOfDoubleSurfaceWings) {
    struct Case {
        double minirib;
        const char* type;
    };
    const Case cases[] = {{100.0, "ds"}, {1.0, "ds"}, {0.5, "pc"}, {17.0, "ss"}, {150.0, "ds"}};
    for (const auto& c : cases) {
        auto d = blank_design(c.type);
        d->nhalfribs = 1;
        set_rib(*d, 0, turning_rib(), 6, 2);
        set_rib(*d, 1, turning_rib(), 6, 2);
        d->rib(1, minirib) = c.minirib;
        d->rib(1, minilenext) = -1.0;
        Sheet s;
        EXPECT_FALSE(draw_minirib(*d, s, 1, rib_slot(*d, 1))) << c.minirib << " " << c.type;
        EXPECT_TRUE(s.str().empty());
        EXPECT_EQ(d->rib(1, minilenext), -1.0);
        EXPECT_EQ(d->minirib_end_upper(1), 0.0);
    }
}

// "pc" rib (row i) with the lips at points 3 and lower_lip; cut line before and after the lips on the
// lines y = -2x + 4 and y = -2x + 24, so the straight cut edge at y = -2 meets them at x = 3 and
// x = 13.
void pc_rib(Design& d, int inlet_count, int i = 1) {
    std::vector<Pt> pts = {{20, 0.5}, {1, 2}, {2, -1}};
    for (int k = 1; k <= inlet_count - 2; ++k) pts.push_back({2.0 + 10.0 * k / (inlet_count - 1), -1.3});
    pts.push_back({12, -1});
    pts.push_back({13, -2});
    pts.push_back({20, -0.5});
    set_rib(d, i, pts, 3, inlet_count);
    const int lower_lip = 3 + inlet_count - 1;
    d.v(i, 2, ribcut) = 2.0;
    d.u(i, 3, ribcut) = 2.0;
    d.v(i, 3, ribcut) = 0.0;
    d.u(i, lower_lip, ribcut) = 12.0;
    d.v(i, lower_lip, ribcut) = 0.0;
    d.u(i, lower_lip + 1, ribcut) = 13.0;
    d.v(i, lower_lip + 1, ribcut) = -2.0;
    d.sewrib = 10.0;
}

TEST(PcStraightBottom, RewritesCornerPointsWithAndWithoutThickness) {
    for (double thick : {0.0, 5.0}) {
        auto d = blank_design("pc");
        pc_rib(*d, 6);  // upper_lip = 3, lower_lip = 8
        d->rib(1, thickpct) = thick;
        Sheet s;
        pc_straight_bottom(*d, 1);
        draw_pc_straight_bottom(*d, s, 1, 0.0, 0.0);
        const double y = -static_cast<double>(0.1f) * 10.0 - 1.0;
        EXPECT_NEAR(d->u(1, 5, ribcut), 2.0, 1e-12);
        EXPECT_NEAR(d->v(1, 5, ribcut), y, 1e-12);
        EXPECT_NEAR(d->u(1, 6, ribcut), 12.0, 1e-12);
        EXPECT_NEAR(d->v(1, 6, ribcut), y, 1e-12);
        EXPECT_NEAR(d->u(1, 4, ribcut), 3.0, 1e-5);
        EXPECT_NEAR(d->v(1, 4, ribcut), -2.0, 1e-5);
        EXPECT_NEAR(d->u(1, 7, ribcut), 13.0, 1e-5);
        EXPECT_NEAR(d->v(1, 7, ribcut), -2.0, 1e-5);
        const auto segs = lines_of(s.str());
        if (thick == 0.0) {
            EXPECT_TRUE(segs.empty());
        } else {
            ASSERT_EQ(segs.size(), 5u);
            EXPECT_TRUE(has_segment(segs, 2.0, 2.0, 12.0, 2.0, 3));
            EXPECT_TRUE(has_segment(segs, 3.0, 2.0, 2.0, 0.0, 3));
            EXPECT_TRUE(has_segment(segs, 3.0, 2.0, 2.0, 2.0, 3));
            EXPECT_TRUE(has_segment(segs, 13.0, 2.0, 12.0, 2.0, 3));
            EXPECT_TRUE(has_segment(segs, 13.0, 2.0, 12.0, 0.0, 3));
        }
        // The cutting-table copy shows the straight bottom only for a rib with thickness.
        Sheet c;
        draw_rib_cut_copy(*d, c, 1, 0.0, 0.0);
        int colour2 = 0;
        for (const auto& g : lines_of(c.str())) colour2 += g.colour == 2;
        EXPECT_EQ(colour2, thick == 0.0 ? 0 : 1);
    }
}

// The mini-rib of rib 2 is built on rib 1, whose straight bottom has moved cut point 7 to the
// corner X2 = (13, -2): at 11 cm from the trailing edge its intrados ends on segment 6-7, and its
// cut line runs from C(8) = (12, 0) to that corner, not to the point the airfoil gave.
TEST(PcStraightBottom, NextMiniRibTakesTheStoredCorner) {
    auto d = blank_design("pc");
    d->nhalfribs = 2;
    for (int i = 1; i <= 2; ++i) {
        pc_rib(*d, 6, i);  // upper_lip = 3, lower_lip = 8
        d->rib(i, thickpct) = 5.0;
    }
    d->rib(2, minirib) = 11.0;
    Sheet s;
    draw_rib_plans(*d, s);
    EXPECT_EQ(d->minirib_end_lower(2), 7.0);
    const auto segs = lines_of(s.str());
    const double y0 = 190.0 - 45.0;  // half a grid row above rib 2
    EXPECT_TRUE(has_segment(segs, 712.0, y0, 713.0, y0 + 2.0, 3));
    EXPECT_FALSE(has_segment(segs, 712.0, y0, 710.0, y0 + 1.8, 3));
}

TEST(PcStraightBottom, FewInletPointsKeepTheLipCutPoints) {
    for (int inlet_count : {2, 3, 4}) {
        auto d = blank_design("pc");
        pc_rib(*d, inlet_count);
        d->rib(1, thickpct) = 5.0;
        const int lower_lip = 3 + inlet_count - 1;
        double before_u[12], before_v[12];
        for (int j = 1; j <= d->airpts(1, 1); ++j) {
            before_u[j] = d->u(1, j, ribcut);
            before_v[j] = d->v(1, j, ribcut);
        }
        Sheet s;
        pc_straight_bottom(*d, 1);
        draw_pc_straight_bottom(*d, s, 1, 0.0, 0.0);
        for (int j = 1; j <= d->airpts(1, 1); ++j) {
            if (j > 3 && j < lower_lip) continue;
            EXPECT_EQ(d->u(1, j, ribcut), before_u[j]) << "np3 " << inlet_count << " point " << j;
            EXPECT_EQ(d->v(1, j, ribcut), before_v[j]) << "np3 " << inlet_count << " point " << j;
        }
        // The straight edge is still drawn between the lips' offsets.
        EXPECT_TRUE(has_segment(lines_of(s.str()), 2.0, 2.0, 12.0, 2.0, 3)) << "np3 " << inlet_count;
    }
}

TEST(RibOutline, WashinViewStandsLowerForTheIntrados) {
    auto d = blank_design("ds");
    set_rib(*d, 1, {{100, 0}, {50, 5}, {0, 0}, {2, -2}, {50, -3}, {100, 0}}, 3, 2);
    d->rib(1, vertoffset) = 1.5;
    Sheet s;
    draw_rib_outline(*d, s, 1, rib_slot(*d, 1));
    const auto segs = lines_of(s.str());
    // 5 segments, each with sewing line, washin view, cut line and connector, then the last
    // connector.
    EXPECT_EQ(segs.size(), 21u);
    const double hi = 100.0 + 890.9500122070313 - 1.5;
    const double lo = 100.0 + 890.8499755859375 - 1.5;
    EXPECT_TRUE(has_segment(segs, 800.0, 100.0, 750.0, 95.0, 1));
    EXPECT_TRUE(has_segment(segs, 800.0, hi, 750.0, hi - 5.0, 3));
    EXPECT_TRUE(has_segment(segs, 700.0, hi, 702.0, hi + 2.0, 3));  // inlet with the extrados
    EXPECT_TRUE(has_segment(segs, 750.0, lo + 3.0, 800.0, lo, 3));
    EXPECT_TRUE(has_segment(segs, 800.0, 100.0, 800.0, 99.5, 5));  // connector C(1)-P(1)
}

TEST(RibHoles, EllipseTurnedAQuarter) {
    for (double angle : {0.0, 90.0}) {
        auto d = blank_design();
        d->rib(1, chord) = 200.0;
        d->holes(1, 1, holecount) = 1;
        d->holes(1, 1, holetype) = 1;
        d->holes(1, 1, holex) = 25.0;
        d->holes(1, 1, holey) = 1.0;
        d->holes(1, 1, holesizea) = 5.0;
        d->holes(1, 1, holesizeb) = 2.0;
        d->holes(1, 1, holeangle) = angle;
        Sheet s;
        draw_rib_holes(*d, s, 1, 10.0, 20.0, 3);
        const auto segs = lines_of(s.str());
        ASSERT_EQ(segs.size(), 39u);
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (const auto& g : segs) {
            EXPECT_EQ(g.colour, 3);
            xmin = std::min(xmin, g.x1), xmax = std::max(xmax, g.x1);
            ymin = std::min(ymin, g.y1), ymax = std::max(ymax, g.y1);
        }
        // Centre (10 + 50, 20 - 2); semi-axes 10 along and 4 across the chord.
        const double ax = angle == 0.0 ? 10.0 : 4.0, ay = angle == 0.0 ? 4.0 : 10.0;
        EXPECT_NEAR(xmax, 60.0 + ax, 0.05);
        EXPECT_NEAR(xmin, 60.0 - ax, 0.05);
        EXPECT_NEAR(ymax, 18.0 + ay, 0.05);
        EXPECT_NEAR(ymin, 18.0 - ay, 0.05);
    }
}

TEST(RibHoles, TriangleThreeFourFiveWithSharpCorners) {
    auto d = blank_design();
    d->holes(1, 1, holecount) = 2;
    d->holes(1, 1, holetype) = 3;
    d->holes(1, 1, holex) = 10.0;
    d->holes(1, 1, holey) = 5.0;
    d->holes(1, 1, holesizea) = 3.0;
    d->holes(1, 1, holesizeb) = 4.0;
    d->holes(1, 2, holetype) = 11;  // a middle-rib hole: not drawn here
    d->holes(1, 2, holesizea) = 3.0;
    d->rib(1, chord) = 100.0;
    Sheet s;
    draw_rib_holes(*d, s, 1, 0.0, 0.0, 1);
    const auto segs = lines_of(s.str());
    ASSERT_EQ(segs.size(), 21u);
    std::vector<ribtest::Seg> sides;
    for (const auto& g : segs)
        if (std::hypot(g.x2 - g.x1, g.y2 - g.y1) > 1e-6) sides.push_back(g);
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_TRUE(has_segment(sides, 10.0, -5.0, 13.0, -5.0, 1));
    EXPECT_TRUE(has_segment(sides, 13.0, -5.0, 10.0, -9.0, 1));
    EXPECT_TRUE(has_segment(sides, 10.0, -9.0, 10.0, -5.0, 1));
}

TEST(RibHoles, RoundedTriangleTouchesItsSides) {
    double hx[23], hy[23];
    const double pi = 3.141592653589793;
    ASSERT_TRUE(triangular_hole_points(10.0, 5.0, 3.0, 4.0, 0.5, 0.0, pi, hx, hy));
    EXPECT_NEAR(hx[1], 10.0, 1e-6);  // arc 1 starts on the upright side
    EXPECT_NEAR(hy[7], 5.0, 1e-6);   // and ends on the base
    EXPECT_NEAR(hy[8], 5.0, 1e-6);   // arc 2 starts on the base
    // Distance to the hypotenuse 4x + 3y = 4 * 13 + 3 * 5 at the ends of arcs 2 and 3.
    auto hyp = [&](int k) { return (4.0 * hx[k] + 3.0 * hy[k] - 67.0) / 5.0; };
    EXPECT_NEAR(hyp(14), 0.0, 1e-5);
    EXPECT_NEAR(hyp(15), 0.0, 1e-5);
    EXPECT_NEAR(hx[21], 10.0, 1e-6);  // arc 3 ends on the upright side
    EXPECT_EQ(hx[22], hx[1]);
    for (int k = 1; k <= 22; ++k) {
        EXPECT_GE(hx[k], 10.0 - 1e-9);
        EXPECT_GE(hy[k], 5.0 - 1e-9);
        EXPECT_LE(hyp(k), 1e-5);
    }
    // A negative first side mirrors the hole about the upright side; a zero side gives none.
    double mx[23], my[23];
    ASSERT_TRUE(triangular_hole_points(10.0, 5.0, -3.0, 4.0, 0.5, 0.0, pi, mx, my));
    for (int k = 1; k <= 22; ++k) {
        EXPECT_NEAR(mx[k], 20.0 - hx[k], 1e-9);
        EXPECT_NEAR(my[k], hy[k], 1e-9);
    }
    EXPECT_FALSE(triangular_hole_points(10.0, 5.0, 0.0, 4.0, 0.5, 0.0, pi, mx, my));
}

TEST(RibRods, RibInTwoGroupsGetsBothRods) {
    auto d = blank_design();
    d->nhalfribs = 2;
    set_rib(*d, 1, turning_rib(), 6, 2);
    set_rib(*d, 2, turning_rib(), 6, 2, 50.0);
    d->rod_set_count = 1;
    d->rod_sets(1, 1) = 1;
    d->rod_sets(1, 2) = 2;
    d->rod_sets(1, 3) = 2;
    const double ends[2][5] = {{10, 0, 50, 0, 0}, {20, -1, 50, -1, 0}};
    for (int a = 1; a <= 2; ++a) {
        d->rod_groups(1, a, 1) = a;
        d->rod_groups(1, a, 2) = 1;
        d->rod_groups(1, a, 3) = a == 1 ? 2 : 1;
        for (int f = 1; f <= 5; ++f) d->arc_rod_ends(1, a, f) = ends[a - 1][f - 1];
        for (int f = 1; f <= 4; ++f) d->rod_pocket_widths(1, a, f) = 2.0;
    }
    Sheet s;
    draw_rib_rods(*d, s, 1, 700.0, 100.0);
    draw_rib_rods(*d, s, 2, 700.0, 190.0);
    EXPECT_NEAR(d->rod_lengths(1, 1, 1, 2), 40.0, 1e-9);
    EXPECT_NEAR(d->rod_lengths(1, 1, 2, 2), 30.0, 1e-9);
    EXPECT_NEAR(d->rod_lengths(2, 1, 1, 2), 20.0, 1e-9);
    EXPECT_EQ(d->rod_lengths(2, 1, 2, 2), 0.0);
    EXPECT_EQ(d->rib(1, rodgroup), 2.0);
    EXPECT_FALSE(s.str().empty());
}

TEST(RibPlans, RibsWithoutPointsDrawNothing) {
    auto d = blank_design("pc");
    d->nhalfribs = 2;
    d->rib(1, chord) = 100.0;
    d->rib(2, chord) = 90.0;
    d->rib(2, minirib) = 20.0;
    d->rib(1, nanchors) = 3;
    d->holes(1, 1, holecount) = 1;
    d->holes(1, 1, holetype) = 1;
    d->holes(1, 1, holesizea) = 5;
    d->markdist = 3.0;
    d->anchmark = 2;
    d->lipmark = 1;
    Sheet s;
    draw_rib_plans(*d, s);
    place_rib_anchors(*d);
    draw_rib_anchor_marks(*d, s);
    draw_rib_marks(*d, s);
    EXPECT_TRUE(s.str().empty());
}

}  // namespace
}  // namespace zcp
