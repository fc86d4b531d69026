#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hv_fixture.h"
#include "model/numbers.h"

namespace zcp {
namespace {

using hvtest::diamond;

// Stations on a contour point are taken by the later segment (the last match); the strict extrados
// test leaves a station on the segment's first point to the earlier segment.
TEST(ContourScan, LastMatchWithStationsOnContourPoints) {
    auto d = hvtest::blank();
    d->nhalfribs = 1;
    hvtest::set_rib(*d, 1, diamond(), 3, 0, {});
    struct Case {
        const char* side;
        bool strict;
        double x;
        int j;
        double y;
    } cases[] = {
        {"intrados", false, 50.0, 5, -3.0},   // held by 4 and 5: 5 wins
        {"intrados", false, 25.0, 4, -2.0},   // held by 3 and 4
        {"intrados", false, 0.0, 3, 0.0},     // the nose: first intrados segment
        {"intrados", false, 62.5, 5, -2.5},
        {"extrados", false, 50.0, 2, 5.0},    // held by 1 and 2: 2 wins
        {"extrados", true, 50.0, 1, 5.0},     // strict: 50 > 50 fails on segment 2
        {"extrados", true, 100.0, 0, 0.0},    // strict: the trailing edge is on no segment
        {"extrados", false, 100.0, 1, 0.0},
        {"extrados", false, 75.0, 1, 2.5},
    };
    for (const Case& c : cases) {
        double y = 99;
        int j = -1;
        const bool found = std::string(c.side) == "intrados" ? intrados_scan(*d, 1, c.x, y, j)
                                                             : extrados_scan(*d, 1, c.x, c.strict, y, j);
        SCOPED_TRACE(std::string(c.side) + (c.strict ? " strict x=" : " x=") + std::to_string(c.x));
        if (c.j == 0) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(j, c.j);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
    double y = 0;
    int j = 0;
    EXPECT_FALSE(intrados_scan(*d, 1, 100.5, y, j));
    EXPECT_FALSE(intrados_scan(*d, 1, -0.5, y, j));
}

// The strict extrados station keeps the second point of its segment; a station outside the contour
// ends the run naming the row, the station and the rib.
TEST(ControlPoints, SegmentsKeptAndStationOutsideIsAnError) {
    auto d = hvtest::blank();
    d->nhalfribs = 1;
    hvtest::set_rib(*d, 1, diamond(), 3, 0, {40.0});
    upper_stations(*d, 1, 1, 40.0, 10.0);
    extrados_station(*d, 7, 1, 1, 11, true);  // x = 50 on point 2: segment 1, kept as 2
    EXPECT_EQ(d->control_seg(1, 1, 11), 2);
    EXPECT_DOUBLE_EQ(d->control_v(1, 1, 11), 5.0);
    d->control_seg(1, 1, 9) = -5;
    extrados_station(*d, 7, 1, 1, 9, false);  // inclusive: no segment kept
    EXPECT_EQ(d->control_seg(1, 1, 9), -5);

    upper_stations(*d, 1, 1, 40.0, 70.0);  // x5 = 110 beyond the trailing edge
    d->hv_row_line(7) = 312;
    try {
        intrados_station(*d, 7, 1, 1, 5, false);
        FAIL() << "no error";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "zephyrcanopus.txt:312: section 12, row 7: station 5 at x = 110.000 cm lies outside the intrados of rib 1");
    }
}

// Point 21 of the foot lies twenty single-precision steps from x2 (not exactly at x4); the points
// between the ends follow the contour, the ends lie on the lines to the nearest contour points.
TEST(FootCurve, SinglePrecisionStepsAndContourFollowing) {
    auto d = hvtest::blank();
    d->nhalfribs = 1;
    hvtest::set_rib(*d, 1, diamond(), 3, 0, {50.0});
    const double f = 27.3;
    foot_stations(*d, 1, 1, 50.0, f);
    for (int k = 2; k <= 4; ++k) intrados_station(*d, 1, 1, 1, k, true);
    EXPECT_EQ(d->control_seg(1, 1, 2), 3);
    EXPECT_EQ(d->control_seg(1, 1, 4), 6);
    foot_curve(*d, 1, 1, d->attach_u2, d->attach_v2);

    const double x2 = 50.0 - f, x4 = 50.0 + f;
    float s = 0.0f;
    for (int p = 1; p < 21; ++p) s = static_cast<float>(static_cast<double>(s) + (x4 - x2) / 20.0);
    EXPECT_EQ(d->attach_u2(1, 1, 21), x2 + static_cast<double>(s));
    EXPECT_NE(d->attach_u2(1, 1, 21), x4);

    for (int p = 1; p <= 21; ++p) {
        const double x = d->attach_u2(1, 1, p), y = d->attach_v2(1, 1, p);
        // The contour is piecewise linear through (0,0), (25,-2), (50,-3), (75,-2), (100,0); the
        // foot's ends lie on it too, since control points 2 and 4 do.
        const double yc = x <= 25 ? -2.0 * x / 25 : x <= 50 ? -2.0 - (x - 25) / 25 : x <= 75 ? -3.0 + (x - 50) / 25 : -2.0 + 2.0 * (x - 75) / 25;
        EXPECT_NEAR(y, yc, 1e-12) << "p=" << p;
    }
}

// A foot inside one contour segment whose ends are off the contour (a point of a bent edge) runs
// straight from control point 2 to the next contour point and from the last one to control point
// 4, never beyond them.
TEST(FootCurve, EndsOnLinesToTheNeighbouringContourPoints) {
    auto d = hvtest::blank();
    d->nhalfribs = 1;
    hvtest::set_rib(*d, 1, diamond(), 3, 0, {50.0});
    foot_stations(*d, 1, 1, 50.0, 10.0);
    for (int k = 2; k <= 4; ++k) intrados_station(*d, 1, 1, 1, k, true);
    d->control_v(1, 1, 2) = -4.0;  // control points moved off the contour
    d->control_v(1, 1, 4) = -6.0;
    foot_curve(*d, 1, 1, d->attach_u2, d->attach_v2);
    // x = 40 + 20 steps of 1: point 1 at control point 2, point 11 at contour point 5 (50, -3),
    // point 21 at control point 4.
    EXPECT_DOUBLE_EQ(d->attach_v2(1, 1, 1), -4.0);
    EXPECT_DOUBLE_EQ(d->attach_v2(1, 1, 6), -3.5);
    EXPECT_DOUBLE_EQ(d->attach_v2(1, 1, 11), -3.0);
    EXPECT_DOUBLE_EQ(d->attach_v2(1, 1, 16), -4.5);
    EXPECT_DOUBLE_EQ(d->attach_v2(1, 1, 21), -6.0);
}

// Tilt exactly 90 keeps the stations x1 and x5 at h % of the thickness; 89.999 makes a segment of
// length 2g through control point 7, nearly upright.
TEST(UpperLine, TiltNinetyAndNearlyNinety) {
    auto d = hvtest::blank();
    d->nhalfribs = 1;
    hvtest::set_rib(*d, 1, diamond(), 3, 0, {50.0});
    for (double t : {90.0, 89.999}) {
        SCOPED_TRACE(t);
        upper_stations(*d, 1, 1, 50.0, 25.0);
        for (int k : {1, 3, 5}) intrados_station(*d, 1, 1, 1, k, false);
        for (int k : {9, 10, 11}) extrados_station(*d, 1, 1, 1, k, false);
        upper_line(*d, 1, 1, 25.0, 40.0, t, d->attach_u1, d->attach_v1);
        const double x6 = d->control_u(1, 1, 6), y6 = d->control_v(1, 1, 6), x8 = d->control_u(1, 1,
                                       8), y8 = d->control_v(1, 1, 8);
        // Thickness at 25: -2 .. 2.5, at 50: -3 .. 5, at 75: -2 .. 2.5.
        EXPECT_DOUBLE_EQ(d->control_v(1, 1, 7), -3.0 + 0.4 * 8.0);
        if (t == 90.0) {
            EXPECT_EQ(x6, 25.0);
            EXPECT_EQ(x8, 75.0);
            EXPECT_DOUBLE_EQ(y6, -2.0 + 0.4 * 4.5);
            EXPECT_DOUBLE_EQ(y8, -2.0 + 0.4 * 4.5);
        } else {
            EXPECT_NEAR(std::hypot(x8 - x6, y8 - y6), 50.0, 1e-9);
            EXPECT_NEAR((x6 + x8) / 2, 50.0, 1e-9);
            EXPECT_NEAR((y6 + y8) / 2, d->control_v(1, 1, 7), 1e-9);
            EXPECT_LT(std::fabs(x8 - x6), 0.001);
            EXPECT_GT(y8 - y6, 49.99);
        }
        EXPECT_EQ(d->attach_u1(1, 1, 1), x6);
        EXPECT_EQ(d->attach_v1(1, 1, 1), y6);
        // Point 21 is twenty single-precision steps from point 6.
        float sx = 0.0f, sy = 0.0f;
        for (int p = 1; p < 21; ++p) {
            sx = static_cast<float>(static_cast<double>(sx) + (x8 - x6) / 20.0);
            sy = static_cast<float>(static_cast<double>(sy) + (y8 - y6) / 20.0);
        }
        EXPECT_EQ(d->attach_u1(1, 1, 21), x6 + static_cast<double>(sx));
        EXPECT_EQ(d->attach_v1(1, 1, 21), y6 + static_cast<double>(sy));
    }
}

// Row 0's points are the mirror images of rib 1's: x negated, y and z equal, with washin, roll,
// vertical offset and pivot all at work.
TEST(RibPlaneTo3d, RowZeroMirrorsRibOne) {
    auto d = hvtest::blank();
    for (int r : {0, 1}) {
        d->rib(r, chord) = 200.0;
        d->rib(r, washpivot) = 30.0;
        d->rib(r, washin) = 4.0;
        d->rib(r, rollangle) = 7.0;
        d->rib(r, vertoffset) = 1.5;
        d->rib(r, vaultz) = -12.0;
        d->rib(r, planyle) = 3.0;
    }
    d->rib(1, vaultx) = 20.0;
    d->rib(0, vaultx) = -20.0;
    double X1, Y1, Z1, X0, Y0, Z0;
    rib_plane_to_3d(*d, 1, 80.0, -6.0, X1, Y1, Z1);
    rib_plane_to_3d(*d, 0, 80.0, -6.0, X0, Y0, Z0);
    EXPECT_EQ(X0, -X1);
    EXPECT_EQ(Y0, Y1);
    EXPECT_EQ(Z0, Z1);
    // Rib 1 itself: lowered by 1.5, turned about (60, 0) by 4 degrees, rolled by 7.
    const double a = 4.0 * d->pi / 180, b = 7.0 * d->pi / 180;
    const double v4 = -7.5 * std::cos(a) - 20.0 * std::sin(a);
    EXPECT_NEAR(Y1, 3.0 + 60.0 + 20.0 * std::cos(a) - 7.5 * std::sin(a), 1e-12);
    EXPECT_NEAR(Z1, -12.0 - v4 * std::cos(b), 1e-12);
    EXPECT_NEAR(X1, 20.0 + v4 * std::sin(b), 1e-12);
}

// Two straight parallel curves 10 apart in a plane develop into a rectangle: first rung along +x,
// the strip running towards +y, station 21 its closing rung.
TEST(DevelopStrip, PlanarRectangle) {
    auto d = hvtest::blank();
    for (int p = 1; p <= 21; ++p) {
        d->turned_x(4, p) = 2.0;
        d->turned_y(4, p) = 1.5 * (p - 1);
        d->turned_z(4, p) = 7.0;
        d->turned_x(5, p) = 2.0;
        d->turned_y(5, p) = 1.5 * (p - 1);
        d->turned_z(5, p) = -3.0;
    }
    develop_strip(*d, 4);
    for (int p = 1; p <= 21; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(d->quad_l1x(4, p), 0.0, 1e-12);
        EXPECT_NEAR(d->quad_l1y(4, p), 1.5 * (p - 1), 1e-12);
        EXPECT_NEAR(d->quad_r1x(4, p), 10.0, 1e-12);
        EXPECT_NEAR(d->quad_r1y(4, p), 1.5 * (p - 1), 1e-12);
        if (p <= 20) {
            EXPECT_NEAR(d->quad_l2y(4, p), 1.5 * p, 1e-12);
            EXPECT_NEAR(d->quad_r2x(4, p), 10.0, 1e-12);
        }
    }
}

// Coincident points (curves that meet, repeated points) develop without NaN, and the cut lines
// drawn from them have none either.
TEST(DevelopStrip, CoincidentPointsGiveNoNaN) {
    auto d = hvtest::blank();
    d->sewvrib = 0.8;
    for (int p = 1; p <= 21; ++p) {
        const double t = p <= 5 ? 0.0 : p - 5;  // points 1..5 repeated
        d->turned_x(0, p) = 0.0;
        d->turned_y(0, p) = t;
        d->turned_z(0, p) = 0.0;
        d->turned_x(1, p) = p >= 18 ? 0.0 : 10.0;  // the curves meet from point 18 on
        d->turned_y(1, p) = t;
        d->turned_z(1, p) = 0.0;
    }
    develop_strip(*d, 0);
    cut_lines(*d, 0, 100.0, 200.0);
    for (int p = 1; p <= 21; ++p) {
        SCOPED_TRACE(p);
        for (double v : {d->quad_l1x(0, p), d->quad_l1y(0, p), d->quad_r1x(0, p), d->quad_r1y(0, p), d->cut_left_x(0, p), d->cut_left_y(0, p),
                         d->cut_right_x(0, p), d->cut_right_y(0, p)})
            EXPECT_FALSE(std::isnan(v));
    }
    EXPECT_NEAR(d->quad_r1x(0, 1), 10.0, 1e-12);
    EXPECT_NEAR(d->quad_l1y(0, 21), 16.0, 1e-12);
}

// The left cut line lies at the seam allowance on the side of decreasing x, the right one on the
// other side, perpendicular to each segment: a vertical edge and a slanted one.
TEST(CutLines, DistanceAndSideOnVerticalAndSlantedEdges) {
    auto d = hvtest::blank();
    d->sewvrib = 0.5;
    const double slope = 0.75;  // right edge: x grows by 0.75 per unit of y
    for (int p = 1; p <= 21; ++p) {
        d->quad_l1x(2, p) = 0.0;
        d->quad_l1y(2, p) = p - 1;
        d->quad_l2x(2, p) = 0.0;
        d->quad_l2y(2, p) = p;
        d->quad_r1x(2, p) = 10.0 + slope * (p - 1);
        d->quad_r1y(2, p) = p - 1;
        d->quad_r2x(2, p) = 10.0 + slope * p;
        d->quad_r2y(2, p) = p;
    }
    cut_lines(*d, 2, 100.0, 50.0);
    const double n = std::hypot(1.0, slope);
    for (int p = 1; p <= 21; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(d->cut_left_x(2, p), 100.0 - 0.5, 1e-12);
        EXPECT_NEAR(d->cut_left_y(2, p), 50.0 + (p - 1), 1e-12);
        // The right cut point: from the edge point by 0.5 along the normal (1, -0.75) / n.
        EXPECT_NEAR(d->cut_right_x(2, p), 110.0 + slope * (p - 1) + 0.5 / n, 1e-12);
        EXPECT_NEAR(d->cut_right_y(2, p), 50.0 + (p - 1) - 0.5 * slope / n, 1e-12);
    }
    // Edges within the piece's noise length take the fallback; real edges keep their angle.
    const struct {
        double x2, y2, noise, angle;
    } edges[] = {
        {1, 1, 0.0, 0.25},                              // one point
        {1.0 + 1.4e-14, 1.0 + 1.78e-15, 4.8e-5, 0.25},  // rounding noise of a 48 cm piece
        {1.0 - 1.3e-7, 1.0 + 6.6e-7, 4.8e-5, 0.25},
        {1, 2, 0.0, d->pi / 2},                         // upright
        {1, 2, 4.8e-5, d->pi / 2},
        {2, 2, 4.8e-5, 3 * d->pi / 4},
        {1.0 + 1e-4, 1.0, 4.8e-5, 0.0},                 // a real edge, however short
    };
    for (const auto& e : edges) EXPECT_DOUBLE_EQ(edge_angle(1, 1, e.x2, e.y2, 0.25, e.noise), e.angle) << e.x2;
}

}  // namespace
}  // namespace zcp
