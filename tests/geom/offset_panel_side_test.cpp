// Skin-tension side points: offset directions, boundary signs, seam and cut points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geom/geom.h"
#include "model/design.h"

using namespace zcp;

namespace {

const double tenth = static_cast<double>(0.1f);

struct Strip {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    // Segment k of row i from (x1, y1) to (x2, y2), on the left side tables.
    void seg(int i, int k, double x1, double y1, double x2, double y2) {
        d->quad_l1x(i, k) = x1; d->quad_l1y(i, k) = y1;
        d->quad_l2x(i, k) = x2; d->quad_l2y(i, k) = y2;
    }
    void run(int i, int kfirst, int klast, double side_allow_mm, int side) {
        offset_panel_side(i, d->quad_l1x, d->quad_l1y, d->quad_l2x, d->quad_l2y, kfirst, klast, d->u, d->v,
                          side_allow_mm, side);
    }
};

}  // namespace

// For a segment of length L > 0 the unit offset is side (dy, -dx) / L; on the axes the last
// matching quadrant row decides.
TEST(OffsetPanelSide, OffsetDirectionTable) {
    struct Case {
        double dx, dy;
        int side;
        double ox, oy;  // expected unit offset
    } cases[] = {
        {3, 4, -1, -0.8, 0.6},   {-3, 4, -1, -0.8, -0.6}, {3, -4, -1, 0.8, 0.6},  {-3, -4, -1, 0.8, -0.6},
        {3, 4, 1, 0.8, -0.6},    {-3, 4, 1, 0.8, 0.6},    {3, -4, 1, -0.8, -0.6}, {-3, -4, 1, -0.8, 0.6},
        {5, 0, -1, 0, 1},        {-5, 0, -1, 0, -1},      {5, 0, 1, 0, -1},       {-5, 0, 1, 0, 1},
        {0, 5, -1, -1, 0},       {0, -5, -1, 1, 0},       {0, 5, 1, 1, 0},        {0, -5, 1, -1, 0},
        {0, 0, -1, 1, 0},        {0, 0, 1, -1, 0},  // zero length: the last row, a left point moves +x
    };
    for (const auto& c : cases) {
        Strip s;
        const int lt = c.side < 0 ? tensionl : tensionr;
        const int ls = c.side < 0 ? seaml : seamr;
        const int lc = c.side < 0 ? cutl : cutr;
        s.seg(3, 1, 10, 20, 10 + c.dx, 20 + c.dy);
        s.d->v(3, 1, lt) = 2.0;
        s.d->v(3, 2, lt) = 0.5;
        s.run(3, 1, 1, 15.0, c.side);
        auto& u = s.d->u;
        auto& v = s.d->v;
        // Point 2 from the end of the segment, point 1 from its start.
        EXPECT_NEAR(u(3, 2, ls), 10 + c.dx + 0.5 * c.ox, 1e-12) << c.dx << "," << c.dy << " " << c.side;
        EXPECT_NEAR(v(3, 2, ls), 20 + c.dy + 0.5 * c.oy, 1e-12) << c.dx << "," << c.dy << " " << c.side;
        EXPECT_NEAR(u(3, 1, ls), 10 + 2.0 * c.ox, 1e-12);
        EXPECT_NEAR(v(3, 1, ls), 20 + 2.0 * c.oy, 1e-12);
        EXPECT_NEAR(u(3, 2, lc), u(3, 2, ls) + 15.0 * tenth * c.ox, 1e-12);
        EXPECT_NEAR(v(3, 2, lc), v(3, 2, ls) + 15.0 * tenth * c.oy, 1e-12);
    }
}

TEST(OffsetPanelSide, PointsFollowTheEndOfThePreviousSegment) {
    // A right side laid quad by quad: segments that do not join.
    Strip s;
    s.d->quad_r1x(0, 1) = 10; s.d->quad_r1y(0, 1) = 0; s.d->quad_r2x(0, 1) = 10; s.d->quad_r2y(0, 1) = 5;
    s.d->quad_r1x(0, 2) = 10.2; s.d->quad_r1y(0, 2) = 5.1; s.d->quad_r2x(0, 2) = 10.2; s.d->quad_r2y(0, 2) = 9;
    for (int p = 1; p <= 3; ++p) s.d->v(0, p, tensionr) = 0.0;
    offset_panel_side(0, s.d->quad_r1x, s.d->quad_r1y, s.d->quad_r2x, s.d->quad_r2y, 1, 2, s.d->u, s.d->v, 10.0, 1);
    auto& u = s.d->u;
    auto& v = s.d->v;
    EXPECT_EQ(u(0, 1, seamr), 10.0);  // w = 0: the strip point itself
    EXPECT_EQ(v(0, 1, seamr), 0.0);
    EXPECT_EQ(u(0, 2, seamr), 10.0);  // end of segment 1, not start of segment 2
    EXPECT_EQ(v(0, 2, seamr), 5.0);
    EXPECT_EQ(u(0, 3, seamr), 10.2);
    EXPECT_EQ(v(0, 3, seamr), 9.0);
    EXPECT_NEAR(u(0, 2, cutr), 10.0 + tenth * 10.0, 1e-15);  // cut 0.1 side_allow_mm out, to +x
}

TEST(OffsetPanelSide, EmptyLoopAndInvalidSideWriteOnlyWhatTheyShould) {
    Strip s;
    s.seg(1, 4, 0, 0, 0, 3);
    s.d->v(1, 4, tensionl) = 1.0;
    s.d->u(1, 5, seaml) = 42;
    s.run(1, 4, 3, 0.0, -1);  // kfirst > klast: only point kfirst
    EXPECT_EQ(s.d->u(1, 4, seaml), -1.0);
    EXPECT_EQ(s.d->u(1, 5, seaml), 42.0);
    s.d->u(1, 4, seaml) = 7;
    s.run(1, 4, 4, 0.0, 0);  // side 0: nothing
    EXPECT_EQ(s.d->u(1, 4, seaml), 7.0);
    EXPECT_EQ(s.d->u(1, 5, seaml), 42.0);
}
