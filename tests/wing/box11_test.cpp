// Derived values, the area line, the layout pitches, box 1-1 and the frames of the box grid.
#include <gtest/gtest.h>

#include <cmath>

#include "dxf/dxf.h"
#include "wing/wing.h"
#include "wing_fixture.h"

namespace zcp {
namespace {

using test::has_line;
using test::lines_of;
using test::planform;
using test::Seg;
using test::count_colour;

TEST(Box11, AreaLineByWingType) {
    // Two ribs of chord 250, 450 cm apart, from the centre line: half wing 11.25 m2.
    auto d = planform(2, 450.0, 250.0);
    double centroid = 0.0;
    const double a = half_wing_area(*d, centroid);
    EXPECT_DOUBLE_EQ(a, 112500.0);
    EXPECT_DOUBLE_EQ(centroid, 50.0);
    EXPECT_EQ(area_line("pc", a), " Area = 22.50 m2   242.2 ft2\n");
    EXPECT_EQ(area_line("ds", a), " Area = 22.50 m2\n");
    EXPECT_EQ(area_line("ss", a), " Area = 22.50 m2\n");
    EXPECT_EQ(area_line("DS", a), " Area = 22.50 m2   242.2 ft2\n");
    EXPECT_EQ(area_line("ds", 500000.0), " Area = 100.00 m2\n");
}

TEST(Box11, CentroidOfATaperedWingFromRibOnesLeadingEdge) {
    // Centre strip 50 cm of chord 200 from y 0; outer strip to a 100 cm chord from y 50.
    auto d = planform(2, 100.0, 200.0, 50.0);
    d->rib(2, planyle) = 50.0;
    d->rib(2, planyte) = 150.0;
    d->rib(2, chord) = 100.0;
    double centroid = 0.0;
    const double a = half_wing_area(*d, centroid);
    EXPECT_DOUBLE_EQ(a, 10000.0 + 15000.0);
    EXPECT_DOUBLE_EQ(centroid, 100.0 * ((100.0 * 10000.0 + 0.25 * 400.0 * 15000.0) / 25000.0) / 200.0);
}

TEST(Box11, PanelPitchIsHeldInSinglePrecision) {
    auto d = planform(4, 100.0);
    d->sewext = 10.0;
    d->wingscale = 1.1;
    d->ribspacing = mean_rib_spacing(*d);
    set_layout_pitches(*d);
    EXPECT_EQ(d->ribspacing, 100.0);
    EXPECT_EQ(d->panelpitch, static_cast<double>(154.8f));
    EXPECT_NE(d->panelpitch, (static_cast<double>(1.7f) * 100.0 + 2.0) * static_cast<double>(0.9f));
    EXPECT_EQ(d->ribpitchx, static_cast<double>(static_cast<float>(350.0 * 1.1)));
    EXPECT_EQ(d->ribpitchy, static_cast<double>(static_cast<float>(90.0 * 1.1)));
    EXPECT_DOUBLE_EQ(d->piecegap, 0.5 * 400.0 * 1.1 * 0.2);
}

TEST(Box11, SmallWingsGetFiniteLayoutValues) {
    // Fewer than 4 half ribs have no inner-half spacing: the mean of all ribs (or the centre
    // cell for one rib) stands in, and the piece gap uses rib 1's mirror.
    const struct {
        int m;
        double x1, spacing;
    } cases[] = {{1, 30.0, 0.0}, {2, 0.0, 120.0}, {3, 0.0, 120.0}};
    for (const auto& c : cases) {
        auto d = planform(c.m, c.spacing, 200.0, c.x1);
        d->ribspacing = mean_rib_spacing(*d);
        set_layout_pitches(*d);
        EXPECT_DOUBLE_EQ(d->ribspacing, c.m == 1 ? 60.0 : 120.0) << c.m;
        EXPECT_TRUE(std::isfinite(d->panelpitch)) << c.m;
        EXPECT_DOUBLE_EQ(d->piecegap, 0.5 * 400.0 * 0.2) << c.m;
    }
}

TEST(Box11, MarkSettingsAreAdjustedOnce) {
    auto d = planform(2);
    MarkTypes& mt = d->markstypes;
    mt.table_style(mkpoints) = 2;
    mt.table_extra(mkpoints) = 15.0;
    mt.table_style(mkinlet) = 4;
    mt.table_style(mkanchor) = 3;
    mt.table_size(mkanchor) = 20.0;
    mt.table_extra(mkanchor) = 5.0;
    adjust_mark_settings(*d);
    EXPECT_EQ(d->lipmark, 4);
    EXPECT_EQ(d->anchmark, 3);
    EXPECT_DOUBLE_EQ(d->markinset, 1.5);
    EXPECT_DOUBLE_EQ(mt.table_size(mkanchor), 2.0);
    EXPECT_DOUBLE_EQ(mt.table_extra(mkanchor), 0.5);
    mt.table_style(mkanchor) = 4;
    adjust_mark_settings(*d);
    EXPECT_DOUBLE_EQ(mt.table_size(mkanchor), 2.0);
}

TEST(Box11, BrakeAnchorBetweenRibsDrawsHalfWayAndGivesTheOuterRibAnAnchor) {
    auto d = planform(10, 100.0, 200.0);
    d->nplans = 1;
    d->nlpaths(2) = 2;
    d->brkanchor(1, 3) = 7.5;
    d->brkanchor(2, 3) = 3.0;  // rib 3 has no brake anchor: no circle
    d->rib(7, brakepct) = 80.0;
    d->rib(8, brakepct) = 0.0;
    d->rib(8, planyle) = 20.0;
    d->rib(8, chord) = 180.0;
    d->marksize = 2.0;
    Sheet s;
    draw_brake_anchors(*d, s);
    EXPECT_EQ(d->rib(8, brakepct), 100.0);
    EXPECT_EQ(d->rib(4, brakepct), 0.0);
    EXPECT_EQ(d->brkanchor(1, 1), 7.0);
    EXPECT_EQ(d->brkanchor(1, 2), 0.5);
    const auto v = lines_of(s.str());
    ASSERT_EQ(v.size(), 78u);  // one circle and its mirror
    // 80 % of rib 7's chord (160) and of rib 8's (20 + 144), half way; radius 1.5 marksize.
    const double xc = 650.0, yc = 0.5 * (160.0 + 164.0);
    EXPECT_NEAR(v[0].x1, xc + 3.0, 1e-4);
    EXPECT_NEAR(v[0].y1, yc, 1e-4);
    EXPECT_NEAR(v[39].x1, -xc + 3.0, 1e-4);
    EXPECT_EQ(v[0].color, 1);
}

TEST(Box11, CentreRibOnTheCentreLineDrawsOnlyTheClosedCentreInlet) {
    auto d = planform(3, 100.0, 200.0);
    d->ventmode = 0;
    for (int h = 0; h <= 3; ++h) {
        d->rib(h, inletstart) = 10.0;
        d->rib(h, inletend) = 20.0;
        d->rib(h, inletopen) = 1.0;
    }
    d->rib(2, minirib) = 100.0;
    d->rib(3, minirib) = 1.0;
    for (double open1 : {1.0, 0.0}) {
        d->rib(1, inletopen) = open1;
        Sheet s;
        draw_box11(*d, s);
        const auto v = lines_of(s.str());
        EXPECT_TRUE(has_line(v, 0.0, 20.0, 100.0, 20.0, 6));
        EXPECT_TRUE(has_line(v, -100.0, 40.0, -200.0, 40.0, 6));
        // Open: no centre line (rib 1 on the centre line); closed: the zero-length one, mirrored.
        EXPECT_EQ(count_colour(v, 6), 8);
        EXPECT_EQ(count_colour(v, 9), open1 == 1.0 ? 0 : 2);
        // One mini-rib over the whole mean chord of cell 1, and its mirror.
        EXPECT_EQ(count_colour(v, 8), 2);
        EXPECT_TRUE(has_line(v, 50.0, 0.0, 50.0, 200.0, 8));
        for (int h = 1; h <= 3; ++h) {
            EXPECT_TRUE(has_line(v, 100.0 * (h - 1), 0.0, 100.0 * (h - 1), 200.0, 5)) << h;
            EXPECT_TRUE(has_line(v, -100.0 * (h - 1), 0.0, -100.0 * (h - 1), 200.0, 5)) << h;
        }
    }
    EXPECT_EQ(d->rib(0, planx), -0.0);
}

TEST(Box11, FramesAreDrawnColumnByColumn) {
    auto d = planform(2);
    d->sheetscale = 2.0;
    Sheet s;
    draw_box_frames(*d, s);
    const auto v = lines_of(s.str());
    ASSERT_EQ(v.size(), 128u);
    EXPECT_EQ(count_colour(v, 9), 128);
    const double pitch = static_cast<double>(890.95f), depth = static_cast<double>(840.95f);
    for (int k = 0; k < 32; ++k) {
        const int col = k / 4 + 1, row = k % 4 + 1;
        const double x1 = (1260.0 * (col - 1) - 630.0) * 2.0, x2 = (1260.0 * (col - 1) + 630.0) * 2.0;
        const double y1 = (pitch * (row - 1) - 50.0) * 2.0, y2 = (pitch * (row - 1) + depth) * 2.0;
        const Seg& top = v[4 * k];
        const Seg& bottom = v[4 * k + 3];
        EXPECT_NEAR(top.x1, x1, 1e-4) << k;
        EXPECT_NEAR(top.y1, y1, 1e-4) << k;
        EXPECT_NEAR(top.x2, x2, 1e-4) << k;
        EXPECT_NEAR(bottom.y1, y2, 1e-4) << k;
        EXPECT_NEAR(v[4 * k + 1].y2, y2, 1e-4) << k;
        EXPECT_NEAR(v[4 * k + 2].x1, x2, 1e-4) << k;
    }
}

}  // namespace
}  // namespace zcp
