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
        d->pl1x(i, k) = x1; d->pl1y(i, k) = y1;
        d->pl2x(i, k) = x2; d->pl2y(i, k) = y2;
    }
    void run(int i, int kfirst, int klast, double wlat, int iedge) {
        puntslat(i, d->pl1x, d->pl1y, d->pl2x, d->pl2y, kfirst, klast, d->u, d->v, wlat, iedge);
    }
};

}  // namespace

// For a segment of length L > 0 the unit offset is iedge (dy, -dx) / L; on the axes the last
// matching quadrant row decides.
TEST(Puntslat, OffsetDirectionTable) {
    struct Case {
        double dx, dy;
        int iedge;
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
        const int lt = c.iedge < 0 ? tensionl : tensionr;
        const int ls = c.iedge < 0 ? seaml : seamr;
        const int lc = c.iedge < 0 ? cutl : cutr;
        s.seg(3, 1, 10, 20, 10 + c.dx, 20 + c.dy);
        s.d->v(3, 1, lt) = 2.0;
        s.d->v(3, 2, lt) = 0.5;
        s.run(3, 1, 1, 15.0, c.iedge);
        auto& u = s.d->u;
        auto& v = s.d->v;
        // Point 2 from the end of the segment, point 1 from its start.
        EXPECT_NEAR(u(3, 2, ls), 10 + c.dx + 0.5 * c.ox, 1e-12) << c.dx << "," << c.dy << " " << c.iedge;
        EXPECT_NEAR(v(3, 2, ls), 20 + c.dy + 0.5 * c.oy, 1e-12) << c.dx << "," << c.dy << " " << c.iedge;
        EXPECT_NEAR(u(3, 1, ls), 10 + 2.0 * c.ox, 1e-12);
        EXPECT_NEAR(v(3, 1, ls), 20 + 2.0 * c.oy, 1e-12);
        EXPECT_NEAR(u(3, 2, lc), u(3, 2, ls) + 15.0 * tenth * c.ox, 1e-12);
        EXPECT_NEAR(v(3, 2, lc), v(3, 2, ls) + 15.0 * tenth * c.oy, 1e-12);
    }
}

TEST(Puntslat, PointsFollowTheEndOfThePreviousSegment) {
    // A right side laid quad by quad: segments that do not join.
    Strip s;
    s.d->pr1x(0, 1) = 10; s.d->pr1y(0, 1) = 0; s.d->pr2x(0, 1) = 10; s.d->pr2y(0, 1) = 5;
    s.d->pr1x(0, 2) = 10.2; s.d->pr1y(0, 2) = 5.1; s.d->pr2x(0, 2) = 10.2; s.d->pr2y(0, 2) = 9;
    for (int p = 1; p <= 3; ++p) s.d->v(0, p, tensionr) = 0.0;
    puntslat(0, s.d->pr1x, s.d->pr1y, s.d->pr2x, s.d->pr2y, 1, 2, s.d->u, s.d->v, 10.0, 1);
    auto& u = s.d->u;
    auto& v = s.d->v;
    EXPECT_EQ(u(0, 1, seamr), 10.0);  // w = 0: the strip point itself
    EXPECT_EQ(v(0, 1, seamr), 0.0);
    EXPECT_EQ(u(0, 2, seamr), 10.0);  // end of segment 1, not start of segment 2
    EXPECT_EQ(v(0, 2, seamr), 5.0);
    EXPECT_EQ(u(0, 3, seamr), 10.2);
    EXPECT_EQ(v(0, 3, seamr), 9.0);
    EXPECT_NEAR(u(0, 2, cutr), 10.0 + tenth * 10.0, 1e-15);  // cut 0.1 wlat out, to +x
}

TEST(Puntslat, EmptyLoopAndInvalidSideWriteOnlyWhatTheyShould) {
    Strip s;
    s.seg(1, 4, 0, 0, 0, 3);
    s.d->v(1, 4, tensionl) = 1.0;
    s.d->u(1, 5, seaml) = 42;
    s.run(1, 4, 3, 0.0, -1);  // kfirst > klast: only point kfirst
    EXPECT_EQ(s.d->u(1, 4, seaml), -1.0);
    EXPECT_EQ(s.d->u(1, 5, seaml), 42.0);
    s.d->u(1, 4, seaml) = 7;
    s.run(1, 4, 4, 0.0, 0);  // iedge 0: nothing
    EXPECT_EQ(s.d->u(1, 4, seaml), 7.0);
    EXPECT_EQ(s.d->u(1, 5, seaml), 42.0);
}
