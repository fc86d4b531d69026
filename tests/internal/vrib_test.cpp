#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/stages.h"
#include "hv_fixture.h"

namespace zcp {
namespace {

using hvtest::diamond;
using test::Entity;
using test::parse_entities;

// Ribs 1, 2, 3 flat in the planes x = 0, 20, 40, one anchor each at ax; a rib grid of 350 x 90.
std::unique_ptr<Design> three_ribs(double ax = 37.5) {
    auto d = hvtest::blank();
    d->nhalfribs = 3;
    d->hvdx = 55.0;
    d->hvdy = 150.0;
    d->sewvrib = 0.5;
    d->markinset = 0.6;
    d->ribpitchx = 350.0;
    d->ribpitchy = 90.0;
    for (int r = 1; r <= 3; ++r) hvtest::set_rib(*d, r, diamond(), 3, 20.0 * (r - 1), {ax});
    return d;
}

struct RowOutput {
    std::vector<Entity> sheet, model;
};

RowOutput run_row(Design& d, int type, double left, double right, double h = 0.0) {
    // Rib 2, anchor row 1, foot half-width 10, upper half-width 10, height h, no tilt; column 15
    // holds 0.25 from the reader (an extra upper half-width on rib 1).
    hvtest::set_row(d, 1, {static_cast<double>(type), 2, 1, left, right, 10.0, 10.0, h, 90.0});
    d.hvribs(1, 15) = 0.25;
    Sheet s;
    Model3d m;
    if (type == 2) build_type2_vrib(d, s, m, 1);
    else build_type3_vrib(d, s, m, 1);
    return {parse_entities(s.str()), parse_entities(m.str())};
}

int count(const std::vector<Entity>& es, const char* name, int colour) {
    int n = 0;
    for (const auto& e : es)
        if (e.name == name && static_cast<int>(e.num(62)) == colour) ++n;
    return n;
}

// Which pieces, 3D rungs and rib-plan lines each pair of switches gives, and what column 15 holds.
TEST(VRibs, SwitchTableForBothTypes) {
    for (int type : {2, 3}) {
        const int lcol = type == 2 ? 5 : 4, rcol = type == 2 ? 1 : 3;  // 3D colours
        double right_width = 0;  // column 15 after the right piece alone
        for (int right : {0, 1})
            for (int left : {0, 1}) {
                SCOPED_TRACE("type " + std::to_string(type) + " switches " + std::to_string(left) + "/" +
                             std::to_string(right));
                auto d = three_ribs();
                const RowOutput r = run_row(*d, type, left, right);
                // 3D: 21 rungs and their mirrors per piece, the left piece's first, each line followed
                // by its mirror.
                ASSERT_EQ(r.model.size(), static_cast<std::size_t>(42 * (left + right)));
                for (std::size_t n = 0; n < r.model.size(); ++n) {
                    const int want = (left && n < 42) ? lcol : rcol;
                    EXPECT_EQ(static_cast<int>(r.model[n].num(62)), want);
                    if (n % 2 == 1) {
                        EXPECT_EQ(r.model[n].num(10), -r.model[n - 1].num(10));
                        EXPECT_EQ(r.model[n].num(20), r.model[n - 1].num(20));
                        EXPECT_EQ(r.model[n].num(31), r.model[n - 1].num(31));
                    }
                }
                // Each piece: 2 rungs, 4 closures and 40 cut-line segments in its colour, 2 labels.
                EXPECT_EQ(count(r.sheet, "TEXT", 7), 2 * (left + right));
                // The foot on rib 2 is drawn whatever the switches (box 1-2 only).
                EXPECT_EQ(count(r.sheet, "LINE", 4), 1 + (type == 3 ? 2 * left : 0));
                if (type == 2) {
                    EXPECT_EQ(count(r.sheet, "LINE", 5), 46 * left + 2 * right);   // + upper line on rib 3
                    EXPECT_EQ(count(r.sheet, "LINE", 1), 46 * right + 2 * left);   // + upper line on rib 1
                } else {
                    EXPECT_EQ(count(r.sheet, "LINE", 5), 46 * left);
                    EXPECT_EQ(count(r.sheet, "LINE", 1), 46 * right);
                    EXPECT_EQ(count(r.sheet, "LINE", 3), 2 * right);
                }
                // Column 15: the width of the last piece drawn (the right one when both are), or the
                // value read when none is drawn. At height 0 a type-2 piece's first rung is about 20
                // long, plus the seam allowances; a type-3 piece rises to the extrados.
                const double c15 = d->hvribs(1, 15);
                if (left + right == 0) {
                    EXPECT_EQ(c15, 0.25);
                } else if (type == 2) {
                    EXPECT_NEAR(c15, 21.0, 0.01);
                } else {
                    EXPECT_GT(c15, 21.0);
                }
                if (right && !left) right_width = c15;
                if (right && left) {
                    EXPECT_EQ(c15, right_width);
                }
            }
    }
}

// Height 0 puts the upper line's ends on the intrados, 100 on the extrados; the line is straight.
TEST(VRibs, Type2HeightsZeroAndHundred) {
    for (double h : {0.0, 100.0}) {
        SCOPED_TRACE(h);
        auto d = three_ribs();
        run_row(*d, 2, 1, 1, h);
        for (int r : {1, 3}) {
            const Table3<double>& uc = r == 1 ? d->attach_u1 : d->attach_u3;
            const Table3<double>& vc = r == 1 ? d->attach_v1 : d->attach_v3;
            const double G = r == 1 ? 10.25 : 10.0;
            EXPECT_EQ(uc(r, 1, 1), 37.5 - G);
            double y = 0;
            int j = 0;
            if (h == 0.0) intrados_scan(*d, r, 37.5 - G, y, j);
            else extrados_scan(*d, r, 37.5 - G, false, y, j);
            EXPECT_DOUBLE_EQ(vc(r, 1, 1), y);
            if (h == 0.0) intrados_scan(*d, r, 37.5 + G, y, j);
            else extrados_scan(*d, r, 37.5 + G, false, y, j);
            EXPECT_NEAR(vc(r, 1, 21), y, 1e-5);
        }
    }
}

// The left piece at height 0 is a flat rectangle 20 wide: its upper-edge marks stand markinset
// outside the edge and 2 markinset in from its ends, the middle one half-way; the numbers rib 1
// and anchor row 1 sit half the upper half-width each side of the middle, inside the allowance.
TEST(VRibs, LeftPieceMarkAndNumberPositions) {
    auto d = three_ribs();
    hvtest::set_row(*d, 1, {2, 2, 1, 1, 0, 10.0, 10.0, 0.0, 90.0});
    Sheet s;
    Model3d m;
    build_type2_vrib(*d, s, m, 1);
    const auto es = parse_entities(s.str());
    std::vector<const Entity*> marks, dots;
    for (const auto& e : es) {
        if (e.name == "POINT" && e.num(62) == 1 && marks.size() < 3) marks.push_back(&e);
        if (e.name == "POINT" && e.num(62) == 7) dots.push_back(&e);
    }
    ASSERT_EQ(marks.size(), 3u);
    ASSERT_EQ(dots.size(), 4u);  // 1, 1, then 2 (two dots) on the foot edge
    const double x0 = 1 * 55.0 + 3300.0, y0 = 1 * 150.0 + 800.0;
    const double len = 20.0 * std::hypot(1.0, 1.0 / 25.0);  // the foot is straight: 27.5 .. 47.5
    const double w = 0.6, q = 0.30000001192092896 * 0.5, g = 10.0;
    const double want[3][2] = {{-w, 2 * w}, {-w, len / 2}, {-w, len - 2 * w}};
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR(marks[n]->num(10), x0 + want[n][0], 0.006) << n;  // records keep two decimals
        EXPECT_NEAR(-marks[n]->num(20), y0 + want[n][1], 0.006) << n;  // records keep two decimals
    }
    EXPECT_NEAR(dots[0]->num(10), x0 - w - q, 0.006);
    EXPECT_NEAR(-dots[0]->num(20), y0 + len / 2 - 0.5 * g, 0.006);
    EXPECT_NEAR(dots[1]->num(10), x0 - w - q, 0.006);
    EXPECT_NEAR(-dots[1]->num(20), y0 + len / 2 + 0.5 * g, 0.006);
}

// The numbers of the right piece start from the middle of each edge's chord as computed: only the
// edge marks are held in single precision. A cell 3 km wide puts the right edge near x = 300000,
// where single precision keeps only steps of 1/32 and a rounded start would move the numbers by
// more than the records' last digit.
TEST(VRibs, RightPieceNumbersStartFromTheUnroundedChordMiddle) {
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        auto d = three_ribs();
        d->rib(3, vaultx) = 300020.0;
        d->markinset = 0.61;
        hvtest::set_row(*d, 1, {static_cast<double>(type), 2, 1, 0, 1, 10.0, 10.0, 0.0, 90.0});
        Sheet s;
        Model3d m;
        if (type == 2) build_type2_vrib(*d, s, m, 1);
        else build_type3_vrib(*d, s, m, 1);
        std::vector<Entity> dots;
        for (const auto& e : parse_entities(s.str()))
            if (e.name == "POINT" && e.num(62) == 7) dots.push_back(e);
        ASSERT_EQ(dots.size(), 6u);  // rib 2 (two dots), rib 3 (three), anchor row 1 (one)
        const int h = 2;
        const double x0 = 2 * 55.0 + 3300.0, y0 = 1 * 150.0 + 800.0;
        const double w = 0.61, g = 10.0, q = 0.30000001192092896 * 0.5;
        const double n = edge_angle(d->quad_r1x(h, 1), d->quad_r1y(h, 1), d->quad_r2x(h, 20), d->quad_r2y(h, 20), 0.0,
                                    0.0);
        const double mx = (d->quad_r1x(h, 1) + d->quad_r2x(h, 20)) / 2.0 + w * std::sin(n);
        const double my = (d->quad_r1y(h, 1) + d->quad_r2y(h, 20)) / 2.0 + w * std::cos(n);
        ASSERT_GT(std::fabs(static_cast<double>(static_cast<float>(mx)) - mx), 0.01);  // the case shows it
        EXPECT_NEAR(dots[2].num(10), x0 + mx + 0.5 * g * std::cos(n) + q * std::sin(n), 0.006);
        EXPECT_NEAR(-dots[2].num(20), y0 + my - 0.5 * g * std::sin(n) + q * std::cos(n), 0.006);
        EXPECT_NEAR(dots[5].num(10), x0 + mx - 0.5 * g * std::cos(n) + q * std::sin(n), 0.006);
    }
}

