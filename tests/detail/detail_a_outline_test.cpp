// The panel-piece outline with its end closures: what each mode draws, in which order, and that a
// piece without points draws nothing.
#include <gtest/gtest.h>

#include "detail/panel_details.h"
#include "detail_a_fixture.h"
#include "geom/geom.h"

namespace zcp {
namespace {

using test::count;
using test::entities;
using test::expect_line;

struct OutlineTest : ::testing::Test {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    // Strip of n points in row 3 with its end bands (allowances 20 mm at point 1, 30 mm at point n).
    void strip(int n) {
        test::put_strip(d->uf, d->vf, 3, n, 40.0);
        if (n >= 2) extpoints(3, d->uf, d->vf, n, 10.0, 30.0, 20.0, 1);
    }
};

TEST_F(OutlineTest, EntityCountsAndColoursByMode) {
    struct Case {
        int mode, npts, lines, colour1;
    } cases[] = {
        {1, 5, 16, 8}, {2, 5, 26, 9}, {3, 5, 36, 10}, {4, 5, 26, 9},
        {5, 5, 8, 0},  {6, 5, 13, 0}, {7, 5, 18, 0},  {8, 5, 13, 0},
        {1, 2, 4, 2},  {3, 2, 24, 4}, {0, 5, 0, 0},   {9, 5, 0, 0}, {-1, 5, 0, 0},
    };
    for (const auto& c : cases) {
        strip(c.npts);
        Sheet s;
        dpanelcc(s, 3, d->uf, d->vf, c.npts, 0.0, 0.0, c.mode);
        const auto e = entities(s);
        EXPECT_EQ(count(e, "LINE"), c.lines) << "mode " << c.mode << " npts " << c.npts;
        EXPECT_EQ(count(e, "LINE", 1), c.colour1) << "mode " << c.mode;
        EXPECT_EQ(count(e, "LINE", 3), c.lines - c.colour1) << "mode " << c.mode;
    }
}

TEST_F(OutlineTest, ClosedPieceDrawsItsGroupsInTheFixedOrder) {
    strip(2);
    Sheet s;
    dpanelcc(s, 3, d->uf, d->vf, 2, 100.0, 50.0, 3);
    const auto e = entities(s);
    ASSERT_EQ(e.size(), 24u);
    const double b1 = -2.0000000298023224, bn = 40.0 + 3.0000000447034836;  // band lines at both ends
    // Plotted at (100 + X, 50 - Y).
    expect_line(e[0], 100, 50, 100, 10, 1, "seaml");
    expect_line(e[1], 110, 50, 110, 10, 1, "seamr");
    expect_line(e[2], 99, 50, 99, 10, 3, "cutl");
    expect_line(e[3], 111, 50, 111, 10, 3, "cutr");
    expect_line(e[4], 99, 10, 100, 10, 3, "last end: cutl to seaml");
    expect_line(e[5], 100, 10, 100, 50 - bn, 3, "last end: seaml to endbandl");
    expect_line(e[6], 110, 10, 111, 10, 3, "last end: seamr to cutr");
    expect_line(e[7], 110, 10, 110, 50 - bn, 3, "last end: seamr to endbandr");
    expect_line(e[8], 99, 50, 100, 50, 3, "first end: cutl to seaml");
    expect_line(e[9], 110, 50, 111, 50, 3, "first end: seamr to cutr");
    expect_line(e[10], 110, 50, 110, 50 - b1, 3, "first end: seamr to endbandr");
    expect_line(e[11], 100, 50, 100, 50 - b1, 3, "first end: seaml to endbandl");
    expect_line(e[12], 100, 52, 110, 52, 3, "first band line");
    expect_line(e[13], 100, 52, 99, 52, 3, "first band to endcornl");
    expect_line(e[14], 99, 50, 99, 52, 3, "cutl to endcornl");
    expect_line(e[15], 110, 52, 111, 52, 3, "first band to endcornr");
    expect_line(e[16], 111, 50, 111, 52, 3, "cutr to endcornr");
    expect_line(e[17], 100, 7, 110, 7, 3, "last band line");
    expect_line(e[22], 100, 50, 110, 50, 1, "first end seam line");
    expect_line(e[23], 100, 10, 110, 10, 1, "last end seam line");
    // The drawing holds y negated: the first end seam line starts at x 100 + 0, y -(50 - 0).
    EXPECT_NE(s.str().find("10\n      100.0000\n20\n      -50.0000\n11\n      110.0000\n21\n      -50.0000"),
              std::string::npos);
}

TEST_F(OutlineTest, OriginConventionOfTheFirstEnd) {
    strip(2);
    d->uf(3, 1, seaml) = 2.0;
    d->vf(3, 1, seaml) = 3.0;
    Sheet s;
    dpanelcc(s, 3, d->uf, d->vf, 2, 100.0, 50.0, 2);
    const auto e = entities(s);
    const auto& seam = e.back();  // the end seam line of the first end closes the call
    EXPECT_EQ(seam.colour, 1);
    EXPECT_DOUBLE_EQ(seam.x1, 102.0);
    EXPECT_DOUBLE_EQ(seam.y1, 47.0);
}

TEST_F(OutlineTest, OnePointPieceAndPieceWithoutPoints) {
    strip(2);
    Sheet one;
    dpanelcc(one, 3, d->uf, d->vf, 1, 0.0, 0.0, 3);
    EXPECT_EQ(entities(one).size(), 20u);  // every closure of point 1 twice, no edge
    Sheet bands;
    dpanelcc(bands, 3, d->uf, d->vf, 1, 0.0, 0.0, 7);
    EXPECT_EQ(entities(bands).size(), 10u);
    // A piece of no points (a cut at point 0) draws nothing instead of reading outside the piece.
    for (int mode = 1; mode <= 8; ++mode) {
        Sheet none;
        EXPECT_NO_THROW(dpanelcc(none, 3, d->uf, d->vf, 0, 0.0, 0.0, mode));
        EXPECT_TRUE(none.str().empty()) << mode;
    }
}

}  // namespace
}  // namespace zcp
