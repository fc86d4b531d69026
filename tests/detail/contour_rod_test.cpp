// Type-1 nylon rods: the rod polyline along the rib contour, its sideways offsets, and the rod and
// pocket drawing with the rod length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "detail/rods_mylars.h"
#include "dxf/sheet.h"
#include "rod_fixtures.h"

namespace zcp {
namespace {

using rodtest::lines_of;
using rodtest::Pt;

// A design with one rod group (row 1 of rodup/rodlo) on rib 3.
struct RodRib {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    int npts = -7;
    RodRib(const std::vector<Pt>& contour, const std::string& type, const double (&up)[4], const double (&lo)[4]) {
        rodtest::put_rib(*d, 3, contour, 8, 3);
        d->wingtype = type;
        d->rib(3, rodgroup) = 1;
        for (int f = 1; f <= 4; ++f) {
            d->rodup(1, f) = up[f - 1];
            d->rodlo(1, f) = lo[f - 1];
        }
    }
    void build() { contour_rod_line(3, d->u, d->v, d->rib, d->rodlo, d->rodup, d->contour_rod_pts, npts, d->wingtype, d->airpts); }
    Pt at(int k) const { return {d->contour_rod_pts(3, k), d->contour_rod_pts(3, 500 + k)}; }
    // Draws the pocket of the rod just built, with inset 2, outer margin 5, rod 6 and inner
    // margin 4 (mm), at the sheet's origin.
    std::string draw_pocket() {
        for (int f = 1; f <= 4; ++f) d->rodw(1, f) = std::vector<double>{2, 5, 6, 4}[f - 1];
        Sheet s;
        draw_contour_rod_pocket(s, d->markstypes, 3, d->contour_rod_pts, npts, d->rodw, 0, 0, d->rib, 1);
        return s.str();
    }
};

// The summed segment lengths of a polyline.
double length_of(const std::vector<Pt>& p) {
    double len = 0;
    for (std::size_t k = 1; k < p.size(); ++k) len += std::hypot(p[k].x - p[k - 1].x, p[k].y - p[k - 1].y);
    return len;
}

// Stations on contour points at all four ends (extrados 60 and 20, intrados 10 and 40): each end
// takes the place of the contour point it falls on, so no point repeats, and the pocket drawn from
// the polyline is finite everywhere with its corners square to the rod ends.
TEST(ContourRodLine, DsStationsOnContourPointsGiveAProperPocket) {
    RodRib r(rodtest::ds_contour(), "ds", {20, 60, 1, 1}, {10, 40, 0.5, 2});
    r.build();
    const std::vector<Pt> want = {{60, 6},  {40, 8.5}, {20, 8}, {10, 6},          {3, 3},
                                  {0, 0},   {3, -2},   {10, -3}, {20, -4 + 1.0 / 18}, {40, -3.5}};
    ASSERT_EQ(r.npts, static_cast<int>(want.size()));
    for (int k = 1; k <= r.npts; ++k) {
        EXPECT_NEAR(r.at(k).x, want[k - 1].x, 1e-12) << "point " << k;
        EXPECT_NEAR(r.at(k).y, want[k - 1].y, 1e-6) << "point " << k;
        EXPECT_EQ(r.d->contour_rod_pts(3, 1000 + k), r.d->contour_rod_pts(3, k));  // the working copy stays
    }

    const std::string s = r.draw_pocket();
    EXPECT_NEAR(r.d->rib(3, rodlength), length_of(want), 1e-6);

    const auto segs = lines_of(s);
    ASSERT_EQ(segs.size(), 6u * 9u + 4u);
    EXPECT_EQ(s.find("NaN"), std::string::npos);
    // End lines: O1-I1 across the extrados end, In-On across the intrados end (y written = Y).
    const auto& e1 = segs[6 * 9];
    const auto& en = segs[6 * 9 + 1];
    const Pt o1{e1.x1, e1.y1}, i1{e1.x2, e1.y2}, in{en.x1, en.y1}, on{en.x2, en.y2};
    const Pt p1 = want.front(), pn = want.back();
    // The outer pocket corner lies 0.3 cm outwards of the rod end, square to the first segment.
    const double dx = want[1].x - p1.x, dy = want[1].y - p1.y;
    EXPECT_NEAR(std::hypot(o1.x - p1.x, o1.y - p1.y), 0.3, 1e-4);
    EXPECT_NEAR(std::hypot(i1.x - p1.x, i1.y - p1.y), 1.2, 1e-4);
    EXPECT_NEAR((o1.x - p1.x) * dx + (o1.y - p1.y) * dy, 0, 1e-3);
    EXPECT_GT(o1.y, p1.y);
    EXPECT_LT(i1.y, p1.y);
    EXPECT_NEAR(std::hypot(on.x - pn.x, on.y - pn.y), 0.3, 1e-4);
    EXPECT_NEAR(std::hypot(in.x - pn.x, in.y - pn.y), 1.2, 1e-4);
    EXPECT_LT(on.y, pn.y);
    EXPECT_GT(in.y, pn.y);
}

// End points between contour points carry their heights in single precision: with no depth the
// four ends sit at the interpolated heights rounded to float, the contour points between them as
// they are.
TEST(ContourRodLine, EndHeightsAreSinglePrecision) {
    RodRib r(rodtest::ds_contour(), "ds", {13, 33, 0, 1}, {13, 47, 0, 1});
    r.build();
    ASSERT_EQ(r.npts, 12);
    const Pt want[] = {{33, static_cast<double>(8.65f)}, {13, static_cast<double>(6.6f)},
                       {13, static_cast<double>(-3.3f)}, {47, static_cast<double>(-3.65f)}};
    const int at[] = {1, 3, 9, 12};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(r.at(at[m]).x, want[m].x) << "end " << m;
        EXPECT_EQ(r.at(at[m]).y, want[m].y) << "end " << m;
    }
    EXPECT_EQ(r.at(2).y, 8);   // contour point 5
    EXPECT_EQ(r.at(10).y, -4);  // contour point 11
}

// Single-surface rib whose intrados end lies behind the inlet end: the rod runs on along the
// prolonged last inlet segment, and the contour keeps every bit of every point.
TEST(ContourRodLine, SsRodRunsOnPastTheInletAndLeavesTheContour) {
    RodRib r(rodtest::ss_contour(), "ss", {15, 50, 1, 1}, {4, 30, 0.6, 1});
    r.d->rib(3, inletend) = 5;
    r.build();
    ASSERT_EQ(r.npts, 11);
    EXPECT_NEAR(r.at(1).x, 50, 1e-12);
    EXPECT_NEAR(r.at(1).y, 8 - 1, 1e-6);  // extrados at 50 is 8, sunk by the full depth 1
    EXPECT_NEAR(r.at(4).x, 15, 1e-12);    // extrados end 1 on the contour
    EXPECT_NEAR(r.at(4).y, 7, 1e-6);
    EXPECT_NEAR(r.at(9).x, 4, 1e-12);  // intrados end 1 on the inlet segment 9-10
    EXPECT_NEAR(r.at(9).y, -2.75, 1e-6);
    EXPECT_NEAR(r.at(11).x, 30, 1e-12);  // the prolonged inlet segment at 30 is -6, raised by 0.6
    EXPECT_NEAR(r.at(11).y, -6 + 0.6, 1e-6);
    const auto& c = rodtest::ss_contour();
    for (std::size_t k = 0; k < c.size(); ++k) {
        EXPECT_EQ(r.d->u(3, static_cast<int>(k) + 1, ribcontour), c[k].x);
        EXPECT_EQ(r.d->v(3, static_cast<int>(k) + 1, ribcontour), c[k].y);
    }
}

// The same single-surface rod drawn: its eleven points worked out by hand (extrados depth 1 over 15
// to 50, intrados depth 0.6 over 4 to 30, both linear), the length summed over them, and the pocket
// ends square to the first and to the prolonged last segment.
TEST(DrawContourRodPocket, SsRodPocketAndLength) {
    RodRib r(rodtest::ss_contour(), "ss", {15, 50, 1, 1}, {4, 30, 0.6, 1});
    r.d->rib(3, inletend) = 5;
    r.build();
    const std::vector<Pt> want = {{50, 7},  {40, 9 - 25.0 / 35}, {20, 8 - 5.0 / 35}, {15, 7},
                                  {10, 6},  {3, 3},              {0, 0},             {2, -2.5},
                                  {4, -2.75}, {6, -3 + 2 * 0.6 / 26}, {30, -5.4}};
    ASSERT_EQ(r.npts, static_cast<int>(want.size()));
    for (int k = 1; k <= r.npts; ++k) {
        EXPECT_NEAR(r.at(k).x, want[k - 1].x, 1e-12) << "point " << k;
        EXPECT_NEAR(r.at(k).y, want[k - 1].y, 1e-6) << "point " << k;
    }
    const std::string s = r.draw_pocket();
    EXPECT_NEAR(r.d->rib(3, rodlength), length_of(want), 1e-5);

    const auto segs = lines_of(s);
    ASSERT_EQ(segs.size(), 6u * 10u + 4u);
    const auto& e1 = segs[6 * 10];
    const auto& en = segs[6 * 10 + 1];
    struct End {
        Pt outer, inner, at, towards;
    } ends[] = {{{e1.x1, e1.y1}, {e1.x2, e1.y2}, want.front(), want[1]},
                {{en.x2, en.y2}, {en.x1, en.y1}, want.back(), want[9]}};
    for (const End& e : ends) {
        const double dx = e.towards.x - e.at.x, dy = e.towards.y - e.at.y;
        EXPECT_NEAR(std::hypot(e.outer.x - e.at.x, e.outer.y - e.at.y), 0.3, 1e-4) << e.at.x;
        EXPECT_NEAR(std::hypot(e.inner.x - e.at.x, e.inner.y - e.at.y), 1.2, 1e-4) << e.at.x;
        EXPECT_NEAR((e.outer.x - e.at.x) * dx + (e.outer.y - e.at.y) * dy, 0, 1e-3) << e.at.x;
        EXPECT_NEAR((e.inner.x - e.at.x) * dx + (e.inner.y - e.at.y) * dy, 0, 1e-3) << e.at.x;
    }
    EXPECT_GT(ends[0].outer.y, 7.0);   // outwards of the extrados end: above it
    EXPECT_LT(ends[1].outer.y, -5.4);  // outwards of the intrados end: below it
}

// Ribs that cannot carry the rod get none (npts 0, the rib's contour_rod_pts row as it was), and a rib
// without a rod group is not touched at all.
TEST(ContourRodLine, RodsThatCannotBeFormedAreSkipped) {
    struct Case {
        const char* what;
        const char* type;
        double up[4], lo[4];
        bool no_points;
        double group;
        int npts;
    };
    const Case cases[] = {
        {"extrados end behind the trailing edge", "ds", {20, 120, 1, 1}, {10, 40, 0.5, 1}, false, 1, 0},
        {"intrados end in front of the nose", "ds", {20, 60, 1, 1}, {-5, 40, 0.5, 1}, false, 1, 0},
        {"rib without points", "ds", {20, 60, 1, 1}, {10, 40, 0.5, 1}, true, 1, 0},
        {"ss end behind the lower lip, not behind the inlet end", "ss", {15, 50, 1, 1}, {4, 30, 0.6, 1}, false, 1, 0},
        {"equal ends of the extrados part", "ds", {30, 30, 1, 1}, {10, 40, 0.5, 1}, false, 1, 0},
        {"ss rib without points", "ss", {15, 50, 1, 1}, {4, 30, 0.6, 1}, true, 1, 0},
        {"no rod group", "ds", {20, 60, 1, 1}, {10, 40, 0.5, 1}, false, 0.7, -7},
    };
    for (const Case& c : cases) {
        RodRib r(std::string(c.type) == "ss" ? rodtest::ss_contour() : rodtest::ds_contour(), c.type, c.up, c.lo);
        r.d->rib(3, inletend) = 40;
        r.d->rib(3, rodgroup) = c.group;
        if (c.no_points) r.d->airpts(3, 1) = r.d->airpts(3, 2) = r.d->airpts(3, 3) = 0;
        r.d->contour_rod_pts(3, 1) = 42;
        r.build();
        EXPECT_EQ(r.npts, c.npts) << c.what;
        EXPECT_EQ(r.d->contour_rod_pts(3, 1), 42) << c.what;
        // The pocket drawer then draws nothing and records no length.
        Sheet s;
        r.d->rib(3, rodgroup) = 1;
        draw_contour_rod_pocket(s, r.d->markstypes, 3, r.d->contour_rod_pts, 0, r.d->rodw, 0, 0, r.d->rib, 1);
        EXPECT_EQ(r.d->rib(3, rodlength), 0) << c.what;
        EXPECT_TRUE(s.str().empty()) << c.what;
    }
}

// Offsets of small polylines in rib-contour order (offset_mm in mm, results in cm).
TEST(OffsetContourRod, OffsetsOutwardsAndInwards) {
    struct Case {
        std::vector<Pt> in;
        double offset_mm;
        std::vector<Pt> out;
    };
    const Case cases[] = {
        {{{5, 1}, {3, 1}, {1, 1}}, 10, {{5, 2}, {3, 2}, {1, 2}}},
        {{{5, 1}, {3, 1}, {1, 1}}, -10, {{5, 0}, {3, 0}, {1, 0}}},
        {{{1, -1}, {3, -1}, {5, -1}}, 10, {{1, -2}, {3, -2}, {5, -2}}},
        {{{2, 1}, {0, 0}, {2, -1}}, 10, {{0, 0}, {-1, 0}, {0, 0}}},              // middle point at x = 0
        {{{3, 1}, {2, 1}, {1, 1}, {2, 1.5}}, 10, {{3, 2}, {2, 2}, {0, 0}, {3, 1.5}}},  // last point, case b
        {{{5, 1}, {5, 1}, {3, 1}, {1, 1}}, 10, {{5, 2}, {5, 2}, {3, 2}, {1, 2}}},  // a repeated point
        {{{5, 1}, {1, 1}}, 10, {{5, 2}, {1, 2}}},                                  // two points
    };
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        Table1<double> x("x", {1}, {1000}), y("y", {1}, {1000});
        const auto& in = cases[c].in;
        const int n = static_cast<int>(in.size());
        for (int k = 1; k <= n; ++k) {
            x(k) = in[k - 1].x;
            y(k) = in[k - 1].y;
        }
        offset_contour_rod(x, y, n, cases[c].offset_mm);
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(x(k), in[k - 1].x);
            if (c == 3 && k != 2) continue;  // only the middle point of that case is specified
            if (c == 4 && k == 3) continue;  // nor the corner of that one
            EXPECT_NEAR(x(500 + k), cases[c].out[k - 1].x, 1e-12) << "case " << c << " point " << k;
            EXPECT_NEAR(y(500 + k), cases[c].out[k - 1].y, 1e-12) << "case " << c << " point " << k;
        }
    }
}

