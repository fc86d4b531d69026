// Middle unloaded ribs of box 1-6 and the marks on the panels: middle-rib marks, piece-end marks and
// colour marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../dxf/dxf_text.h"
#include "app/stages.h"
#include "dxf/sheet.h"
#include "panel_fixture.h"
#include "panels/panel_plans.h"
#include "panels/panels.h"

namespace zcp {
namespace {

struct Ent {
    std::string name;
    double x1, y1, x2, y2;  // sheet coordinates, y down
    int colour;
};

std::vector<Ent> entities(const Sheet& s) {
    std::vector<Ent> out;
    for (const auto& e : test::parse_entities(s.str()))
        out.push_back({e.name, e.num(10), -e.num(20), e.num(11), -e.num(21), static_cast<int>(e.num(62))});
    return out;
}

int count(const std::vector<Ent>& es, const std::string& name, int colour) {
    int n = 0;
    for (const auto& e : es) n += (e.name == name && e.colour == colour);
    return n;
}

// Three cells of a rectangular wing (ribs 0..3, chord 100), developed with the tests' skin
// tension; point marks written as POINT entities.
std::unique_ptr<Design> marked_wing(const char* type = "ds", int inlet_count = 4) {
    auto d = paneltest::rect_wing(3, 30, 14, inlet_count);
    paneltest::set_skintens(*d);
    d->wingtype = type;
    d->sheetscale = 1.0;
    d->ribpitchx = 350.0;
    d->ribpitchy = 90.0;
    d->panelpitch = 200.0;
    d->piecegap = 150.0;
    d->markdist = 10.0;
    d->markinset = 1.0;
    d->sewrib = 10.0;
    d->markstypes.table_style(mkpoints) = 1;
    d->markstypes.plotter_style(mkpoints) = 2;
    d->markstypes.plotter_size(mkpoints) = 5.0;
    for (int i = 0; i <= 3; ++i) {
        d->rib(i, chord) = 100.0;
        d->rib(i, thickpct) = 11.0;
        for (int j = 1; j <= 30; ++j) {
            d->u(i, j, airfoilpct) = d->u(i, j, ribcontour);
            d->v(i, j, airfoilpct) = d->v(i, j, ribcontour);
        }
    }
    develop_panels(*d);
    return d;
}

TEST(MiddleRibs, OnlyMiniribHundredAndEachInItsOwnSlot) {
    auto d = marked_wing();
    d->rib(1, minirib) = 99.9;
    d->rib(2, minirib) = 100.0;
    d->rib(3, minirib) = 99.9;
    Sheet s;
    draw_middle_ribs(*d, s);
    EXPECT_EQ(d->u(1, 5, midrib2d), 0.0);
    EXPECT_EQ(d->u(3, 5, midrib2d), 0.0);
    EXPECT_NE(d->u(2, 5, midrib2d), 0.0);
    // Rib 2's slot: grid column 0, row 1, half a row higher: y = 100 + 90 - 45 - v.
    int box16 = 0;
    for (const auto& e : entities(s))
        if (e.name == "LINE" && e.x1 > 5700.0 && e.x1 < 5740.0 + 350.0) {
            ++box16;
            EXPECT_GT(e.y1, 145.0 - 12.0);
            EXPECT_LT(e.y1, 145.0 + 12.0);
        }
    EXPECT_GE(box16, 31);  // 29 outline segments and 2 trailing-edge closures
}

TEST(MiddleRibs, StretchedToThePanelsLengths) {
    auto d = marked_wing();
    d->rib(2, minirib) = 100.0;
    d->rib(2, chord) = 120.0;  // the middle rib takes the mean chord, 110
    Sheet s;
    draw_middle_ribs(*d, s);
    const double ext = edge_length(d->u, d->v, 2, midrib2d, 1, 14);
    const double in = edge_length(d->u, d->v, 2, midrib2d, 17, 30);
    EXPECT_NE(d->rib(2, midline_len_ext), d->rib(2, midrib_len_ext));
    EXPECT_NEAR(ext, d->rib(2, midline_len_ext), 1e-6 * ext);
    EXPECT_NEAR(in, d->rib(2, midline_len_int), 1e-6 * in);
    // Point 1 and the lower trailing edge stay where the scaled airfoil put them.
    EXPECT_DOUBLE_EQ(d->u(2, 1, midrib2d), 110.0);
    EXPECT_DOUBLE_EQ(d->u(2, 30, midrib2d), 110.0);
}

// The middle rib as the Part lays it, written out: the inner rib's airfoil at the mean chord and
// thickness, then each side scaled segment by segment from its fixed end, the signs counted along
// the rising point numbers (a zero difference counting as negative). The inner rib here has a
// vertical intrados segment at the lower lip, where the sense of the signs shows.
TEST(MiddleRibs, StretchFollowsTheSegmentRule) {
    auto d = marked_wing();
    d->rib(2, minirib) = 100.0;
    d->rib(2, chord) = 120.0;
    d->rib(2, thickpct) = 13.0;
    const int last_point = 30, upper_lip = 14, lower_lip = 17;
    d->u(1, lower_lip + 1, airfoilpct) = d->u(1, lower_lip, airfoilpct);
    std::vector<double> pu(last_point + 1), pv(last_point + 1);
    const double c = 100.0 + 120.0;
    for (int j = 1; j <= last_point; ++j) {
        pu[j] = 0.5 * d->u(1, j, airfoilpct) * c / 100.0;
        pv[j] = 0.5 * (11.0 + 13.0) / 11.0 * d->v(1, j, airfoilpct) * 0.5 * c / 100.0;
    }
    Sheet s;
    draw_middle_ribs(*d, s);
    auto lay = [&](int jfix, int jend, double r) {
        const int step = jend > jfix ? 1 : -1;
        std::vector<double> len(last_point + 1), a(last_point + 1), sx(last_point + 1), sy(last_point + 1);
        for (int lo = std::min(jfix, jend); lo < std::max(jfix, jend); ++lo) {
            const double du = pu[lo + 1] - pu[lo], dv = pv[lo + 1] - pv[lo];
            len[lo] = std::sqrt(du * du + dv * dv);
            a[lo] = du == 0.0 ? 1.5707963267948966 : std::fabs(std::atan(dv / du));
            sx[lo] = du > 0.0 ? 1.0 : -1.0;
            sy[lo] = dv > 0.0 ? 1.0 : -1.0;
        }
        for (int j = jfix; j != jend; j += step) {
            const int lo = std::min(j, j + step);
            if (step > 0) {
                pu[j + 1] = pu[j] + r * len[lo] * (sx[lo] * std::cos(a[lo]));
                pv[j + 1] = pv[j] + r * len[lo] * (sy[lo] * std::sin(a[lo]));
            } else {
                pu[j - 1] = pu[j] - r * len[lo] * (sx[lo] * std::cos(a[lo]));
                pv[j - 1] = pv[j] - r * len[lo] * (sy[lo] * std::sin(a[lo]));
            }
        }
    };
    lay(1, upper_lip, static_cast<double>(static_cast<float>(d->rib(2, midline_len_ext) / d->rib(2, midrib_len_ext))));
    lay(last_point, lower_lip,
        static_cast<double>(static_cast<float>(d->rib(2, midline_len_int) / d->rib(2, midrib_len_int))));
    for (int j = 1; j <= last_point; ++j) {
        if (j > upper_lip && j < lower_lip) continue;  // the inner inlet points are reshaped
        EXPECT_EQ(d->u(2, j, midrib2d), pu[j]) << j;
        EXPECT_EQ(d->v(2, j, midrib2d), pv[j]) << j;
    }
}

TEST(MiddleRibs, InletReshapedByWingType) {
    const struct {
        const char* type;
        int inlet_count;
    } cases[] = {{"ds", 3}, {"ds", 4}, {"pc", 5}};
    for (const auto& c : cases) {
        auto d = marked_wing(c.type, c.inlet_count);
        d->rib(2, minirib) = 100.0;
        Sheet s;
        draw_middle_ribs(*d, s);
        const int a = 14, b = 14 + c.inlet_count - 1;
        auto U = [&](int j) { return d->u(2, j, midrib2d); };
        auto V = [&](int j) { return d->v(2, j, midrib2d); };
        // Every reshaped point lies on the line between the ends, at its share of the way.
        auto on_share = [&](int j, int from, int to, double share) {
            EXPECT_NEAR(U(j), U(from) + share * (U(to) - U(from)), 1e-9) << c.type << c.inlet_count << " " << j;
            EXPECT_NEAR(V(j), V(from) + share * (V(to) - V(from)), 1e-9) << c.type << c.inlet_count << " " << j;
        };
        if (c.inlet_count == 3) on_share(a + 1, a, b, 0.5);
        if (c.inlet_count == 4) on_share(a + 1, a, a + 3, 1.0 / 3.0), on_share(a + 2, a, a + 3, 2.0 / 3.0);
        if (c.inlet_count == 5)
            for (int k = 1; k <= 3; ++k) on_share(a + k, a, b, k / 4.0);
    }
}

TEST(MiddleRibs, FirstEquidistantMarkOneMarkdistFromTheTrailingEdge) {
    auto d = marked_wing();
    d->rib(2, minirib) = 100.0;
    Sheet s;
    draw_middle_ribs(*d, s);
    // Box 1-6 marks in colour 7 (with the dots of the rib number).
    std::vector<Ent> m;
    for (const auto& e : entities(s))
        if (e.name == "POINT" && e.colour == 7 && e.x1 > 5700.0) m.push_back(e);
    ASSERT_FALSE(m.empty());
    const double u1 = d->u(2, 1, midrib2d), v1 = d->v(2, 1, midrib2d);
    // The point one markdist (10 cm) along the extrados from point 1.
    double run = 0.0, pu = 0.0, pv = 0.0, a = 0.0;
    for (int j = 1; j <= 13; ++j) {
        const double ua = d->u(2, j, midrib2d), va = d->v(2, j, midrib2d);
        const double ub = d->u(2, j + 1, midrib2d), vb = d->v(2, j + 1, midrib2d);
        const double l = std::hypot(ub - ua, vb - va);
        if (run <= 10.0 && 10.0 < run + l) {
            pu = ua + (ub - ua) * (10.0 - run) / l, pv = va + (vb - va) * (10.0 - run) / l;
            a = std::atan((vb - va) / (ub - ua));
        }
        run += l;
    }
    const double x0 = 5740.0, y0 = 190.0 - 45.0;
    int at_first = 0;
    for (const auto& e : m) at_first += std::hypot(e.x1 - (x0 + pu - std::sin(a)), e.y1 - (y0 - (pv + std::cos(a)))) < 0.01;  // F12.2
    EXPECT_EQ(at_first, 1);
    for (const auto& e : m) EXPECT_GT(std::hypot(e.x1 - (x0 + u1), e.y1 - (y0 - v1)), 5.0);
}

TEST(MiddleRibMarks, PanelGetsTheEndAndLipMarksInBothBoxes) {
    auto d = marked_wing();
    d->rib(2, minirib) = 100.0;
    Sheet s;
    draw_middle_ribs(*d, s);
    const auto es = entities(s);
    // Panel 1 (the cell between ribs 1 and 2): trailing edges and lips, 4 per box.
    int plan = 0, copy = 0;
    const double x0 = panel_x0(*d, 1);
    for (const auto& e : es)
        if (e.name == "POINT" && e.colour == 4) (e.x1 < x0 + 100.0 ? plan : copy)++;
    EXPECT_EQ(plan, 4);
    EXPECT_EQ(copy, 4);
    EXPECT_GT(count(es, "POINT", 1), 20);
    // Each end mark lies one markinset from its panelmid point, drawn from panel 1's origins.
    const double ye = 500.0, yi = 500.0 + 890.9500122070313;
    const struct {
        int j;
        double y0;
    } ends[] = {{1, ye}, {14, ye}, {30, yi}, {17, yi}};
    for (double bx : {x0 + 2520.0, x0})
        for (const auto& e : ends) {
            const double px = bx + d->u(2, e.j, panelmid), py = e.y0 - d->v(2, e.j, panelmid);
            int near = 0;
            for (const auto& m : es)
                if (m.name == "POINT" && m.colour == 4) near += std::fabs(std::hypot(m.x1 - px, m.y1 - py) - 1.0) < 0.02;
            EXPECT_EQ(near, 1) << bx << " " << e.j;
        }
}

// A wing without a centre cell (rib 1 on the centre line) has no panel 0: a middle rib asked for
// on rib 1 is neither drawn in box 1-6 nor marked; the one on rib 2 is.
TEST(MiddleRibs, NoneForACellWithoutItsPanel) {
    auto d = marked_wing();
    d->first_panel = 1;
    d->rib(1, minirib) = 100.0;
    d->rib(2, minirib) = 100.0;
    Sheet s;
    draw_middle_ribs(*d, s);
    EXPECT_EQ(d->u(1, 5, midrib2d), 0.0);
    EXPECT_NE(d->u(2, 5, midrib2d), 0.0);
    int slot1 = 0, marks_panel0 = 0;
    for (const auto& e : entities(s)) {
        slot1 += e.name == "LINE" && e.x1 > 5700.0 && e.y1 < 100.0;  // rib 1's slot: grid row 0, y about 55
        marks_panel0 += e.name == "POINT" && e.x1 < panel_x0(*d, 1) - 20.0;
    }
    EXPECT_EQ(slot1, 0);
    EXPECT_EQ(marks_panel0, 0);
    EXPECT_GT(count(entities(s), "POINT", 4), 0);
}

// The panel marks of a panel drawn in pieces: cut at airfoil point 7 of the extrados and 24 of the
// intrados, each mark lies where it lies on the uncut panel, moved by the offset of the piece that
// holds it: the extrados marks beyond the cut (nearer the nose) piecegap higher on the sheet, the
// intrados marks behind the cut (nearer the trailing edge) too.
TEST(MiddleRibMarks, MarksOfACutPanelMoveWithTheirPieces) {
    auto marks = [](bool cut) {
        auto d = marked_wing();
        d->rib(2, minirib) = 100.0;
        if (cut) {
            d->rib(2, shapegroup) = 1.0;  // panel 1
            d->shapeupcuts(1) = 1, d->upper_cut_lines(1, 3, 1) = 7;
            d->shapelocut(1) = 1, d->lower_cut_lines(1, 3, 1) = 24;
        }
        Sheet s;
        draw_middle_ribs(*d, s);
        std::vector<Ent> m;
        for (const auto& e : entities(s))
            if (e.name == "POINT" && e.x1 < 5700.0) m.push_back(e);  // not box 1-6
        return std::make_pair(std::move(d), m);
    };
    const auto [du, whole] = marks(false);
    const auto [dc, pieces] = marks(true);
    ASSERT_EQ(whole.size(), pieces.size());
    ASSERT_GT(whole.size(), 40u);
    const double ye = 500.0, yi = 500.0 + 890.9500122070313, gap = 150.0;
    // The sheet y of the cut on the panel's middle line, extrados and intrados.
    const double cut_e = ye - du->v(2, 7, panelmid), cut_i = yi - du->v(2, 24, panelmid);
    int moved = 0;
    for (std::size_t k = 0; k < whole.size(); ++k) {
        const Ent &a = whole[k], &b = pieces[k];
        EXPECT_EQ(b.x1, a.x1) << k;
        // Both developed surfaces run up the sheet from their first point: the extrados from the
        // trailing edge, the intrados from the lip.
        const double cut = a.y1 < ye + 100.0 ? cut_e : cut_i;
        const bool beyond = a.y1 < cut - 1.5, before = a.y1 > cut + 1.5;
        if (beyond) {
            EXPECT_NEAR(b.y1, a.y1 - gap, 0.006) << k;
        }
        if (before) {
            EXPECT_NEAR(b.y1, a.y1, 0.006) << k;
        }
        moved += std::fabs(b.y1 - a.y1) > 1.0;
    }
    EXPECT_GT(moved, 10);
    EXPECT_LT(moved, static_cast<int>(whole.size()) - 10);
}

TEST(MiddleRibs, SingleSurfaceWingHasNone) {
    auto d = marked_wing("ss");
    d->rib(2, minirib) = 100.0;
    Sheet s;
    draw_middle_ribs(*d, s);
    EXPECT_TRUE(s.str().empty());
}

TEST(PieceEndMarks, OneCutGivesTwoSetsOfExtradosEndMarks) {
    for (int cuts : {0, 1}) {
        auto d = marked_wing();
        d->shapemode = 1;
        d->rib(2, shapegroup) = 1.0;  // panel 1
        d->shapeupcuts(1) = cuts;
        d->upper_cut_lines(1, 3, 1) = 7;
        Sheet s;
        draw_piece_end_marks(*d, s);
        // Copies (colour 7): 4 per piece; panels 0 and 2 one extrados and one intrados piece each.
        EXPECT_EQ(count(entities(s), "POINT", 7), 4 * (2 + 2 + 2 + cuts)) << cuts;
    }
    auto d = marked_wing("ss");
    d->shapemode = 1;
    Sheet s;
    draw_piece_end_marks(*d, s);
    EXPECT_EQ(count(entities(s), "POINT", 7), 4 * 3);  // extrados only
}

// Crosses (pairs of colour-7 lines) by their centres.
std::vector<std::pair<double, double>> crosses(const Sheet& s) {
    std::vector<std::pair<double, double>> c;
    for (const auto& e : entities(s))
        if (e.name == "LINE" && e.colour == 7 && e.y1 == e.y2) c.push_back({(e.x1 + e.x2) / 2.0, e.y1});
    return c;
}

TEST(ColourMarks, MarkOnARibCrossesBothItsPanelsInThePlanBoxOnly) {
    auto d = marked_wing();
    d->ncolext = 1;
    d->colextrib(1) = 2;
    d->colextn(1) = 2;
    d->colext_pct(1, 1) = 30.0;
    d->colext_pct(1, 2) = 50.0;
    d->colext_kind(1, 2) = 1.0;  // a mark of another kind draws nothing here
    Sheet s;
    draw_colour_marks(*d, s);
    const auto c = crosses(s);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(count(entities(s), "LINE", 7), 4);
    // On the left edge of panel 2 and the right edge of panel 1, 30 % of the chord from the trailing
    // edge along the extrados (about 30.4 cm of edge), in the extrados plan row.
    EXPECT_NEAR(c[0].first, panel_x0(*d, 2) + d->u(2, 1, seaml), 1.0);
    EXPECT_NEAR(c[1].first, panel_x0(*d, 1) + d->u(1, 1, seamr), 1.0);
    for (const auto& p : c) {
        EXPECT_LT(p.first, panel_x0(*d, 2) + 100.0);
        EXPECT_GT(500.0 - p.second, 29.0);
        EXPECT_LT(500.0 - p.second, 32.0);
    }
}

// Each cross lies along its own seam edge from the edge's point B by the mark's distance from
// airfoil point B (on the segment holding 70 % of the airfoil's first axis) times the chord of the
// panel's own rib: rib 2 (150 cm) for panel 2, rib 1 (80 cm) for panel 1.
TEST(ColourMarks, CrossDistanceScalesWithEachPanelsRib) {
    auto d = marked_wing();
    d->rib(1, chord) = 80.0;
    d->rib(2, chord) = 150.0;
    d->ncolext = 1;
    d->colextrib(1) = 2;
    d->colextn(1) = 1;
    d->colext_pct(1, 1) = 30.0;
    Sheet s;
    draw_colour_marks(*d, s);
    const auto c = crosses(s);
    ASSERT_EQ(c.size(), 2u);
    int b = 0;
    for (int j = 1; j <= 13; ++j)
        if (100.0 - d->u(2, j, airfoilpct) <= 30.0 && 30.0 < 100.0 - d->u(2, j + 1, airfoilpct)) b = j;
    ASSERT_GT(b, 0);
    const double ua = d->u(2, b, airfoilpct), va = d->v(2, b, airfoilpct);
    const double ub = d->u(2, b + 1, airfoilpct), vb = d->v(2, b + 1, airfoilpct);
    const double yq = va + (70.0 - ua) * (vb - va) / (ub - ua);
    const double along = std::hypot(70.0 - ua, yq - va);
    ASSERT_GT(along, 1.0);
    const struct {
        int panel, layer;
        double chord;
    } edges[] = {{2, seaml, 150.0}, {1, seamr, 80.0}};
    for (int k = 0; k < 2; ++k) {
        const auto& e = edges[k];
        const double eu = c[k].first - panel_x0(*d, e.panel), ev = 500.0 - c[k].second;
        const double pu = d->u(e.panel, b, e.layer), pv = d->v(e.panel, b, e.layer);
        EXPECT_NEAR(std::hypot(eu - pu, ev - pv), e.chord / 100.0 * along, 0.01) << e.panel;
        // towards point B + 1 along the edge
        const double tu = d->u(e.panel, b + 1, e.layer) - pu, tv = d->v(e.panel, b + 1, e.layer) - pv;
        EXPECT_GT((eu - pu) * tu + (ev - pv) * tv, 0.0) << e.panel;
    }
}

// On panels drawn in pieces each cross moves with the piece that holds it: a mark at 70 % of the
// chord from the trailing edge lies beyond an extrados cut at point 7 of both panels of rib 2 and
// is drawn piecegap higher; with the cut at point 12 it lies on the first piece and stays. An
// intrados mark behind the intrados cut moves with the trailing-edge piece.
TEST(ColourMarks, CrossesOfCutPanelsMoveWithTheirPieces) {
    auto crosses_of = [](int upper_cut, int lower_cut) {
        auto d = marked_wing();
        d->ncolext = 1, d->colextrib(1) = 2, d->colextn(1) = 1, d->colext_pct(1, 1) = 70.0;
        d->ncolint = 1, d->colintrib(1) = 2, d->colintn(1) = 1, d->colint_pct(1, 1) = 30.0;
        for (int r : {2, 3}) d->rib(r, shapegroup) = 1.0;  // panels 1 and 2
        d->shapeupcuts(1) = upper_cut > 0 ? 1 : 0, d->upper_cut_lines(1, 3, 1) = upper_cut;
        d->shapelocut(1) = lower_cut > 0 ? 1 : 0, d->lower_cut_lines(1, 3, 1) = lower_cut;
        Sheet s;
        draw_colour_marks(*d, s);
        return crosses(s);
    };
    const auto whole = crosses_of(0, 0);
    ASSERT_EQ(whole.size(), 4u);
    const struct {
        int upper, lower;
        double dy_ext, dy_int;
    } cases[] = {{7, 0, -150.0, 0.0}, {12, 0, 0.0, 0.0}, {0, 20, 0.0, -150.0}, {0, 27, 0.0, 0.0}};
    for (const auto& c : cases) {
        const auto cut = crosses_of(c.upper, c.lower);
        ASSERT_EQ(cut.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(cut[k].first, whole[k].first) << c.upper << " " << c.lower << " " << k;
            EXPECT_NEAR(cut[k].second - whole[k].second, k < 2 ? c.dy_ext : c.dy_int, 1e-3)
                << c.upper << " " << c.lower << " " << k;
        }
    }
}

TEST(ColourMarks, NoCrossOnPanelsThatDoNotExistNorWhereThePanelHasNoEdge) {
    auto d = marked_wing();
    d->ncolext = 1;
    d->colextn(1) = 1;
    d->colext_pct(1, 1) = 30.0;
    d->colextrib(1) = 3;  // the tip rib: only panel 2 exists
    {
        Sheet s;
        draw_colour_marks(*d, s);
        ASSERT_EQ(crosses(s).size(), 1u);
        EXPECT_EQ(s.str().find("nan"), std::string::npos);
    }
    d->first_panel = 1;  // no centre cell: rib 1 marks only panel 1
    d->colextrib(1) = 1;
    {
        Sheet s;
        draw_colour_marks(*d, s);
        const auto c = crosses(s);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_NEAR(c[0].first, panel_x0(*d, 1), 2.0);
    }
    // An intrados position in the inlet: the inlet runs back to 1.5 % of chord on rib 2.
    d->ncolext = 0;
    d->ncolint = 1;
    d->colintrib(1) = 2;
    d->colintn(1) = 1;
    d->colint_pct(1, 1) = 99.2;
    d->u(2, 15, airfoilpct) = 0.5, d->u(2, 16, airfoilpct) = 1.0, d->u(2, 17, airfoilpct) = 1.5;
    {
        Sheet s;
        draw_colour_marks(*d, s);
        EXPECT_TRUE(s.str().empty());
    }
    d->colint_pct(1, 1) = 97.0;  // just behind the lower lip: both panels
    {
        Sheet s;
        draw_colour_marks(*d, s);
        EXPECT_EQ(crosses(s).size(), 2u);
    }
    d->wingtype = "ss";  // no intrados colour marks
    {
        Sheet s;
        draw_colour_marks(*d, s);
        EXPECT_TRUE(s.str().empty());
    }
}

}  // namespace
}  // namespace zcp
