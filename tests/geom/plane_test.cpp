// Plane primitives: line intersection, points along a segment, interpolation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geom/geom.h"

using namespace zcp;

namespace {

struct IntersectLinesCase {
    double xa[2], ya[2], xb[2], yb[2];
    double xint, yint;
};

bool is_single(double x) { return static_cast<double>(static_cast<float>(x)) == x; }

}  // namespace

TEST(IntersectLines, WorkedCases) {
    const IntersectLinesCase cases[] = {
        {{0, 1}, {0, 1}, {0, 2}, {2, 0}, 1.0, 1.0},                                   // crossing diagonals
        {{0, 1}, {1, 3}, {3, 3}, {0, 5}, 3.0, 7.0},                                   // line B vertical
        {{0, 1}, {1, 3}, {3, 3.00005}, {0, 5}, 3.0, 7.0},                             // vertical within 0.0001
        {{0, 1}, {0, 1}, {0.1, 0.1}, {0, 1}, 0.10000000149011612, 0.10000000149011612},  // single precision
        {{2, 2}, {0, 1}, {0, 1}, {1, 3}, 2.0, 5.0},                                   // line A vertical
        {{2, 2.00005}, {0, 1}, {5, 5.00005}, {0, 1}, 2.0, NAN},                       // both vertical: A's x wins
        // Both vertical, B's x equal: B has no slope, A's first point stands (no NaN).
        {{2, 2.00005}, {0.5, 1}, {5, 5}, {0, 1}, 2.0, 0.5},
        // B without length (a repeated point): taken as vertical, met on line A.
        {{0, 1}, {0, 1}, {3, 3}, {4, 4}, 3.0, 3.0},
    };
    for (const auto& c : cases) {
        double xi = -99, yi = -99;
        intersect_lines(c.xa, c.ya, c.xb, c.yb, xi, yi);
        EXPECT_EQ(xi, c.xint) << c.xa[0] << " " << c.xb[0];
        if (!std::isnan(c.yint)) {
            EXPECT_EQ(yi, c.yint) << c.xa[0] << " " << c.xb[0];
        }
    }
}

TEST(IntersectLines, NearlyVerticalUsesSinglePrecisionFormula) {
    // Line B's x differ by 0.0002: not vertical, so the general single-precision formula applies and
    // the result is near the true meeting point (x about 3.00028), not the first x of line B.
    const double xa[2] = {0, 1}, ya[2] = {1, 3}, xb[2] = {3, 3.0002}, yb[2] = {0, 5};
    double xi, yi;
    intersect_lines(xa, ya, xb, yb, xi, yi);
    EXPECT_NE(xi, 3.0);
    EXPECT_NEAR(xi, 3.00028, 2e-4);
    EXPECT_NEAR(yi, 2 * xi + 1, 1e-3);
}

TEST(IntersectLines, ResultCarriesSinglePrecision) {
    const double xa[2] = {0, 3}, ya[2] = {0, 1}, xb[2] = {0, 3}, yb[2] = {1, 0};
    double xi, yi;
    intersect_lines(xa, ya, xb, yb, xi, yi);
    EXPECT_TRUE(is_single(xi));
    EXPECT_TRUE(is_single(yi));
    EXPECT_NEAR(xi, 1.5, 1e-6);
    EXPECT_NEAR(yi, 0.5, 1e-6);
}

TEST(PointAtDistance, SignedDistanceAndDegenerateSegment) {
    struct {
        double x1, y1, x2, y2, dist, xd, yd;
    } cases[] = {
        {0, 0, 3, 4, 10, 6, 8},
        {0, 0, 3, 4, -5, -3, -4},
        {0, 0, 3, 4, 2.5, 1.5, 2},
        {1, 2, 1, 2, 7, 1, 2},  // equal points: the first point whatever dist
    };
    for (const auto& c : cases) {
        double xd = 0, yd = 0;
        point_at_distance(c.x1, c.y1, c.x2, c.y2, xd, yd, c.dist);
        EXPECT_DOUBLE_EQ(xd, c.xd);
        EXPECT_DOUBLE_EQ(yd, c.yd);
    }
}