// The rod (5, 1), (3, 1), (1, 1) with inset 2, margins 5 and 4 and rod width 6 mm: rod lines at
// 0.8 and 0.2, pocket lines at 1.3 and -0.2, closed across both ends, the pocket copied 6300
// sheetscale to the right; the length of the rod polyline is stored.
TEST(DrawContourRodPocket, WorkedPocket) {
    auto d = std::make_unique<Design>();
    const double px[] = {5, 3, 1};
    for (int k = 1; k <= 3; ++k) {
        d->contour_rod_pts(4, k) = px[k - 1];
        d->contour_rod_pts(4, 500 + k) = 1;
    }
    d->rib(4, rodgroup) = 2;
    d->rodw(2, 1) = 2, d->rodw(2, 2) = 5, d->rodw(2, 3) = 6, d->rodw(2, 4) = 4;
    Sheet s;
    draw_contour_rod_pocket(s, d->markstypes, 4, d->contour_rod_pts, 3, d->rodw, 0, 0, d->rib, 0.5);
    EXPECT_EQ(d->rib(4, rodlength), 4);
    const auto segs = lines_of(s.str());
    ASSERT_EQ(segs.size(), 16u);
    const double c = 3150;
    // {x1, y1, x2, y2, colour} as written (y written = Y with y0 = 0).
    const double want[16][5] = {
        {5, 0.8, 3, 0.8, 150},     {3, 0.8, 1, 0.8, 150},         {5, 0.2, 3, 0.2, 150},
        {3, 0.2, 1, 0.2, 150},     {5, 1.3, 3, 1.3, 30},          {5 + c, 1.3, 3 + c, 1.3, 30},
        {3, 1.3, 1, 1.3, 30},      {3 + c, 1.3, 1 + c, 1.3, 30},  {5, -0.2, 3, -0.2, 30},
        {5 + c, -0.2, 3 + c, -0.2, 30}, {3, -0.2, 1, -0.2, 30},   {3 + c, -0.2, 1 + c, -0.2, 30},
        {5, 1.3, 5, -0.2, 30},     {1, -0.2, 1, 1.3, 30},         {5 + c, 1.3, 5 + c, -0.2, 30},
        {1 + c, -0.2, 1 + c, 1.3, 30}};
    for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(segs[k].x1, want[k][0], 1e-4) << "line " << k;
        EXPECT_NEAR(segs[k].y1, want[k][1], 1e-4) << "line " << k;
        EXPECT_NEAR(segs[k].x2, want[k][2], 1e-4) << "line " << k;
        EXPECT_NEAR(segs[k].y2, want[k][3], 1e-4) << "line " << k;
        EXPECT_EQ(segs[k].colour, want[k][4]) << "line " << k;
    }
}

