// Extrados and intrados panel plans: the drawers' order per case (no cut, one cut, two cuts;
// closed and vented), the piece origins, cuts that cannot be drawn, vent types between 0 and 1,
// and the mini-rib line on both leans of its centre line.
#include <gtest/gtest.h>

#include <cmath>

#include "panel_plans_fixture.h"

namespace zcp {
namespace {

using test::first_difference;
using test::Reference;

// The vent table of panel 1 as the plans leave it before drawing: the mark size and inset, the
// upper-lip corners of the extrados, the lower-lip corners, angle and allowances of the intrados.
void vent_table(Design& d) {
    for (int r = 0; r <= 2; ++r) {
        d.vent_table(r, vent_mark_radius) = d.marksize;
        d.vent_table(r, vent_mark_inset) = d.markinset;
    }
    for (int l = 0; l < 4; ++l) {
        d.vent_table(1, upper_lip_corner + 2 * l) = d.dev_extrados_u(1, 5, seaml + l);
        d.vent_table(1, upper_lip_corner + 2 * l + 1) = d.dev_extrados_v(1, 5, seaml + l);
        d.vent_table(1, lower_lip_corner + 2 * l) = d.dev_intrados_u(1, 1, seaml + l);
        d.vent_table(1, lower_lip_corner + 2 * l + 1) = d.dev_intrados_v(1, 1, seaml + l);
    }
    d.vent_table(1, lower_lip_angle) =
        std::atan((d.dev_intrados_v(1, 1, seamr) - d.dev_intrados_v(1, 1, seaml)) / (d.dev_intrados_u(1, 1,
                                    seamr) - d.dev_intrados_u(1, 1, seaml)));
    d.vent_table(1, lower_allow_side) = d.sewint;
    d.vent_table(1, lower_allow_te) = d.sewintte;
    d.vent_table(1, lower_allow_le) = d.sewintle;
}

// A panel case: the vent setting of rib 2 and the shaping group of rib 2 with its cut points and
// eases (shaping_lengths row 2).
struct Case {
    int ventmode = 0;
    double venttype = 0;
    int upcuts = 0, cut1 = 0, cut2 = 0;
    int locut = 0, lowcut = 0;
};

void setup(Design& d, const Case& c) {
    test::wing(d);
    d.ventmode = c.ventmode;
    d.rib(2, venttype) = c.venttype;
    if (c.upcuts > 0 || c.locut > 0) {
        d.rib(2, shapegroup) = 1;
        d.shapeupcuts(1) = c.upcuts;
        d.upper_cut_lines(1, 3, 1) = c.cut1;
        d.upper_cut_lines(2, 3, 1) = c.cut2;
        d.shapelocut(1) = c.locut;
        d.lower_cut_lines(1, 3, 1) = c.lowcut;
    }
    d.shaping_lengths(2, easecut1) = 0.75;
    d.shaping_lengths(2, easecut2) = -0.5;
    d.shaping_lengths(2, easecutint) = 0.6;
}

std::string draw_extrados(const Case& c, Design& d) {
    setup(d, c);
    Sheet s;
    draw_extrados_panels(d, s);
    return s.str();
}

// The intrados after the extrados, as the stage runs them (the extrados sets the vent marks' size
// and inset).
std::string draw_intrados(const Case& c, Design& d) {
    setup(d, c);
    Sheet s, ext;
    draw_extrados_panels(d, ext);
    draw_intrados_panels(d, s);
    return s.str();
}

std::string draw_extrados(const Case& c) {
    auto d = std::make_unique<Design>();
    return draw_extrados(c, *d);
}
std::string draw_intrados(const Case& c) {
    auto d = std::make_unique<Design>();
    return draw_intrados(c, *d);
}

// The panels leave the mark radius in marksize and the segments of the last anchors in the rib
// table as the drawers called one by one do (the fixture's marksize 0.5 is not the radius of its
// marks, 0.1f x 5).
void expect_same_marks(const Design& got, const Design& want) {
    EXPECT_EQ(got.marksize, want.marksize);
    EXPECT_NE(got.marksize, 0.5);
    for (int r = 1; r <= 2; ++r)
        for (int c : {segremain, seglength}) EXPECT_EQ(got.rib(r, c), want.rib(r, c)) << r << " " << c;
}

struct ExtradosOrder : ::testing::Test {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    std::unique_ptr<Reference> r;
    double y0 = 500.0, gap = 60.0;
    void start(const Case& c) {
        setup(*d, c);
        vent_table(*d);
        r.reset(new Reference{*d, {}, 1, f32(f32(150.3)) + 1970.0});
    }
    // The reference of the first piece of a cut extrados panel: trailing edge to the cut at k.
    void first_piece(int k, double& e1) {
        const int n = r->piece(d->dev_extrados_u, d->dev_extrados_v, 1, k);
        r->draw_panel_number_te(n, y0);
        r->seam_edge_lengths(1, n);
        r->draw_panel_edge_marks(1, n, y0, 0, 0);
        r->end_band_points(n, d->sewext, d->sewextte);
        r->draw_panel_outline(n, y0, 2);
        r->draw_panel_outline(n, y0, 6, 2520.0);
        r->draw_closing_arc(n, y0, e1, 1, 1);
        r->draw_closing_arc(n, y0, e1, 1, 2);
    }
    void check(const Case& c) {
        auto drawn = std::make_unique<Design>();
        const std::string got = draw_extrados(c, *drawn);
        EXPECT_EQ(first_difference(got, r->s.str()), 0u) << "venttype " << c.venttype << " cuts " << c.upcuts;
        EXPECT_GT(got.size(), 1000u);
        expect_same_marks(*drawn, *d);
    }
};

TEST_F(ExtradosOrder, WholePanelClosedAndVented) {
    for (const Case c : {Case{0, 1.0}, Case{1, 1.0}}) {
        d = std::make_unique<Design>();
        start(c);
        const bool vented = c.ventmode == 1;
        const int n = r->piece(d->dev_extrados_u, d->dev_extrados_v, 1, 5);
        r->seam_edge_lengths(1, n);
        r->draw_panel_number_te(n, y0);
        if (!vented) {
            r->end_band_points(n, d->sewextle, d->sewextte);
            r->draw_panel_outline(n, y0, 3);
            r->draw_panel_outline(n, y0, 7, 2520.0);
        }
        r->draw_panel_edge_marks(1, n, y0, 0, 0);
        if (vented) {
            r->end_band_points(n, d->sewextle, d->sewextte);
            r->draw_panel_outline(n, y0, 2);
            r->draw_panel_outline(n, y0, 6, 2520.0);
            r->draw_vent_panel(y0, 1, 1);
            r->draw_vent_panel(y0, 2, 1);
        }
        check(c);
    }
}

TEST_F(ExtradosOrder, OneCutClosedAndVented) {
    for (const Case c : {Case{0, 1.0, 1, 3}, Case{1, 1.0, 1, 3}}) {
        d = std::make_unique<Design>();
        start(c);
        const bool vented = c.ventmode == 1;
        double& e1 = d->shaping_lengths(2, easecut1);
        first_piece(3, e1);
        int n = r->piece(d->dev_extrados_u, d->dev_extrados_v, 3, 5);
        r->seam_edge_lengths(2, n);
        r->draw_panel_edge_marks(2, n, y0 - gap, d->mark_carry_left(1, 1, 1), d->mark_carry_right(1, 1, 1));
        r->end_band_points(n, d->sewextle, d->sewext);
        r->draw_panel_outline(n, y0 - gap, vented ? 1 : 4);
        r->draw_panel_outline(n, y0 - gap, vented ? 5 : 8, 2520.0);
        r->draw_closing_arc(1, y0 - gap, e1, -1, 1);
        r->draw_closing_arc(1, y0 - gap, e1, -1, 2);
        r->draw_arc_panel_number(1, y0 - gap, e1);
        if (vented) {
            r->draw_vent_panel(y0 - gap, 1, 1);
            r->draw_vent_panel(y0 - gap, 2, 1);
        }
        check(c);
    }
}

TEST_F(ExtradosOrder, TwoCutsClosedAndVented) {
    for (const Case c : {Case{0, 1.0, 2, 2, 4}, Case{1, 1.0, 2, 2, 4}}) {
        d = std::make_unique<Design>();
        start(c);
        const bool vented = c.ventmode == 1;
        double& e1 = d->shaping_lengths(2, easecut1);
        double& e2 = d->shaping_lengths(2, easecut2);
        first_piece(2, e1);
        int n = r->piece(d->dev_extrados_u, d->dev_extrados_v, 2, 4);
        r->seam_edge_lengths(2, n);
        r->draw_panel_edge_marks(2, n, y0 - gap, d->mark_carry_left(1, 1, 1), d->mark_carry_right(1, 1, 1));
        r->end_band_points(n, d->sewext, d->sewext);
        r->draw_panel_outline(n, y0 - gap, 1);
        r->draw_panel_outline(n, y0 - gap, 5, 2520.0);
        r->draw_closing_arc(1, y0 - gap, e1, -1, 1);
        r->draw_closing_arc(1, y0 - gap, e1, -1, 2);
        r->draw_closing_arc(n, y0 - gap, e2, 1, 1);
        r->draw_closing_arc(n, y0 - gap, e2, 1, 2);
        r->draw_arc_panel_number(1, y0 - gap, e1);
        n = r->piece(d->dev_extrados_u, d->dev_extrados_v, 4, 5);
        const double y3 = y0 - 2 * gap;
        r->seam_edge_lengths(3, n);
        r->draw_panel_edge_marks(3, n, y3, d->mark_carry_left(1, 1, 2), d->mark_carry_right(1, 1, 2));
        if (!vented) {
            r->end_band_points(n, d->sewextle, d->sewext);
            r->draw_panel_outline(n, y3, 4);
            r->draw_panel_outline(n, y3, 8, 2520.0);
            r->draw_closing_arc(1, y3, e2, -1, 1);
            r->draw_closing_arc(1, y3, e2, -1, 2);
        }
        r->draw_arc_panel_number(1, y3, e2);
        if (vented) {
            r->end_band_points(n, d->sewextle, d->sewext);
            r->draw_panel_outline(n, y3, 1);
            r->draw_panel_outline(n, y3, 5, 2520.0);
            r->draw_closing_arc(1, y3, e2, -1, 1);
            r->draw_closing_arc(1, y3, e2, -1, 2);
            r->draw_vent_panel(y3, 1, 1);
            r->draw_vent_panel(y3, 2, 1);
        }
        check(c);
    }
}

struct IntradosOrder : ExtradosOrder {
    void start(const Case& c) {
        setup(*d, c);
        vent_table(*d);
        r.reset(new Reference{*d, {}, 2, f32(f32(150.3)) + 1970.0});
        y0 = 500.0 + 890.9500122070313;
    }
    void check(const Case& c) {
        auto drawn = std::make_unique<Design>();
        const std::string got = draw_intrados(c, *drawn);
        expect_same_marks(*drawn, *d);
        EXPECT_NE(d->rib(2, seglength), 0.0);
        const auto k = first_difference(got, r->s.str());
        EXPECT_EQ(k, 0u) << "venttype " << c.venttype << " cut " << c.locut;
        if (k) {
            const auto a = test::split_lines(got), b = test::split_lines(r->s.str());
            for (std::size_t j = k - 20; j < k + 5 && j < a.size() && j < b.size(); ++j)
                std::cerr << a[j] << " | " << b[j] << "\n";
        }
        EXPECT_GT(got.size(), 1000u);
    }
};

TEST_F(IntradosOrder, WholePanelClosedAndVentedAtTheLip) {
    // -1 opens the lip with its vent piece; a positive type leaves the intrados closed.
    for (const Case c : {Case{1, 1.0}, Case{1, -1.0}}) {
        d = std::make_unique<Design>();
        start(c);
        const bool vented = c.venttype < 0;
        const int n = r->piece(d->dev_intrados_u, d->dev_intrados_v, 1, 6);
        r->seam_edge_lengths(1, n);
        r->draw_panel_number_te(n, y0);
        r->draw_panel_edge_marks(1, n, y0, 0, 0);
        r->draw_panel_anchor_marks(1, n, y0, 0, 0);
        r->end_band_points(n, d->sewintte, d->sewintle);
        r->draw_panel_outline(n, y0, vented ? 4 : 3);
        r->draw_panel_outline(n, y0, vented ? 8 : 7, 2520.0);
        if (vented) {
            r->draw_panel_anchor_marks(4, 3, y0, d->seam_len_left(1, 2, 1), d->seam_len_right(1, 2, 1));
            r->draw_vent_panel(y0, 1, -1);
            r->draw_vent_panel(y0, 2, -1);
        }
        check(c);
    }
}

TEST_F(IntradosOrder, OneCutClosedAndVentedAtTheLip) {
    for (const Case c : {Case{1, 0.0, 0, 0, 0, 1, 9}, Case{1, -1.0, 0, 0, 0, 1, 9}}) {
        d = std::make_unique<Design>();
        start(c);
        const bool vented = c.venttype < 0;
        double& e = d->shaping_lengths(2, easecutint);
        const double yte = y0 - gap;
        int n = r->piece(d->dev_intrados_u, d->dev_intrados_v, 3, 6);  // airfoil points 9..12
        r->seam_edge_lengths(1, n);
        r->draw_panel_number_te(n, yte);
        r->draw_panel_edge_marks(1, n, yte, 0, 0);
        r->draw_panel_anchor_marks(1, n, yte, 0, 0);
        r->end_band_points(n, d->sewintte, d->sewint);
        r->draw_panel_outline(n, yte, 4);
        r->draw_panel_outline(n, yte, 8, 2520.0);
        r->draw_closing_arc(1, yte, e, -1, 1);
        r->draw_closing_arc(1, yte, e, -1, 2);
        n = r->piece(d->dev_intrados_u, d->dev_intrados_v, 1, 3);  // airfoil points 7..9
        r->seam_edge_lengths(2, n);
        r->draw_panel_edge_marks(2, n, y0, d->mark_carry_left(1, 2, 1), d->mark_carry_right(1, 2, 1));
        r->draw_panel_anchor_marks(2, n, y0, d->seam_len_left(1, 2, 1), d->seam_len_right(1, 2, 1));
        if (!vented) {
            r->end_band_points(n, d->sewint, d->sewintle);
            r->draw_panel_outline(n, y0, 2);
            r->draw_panel_outline(n, y0, 6, 2520.0);
            r->draw_closing_arc(n, y0, e, 1, 1);
            r->draw_closing_arc(n, y0, e, 1, 2);
        }
        r->draw_arc_panel_number(n, y0, e);
        if (vented) {
            r->end_band_points(n, d->sewint, d->sewintle);
            r->draw_panel_outline(n, y0, 1);
            r->draw_panel_outline(n, y0, 5, 2520.0);
            r->draw_closing_arc(n, y0, e, 1, 1);
            r->draw_closing_arc(n, y0, e, 1, 2);
            r->draw_vent_panel(y0, 1, -1);
            r->draw_vent_panel(y0, 2, -1);
            r->draw_panel_anchor_marks(4, 3, y0, d->seam_len_left(1, 2, 1) + d->seam_len_left(1, 2, 2),
                                       d->seam_len_right(1, 2, 1) + d->seam_len_right(1, 2, 2));
        }
        check(c);
    }
}

TEST(PanelLayout, OriginsInSinglePrecisionAndPieceRows) {
    auto d = std::make_unique<Design>();
    d->sheetscale = 1.5;
    d->panelpitch = f32(150.3);
    // 13 x 150.3f = 1953.9000244140625 in single precision (1953.9000396728516 in double).
    EXPECT_EQ(panel_x0(*d, 13), 1953.9000244140625 + 2955.0);
    EXPECT_EQ(extrados_y0(*d), 750.0);
    EXPECT_EQ(intrados_y0(*d), 750.0 + 1336.4250183105469);

    // Piece 2 of a one-cut extrados panel is drawn piecegap higher, the trailing-edge piece of a cut
    // intrados panel likewise: their seam edges lie there (points 3 and 4, at y 20 and 30 of both
    // strips), and the other pieces on their row.
    const double x0 = f32(f32(150.3)) + 1970.0, yi = 500.0 + 890.9500122070313;
    const std::string whole = draw_extrados(Case{});
    EXPECT_TRUE(test::has_line(whole, x0 + 0.4, 480.0, x0 + 0.6, 470.0, 1));
    const std::string ext = draw_extrados(Case{0, 0.0, 1, 3});
    EXPECT_TRUE(test::has_line(ext, x0 + 0.4, 420.0, x0 + 0.6, 410.0, 1));
    EXPECT_TRUE(test::has_line(ext, x0, 500.0, x0 + 0.2, 490.0, 1));
    EXPECT_FALSE(test::has_line(ext, x0 + 0.4, 480.0, x0 + 0.6, 470.0, 1));
    const std::string two = draw_extrados(Case{0, 0.0, 2, 2, 4});
    EXPECT_TRUE(test::has_line(two, x0 + 0.6, 500.0 - 120.0 - 30.0, x0 + 0.8, 500.0 - 120.0 - 40.0, 1));
    const std::string in = draw_intrados(Case{0, 0.0, 0, 0, 0, 1, 9});
    EXPECT_TRUE(test::has_line(in, x0 + 0.4, yi - 60.0 - 20.0, x0 + 0.6, yi - 60.0 - 30.0, 1));
    EXPECT_TRUE(test::has_line(in, x0, yi, x0 + 0.2, yi - 10.0, 1));
}

TEST(PanelCuts, CutsThatCannotBeDrawnLeaveOnePiece) {
    const std::string whole = draw_extrados(Case{});
    // Cut points 0 (a mode-2 group), at the ends or beyond the extrados: one piece, as without a group.
    for (const Case c :
         {Case{0, 0, 1, 0}, Case{0, 0, 2, 0, 0}, Case{0, 0, 1, 1}, Case{0, 0, 1, 5}, Case{0, 0, 2, 7, 9}})
        EXPECT_EQ(first_difference(draw_extrados(c), whole), 0u) << c.upcuts << " " << c.cut1 << " " << c.cut2;
    // A second cut not beyond the first, or outside, leaves the first alone; so does a first cut
    // outside with a valid second one.
    const std::string one = draw_extrados(Case{0, 0, 1, 3});
    EXPECT_EQ(first_difference(draw_extrados(Case{0, 0, 2, 3, 3}), one), 0u);
    EXPECT_EQ(first_difference(draw_extrados(Case{0, 0, 2, 3, 2}), one), 0u);
    EXPECT_EQ(first_difference(draw_extrados(Case{0, 0, 2, 3, 5}), one), 0u);
    EXPECT_NE(first_difference(draw_extrados(Case{0, 0, 2, 0, 3}), whole), 0u);
    // Intrados cut points 0, at the lip, at the trailing edge or beyond: one piece.
    const std::string iwhole = draw_intrados(Case{});
    for (int k : {0, 7, 12, 13, 400})
        EXPECT_EQ(first_difference(draw_intrados(Case{0, 0, 0, 0, 0, 1, k}), iwhole), 0u) << k;
}

TEST(PanelVents, VentTypeBetweenZeroAndOneIsClosed) {
    // Closed unless vented: a vent type of 0.5 draws exactly the closed panel, with or without cuts.
    EXPECT_EQ(first_difference(draw_extrados(Case{1, 0.5}), draw_extrados(Case{1, 0.0})), 0u);
    EXPECT_EQ(first_difference(draw_extrados(Case{1, 0.5, 1, 3}), draw_extrados(Case{1, 0.0, 1, 3})), 0u);
    EXPECT_EQ(first_difference(draw_extrados(Case{1, 0.5, 2, 2, 4}), draw_extrados(Case{1, 0.0, 2, 2, 4})), 0u);
    // A type of 2 takes the open nose without a vent piece: fewer lines than closed.
    const auto closed = test::entities_of(draw_extrados(Case{1, 0.0}));
    const auto open2 = test::entities_of(draw_extrados(Case{1, 2.0}));
    const auto vent1 = test::entities_of(draw_extrados(Case{1, 1.0}));
    EXPECT_LT(test::count(open2, "LINE"), test::count(closed, "LINE"));
    EXPECT_GT(test::count(vent1, "LINE"), test::count(open2, "LINE"));
    // On the intrados a type of -0.5 opens the lip (its vent piece is not drawn); +1 stays closed.
    EXPECT_EQ(first_difference(draw_intrados(Case{1, 1.0}), draw_intrados(Case{1, 0.0})), 0u);
    EXPECT_NE(first_difference(draw_intrados(Case{1, -0.5}), draw_intrados(Case{1, 0.0})), 0u);
}

// Mini-rib line of panel 1 with the trailing-edge middle T and the end-point middle M placed by
// hand in the u/v layers (seaml and seamr 1 apart across T and M): returns the line's far end.
struct MiniRib {
    double tu, tv, mu, mv;
};

test::Ent minirib_line(int surface, const MiniRib& g, std::vector<test::Ent>* all = nullptr) {
    auto d = std::make_unique<Design>();
    test::wing(*d);
    d->rib(2, minirib) = 30.0;
    d->rib(2, minilenext) = 30.0;
    d->rib(2, minilenint) = 25.0;
    d->minirib_end_upper(2) = 3;
    d->minirib_end_lower(2) = 9;
    const int kt = surface == 1 ? 1 : 12, km = surface == 1 ? 3 : 9;
    for (int l = seaml; l <= seamr; ++l) {
        const double off = l == seaml ? -0.5 : 0.5;
        d->u(1, kt, l) = g.tu + off;
        d->v(1, kt, l) = g.tv;
        d->u(1, km, l) = g.mu + off;
        d->v(1, km, l) = g.mv;
    }
    Sheet s;
    draw_minirib_line(*d, s, 1, surface, 100.0, 500.0, 0.0, d->marksize);
    const auto e = test::entities_of(s.str());
    if (all) *all = e;
    return e.empty() ? test::Ent{} : e[0];
}

TEST(MiniRibLine, RunsFromTheTrailingEdgeIntoThePanelOnBothLeans) {
    struct {
        int surface;
        MiniRib g;
        double len;
    } cases[] = {
        {1, {25, 0, 24.9, 100}, 30},   // extrados leaning to smaller u (it ran 30 behind the trailing edge)
        {1, {25, 0, 25.1, 100}, 30},   // extrados leaning to larger u
        {1, {25, 0, 25, 100}, 30},     // straight along the panel
        {2, {25, 100, 25.1, 10}, 25},  // intrados leaning to larger u (it ran off the trailing edge)
        {2, {25, 100, 24.9, 10}, 25},  // intrados leaning to smaller u
        {2, {25, 100, 25, 10}, 25},
    };
    for (const auto& c : cases) {
        const test::Ent e = minirib_line(c.surface, c.g);
        ASSERT_EQ(e.name, "LINE");
        EXPECT_EQ(e.colour, 5);
        EXPECT_NEAR(e.x1, 100 + c.g.tu, 1e-4);
        EXPECT_NEAR(e.y1, 500 - c.g.tv, 1e-4);
        // E lies on the segment T -> M, the mini-rib's length from T.
        const double eu = e.x2 - 100, ev = 500 - e.y2;
        const double du = c.g.mu - c.g.tu, dv = c.g.mv - c.g.tv, l = std::sqrt(du * du + dv * dv);
        EXPECT_NEAR(eu, c.g.tu + c.len * du / l, 1e-4) << c.surface << " " << c.g.mu;
        EXPECT_NEAR(ev, c.g.tv + c.len * dv / l, 1e-4) << c.surface << " " << c.g.mu;
    }
}

TEST(MiniRibLine, TheLeanThatWorkedKeepsItsRecordsAndMarksSitInside) {
    // Extrados leaning to larger u: E = T + L (cos a, sin a) with a = atan(dv / du), to the record.
    std::vector<test::Ent> e;
    minirib_line(1, {25, 0, 25.1, 100}, &e);
    ASSERT_EQ(e.size(), 5u);
    const double a = std::atan(100 / (25.1 - 25.0));
    const double eu = f32(25 + 30 * std::cos(a)), ev = f32(0 + 30 * std::sin(a));
    test::expect_line(e[0], 125, 500, 100 + eu, 500 - ev, 5, "mini-rib line");
    // Plotter marks at T and E set in by markinset across the line; cutting-table marks at T, E.
    EXPECT_EQ(e[1].name, "CIRCLE");
    EXPECT_NEAR(e[1].x1, 125 - 0.4 * std::sin(a), 1e-2);
    EXPECT_NEAR(e[1].y1, 500 - 0.4 * std::cos(a), 1e-2);
    EXPECT_EQ(e[2].name, "CIRCLE");
    EXPECT_NEAR(e[2].y1, 500 - ev - 0.4 * std::cos(a), 1e-2);
    EXPECT_EQ(e[3].name, "POINT");
    EXPECT_NEAR(e[3].x1, 125 + 2520, 1e-2);
    EXPECT_NEAR(e[4].x1, 100 + eu + 2520, 1e-2);
    EXPECT_NEAR(e[4].y1, 500 - ev, 1e-2);
    // The mended lean: the marks stay on the same side of the line as for the lean that worked
    // (the inset turns with the line, towards smaller u for a line running up the panel).
    minirib_line(1, {25, 0, 24.9, 100}, &e);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_LT(e[1].x1, 125.0);
}

TEST(MiniRibLine, MovesWithTheTrailingEdgePieceOfACutIntrados) {
    // The intrados line starts at the trailing edge of the wing's panel 1 (dev_intrados_u point 6:
    // the middle of seams 1.0 and 9.0 at y 50), on the trailing-edge piece's row when the intrados
    // is cut.
    for (int cut : {0, 9}) {
        auto d = std::make_unique<Design>();
        setup(*d, Case{0, 0.0, 0, 0, 0, 1, cut});
        d->rib(2, minirib) = 30.0;
        d->rib(2, minilenint) = 20.0;
        d->minirib_end_lower(2) = 9;
        Sheet s, ext;
        draw_extrados_panels(*d, ext);
        draw_intrados_panels(*d, s);
        const double x0 = f32(f32(150.3)) + 1970.0, y0 = 500.0 + 890.9500122070313 - (cut ? 60.0 : 0.0);
        const auto e = test::entities_of(s.str());
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e[0].colour, 5) << cut;
        EXPECT_NEAR(e[0].x1, x0 + 5.0, 1e-4) << cut;
        EXPECT_NEAR(e[0].y1, y0 - 50.0, 1e-4) << cut;
        EXPECT_NEAR(e[0].y2, y0 - 30.0, 1e-4) << cut;  // 20 towards the lip, into the panel
    }
}

TEST(MiniRibLine, OnACutIntradosTheRowShiftComesAfterThePoint) {
    // The trailing edge at Y = 330.94996220703126 of a long intrados: from the panel's origin y0 the
    // point lies at y0 - Y and the row shift -piecegap then moves it to 1000.00005..., whose record
    // reads 1000.0001; shifting the origin first, (y0 - piecegap) - Y, rounds to the other side of the
    // last decimal and reads 1000.0000.
    auto d = std::make_unique<Design>();
    setup(*d, Case{0, 0.0, 0, 0, 0, 1, 9});
    d->rib(2, minirib) = 30.0;
    d->rib(2, minilenint) = 20.0;
    d->minirib_end_lower(2) = 9;
    for (int l = seaml; l <= seamr; ++l) d->v(1, 12, l) = 330.94996220703126;
    Sheet s, ext;
    draw_extrados_panels(*d, ext);
    draw_intrados_panels(*d, s);
    const auto e = test::entities_of(s.str());
    ASSERT_FALSE(e.empty());
    ASSERT_EQ(e[0].colour, 5);
    EXPECT_NEAR(e[0].y1, 1000.0001, 1e-7);
}

TEST(MiniRibLine, NoLineWithoutAMiniRib) {
    for (double mr : {0.0, 1.0, 100.0}) {
        auto d = std::make_unique<Design>();
        test::wing(*d);
        d->rib(2, minirib) = mr;
        d->minirib_end_upper(2) = 3;
        Sheet s;
        draw_minirib_line(*d, s, 1, 1, 0.0, 0.0, 0.0, d->marksize);
        EXPECT_TRUE(s.str().empty()) << mr;
    }
    auto d = std::make_unique<Design>();  // the rib plans could not build it: no end point
    test::wing(*d);
    d->rib(2, minirib) = 30.0;
    Sheet s;
    draw_minirib_line(*d, s, 1, 1, 0.0, 0.0, 0.0, d->marksize);
    EXPECT_TRUE(s.str().empty());
}

}  // namespace
}  // namespace zcp