TEST(YOnLine, InsideAndExtrapolated) {
    double yq = 0;
    y_on_line(0, 0, 2, 4, 1, yq);
    EXPECT_EQ(yq, 2.0);
    y_on_line(0, 0, 2, 4, 3, yq);
    EXPECT_EQ(yq, 6.0);
    y_on_line(2, 4, 0, 0, -1, yq);  // points in either order
    EXPECT_EQ(yq, -2.0);
}

// The circle of a closing arc through its two ends and its apex, whichever side the apex lies on.
TEST(CircleRadius, ThroughBothEndsAndTheApex) {
    struct Case {
        double x1, y1, x3, y3, x2, y2, r;
    };
    const Case cases[] = {
        {5, 0, 0, 5, -5, 0, 5.0},       // half circle about the origin
        {-5, 0, 0, -5, 5, 0, 5.0},      // apex on the other side
        {10, 20, 13, 24, 16, 20, 3.125}, // chord 6, sagitta 4: (9 + 16) / 8
        {0, 0, 1, 2, 0, 4, 2.5},        // vertical chord 4, sagitta 1: (4 + 1) / 2
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(circle_radius(c.x1, c.y1, c.x3, c.y3, c.x2, c.y2), c.r) << c.x1;
    EXPECT_FALSE(std::isfinite(circle_radius(0, 0, 1, 1, 2, 2)));  // three points on one line
}

TEST(CopyPointsUnturned, ResetsAngleAndCopies) {
    Table1<double> xin{"xin", {1}, {3}}, yin{"yin", {1}, {3}}, xout{"xout", {1}, {3}}, yout{"yout", {1}, {3}};
    for (int i = 1; i <= 3; ++i) {
        xin(i) = 1.25 * i;
        yin(i) = -0.5 * i;
    }
    double ang = 30;
    copy_points_unturned(3, ang, xin, yin, xout, yout);
    EXPECT_EQ(ang, 0.0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(xout(i), xin(i));
        EXPECT_EQ(yout(i), yin(i));
    }
    segment_deltas_noop(0, 0, 1, 1, 0, 0);  // no effect, must simply return
}

TEST(InterpolatePolyline, LastBracketingSegmentWins) {
    Table1<double> xt{"xt", {1}, {3}}, yt{"yt", {1}, {3}};
    xt(1) = 0; xt(2) = 1; xt(3) = 2;
    yt(1) = 0; yt(2) = 10; yt(3) = 0;
    const double q[][2] = {{0.5, 5}, {1, 10}, {1.5, 5}, {3, 0}, {-1, 0}};
    for (const auto& c : q) {
        double yq = -1;
        interpolate_polyline(3, xt, yt, c[0], yq);
        EXPECT_DOUBLE_EQ(yq, c[1]) << c[0];
    }
}

TEST(InterpolateLagrange, PolynomialThroughPoints) {
    Table1<double> xt{"xt", {1}, {3}}, yt{"yt", {1}, {3}};
    for (int i = 1; i <= 3; ++i) {
        xt(i) = i - 1;
        yt(i) = (i - 1) * (i - 1);
    }
    double yq = -1;
    interpolate_lagrange(3, xt, yt, 3, yq);
    EXPECT_DOUBLE_EQ(yq, 9.0);
    interpolate_lagrange(0, xt, yt, 3, yq);
    EXPECT_EQ(yq, 0.0);
}

TEST(InterpolateLagrange, MoreThanFiftyPointsStaysInBounds) {
    // 60 Chebyshev nodes of x^2: well conditioned, and more points than the old 50-entry work tables.
    const int n = 60;
    Table1<double> xt{"xt", {1}, {n}}, yt{"yt", {1}, {n}};
    for (int i = 1; i <= n; ++i) {
        xt(i) = std::cos((2.0 * i - 1) * 3.141592653589793 / (2.0 * n));
        yt(i) = xt(i) * xt(i);
    }
    double yq = 0;
    interpolate_lagrange(n, xt, yt, 0.3, yq);
    EXPECT_NEAR(yq, 0.09, 1e-9);
}
