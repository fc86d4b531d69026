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
using test::parse_entities;

// Ribs 1 and 2 flat in the planes x = 0 and x = 20 (no washin, no roll), anchor A at 50 on both;
// row 1 a type-1 strip from rib 1 to rib 2 under anchors A, half-width 10.
std::unique_ptr<Design> two_ribs() {
    auto d = hvtest::blank();
    d->nhalfribs = 2;
    d->hvdx = 55.0;
    d->hvdy = 150.0;
    d->sewvrib = 0.5;  // cm, as the loop leaves it
    d->markinset = 0.6;
    hvtest::set_rib(*d, 1, diamond(), 3, 0.0, {50.0});
    hvtest::set_rib(*d, 2, diamond(), 3, 20.0, {50.0});
    hvtest::set_row(*d, 1, {1, 1, 1, 2, 1, 10.0, 0, 0, 0});
    return d;
}

std::vector<std::pair<std::string, int>> kinds(const std::string& s) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : parse_entities(s)) out.emplace_back(e.name, static_cast<int>(e.num(62)));
    return out;
}

// The records of one strip in their order: the two end rungs, the four end closures and the 20
// segments of each cut line (colour 30), the left and right edge marks (colours 3 and 1), the dot
// numbers 1 (rib) and 1 (anchor row), the labels 1 and 2.
TEST(Type1Strip, EntityOrderAndGeometry) {
    auto d = two_ribs();
    Sheet s;
    build_type1_strip(*d, s, 1);
    const auto ents = parse_entities(s.str());
    std::vector<std::pair<std::string, int>> want;
    for (int n = 0; n < 2 + 4 + 40; ++n) want.emplace_back("LINE", 30);
    want.emplace_back("POINT", 3);
    want.emplace_back("POINT", 1);
    want.emplace_back("POINT", 7);
    want.emplace_back("POINT", 7);
    want.emplace_back("TEXT", 7);
    want.emplace_back("TEXT", 7);
    EXPECT_EQ(kinds(s.str()), want);

    // The first rung runs from the origin (1 * 55 + 3300, 1 * 150 + 800) along the rung, 20 long.
    EXPECT_DOUBLE_EQ(ents[0].num(10), 3355.0);
    EXPECT_DOUBLE_EQ(ents[0].num(20), -950.0);
    EXPECT_NEAR(ents[0].num(11), 3375.0, 1e-3);
    // The strip is as long as the foot along the contour: 40 -> (50, -3) -> 60.
    const double len = 2.0 * std::hypot(10.0, 0.4);  // 40 (y -2.6) -> (50, -3) -> 60
    EXPECT_NEAR(ents[1].num(20), -(950.0 + len), 1e-3);
    // Width between the first cut points: 20 plus the seam allowance on each side.
    EXPECT_NEAR(d->hvribs(1, 15), 21.0, 1e-9);
    EXPECT_EQ(*ents.back().value(1), "           2");
    // The 3D store holds both edges under rib 1 and anchor row A.
    EXPECT_DOUBLE_EQ(d->type1_own_x(1, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(d->type1_own_y(1, 1, 1), 40.0);
    EXPECT_DOUBLE_EQ(d->type1_own_z(1, 11, 1), 3.0);
    EXPECT_DOUBLE_EQ(d->type1_next_x(1, 21, 1), 20.0);
    EXPECT_DOUBLE_EQ(d->type1_next_y(1, 21, 1), d->attach_u3(2, 1, 21));
}

// vrib1_shift pulls the right edge in by its share of the width at station 10; the left edge stays.
TEST(Type1Strip, Vrib1ShiftNarrowsTheRightEdgeOnly) {
    auto plain = two_ribs();
    Sheet s0;
    build_type1_strip(*plain, s0, 1);
    auto narrow = two_ribs();
    narrow->vrib1_shift_f32 = static_cast<double>(0.1f);
    Sheet s1;
    build_type1_strip(*narrow, s1, 1);
    for (int p = 1; p <= 21; ++p) {
        EXPECT_EQ(narrow->quad_l1x(1, p), plain->quad_l1x(1, p));
        EXPECT_EQ(narrow->quad_l1y(1, p), plain->quad_l1y(1, p));
        EXPECT_NEAR(narrow->quad_r1x(1, p), plain->quad_r1x(1, p) - 20.0 * static_cast<double>(0.1f), 1e-9);
        EXPECT_NEAR(narrow->quad_r1y(1, p), plain->quad_r1y(1, p), 1e-9);
    }
    EXPECT_NEAR(narrow->hvribs(1, 15), 21.0 - 20.0 * static_cast<double>(0.1f), 1e-9);
    EXPECT_EQ(kinds(s0.str()), kinds(s1.str()));
}

// Column 3 = 0: built from the mirror row 0 on a wing with a centre cell (its 3D edge the mirror of
// rib 1's), skipped without one.
TEST(Type1Strip, RowZeroWithAndWithoutCentreCell) {
    for (bool centre : {true, false}) {
        SCOPED_TRACE(centre);
        auto d = hvtest::blank();
        d->nhalfribs = 2;
        d->rib1_planx_f32 = centre ? 10.0 : 0.0;
        hvtest::set_rib(*d, 1, diamond(), 3, centre ? 10.0 : 0.0, {50.0});
        hvtest::set_rib(*d, 0, diamond(), 3, centre ? -10.0 : 0.0, {50.0});
        d->rib(0, rollangle) = d->rib(1, rollangle) = 5.0;
        hvtest::set_row(*d, 1, {1, 0, 1, 1, 1, 10.0, 0, 0, 0});
        d->sewvrib = 5.0;
        Sheet s;
        Model3d m;
        build_internal_ribs(*d, s, m);
        EXPECT_EQ(d->sewvrib, 0.5);
        if (!centre) {
            EXPECT_TRUE(s.str().empty());
            continue;
        }
        EXPECT_EQ(parse_entities(s.str()).size(), 51u);  // rib number 0 draws no dots
        for (int p = 1; p <= 21; ++p) {
            EXPECT_DOUBLE_EQ(d->type1_own_x(0, p, 1), -d->type1_next_x(0, p, 1));
            EXPECT_DOUBLE_EQ(d->type1_own_y(0, p, 1), d->type1_next_y(0, p, 1));
            EXPECT_DOUBLE_EQ(d->type1_own_z(0, p, 1), d->type1_next_z(0, p, 1));
        }
    }
}

// Rows whose ribs or anchor rows the wing does not have end the run before anything is drawn, with
// the row and the value named; rows that address only what exists pass.
TEST(CheckHvRow, RibsAndAnchorRowsOutsideTheWing) {
    struct Case {
        std::vector<double> cols;  // columns 2..
        const char* error;         // nullptr: the row passes
    } cases[] = {
        {{1, 2, 1, 3, 1, 5}, nullptr},
        {{1, 0, 1, 1, 1, 5}, nullptr},  // skipped: no centre cell
        {{1, 3, 1, 4, 1, 5}, "rib i + 1 = 4 is not a rib of the wing (ribs 1 to 3, no centre cell)"},
        {{1, 1, 1, 3, 1, 5}, "second rib 3 (column 5) must be rib 2, the neighbour of rib 1"},
        {{1, 1, 3, 2, 1, 5}, "anchor row 3 (column 4) is not an anchor of rib 1 (anchors 1 to 2)"},
        {{1, 1, 1, 2, 0, 5}, "anchor row 0 (column 6) is not an anchor of rib 2 (anchors 1 to 2)"},
        {{1, -1, 1, 0, 1, 5}, "rib -1 (column 3) is not a rib of the wing"},
        {{2, 3, 1, 1, 0, 5, 5}, nullptr},  // tip rib, right piece off
        {{2, 3, 1, 1, 1, 5, 5}, "right neighbour rib i + 1 = 4 is not a rib of the wing (ribs 1 to 3, no centre cell)"},
        {{3, 1, 1, 1, 1, 5, 5}, "left neighbour rib i - 1 = 0 is not a rib of the wing (ribs 1 to 3, no centre cell)"},
        {{3, 2, 2, 1, 1, 5, 5}, nullptr},
        {{3, 2, 2.5, 1, 1, 5, 5}, nullptr},  // anchor rows are used truncated
        {{5, 3, 1, 1, 1}, "right neighbour rib i + 1 = 4 is not a rib of the wing (ribs 1 to 3, no centre cell)"},
        {{4, 2, 1, 1, 1}, "rib c + 2 = 4 is not a rib of the wing (ribs 1 to 3, no centre cell)"},
        {{6, 2, 40, 0, 5, 5, 3}, nullptr},
        {{6, 2, 40, 0, 5, 5, 2}, "second rib 2 (column 8) must be rib 3, the neighbour of rib 2"},
        {{7, 99, 99}, nullptr},
    };
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        auto d = hvtest::blank();
        d->nhalfribs = 3;
        for (int r = 0; r <= 3; ++r) d->rib(r, nanchors) = 2;
        hvtest::set_row(*d, 1, c.cols);
        SCOPED_TRACE(k);
        if (!c.error) {
            EXPECT_NO_THROW(check_hv_row(*d, 1));
            continue;
        }
        hvtest::set_row(*d, 2, c.cols);
        hvtest::expect_row_error(*d, std::string("zephyrcanopus.txt:301: section 12, row 1: ") + c.error);
    }
}

}  // namespace
}  // namespace zcp
