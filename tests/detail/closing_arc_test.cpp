// The closing arc at a 3D-shaping cut: the arc's apex and radius for the four sagitta examples on a
// chord of 20, the allowance arc outside it, the in-place changes, the corners on the cut edges.
#include <gtest/gtest.h>

#include <cmath>

#include "detail/panel_details.h"
#include "panel_detail_fixture.h"

namespace zcp {
namespace {

using test::count;
using test::entities;
using test::expect_line;

// Piece row 2 of two points: seams at x = 0 and 20 (a chord of 20 at each end), cuts 1 outside,
// from y = 0 (point 1) to y = 10 (point 2). Side allowance 10 mm, so the allowance arc lies 1 cm out.
struct ArcTest : ::testing::Test {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    void SetUp() override {
        for (int k = 1; k <= 2; ++k) test::put_strip_point(d->piece_u, d->piece_v, 2, k, 0.0, 20.0, 10.0 * (k - 1));
    }
};

TEST_F(ArcTest, SagittaExamplesOnAChordOf20) {
    // sag, returned sag and bulge side, apex of the seam arc and of the allowance arc (stored y).
    struct Case {
        double sag, sag_after;
        int side_after;
        double apex, apex_allow;
    } cases[] = {
        {2.0, 2.0, 1, 12.0, 13.0},
        {-2.0, -2.0, -1, 8.0, 9.0},  // bulges into the piece; the allowance still 1 outside
        {0.0, 1e-5, 1, 10.00001, 11.00001},
        {20.0, 20.0, 1, 15.0, 16.0},  // more than half the chord: the shorter arc, sagitta 100 / 20
    };
    for (const auto& c : cases) {
        double sag = c.sag;
        int side = 1;
        Sheet s;
        draw_closing_arc(s, 2, 2, d->piece_u, d->piece_v, sag, side, 0.0, 0.0, 1, 10.0);
        EXPECT_EQ(sag, c.sag_after);
        EXPECT_EQ(side, c.side_after);
        const auto e = entities(s);
        ASSERT_EQ(e.size(), 50u) << c.sag;
        EXPECT_EQ(count(e, "LINE", 1), 20) << c.sag;
        // Seam arc from seaml to seamr with its apex at the end of segment 10.
        expect_line(e[0], 0, -10, e[0].x2, e[0].y2, 1, "seam arc start");
        EXPECT_NEAR(e[19].x2, 20.0, 6e-5);
        EXPECT_NEAR(e[19].y2, -10.0, 6e-5);
        EXPECT_NEAR(e[9].x2, 10.0, 6e-5) << c.sag;
        EXPECT_NEAR(-e[9].y2, c.apex, 6e-5) << c.sag;
        EXPECT_NEAR(e[29].x2, 10.0, 6e-5) << c.sag;
        EXPECT_NEAR(-e[29].y2, c.apex_allow, 6e-5) << c.sag;
        // Every allowance point lies 1 from its seam point.
        for (int k = 0; k < 20; ++k)
            EXPECT_NEAR(std::hypot(e[20 + k].x1 - e[k].x1, e[20 + k].y1 - e[k].y1), 1.0, 1e-4) << c.sag << " " << k;
    }
}

TEST_F(ArcTest, CornersJoinTheCutEdgesAndTheCopyDrawsCutLinesOnly) {
    double sag = 2.0;
    int side = 1;
    Sheet s;
    draw_closing_arc(s, 2, 2, d->piece_u, d->piece_v, sag, side, 100.0, 50.0, 1, 10.0);
    const auto e = entities(s);
    // The left cut edge is vertical at x = -1: the corner takes its x and lies on the allowance arc's
    // end segment. Allowance arc ends on the radius through seaml: (0, 10) + (-10, 24) / 26.
    const double a1x = -10.0 / 26.0, a1y = 10.0 + 24.0 / 26.0;
    expect_line(e[20], 100 + a1x, 50 - a1y, e[20].x2, e[20].y2, 3, "allowance arc start");
    const auto& cl = e[40];
    EXPECT_NEAR(cl.x1, 99.0, 6e-5);
    EXPECT_NEAR(cl.y1, 40.0, 6e-5);
    EXPECT_NEAR(cl.x2, 99.0, 6e-5);  // XL
    // On the line of the allowance arc's end segment (A1, A2), extended to x = 99.
    const double slope = (e[20].y2 - e[20].y1) / (e[20].x2 - e[20].x1);
    EXPECT_NEAR(cl.y2, e[20].y1 + slope * (99.0 - e[20].x1), 2e-4);
    expect_line(e[41], 100 + a1x, 50 - a1y, cl.x2, cl.y2, 3, "A1 to XL");
    expect_line(e[42], 100, 40, cl.x2, cl.y2, 3, "P1 to XL");
    expect_line(e[43], 100, 40, 99, 40, 3, "P1 to CL");
    expect_line(e[44], 100, 40, 100 + a1x, 50 - a1y, 3, "P1 to A1");
    EXPECT_NEAR(e[45].x1, 121.0, 6e-5);  // CR
    EXPECT_NEAR(e[45].x2, 121.0, 6e-5);  // XR on the right cut edge
    expect_line(e[49], 120, 40, 120 + 10.0 / 26.0, 50 - a1y, 3, "P2 to A21");

    double sag2 = 2.0;
    int side2 = 1;
    Sheet copy;
    draw_closing_arc(copy, 2, 2, d->piece_u, d->piece_v, sag2, side2, 100.0 + 2520.0, 50.0, 2, 10.0);
    const auto c = entities(copy);
    ASSERT_EQ(c.size(), 24u);
    EXPECT_EQ(count(c, "LINE", 3), 24);
    for (const auto& l : c) {
        EXPECT_FALSE(std::fabs(l.x1 - 2620.0) < 1e-4 && std::fabs(l.y1 - 40.0) < 1e-4);
        EXPECT_FALSE(std::fabs(l.x2 - 2640.0) < 1e-4 && std::fabs(l.y2 - 40.0) < 1e-4);
    }
    // The copy's cut lines are the plotter's, moved right.
    expect_line(c[20], e[40].x1 + 2520, e[40].y1, e[40].x2 + 2520, e[40].y2, 3, "copy CL to XL");
}

TEST_F(ArcTest, FirstEndBulgesBelowPointOne) {
    double sag = 2.0;
    int side = -1;
    Sheet s;
    draw_closing_arc(s, 2, 1, d->piece_u, d->piece_v, sag, side, 0.0, 0.0, 1, 10.0);
    EXPECT_EQ(side, -1);
    const auto e = entities(s);
    EXPECT_NEAR(-e[9].y2, -2.0, 6e-5);   // the apex 2 below the chord at y = 0
    EXPECT_NEAR(-e[29].y2, -3.0, 6e-5);  // the allowance 1 further out
    EXPECT_NEAR(e[40].x2, -1.0, 6e-5);   // corner on the left cut edge through points 1 and 2
}

TEST_F(ArcTest, HalfCircleAndOnePointPieceDrawNoNonsense) {
    // Sagitta equal to half the chord: a half circle, every coordinate a number.
    double sag = 10.0;
    int side = 1;
    Sheet s;
    draw_closing_arc(s, 2, 2, d->piece_u, d->piece_v, sag, side, 0.0, 0.0, 1, 10.0);
    const auto e = entities(s);
    ASSERT_EQ(e.size(), 50u);
    for (const auto& l : e) EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2));
    EXPECT_NEAR(-e[9].y2, 20.0, 6e-5);
    // A one-point piece closed at its last end has no cut segment: nothing is drawn, the in-place
    // changes still happen.
    double tiny = -5e-7;
    int last = 1;
    Sheet none;
    EXPECT_NO_THROW(draw_closing_arc(none, 2, 1, d->piece_u, d->piece_v, tiny, last, 0.0, 0.0, 1, 10.0));
    EXPECT_TRUE(none.str().empty());
    EXPECT_EQ(tiny, 1e-5);
    EXPECT_EQ(last, 1);
}

}  // namespace
}  // namespace zcp
