// Strip unfolding: rectangles, plane strips laid back onto themselves, rigid motions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geom/geom.h"
#include "model/design.h"

using namespace zcp;

namespace {

struct Curves {
    Table2<double> rx{"rx", {0, 1}, {100, 500}}, ry{"ry", {0, 1}, {100, 500}}, rz{"rz", {0, 1}, {100, 500}};
    void set(int r, int j, double x, double y, double z) {
        rx(r, j) = x;
        ry(r, j) = y;
        rz(r, j) = z;
    }
};

void run(Design& d, const Curves& c, int irow, int ncol) {
    flatten_strip(irow, ncol, c.rx, c.ry, c.rz, d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, d.quad_r1x, d.quad_r1y,
                  d.quad_r2x, d.quad_r2y);
}

// Plane annular strip: the left curve on a circle of radius 100, the right one on radius 110, both
// about (-100, 0); rung 1 runs from (0, 0) to (10, 0) and the strip grows towards +y.
void annulus(double phi, double& lx, double& ly, double& rx, double& ry) {
    lx = -100 + 100 * std::cos(phi);
    ly = 100 * std::sin(phi);
    rx = -100 + 110 * std::cos(phi);
    ry = 110 * std::sin(phi);
}

}  // namespace

TEST(FlattenStrip, PlaneRectangle) {
    auto d = std::make_unique<Design>();
    Curves c;
    const double wd = 7.5, s = 2.0;
    for (int j = 1; j <= 6; ++j) {
        c.set(3, j, 0, (j - 1) * s, 0);  // left curve
        c.set(4, j, wd, (j - 1) * s, 0);  // right curve
    }
    run(*d, c, 3, 5);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(d->quad_l1x(3, j), 0, 1e-12);
        EXPECT_NEAR(d->quad_l1y(3, j), (j - 1) * s, 1e-12);
        EXPECT_NEAR(d->quad_r1x(3, j), wd, 1e-12);
        EXPECT_NEAR(d->quad_r1y(3, j), (j - 1) * s, 1e-12);
        EXPECT_NEAR(d->quad_l2x(3, j), 0, 1e-12);
        EXPECT_NEAR(d->quad_l2y(3, j), j * s, 1e-12);
        EXPECT_NEAR(d->quad_r2x(3, j), wd, 1e-12);
        EXPECT_NEAR(d->quad_r2y(3, j), j * s, 1e-12);
    }
    EXPECT_EQ(d->quad_l1x(3, 6), 0.0);  // nothing beyond ncol
    EXPECT_EQ(d->quad_l1y(4, 1), 0.0);  // nor in other rows
}

// However far the rungs turn (about 55 degrees over the strip, and past a quarter turn: 100 and 170
// degrees), each quad is laid on the left of its first rung in its true direction.
TEST(FlattenStrip, PlaneStripUnfoldsToItselfWhereverItLies) {
    const int n = 20;
    const double pi = 3.141592653589793, last = 0.04 * n * (1 + 0.01 * (n + 1));
    // A rigid motion of 3D space: a turn about a skew axis and a shift.
    const double a = 0.7, b = -0.4;
    auto move = [&](double x, double y, double z, double& X, double& Y, double& Z) {
        const double x1 = x * std::cos(a) - y * std::sin(a), y1 = x * std::sin(a) + y * std::cos(a);
        const double y2 = y1 * std::cos(b) - z * std::sin(b), z2 = y1 * std::sin(b) + z * std::cos(b);
        X = x1 + 12;
        Y = y2 - 3;
        Z = z2 + 40;
    };
    for (const double turn : {last, 100.0 * pi / 180.0, 170.0 * pi / 180.0}) {
        for (bool moved : {false, true}) {
            const double k = turn / last;
            auto d = std::make_unique<Design>();
            Curves c;
            for (int j = 1; j <= n + 1; ++j) {
                double lx, ly, rx, ry;
                annulus(k * 0.04 * (j - 1) * (1 + 0.01 * j), lx, ly, rx, ry);
                double X, Y, Z;
                if (moved) {
                    move(lx, ly, 0, X, Y, Z);
                    c.set(0, j, X, Y, Z);
                    move(rx, ry, 0, X, Y, Z);
                    c.set(1, j, X, Y, Z);
                } else {
                    c.set(0, j, lx, ly, 0);
                    c.set(1, j, rx, ry, 0);
                }
            }
            run(*d, c, 0, n);
            for (int j = 1; j <= n; ++j) {
                double lx, ly, rx, ry, lx2, ly2, rx2, ry2;
                annulus(k * 0.04 * (j - 1) * (1 + 0.01 * j), lx, ly, rx, ry);
                annulus(k * 0.04 * j * (1 + 0.01 * (j + 1)), lx2, ly2, rx2, ry2);
                EXPECT_NEAR(d->quad_l1x(0, j), lx, 1e-9) << j << " moved " << moved << " turn " << turn;
                EXPECT_NEAR(d->quad_l1y(0, j), ly, 1e-9);
                EXPECT_NEAR(d->quad_r1x(0, j), rx, 1e-9);
                EXPECT_NEAR(d->quad_r1y(0, j), ry, 1e-9);
                EXPECT_NEAR(d->quad_l2x(0, j), lx2, 1e-9);
                EXPECT_NEAR(d->quad_l2y(0, j), ly2, 1e-9);
                EXPECT_NEAR(d->quad_r2x(0, j), rx2, 1e-9);
                EXPECT_NEAR(d->quad_r2y(0, j), ry2, 1e-9);
                if (j > 1) {  // left side continuous exactly, right side within rounding
                    EXPECT_EQ(d->quad_l1x(0, j), d->quad_l2x(0, j - 1));
                    EXPECT_EQ(d->quad_l1y(0, j), d->quad_l2y(0, j - 1));
                    EXPECT_NEAR(d->quad_r1x(0, j), d->quad_r2x(0, j - 1), 1e-9);
                }
            }
        }
    }
}

