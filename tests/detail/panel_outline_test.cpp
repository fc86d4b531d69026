// The panel-piece outline with its end closures: what each mode draws, in which order, and that a
// piece without points draws nothing.
#include <gtest/gtest.h>

#include "detail/panel_details.h"
#include "panel_detail_fixture.h"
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
        test::put_strip(d->piece_u, d->piece_v, 3, n, 40.0);
        if (n >= 2) end_band_points(3, d->piece_u, d->piece_v, n, 10.0, 30.0, 20.0, 1);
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
        draw_panel_outline(s, 3, d->piece_u, d->piece_v, c.npts, 0.0, 0.0, c.mode);
        const auto e = entities(s);
        EXPECT_EQ(count(e, "LINE"), c.lines) << "mode " << c.mode << " npts " << c.npts;
        EXPECT_EQ(count(e, "LINE", 1), c.colour1) << "mode " << c.mode;
        EXPECT_EQ(count(e, "LINE", 3), c.lines - c.colour1) << "mode " << c.mode;
    }
}

TEST_F(OutlineTest, ClosedPieceDrawsItsGroupsInTheFixedOrder) {
    strip(2);
    Sheet s;
    draw_panel_outline(s, 3, d->piece_u, d->piece_v, 2, 100.0, 50.0, 3);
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

// One segment of an outline: from point ka of layer la to point kb of layer lb, in a colour.
struct Seg {
    int la, ka, lb, kb, colour;
};

// The strip of three points (strip(3)) worked out by hand: the edges at x 0 (seaml), 10 (seamr),
// -1 (cutl) and 11 (cutr), points 1, 2, 3 at y 0, 20, 40; the end bands 20 mm before point 1 and
// 30 mm beyond point 3, across the whole strip, their outer corners on the cut edges' lines.
double strip3_x(int layer) {
    switch (layer) {
        case seaml: case endbandl: return 0.0;
        case seamr: case endbandr: return 10.0;
        case cutl: case endcornl: return -1.0;
        default: return 11.0;  // cutr, endcornr
    }
}
double strip3_y(int layer, int k) {
    if (layer == endbandl || layer == endbandr || layer == endcornl || layer == endcornr)
        return k == 1 ? -2.0000000298023224 : 40.0 + 3.0000000447034836;
    return 20.0 * (k - 1);
}

TEST_F(OutlineTest, EveryModeDrawsItsGroupsAtTheirPoints) {
    // The groups, for a piece of three points (k = 3 is its last end).
    const std::vector<Seg> edges = {
        {seaml, 1, seaml, 2, 1}, {seamr, 1, seamr, 2, 1}, {cutl, 1, cutl, 2, 3}, {cutr, 1, cutr, 2, 3},
        {seaml, 2, seaml, 3, 1}, {seamr, 2, seamr, 3, 1}, {cutl, 2, cutl, 3, 3}, {cutr, 2, cutr, 3, 3}};
    const std::vector<Seg> cut_edges = {
        {cutl, 1, cutl, 2, 3}, {cutr, 1, cutr, 2, 3}, {cutl, 2, cutl, 3, 3}, {cutr, 2, cutr, 3, 3}};
    const std::vector<Seg> joins_last = {
        {cutl, 3, seaml, 3, 3}, {seaml, 3, endbandl, 3, 3}, {seamr, 3, cutr, 3, 3}, {seamr, 3, endbandr, 3, 3}};
    const std::vector<Seg> joins_first = {
        {cutl, 1, seaml, 1, 3}, {seamr, 1, cutr, 1, 3}, {seamr, 1, endbandr, 1, 3}, {seaml, 1, endbandl, 1, 3}};
    const auto band = [](int k) {
        return std::vector<Seg>{{endbandl, k, endbandr, k, 3},
                                {endbandl, k, endcornl, k, 3},
                                {cutl, k, endcornl, k, 3},
                                {endbandr, k, endcornr, k, 3},
                                {cutr, k, endcornr, k, 3}};
    };
    const auto end_seam = [](int k) { return std::vector<Seg>{{seaml, k, seamr, k, 1}}; };
    struct Case {
        int mode;
        std::vector<std::vector<Seg>> groups;  // in drawing order
    } cases[] = {
        {1, {edges}},
        {2, {edges, joins_first, band(1), end_seam(1)}},
        {3, {edges, joins_last, joins_first, band(1), band(3), end_seam(1), end_seam(3)}},
        {4, {edges, joins_last, band(3), end_seam(3)}},
        {5, {cut_edges}},
        {6, {cut_edges, band(1)}},
        {7, {cut_edges, band(1), band(3)}},
        {8, {cut_edges, band(3)}},
    };
    const double x0 = 100.0, y0 = 50.0;
    for (const auto& c : cases) {
        strip(3);
        Sheet s;
        draw_panel_outline(s, 3, d->piece_u, d->piece_v, 3, x0, y0, c.mode);
        const auto e = entities(s);
        std::vector<Seg> want;
        for (const auto& g : c.groups) want.insert(want.end(), g.begin(), g.end());
        ASSERT_EQ(e.size(), want.size()) << "mode " << c.mode;
        for (std::size_t n = 0; n < want.size(); ++n) {
            const Seg& w = want[n];
            const std::string what = "mode " + std::to_string(c.mode) + " segment " + std::to_string(n);
            expect_line(e[n], x0 + strip3_x(w.la), y0 - strip3_y(w.la, w.ka), x0 + strip3_x(w.lb),
                        y0 - strip3_y(w.lb, w.kb), w.colour, what.c_str());
        }
    }
}

TEST_F(OutlineTest, OriginConventionOfTheFirstEnd) {
    strip(2);
    d->piece_u(3, 1, seaml) = 2.0;
    d->piece_v(3, 1, seaml) = 3.0;
    Sheet s;
    draw_panel_outline(s, 3, d->piece_u, d->piece_v, 2, 100.0, 50.0, 2);
    const auto e = entities(s);
    const auto& seam = e.back();  // the end seam line of the first end closes the call
    EXPECT_EQ(seam.colour, 1);
    EXPECT_DOUBLE_EQ(seam.x1, 102.0);
    EXPECT_DOUBLE_EQ(seam.y1, 47.0);
}

TEST_F(OutlineTest, OnePointPieceAndPieceWithoutPoints) {
    strip(2);
    Sheet one;
    draw_panel_outline(one, 3, d->piece_u, d->piece_v, 1, 0.0, 0.0, 3);
    EXPECT_EQ(entities(one).size(), 20u);  // every closure of point 1 twice, no edge
    Sheet bands;
    draw_panel_outline(bands, 3, d->piece_u, d->piece_v, 1, 0.0, 0.0, 7);
    EXPECT_EQ(entities(bands).size(), 10u);
    // A piece of no points (a cut at point 0) draws nothing instead of reading outside the piece.
    for (int mode = 1; mode <= 8; ++mode) {
        Sheet none;
        EXPECT_NO_THROW(draw_panel_outline(none, 3, d->piece_u, d->piece_v, 0, 0.0, 0.0, mode));
        EXPECT_TRUE(none.str().empty()) << mode;
    }
}

}  // namespace
}  // namespace zcp