// Type 3 with both stations in one extrados segment: a two-point polyline that redistribute_points
// divides evenly, with a station exactly on an extrados point taken once; the rib-plan marks in
// their order and colours.
TEST(VRibs, Type3TwoPointCurveAndLadderColours) {
    auto d = three_ribs(60.0);  // stations 50 (on extrados point 2) and 70, both on segment 1
    hvtest::set_row(*d, 1, {3, 2, 1, 1, 1, 10.0, 10.0, 0, 0});
    Sheet s;
    Model3d m;
    build_type3_vrib(*d, s, m, 1);
    EXPECT_EQ(d->control_seg(1, 1, 9), 2);
    EXPECT_EQ(d->control_seg(1, 1, 11), 2);
    for (int p = 1; p <= 21; ++p) {
        EXPECT_NEAR(d->attach_u1(1, 1, p), 50.0 + (p - 1), 1e-5);
        EXPECT_NEAR(d->attach_v1(1, 1, p), 5.0 - 0.1 * (p - 1), 1e-5);
    }
    const auto es = parse_entities(s.str());
    // The rib-plan records are the last 45: chord and ladders on rib 1, the foot, the chords and
    // marks of ribs 1 and 3, ladders on rib 3.
    std::vector<std::pair<std::string, int>> want = {{"LINE", 4}};
    auto dots = [&](std::vector<int> cols) {
        for (int c : cols) want.emplace_back("POINT", c);
    };
    dots({92, 92, 92, 2, 92, 92, 92, 92, 92, 92, 92, 92});
    want.emplace_back("LINE", 4);  // foot
    want.emplace_back("LINE", 3);  // rib 3 chord, box 1-2
    want.emplace_back("LINE", 4);  // rib 1 chord, box 1-4
    dots({3, 3});
    want.emplace_back("LINE", 3);  // rib 3 chord, box 1-4
    dots({92, 92, 92, 92, 92, 92, 92, 92, 92, 5, 92, 92, 3, 3});
    ASSERT_GE(es.size(), want.size());
    std::vector<std::pair<std::string, int>> got;
    for (std::size_t n = es.size() - want.size(); n < es.size(); ++n)
        got.emplace_back(es[n].name, static_cast<int>(es[n].num(62)));
    EXPECT_EQ(got, want);
    // The 3D rungs start on the foot.
    const auto ms = parse_entities(m.str());
    ASSERT_EQ(ms.size(), 84u);
    EXPECT_DOUBLE_EQ(ms[0].num(10), 20.0);
    EXPECT_DOUBLE_EQ(ms[0].num(11), 0.0);
}