TEST(FlattenStrip, CurvedStripKeepsItsTriangleLengths) {
    // A twisted 3D strip: the quads' side lengths survive, rung j+1 lies left of rung j.
    auto d = std::make_unique<Design>();
    Curves c;
    const int n = 12;
    for (int j = 1; j <= n + 1; ++j) {
        const double s = 3.0 * (j - 1);
        c.set(5, j, 0, s, 0.02 * s * s);
        c.set(6, j, 10 + 0.1 * s, s + 0.5 * std::sin(0.3 * s), 0.03 * s * s - 0.2 * s);
    }
    run(*d, c, 5, n);
    auto d3 = [&](int r1, int j1, int r2, int j2) {
        return std::sqrt(std::pow(c.rx(r2, j2) - c.rx(r1, j1), 2) + std::pow(c.ry(r2, j2) - c.ry(r1, j1), 2) +
                         std::pow(c.rz(r2, j2) - c.rz(r1, j1), 2));
    };
    auto d2 = [](double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); };
    for (int j = 1; j <= n; ++j) {
        const double l1x = d->quad_l1x(5, j), l1y = d->quad_l1y(5, j), r1x = d->quad_r1x(5, j), r1y = d->quad_r1y(5, j);
        const double l2x = d->quad_l2x(5, j), l2y = d->quad_l2y(5, j), r2x = d->quad_r2x(5, j), r2y = d->quad_r2y(5, j);
        EXPECT_NEAR(d2(l1x, l1y, r1x, r1y), d3(5, j, 6, j), 1e-9);
        EXPECT_NEAR(d2(l1x, l1y, r2x, r2y), d3(5, j, 6, j + 1), 1e-9);
        EXPECT_NEAR(d2(r1x, r1y, r2x, r2y), d3(6, j, 6, j + 1), 1e-9);
        EXPECT_NEAR(d2(r1x, r1y, l2x, l2y), d3(6, j, 5, j + 1), 1e-9);
        EXPECT_NEAR(d2(l1x, l1y, l2x, l2y), d3(5, j, 5, j + 1), 1e-9);
        // Both new corners on the left of the first rung.
        const double cx = r1x - l1x, cy = r1y - l1y;
        EXPECT_GT(cx * (l2y - l1y) - cy * (l2x - l1x), 0);
        EXPECT_GT(cx * (r2y - l1y) - cy * (r2x - l1x), 0);
    }
    EXPECT_EQ(d->quad_l1x(5, 1), 0.0);
    EXPECT_EQ(d->quad_r1y(5, 1), 0.0);
}

TEST(FlattenStrip, NoQuadsChangesNothing) {
    auto d = std::make_unique<Design>();
    Curves c;
    d->quad_l1x(2, 1) = 5;
    run(*d, c, 2, 0);
    EXPECT_EQ(d->quad_l1x(2, 1), 5.0);
}
