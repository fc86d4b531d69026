// Marks along the seam edges: vent end marks, equidistant marks with their carry across cuts, end
// marks of a point range and the line-anchor marks.
#include <gtest/gtest.h>

#include <cmath>

#include "detail/panel_details.h"
#include "panel_detail_fixture.h"

namespace zcp {
namespace {

using test::count;
using test::entities;
using test::Ent;

std::vector<Ent> named(const std::vector<Ent>& es, const std::string& name) {
    std::vector<Ent> out;
    for (const auto& e : es)
        if (e.name == name) out.push_back(e);
    return out;
}

struct MarksTest : ::testing::Test {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    std::unique_ptr<MarkTypes> mt = test::one_entity_marks();
    // Edge point k of row i in both seam layers: seaml at (xl, y), seamr at (xr, y).
    void edge_point(Table3<double>& u, Table3<double>& v, int i, int k, double xl, double xr, double y) {
        u(i, k, seaml) = xl;
        v(i, k, seaml) = y;
        u(i, k, seamr) = xr;
        v(i, k, seamr) = y;
    }
};

// ---------------------------------------------------------------- vent end marks

TEST_F(MarksTest, VentEndMarksInsetAcrossTheirReferenceSegment) {
    // Both edges run (0, 0) -> (3, 4) -> (3, -4) at points 1, 2, 3.
    const double pts[3][2] = {{0, 0}, {3, 4}, {3, -4}};
    for (int k = 1; k <= 3; ++k) edge_point(d->piece_u, d->piece_v, 2, k, pts[k - 1][0], pts[k - 1][0], pts[k - 1][1]);
    struct Case {
        int vent_type, copy_kind, k1, k2;
        std::vector<std::pair<double, double>> marks;  // sheet positions with x0 = 10, y0 = 20
    } cases[] = {
        {1, 1, 2, 2, {{12.6, 15.7}, {13.4, 16.3}}},  // segment 1 -> 2: sin a 0.8, cos a 0.6
        {1, 2, 2, 2, {{12.6, 15.7}, {13.4, 16.3}}},
        {-1, 1, 1, 1, {{9.6, 19.7}, {10.4, 20.3}}},  // segment 1 -> 2 again, from point 1
        {-2, 1, 3, 2, {{13.4, 16.3}}},               // right mark only, segment 2 -> 3 is vertical
        {-3, 2, 1, 3, {{9.6, 19.7}}},                // left mark only
        {-4, 1, 1, 1, {}},
        {0, 1, 1, 1, {}},
        {1, 3, 2, 2, {}},
    };
    cases[3].marks = {{13.5, 16.0}};
    for (const auto& c : cases) {
        Sheet s;
        double mark_radius = -1.0;
        draw_vent_end_marks(s, *mt, 2, c.k1, c.k2, d->piece_u, d->piece_v, 10.0, 20.0, mark_radius, 0.5, c.copy_kind,
                            c.vent_type);
        const auto e = entities(s);
        ASSERT_EQ(e.size(), c.marks.size()) << c.vent_type << " " << c.copy_kind;
        for (std::size_t m = 0; m < e.size(); ++m) {
            EXPECT_EQ(e[m].name, c.copy_kind == 1 ? "CIRCLE" : "POINT");
            EXPECT_EQ(e[m].colour, c.copy_kind == 1 ? 4 : 7);
            EXPECT_NEAR(e[m].x1, c.marks[m].first, 0.006) << c.vent_type << " mark " << m;
            EXPECT_NEAR(e[m].y1, c.marks[m].second, 0.006) << c.vent_type << " mark " << m;
        }
        EXPECT_EQ(mark_radius, c.copy_kind == 1 && !c.marks.empty() ? static_cast<double>(0.1f) * 5.0 : -1.0);
    }
    // A reference segment outside the piece's points is not read: no mark, no error.
    Sheet s;
    double mark_radius = 0;
    EXPECT_NO_THROW(draw_vent_end_marks(s, *mt, 2, 1, 1, d->piece_u, d->piece_v, 0.0, 0.0, mark_radius, 0.5, 1, 1));
    EXPECT_NO_THROW(draw_vent_end_marks(s, *mt, 2, 500, 500, d->piece_u, d->piece_v, 0.0, 0.0, mark_radius, 0.5, 1,
                                        -1));
    EXPECT_TRUE(s.str().empty());
}

// ---------------------------------------------------------------- equidistant marks

// Straight edges along Y, seaml at x = 0 and seamr at x = 10, points every 5 from y = y0 on.
void straight_edges(Design& d, int i, int npts, double len) {
    for (int k = 1; k <= npts; ++k) {
        const double y = len * (k - 1) / (npts - 1);
        d.piece_u(i, k, seaml) = 0.0;
        d.piece_v(i, k, seaml) = y;
        d.piece_u(i, k, seamr) = 10.0;
        d.piece_v(i, k, seamr) = y;
    }
    d.seam_len_left(i, 1, 1) = d.seam_len_right(i, 1, 1) = len;
    d.seam_len_left(i, 2, 1) = d.seam_len_right(i, 2, 1) = len;
}

TEST_F(MarksTest, EquidistantMarksAtThePitchWithTheirCopies) {
    straight_edges(*d, 3, 6, 25.0);
    Sheet s;
    double mark_radius = 0;
    draw_panel_edge_marks(s, *mt, 3, 1, 1, 6, d->piece_u, d->piece_v, 0.0, 0.0, d->mark_carry_left, d->mark_carry_right,
                          7.0, d->seam_len_left, d->seam_len_right, 0.0, 100.0, mark_radius, 0.5, 1.0);
    const auto e = entities(s);
    // Targets 0 (not drawn), 7, 14, 21 on each edge; plotter mark then its copy 2520 further right.
    ASSERT_EQ(e.size(), 12u);
    const double ys[3] = {7, 14, 21};
    for (int m = 0; m < 6; ++m) {
        const bool left = m < 3;
        const auto& g = e[2 * m];
        const auto& c = e[2 * m + 1];
        EXPECT_EQ(g.name, "CIRCLE");
        EXPECT_EQ(g.colour, 3);
        EXPECT_EQ(c.name, "POINT");
        EXPECT_EQ(c.colour, 7);
        EXPECT_NEAR(g.x1, left ? -0.5 : 10.5, 0.006);  // vertical edge: inset along x only
        EXPECT_NEAR(g.y1, 100.0 - ys[m % 3], 0.006);
        EXPECT_NEAR(c.x1, g.x1 + 2520.0, 0.006);
        EXPECT_NEAR(c.y1, g.y1, 0.006);
    }
    EXPECT_DOUBLE_EQ(d->mark_carry_left(3, 1, 1), 3.0);  // next target 3 beyond the end
    EXPECT_DOUBLE_EQ(d->mark_carry_right(3, 1, 1), 3.0);
    EXPECT_EQ(mark_radius, static_cast<double>(0.1f) * 5.0);

    // The intrados walk starts at point npts: the same pitch from y = 25 down.
    Sheet back;
    draw_panel_edge_marks(back, *mt, 3, 2, 1, 6, d->piece_u, d->piece_v, 0.0, 0.0, d->mark_carry_left,
                          d->mark_carry_right, 7.0, d->seam_len_left, d->seam_len_right, 0.0, 100.0, mark_radius, 0.5,
                          1.0);
    const auto b = named(entities(back), "CIRCLE");
    ASSERT_EQ(b.size(), 6u);
    EXPECT_NEAR(b[0].y1, 100.0 - 18.0, 0.006);
    EXPECT_NEAR(b[2].y1, 100.0 - 4.0, 0.006);
}

TEST_F(MarksTest, EquidistantMarksCarryTheirPitchAcrossCuts) {
    // Piece 1 (25 long), piece 2 (2 long, shorter than its start distance), piece 3 (18 long), all
    // on panel 3's extrados, pitch 7: the marks of all three lie 7 apart along the joined edges.
    struct P {
        int ipiece;
        double len;
    } pieces[] = {{1, 25.0}, {2, 2.0}, {3, 18.0}};
    double s0l = 0.0, s0r = 0.0, offset = 0.0;
    std::vector<double> at;
    for (const auto& p : pieces) {
        for (int k = 1; k <= 6; ++k) {
            const double y = p.len * (k - 1) / 5;
            d->piece_u(3, k, seaml) = 0.0;
            d->piece_v(3, k, seaml) = y;
            d->piece_u(3, k, seamr) = 10.0;
            d->piece_v(3, k, seamr) = y;
        }
        d->seam_len_left(3, 1, p.ipiece) = d->seam_len_right(3, 1, p.ipiece) = p.len;
        Sheet s;
        double mark_radius = 0;
        draw_panel_edge_marks(s, *mt, 3, 1, p.ipiece, 6, d->piece_u, d->piece_v, s0l, s0r, d->mark_carry_left,
                              d->mark_carry_right, 7.0, d->seam_len_left, d->seam_len_right, 0.0, 0.0, mark_radius, 0.5,
                              1.0);
        for (const auto& e : named(entities(s), "CIRCLE"))
            if (e.x1 < 5.0) at.push_back(offset - e.y1);  // left edge, along the joined edges
        s0l = d->mark_carry_left(3, 1, p.ipiece);
        s0r = d->mark_carry_right(3, 1, p.ipiece);
        offset += p.len;
    }
    // 3 beyond piece 1; no mark on piece 2, so 1 beyond it (3 - 2); piece 3 marks at 1, 8, 15.
    EXPECT_DOUBLE_EQ(d->mark_carry_left(3, 1, 1), 3.0);
    EXPECT_DOUBLE_EQ(d->mark_carry_left(3, 1, 2), 1.0);
    EXPECT_DOUBLE_EQ(d->mark_carry_right(3, 1, 2), 1.0);
    const std::vector<double> want = {7, 14, 21, 28, 35, 42};
    ASSERT_EQ(at.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(at[k], want[k], 0.006) << k;
}

TEST_F(MarksTest, EquidistantMarkOnAnInnerPointIsDrawnForBothSegments) {
    straight_edges(*d, 3, 6, 25.0);  // points every 5
    struct Case {
        double s0, pitch;
        int plotter_marks;
        double carry;
    } cases[] = {
        {0.0, 10.0, 8, 5.0},   // targets 10 and 20 on inner points, twice each per edge
        {0.005, 7.0, 6, 3.005},  // a start below 0.01 is not drawn either
        {0.01, 7.0, 8, 3.01},  // from 0.01 on the first target is drawn
        {30.0, 7.0, 0, 5.0},   // no target on the edge: the next one still lies 5 beyond its end
    };
    for (const auto& c : cases) {
        Sheet s;
        double mark_radius = 0;
        draw_panel_edge_marks(s, *mt, 3, 1, 1, 6, d->piece_u, d->piece_v, c.s0, c.s0, d->mark_carry_left,
                              d->mark_carry_right, c.pitch, d->seam_len_left, d->seam_len_right, 0.0, 0.0, mark_radius,
                              0.5, 1.0);
        EXPECT_EQ(count(entities(s), "CIRCLE"), c.plotter_marks) << c.s0;
        EXPECT_NEAR(d->mark_carry_left(3, 1, 1), c.carry, 1e-12) << c.s0;
        EXPECT_NEAR(d->mark_carry_right(3, 1, 1), c.carry, 1e-12) << c.s0;
    }
    // Another surface, or a piece of one point: nothing drawn; a one-point piece hands its start on.
    Sheet none;
    double mark_radius = 0;
    d->mark_carry_left(3, 3, 1) = -9.0;
    draw_panel_edge_marks(none, *mt, 3, 3, 1, 6, d->piece_u, d->piece_v, 0.0, 0.0, d->mark_carry_left,
                          d->mark_carry_right, 7.0, d->seam_len_left, d->seam_len_right, 0.0, 0.0, mark_radius, 0.5,
                          1.0);
    EXPECT_EQ(d->mark_carry_left(3, 3, 1), -9.0);
    d->seam_len_left(3, 1, 5) = d->seam_len_right(3, 1, 5) = 0.0;
    draw_panel_edge_marks(none, *mt, 3, 1, 5, 1, d->piece_u, d->piece_v, 4.0, 2.0, d->mark_carry_left,
                          d->mark_carry_right, 7.0, d->seam_len_left, d->seam_len_right, 0.0, 0.0, mark_radius, 0.5,
                          1.0);
    EXPECT_TRUE(none.str().empty());
    EXPECT_DOUBLE_EQ(d->mark_carry_left(3, 1, 5), 4.0);
    EXPECT_DOUBLE_EQ(d->mark_carry_right(3, 1, 5), 2.0);

    // An edge of coincident points (a piece of zero length at a cut): its first target lands at
    // the start and draws nothing, and the next target still lies one pitch beyond the end.
    for (int k = 1; k <= 3; ++k) {
        d->piece_u(3, k, seaml) = 0.0;
        d->piece_v(3, k, seaml) = 5.0;
        d->piece_u(3, k, seamr) = 10.0;
        d->piece_v(3, k, seamr) = 5.0;
    }
    d->seam_len_left(3, 1, 6) = d->seam_len_right(3, 1, 6) = 0.0;
    draw_panel_edge_marks(none, *mt, 3, 1, 6, 3, d->piece_u, d->piece_v, 0.0, 0.0, d->mark_carry_left,
                          d->mark_carry_right, 7.0, d->seam_len_left, d->seam_len_right, 0.0, 0.0, mark_radius, 0.5,
                          1.0);
    EXPECT_TRUE(none.str().empty());
    EXPECT_DOUBLE_EQ(d->mark_carry_left(3, 1, 6), 7.0);
    EXPECT_DOUBLE_EQ(d->mark_carry_right(3, 1, 6), 7.0);
}

// ---------------------------------------------------------------- end marks of a point range

TEST_F(MarksTest, RangeEndMarksInTheirOrder) {
    // Points 4..6 of row 7 of u/v: seaml (0, 0), (3, 4), (3, 10); seamr 10 to the right.
    edge_point(d->u, d->v, 7, 4, 0, 10, 0);
    edge_point(d->u, d->v, 7, 5, 3, 13, 4);
    edge_point(d->u, d->v, 7, 6, 3, 13, 10);
    Sheet s;
    double mark_radius = 0;
    draw_range_end_marks(s, *mt, 7, 4, 6, d->u, d->v, 100.0, 50.0, mark_radius, 0.5, 2.0);
    const auto e = entities(s);
    ASSERT_EQ(e.size(), 8u);
    const double want[4][2] = {{99.6, 49.7}, {102.5, 40.0}, {110.4, 50.3}, {113.5, 40.0}};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(e[2 * m].name, "CIRCLE");
        EXPECT_EQ(e[2 * m].colour, 4);
        EXPECT_NEAR(e[2 * m].x1, want[m][0], 0.006) << m;
        EXPECT_NEAR(e[2 * m].y1, want[m][1], 0.006) << m;
        EXPECT_EQ(e[2 * m + 1].name, "POINT");
        EXPECT_EQ(e[2 * m + 1].colour, 7);
        EXPECT_NEAR(e[2 * m + 1].x1, want[m][0] + 5040.0, 0.006) << m;
    }
    // A range from a cut at point 0: the marks at point 0 are left out, the others drawn.
    Sheet cut;
    EXPECT_NO_THROW(draw_range_end_marks(cut, *mt, 7, 0, 6, d->u, d->v, 100.0, 50.0, mark_radius, 0.5, 2.0));
    EXPECT_EQ(entities(cut).size(), 4u);
}

// ---------------------------------------------------------------- anchor marks

struct AnchorTest : MarksTest {
    // Intrados piece of panel 5: seaml at x = 0, seamr at x = 10, points 1..3 at y = 0, 10, 20 (point
    // 3 nearer the trailing edge). One anchor per rib at arc length 5 from the piece's start.
    void SetUp() override {
        for (int k = 1; k <= 3; ++k) edge_point(d->piece_u, d->piece_v, 5, k, 0.0, 10.0, 10.0 * (k - 1));
        d->rib(5, nanchors) = 1.0;
        d->rib(5, anchsi1) = 5.0;
        d->rib(6, nanchors) = 1.0;
        d->rib(6, anchsi1) = 5.0;
        mt->table_style(mkanchor) = 1;
        mt->table_size(mkanchor) = 0.3;
        mt->table_extra(mkanchor) = 0.2;
    }
    std::vector<Ent> draw(int ipiece = 1, double s0 = 0.0) {
        Sheet s;
        draw_panel_anchor_marks(s, *mt, 5, ipiece, 3, d->piece_u, d->piece_v, d->rib, s0, s0, 100.0, 50.0, 0.1, 1.0,
                                10.0);
        return entities(s);
    }
};

TEST_F(AnchorTest, TickIntoThePanelAndThreePointsInTheAllowance) {
    const auto e = draw();
    ASSERT_EQ(e.size(), 8u);
    // Left edge: the anchor 5 from point 3, at (0, 15); the tick 0.4 rib_allow_mm = 4 towards larger X.
    EXPECT_EQ(e[0].name, "LINE");
    EXPECT_EQ(e[0].colour, 30);
    EXPECT_NEAR(e[0].x1, 100.0, 6e-5);
    EXPECT_NEAR(e[0].y1, 35.0, 6e-5);
    EXPECT_NEAR(e[0].x2, 104.0, 6e-5);
    EXPECT_NEAR(e[0].y2, 35.0, 6e-5);
    // Three points outside the seam, from inset_cm 0.1 by the pitch (10 - 2) 0.5 / 10 = 0.4.
    const double xs[3] = {-0.1, -0.5, -0.9};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(e[1 + m].name, "POINT");
        EXPECT_EQ(e[1 + m].colour, 30);
        EXPECT_NEAR(e[1 + m].x1, 2620.0 + xs[m], 0.006) << m;
        EXPECT_NEAR(e[1 + m].y1, 35.0, 0.006) << m;
    }
    // Right edge: tick towards smaller X, points to larger X.
    EXPECT_NEAR(e[4].x1, 110.0, 6e-5);
    EXPECT_NEAR(e[4].x2, 106.0, 6e-5);
    EXPECT_NEAR(e[7].x1, 2630.9, 0.006);
    EXPECT_DOUBLE_EQ(d->rib(5, segremain), 5.0);
    EXPECT_DOUBLE_EQ(d->rib(5, seglength), 10.0);
    EXPECT_DOUBLE_EQ(d->rib(6, segremain), 5.0);
}

TEST_F(AnchorTest, RangeEndsInnerPointsVentShiftAndStyles) {
    // Anchors at the start length, at an inner point (twice: once per segment), at the end, beyond.
    d->rib(5, nanchors) = 4.9;  // truncated to 4
    const double at[5] = {2.0, 12.0, 22.0, 50.0, 17.0};
    for (int k = 0; k < 5; ++k) d->rib(5, anchsi1 + k) = at[k];
    d->rib(6, nanchors) = 0.0;
    const auto e = named(draw(1, 2.0), "LINE");
    ASSERT_EQ(e.size(), 4u);
    const double ys[4] = {30.0, 40.0, 40.0, 50.0};  // stored y 20 (point 3), 10 twice, 0 (point 1)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(e[k].y1, ys[k], 6e-5) << k;

    // The vent piece: every mark moved by minus the edge's point 1 -> point npts vector (0, 20).
    d->rib(5, nanchors) = 1.0;
    d->rib(5, anchsi1) = 5.0;
    d->rib(6, nanchors) = 1.0;
    const auto v = draw(4);
    EXPECT_NEAR(v[0].y1, 50.0 - (15.0 - 20.0), 6e-5);

    // Style 3: a triangle (colour 1) with its apex table_extra outside the seam, pointing outwards.
    mt->table_style(mkanchor) = 3;
    const auto t = draw();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[1].layer, "triangles");
    EXPECT_EQ(t[1].colour, 1);
    EXPECT_NEAR(t[1].x1, 2620.0 - 0.2, 6e-5);
    EXPECT_NEAR(t[1].y1, 35.0, 6e-5);
    EXPECT_LT(t[1].x2, t[1].x1);  // the base lies further out, at smaller X on seaml
    EXPECT_GT(t[5].x2, t[5].x1);  // and at larger X on seamr
    // Any other style: the ticks only.
    mt->table_style(mkanchor) = 7;
    EXPECT_EQ(draw().size(), 2u);
}