// The upper lines on the rib plans: on rib i - 1 the end marks stand 2 markinset in from the line's
// ends, on rib i + 1 at its ends; both markinset off the line, in box 1-2 and again in box 1-4.
TEST(VRibs, Type2RibPlanMarks) {
    auto d = three_ribs();
    const RowOutput r = run_row(*d, 2, 1, 1, 0.0);
    const auto& es = r.sheet;
    ASSERT_GE(es.size(), 17u);
    const std::size_t first = es.size() - 17;  // rib 1: 2 lines, 6 dots; the foot; rib 3: 2 lines, 6 dots
    const double w = 0.6, n = std::atan(-1.0 / 25.0);
    struct Want {
        std::size_t at;
        double x, y;  // sheet position, y as written (negated)
    };
    auto on_plan = [&](double x0, double y0, double x, double y) { return std::pair<double, double>(x0 + x, -(y0 - y)); };
    // Rib 1 (grid column 0, row 0): the line from 27.25 to 47.75 on the intrados segment y = -1 - x / 25.
    const double y6 = -1.0 - 27.25 / 25.0, y8 = -1.0 - 47.75 / 25.0;
    const auto m1 = on_plan(700.0, 100.0, 27.25 - w * std::sin(n) + 2 * w * std::cos(n), y6 + w * std::cos(n) + 2 * w * std::sin(n));
    const auto m3 = on_plan(700.0, 100.0, 47.75 - w * std::sin(n) - 2 * w * std::cos(n), y8 + w * std::cos(n) - 2 * w * std::sin(n));
    const auto m1c = on_plan(700.0 + 2530.0, 100.0, 27.25 - w * std::sin(n) + 2 * w * std::cos(n), y6 + w * std::cos(n) + 2 * w * std::sin(n));
    // Rib 3 (grid row 2): the line from 27.5 to 47.5, marks at its ends.
    const double z6 = -1.0 - 27.5 / 25.0, z8 = -1.0 - 47.5 / 25.0;
    const auto q1 = on_plan(700.0, 280.0, 27.5 - w * std::sin(n), z6 + w * std::cos(n));
    const auto q3 = on_plan(700.0, 280.0, 47.5 - w * std::sin(n), z8 + w * std::cos(n));
    const Want want[] = {{first + 2, m1.first, m1.second},    {first + 4, m3.first, m3.second},
                         {first + 5, m1c.first, m1c.second},  {first + 11, q1.first, q1.second},
                         {first + 13, q3.first, q3.second}};
    for (const Want& v : want) {
        SCOPED_TRACE(v.at - first);
        EXPECT_EQ(es[v.at].name, "POINT");
        EXPECT_NEAR(es[v.at].num(10), v.x, 0.006);
        EXPECT_NEAR(es[v.at].num(20), v.y, 0.006);
    }
    EXPECT_EQ(static_cast<int>(es[first].num(62)), 1);
    EXPECT_EQ(static_cast<int>(es[first + 8].num(62)), 4);
    EXPECT_EQ(static_cast<int>(es[first + 9].num(62)), 5);
}

// A row on the tip rib with its right piece off, or on rib 1 of a wing without a centre cell with
// its left piece off, builds its other piece and reads nothing of the missing neighbour.
TEST(VRibs, EdgeRibsWithTheMissingSideOff) {
    for (int type : {2, 3}) {
        for (int rib : {1, 3}) {
            SCOPED_TRACE(std::to_string(type) + " on rib " + std::to_string(rib));
            auto d = three_ribs();
            const bool tip = rib == 3;
            hvtest::set_row(*d, 1, {static_cast<double>(type), static_cast<double>(rib), 1, tip ? 1.0 : 0.0,
                                    tip ? 0.0 : 1.0, 10.0, 10.0, 50.0, 90.0});
            Sheet s;
            Model3d m;
            EXPECT_NO_THROW(build_internal_ribs(*d, s, m));
            const auto es = parse_entities(s.str());
            EXPECT_EQ(count(es, "TEXT", 7), 2);
            for (const auto& e : es)
                for (int c : {10, 20, 11, 21}) EXPECT_FALSE(std::isnan(e.num(c)) && e.value(c)) << e.name;
            EXPECT_EQ(parse_entities(m.str()).size(), 42u);
        }
    }
}

}  // namespace
}  // namespace zcp
