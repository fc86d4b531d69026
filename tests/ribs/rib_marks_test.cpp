// Equidistant marks along the ribs.
#include <gtest/gtest.h>

#include "app/stages.h"
#include "rib_fixture.h"
#include "ribs/ribs.h"

namespace zcp {
namespace {

using ribtest::blank_design;
using ribtest::marks_of;
using ribtest::set_rib;

// A flat rib 10 long and 2 high: extrados 1..3 at y = 1, inlet 3-4 at the nose, intrados 4..6 at
// y = -1. Both surfaces are 10 long with an inner point at 6 from the trailing edge (extrados) and
// 5 (intrados).
void flat_rib(Design& d, int i) { set_rib(d, i, {{10, 1}, {4, 1}, {0, 1}, {0, -1}, {5, -1}, {10, -1}}, 3, 2); }

TEST(RibMarks, EveryMarkDistanceOnBothSurfaces) {
    struct Case {
        const char* type;
        bool intrados;
    };
    for (const Case c : {Case{"ds", true}, Case{"pc", true}, Case{"ss", false}}) {
        auto d = blank_design(c.type);
        d->nhalfribs = 1;
        flat_rib(*d, 1);
        d->markdist = 3.0;
        d->markinset = 0.5;
        Sheet s;
        draw_rib_marks(*d, s);
        EXPECT_EQ(d->marksize, static_cast<double>(0.1f) * 5.0);  // set by the plotter marks
        const auto m = marks_of(s.str());
        // Trailing-edge mark, then each surface mark as a plotter circle and a cutting-table point.
        ASSERT_EQ(m.size(), c.intrados ? 13u : 7u) << c.type;
        EXPECT_EQ(m[0].kind, "CIRCLE");
        EXPECT_EQ(m[0].colour, 4);
        EXPECT_NEAR(m[0].x, 710.0, 0.005);
        EXPECT_NEAR(m[0].y, 99.0, 0.005);
        // Extrados at 3, 6 (exactly on point 2: the following segment), 9; set out by the inset.
        const double ext[3] = {7.0, 4.0, 1.0};
        for (int k = 0; k < 3; ++k) {
            const auto& g = m[1 + 2 * k];
            const auto& p = m[2 + 2 * k];
            EXPECT_EQ(g.kind, "CIRCLE");
            EXPECT_EQ(g.colour, 3);
            EXPECT_NEAR(g.x, 700.0 + ext[k], 0.005) << c.type << " mark " << k;
            EXPECT_NEAR(g.y, 100.0 - 1.5, 0.005);
            EXPECT_EQ(p.kind, "POINT");
            EXPECT_EQ(p.colour, 7);
            EXPECT_NEAR(p.x, 3230.0 + ext[k], 0.005);
            EXPECT_NEAR(p.y, 100.0 - 1.5, 0.005);
        }
        if (!c.intrados) continue;
        const double intr[3] = {7.0, 4.0, 1.0};
        for (int k = 0; k < 3; ++k) {
            const auto& g = m[7 + 2 * k];
            EXPECT_NEAR(g.x, 700.0 + intr[k], 0.005) << c.type << " mark " << k;
            EXPECT_NEAR(g.y, 100.0 + 1.5, 0.005);
        }
    }
}

TEST(RibMarks, ExtradosBelowTheChordIsSetOutTheOtherWay) {
    auto d = blank_design("ss");
    d->nhalfribs = 1;
    set_rib(*d, 1, {{10, -1}, {0, -1}, {0, -2}, {10, -2}}, 2, 2);
    d->markdist = 4.0;
    d->markinset = 0.5;
    Sheet s;
    draw_rib_marks(*d, s);
    const auto m = marks_of(s.str());
    ASSERT_EQ(m.size(), 5u);
    EXPECT_NEAR(m[1].x, 706.0, 0.005);
    EXPECT_NEAR(m[1].y, 100.0 + 1.5, 0.005);  // y = -1 moved to -1.5
}

TEST(RibMarks, ZeroPitchPutsAllMarksAtTheTrailingEdgeAndAFlatTipGetsNone) {
    auto d = blank_design("ss");
    d->nhalfribs = 2;
    flat_rib(*d, 1);
    set_rib(*d, 2, {{10, 0}, {0, 0}, {10, 0}}, 2, 1);
    d->markdist = 0.0;
    d->markinset = 0.5;
    Sheet s;
    draw_rib_marks(*d, s);
    const auto m = marks_of(s.str());
    ASSERT_EQ(m.size(), 1u + 2u * 60u);  // rib 1 only
    for (std::size_t k = 1; k < m.size(); k += 2) {
        EXPECT_NEAR(m[k].x, 710.0, 0.005);
        EXPECT_NEAR(m[k].y, 98.5, 0.005);
    }
}

}  // namespace
}  // namespace zcp