TEST_F(AnchorTest, ZeroLengthSegmentAndShortPieces) {
    // Point 2 repeated as point 3 of a 4-point piece: the anchor at that point is marked by its
    // neighbours only, never from the zero-length segment.
    for (int k = 1; k <= 4; ++k) edge_point(d->piece_u, d->piece_v, 5, k, 0.0, 10.0,
                                            k <= 2 ? 10.0 * (k - 1) : 10.0 * (k - 2));
    d->rib(5, anchsi1) = 10.0;
    d->rib(6, anchsi1) = 10.0;
    Sheet s;
    draw_panel_anchor_marks(s, *mt, 5, 1, 4, d->piece_u, d->piece_v, d->rib, 0.0, 0.0, 0.0, 0.0, 0.1, 1.0, 10.0);
    for (const auto& e : entities(s)) EXPECT_TRUE(std::isfinite(e.x1) && std::isfinite(e.y1));
    EXPECT_EQ(count(entities(s), "LINE"), 4);  // two ticks per edge at y = 10
    // A piece of one point is not walked.
    Sheet none;
    draw_panel_anchor_marks(none, *mt, 5, 1, 1, d->piece_u, d->piece_v, d->rib, 0.0, 0.0, 0.0, 0.0, 0.1, 1.0, 10.0);
    EXPECT_TRUE(none.str().empty());
}

}  // namespace
}  // namespace zcp