TEST(DrawContourRodPocket, RodLength) {
    auto d = std::make_unique<Design>();
    const Pt pts[] = {{0, 0}, {3, 4}, {6, 8}};
    for (int k = 1; k <= 3; ++k) {
        d->contour_rod_pts(1, k) = pts[k - 1].x;
        d->contour_rod_pts(1, 500 + k) = pts[k - 1].y;
    }
    d->rib(1, rodgroup) = 1;
    Sheet s;
    draw_contour_rod_pocket(s, d->markstypes, 1, d->contour_rod_pts, 3, d->rodw, 0, 0, d->rib, 1);
    EXPECT_EQ(d->rib(1, rodlength), 10);
    Sheet one;
    draw_contour_rod_pocket(one, d->markstypes, 1, d->contour_rod_pts, 1, d->rodw, 0, 0, d->rib, 1);
    EXPECT_EQ(d->rib(1, rodlength), 0);
    EXPECT_TRUE(one.str().empty());
}

// Rib 12 on a rod of 30 points: the number (one ten, two units: six dots) starts at point 7 in box
// 1-7 and runs along the rod; a dot pitch of 0.01 or less switches it off, and a rod of fewer than 8
// points has no room for it.
TEST(DrawContourRodPocket, RibNumberAlongTheRod) {
    auto d = std::make_unique<Design>();
    for (int k = 1; k <= 30; ++k) {
        d->contour_rod_pts(12, k) = k;
        d->contour_rod_pts(12, 500 + k) = 1;
    }
    d->rib(12, rodgroup) = 1;
    d->markstypes.table_style(mkpoints) = 1;
    struct Case {
        double pitch;
        int npts, dots;
    };
    for (const Case c : {Case{20, 30, 6}, Case{0.02, 30, 6}, Case{0.01, 30, 0}, Case{20, 7, 0}}) {
        d->markstypes.table_size(mkribnum) = c.pitch;
        Sheet s;
        draw_contour_rod_pocket(s, d->markstypes, 12, d->contour_rod_pts, c.npts, d->rodw, 100, 50, d->rib, 0.1);
        const auto ents = rodtest::entities(s.str());
        std::vector<test::Entity> dots;
        for (const auto& e : ents)
            if (e.name == "POINT") dots.push_back(e);
        ASSERT_EQ(static_cast<int>(dots.size()), c.dots) << c.pitch << " " << c.npts;
        if (c.pitch == 20 && c.dots > 0) {
            EXPECT_NEAR(dots[0].num(10), 100 + 630 + 7, 0.005);
            EXPECT_NEAR(dots[0].num(20), -(50 - 1), 0.005);
            EXPECT_NEAR(dots[1].num(20), -(50 - 1 + 2), 0.005);  // across the row by the pitch
            EXPECT_NEAR(dots[2].num(10), 100 + 630 + 7 + 2, 0.005);
        }
    }
}

}  // namespace
}  // namespace zcp
