// Panel development: strips, tension laws, nose matching and stretching, lip passes, stored edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/stages.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "panel_fixture.h"
#include "panels/panels.h"

namespace zcp {
namespace {

using paneltest::rect_wing;

// Sum of the contour segment lengths of rib i over points ja..jb.
double contour_len(const Design& d, int i, int ja, int jb) {
    return edge_length(d.u, d.v, i, ribcontour, ja, jb);
}

TEST(Strips, RectangularCellKeepsContourLengthsAndSpacing) {
    auto d = rect_wing(2, 20, 9, 4, 25.0);
    develop_strips(*d);
    const int np1 = 20, np2 = 9, np5 = 12;
    for (int i = 0; i <= 1; ++i) {
        // Every chain: left edge on the second axis, right edge at the spacing, bases along the first axis.
        double sy = 0.0;
        for (int j = 1; j <= np2 - 1; ++j) {
            EXPECT_NEAR(d->pl1x(i, j), 0.0, 1e-9) << j;
            EXPECT_NEAR(d->pl1y(i, j), sy, 1e-9) << j;
            EXPECT_NEAR(d->pr1x(i, j), 25.0, 1e-9) << j;
            EXPECT_NEAR(d->pr1y(i, j), sy, 1e-9) << j;
            sy += contour_len(*d, i, j, j + 1);
            EXPECT_NEAR(d->pl2y(i, j), sy, 1e-9) << j;
        }
        EXPECT_NEAR(d->rib(i, edgelenext), contour_len(*d, i, 1, np2), 1e-9);
        EXPECT_NEAR(d->rib(i, edgelenint), contour_len(*d, i, np5, np1), 1e-9);
        EXPECT_NEAR(d->rib(i, edgeleninl), contour_len(*d, i, np2, np5), 1e-9);
        EXPECT_NEAR(d->rib(i, cellwidthe), 25.0, 1e-9);
        EXPECT_NEAR(d->rib(i, cellwidthi), 25.0, 1e-9);
        // The inlet and the intrados chains each start from their own origin.
        EXPECT_EQ(d->pl1x(i, np2), 0.0);
        EXPECT_EQ(d->pl1y(i, np2), 0.0);
        EXPECT_EQ(d->stripnp5(i, 1), 0.0);
        EXPECT_EQ(d->stripnp5(i, 2), 0.0);
        EXPECT_NEAR(d->stripnp5(i, 5), 25.0, 1e-9);
        EXPECT_GT(d->pl1y(i, np5), 0.0);  // column np5 holds the inlet chain's last strip
    }
    // The tip rib is measured on the right edge of the last cell.
    EXPECT_NEAR(d->rib(2, edgelenext), contour_len(*d, 2, 1, np2), 1e-9);
    EXPECT_NEAR(d->rib(2, cellwidthe), 25.0, 1e-9);
}

// A base that points backwards turns the next strip by pi: the plane strip below narrows from 1 to
// -0.5 in x, so its second base runs towards -x, and the next strip is laid as its mirror.
TEST(Strips, BackwardBaseLaysNextStripTurnedByPi) {
    auto d = std::make_unique<Design>();
    d->nhalfribs = 1;
    const double left[3][3] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    const double right[3][3] = {{1, 0, 0}, {-0.5, 1, 0}, {-0.5, 2, 0}};
    for (int i = 0; i <= 1; ++i) {
        d->airpts(i, 1) = 3;
        d->airpts(i, 2) = 3;
        d->airpts(i, 3) = 1;
        d->airpts(i, 5) = 3;
    }
    for (int j = 1; j <= 3; ++j) {
        d->x(0, j) = left[j - 1][0], d->y(0, j) = left[j - 1][1], d->z(0, j) = left[j - 1][2];
        d->x(1, j) = right[j - 1][0], d->y(1, j) = right[j - 1][1], d->z(1, j) = right[j - 1][2];
    }
    develop_strips(*d);
    EXPECT_NEAR(d->pr2x(0, 1), -0.5, 1e-12);  // first strip as it lies
    EXPECT_NEAR(d->pr2y(0, 1), 1.0, 1e-12);
    EXPECT_NEAR(d->pl1x(0, 2), 0.0, 1e-12);  // second strip: base along +x, the mirror of the true strip
    EXPECT_NEAR(d->pl1y(0, 2), 1.0, 1e-12);
    EXPECT_NEAR(d->pr1x(0, 2), 0.5, 1e-12);
    EXPECT_NEAR(d->pr2x(0, 2), 0.5, 1e-12);
    EXPECT_NEAR(d->pr2y(0, 2), 2.0, 1e-12);
    EXPECT_NEAR(d->pl2y(0, 2), 2.0, 1e-12);
}

// The section-05 law of the tests' table along an edge of 200 cm on a cell 50 cm wide: the points
// lie at 0, 100, 150, 176, 192, 200 cm with widths 0, 0.2, 0.35, 0.5, 0.65, 0.8 cm.
TEST(TensionLaws, SectionFiveLawAndItsExtensions) {
    auto d = std::make_unique<Design>();
    paneltest::set_skintens(*d);
    const TensionLaw6 law = tension_law6(d->skintens, 1, 200.0, 50.0);
    const double xs[] = {0, 0, 100, 150, 176, 192, 200}, ys[] = {0, 0, 0.2, 0.35, 0.5, 0.65, 0.8};
    for (int o = 1; o <= 6; ++o) {
        EXPECT_DOUBLE_EQ(law.x[o], xs[o]) << o;
        EXPECT_DOUBLE_EQ(law.y[o], ys[o]) << o;
    }
    const struct {
        double s, w;
    } cases[] = {{50, 0.1}, {100, 0.2}, {163, 0.425}, {196, 0.725}, {210, 0.9875}, {-10, -0.02}};
    for (const auto& c : cases) EXPECT_NEAR(law6_width(law, c.s), c.w, 1e-12) << c.s;
    // Two points at the same length give the later point's width, not a division by zero.
    d->skintens(2, 1) = 0.0;  // row 2 now at the lip like row 1
    const TensionLaw6 flat = tension_law6(d->skintens, 1, 200.0, 50.0);
    EXPECT_DOUBLE_EQ(law6_width(flat, 201.0), 0.8);
}

TEST(TensionLaws, SectionThirtyOneToleranceAndKeptWidths) {
    RibLaw law;
    law.n = 2;
    law.x[1] = 0.0, law.y[1] = 1.0;
    law.x[2] = 100.0, law.y[2] = 2.0;
    const struct {
        double s;
        bool hit;
    } cases[] = {{0.0, true}, {50.0, true}, {100.10000465, true}, {100.1000047, false}, {-0.001, false}};
    for (const auto& c : cases) {
        double w = -7.0;
        EXPECT_EQ(law_width(law, c.s, w), c.hit) << c.s;
        if (c.hit)
            EXPECT_NEAR(w, 1.0 + c.s / 100.0, 1e-12) << c.s;
        else
            EXPECT_EQ(w, -7.0) << c.s;  // a point outside the law keeps its width
    }
}

// Extrados tension on a rectangular cell: point 1 takes the law's first width even where the law
// itself gives another, the seam edges lie that far outside the developed edges, and the cut edges
// 0.1 sewext further.
TEST(ExtradosTension, SeamAndCutEdgesOutsideTheStrip) {
    auto d = rect_wing(1, 20, 9, 4, 25.0);
    paneltest::set_skintens(*d);
    d->skintens(6, 1) = 90.0;  // the law's first point 10 % from the trailing edge, width 0
    d->skintens(6, 2) = 0.2;
    develop_strips(*d);
    extrados_tension(*d);
    const TensionLaw6 law = tension_law6(d->skintens, 1, d->rib(0, edgelenext), 25.0);
    EXPECT_DOUBLE_EQ(d->v(0, 1, tensionl), law.y[1]);
    EXPECT_NE(law6_width(law, 0.0), law.y[1]);
    const double tenth = static_cast<double>(0.1f);
    for (int j = 2; j <= 9; ++j) {
        const double w = d->v(0, j, tensionl);
        EXPECT_DOUBLE_EQ(w, law6_width(law, d->u(0, j, tensionl))) << j;
        EXPECT_NEAR(paneltest::gap(*d, 0, j, seaml, seamr), 25.0 + 2.0 * w, 1e-9) << j;
        EXPECT_NEAR(paneltest::gap(*d, 0, j, cutl, seaml), tenth * 10.0, 1e-9) << j;
    }
    EXPECT_NEAR(d->u(0, 5, seaml), -d->v(0, 5, tensionl), 1e-9);  // outside to the left
    EXPECT_DOUBLE_EQ(d->rib(0, lipwidthe0), paneltest::gap(*d, 0, 9, seaml, seamr));
}

// An airfoil of 500 points: the intrados chain's first strip is kept apart while the inlet holds
// its column, so the last intrados strip (column 499) survives and strip np5 comes back.
TEST(Development, FiveHundredPointAirfoilKeepsEveryIntradosStrip) {
    const int np1 = 500, np2 = 250, np3 = 5, np5 = 254;
    auto d = rect_wing(2, np1, np2, np3, 20.0);
    develop_panels(*d);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(d->pl1x(i, np5), 0.0);  // the intrados chain starts at the origin again
        EXPECT_EQ(d->pl1y(i, np5), 0.0);
        EXPECT_NEAR(d->pl2y(i, np1 - 1), contour_len(*d, i, np5, np1), 1e-9);
        EXPECT_NEAR(d->pr1x(i, np1 - 1), 20.0, 1e-9);
        EXPECT_NEAR(d->ufi(1, np1 - np5 + 1, seaml), d->u(1, np1, seaml), 0.0);
    }
    EXPECT_NEAR(d->vfi(1, np1 - np5 + 1, seaml), contour_len(*d, 1, np5, np1), 1e-9);
}

TEST(Development, AdjustmentSeamLongerThanTheExtradosEndsTheRun) {
    auto d = rect_wing(3, 20, 9, 4);
    d->ndif = 9;  // np2 = 9: the ramp would start at point 0
    try {
        develop_panels(*d);
        FAIL() << "no error";
    } catch (const InputError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("zephyrcanopus.txt"), std::string::npos) << m;
        EXPECT_NE(m.find("section 05"), std::string::npos) << m;
        EXPECT_NE(m.find("ndif 9"), std::string::npos) << m;
        EXPECT_NE(m.find("rib 1"), std::string::npos) << m;
    }
    d->ndif = 8;  // np2 - 1 is allowed
    EXPECT_NO_THROW(develop_panels(*d));
}

// Matching mode on straight edges: rib 1's right panel cut edge is 0.3 cm longer over the last four
// segments, so the left panel's right seam edge moves along a cubic ramp.
struct MatchCase {
    int m = 2, np2 = 9, nd = 4;
    std::unique_ptr<Design> d = rect_wing(2, 20, 9, 4);
    MatchCase() {
        d->ndif = nd;
        d->ndifscale = 0.0;  // runs as 0.01
        d->sewcm = 1.0;
        for (int j = 1; j <= np2; ++j) {
            const double y = 2.0 * (j - 1);
            d->u(0, j, seaml) = 0.0, d->v(0, j, seaml) = y;
            d->u(0, j, seamr) = 10.0, d->v(0, j, seamr) = y;
            d->u(0, j, cutr) = 11.0, d->v(0, j, cutr) = y;
            // cell 1's left cut edge: the last four segments stretched by 30 cm in all
            d->u(1, j, cutl) = -1.0, d->v(1, j, cutl) = (j <= np2 - nd) ? y : y + 7.5 * (j - (np2 - nd));
        }
    }
};

TEST(NoseMatching, CubicRampOnAStraightEdge) {
    MatchCase c;
    Design& d = *c.d;
    match_nose(d);
    EXPECT_DOUBLE_EQ(d.ndifscale, static_cast<double>(0.01f));
    const double nds = static_cast<double>(0.01f) * 30.0;
    EXPECT_NEAR(d.rib(1, nosedif), nds, 1e-12);
    EXPECT_NEAR(d.rib(1, nosechord), 8.0, 1e-12);
    // Positive nosedif with the lip line along the first axis: the corner moves back along its edge.
    const int j0 = c.np2 - c.nd;
    for (int j = j0; j <= c.np2; ++j) {
        const double q = (j - j0) / 4.0;
        const double moved = std::hypot(d.u(0, j, seamr) - 10.0, d.v(0, j, seamr) - 2.0 * (j - 1));
        EXPECT_NEAR(moved, q * q * q * nds, 1e-12) << j;
        EXPECT_LE(d.v(0, j, seamr), 2.0 * (j - 1)) << j;
        // the cut edge rebuilt sewcm to the right of the seam edge
        EXPECT_NEAR(d.u(0, j, cutr) - d.u(0, j, seamr), 1.0, 1e-3) << j;
    }
    EXPECT_NEAR(d.u(0, c.np2, seamr), 10.0 + nds * nds / 20.0, 1e-12);  // the reflection of the target
    // The left edges are not touched.
    EXPECT_EQ(d.v(0, c.np2, seaml), 16.0);
}

TEST(NoseMatching, LongestSeamRebuildsItsFirstCutPointFromTheFirstSegment) {
    MatchCase c;
    Design& d = *c.d;
    d.ndif = c.np2 - 1;
    d.u(0, 2, seamr) = 10.5;  // first segment leans right
    match_nose(d);
    const double v = std::fabs(std::atan((d.v(0, 2, seamr) - d.v(0, 1, seamr)) / (d.u(0, 2, seamr) - d.u(0, 1, seamr))));
    EXPECT_NEAR(d.u(0, 1, cutr), d.u(0, 1, seamr) + std::sin(v), 1e-12);
    EXPECT_NEAR(d.v(0, 1, cutr), d.v(0, 1, seamr) - std::cos(v), 1e-12);
}

// Stretching: the right seam edge of cell 0 is 40 cm long, rib 1's contour 41 cm, so the nose part
// (the last 20 cm) gains 1 cm by the single-precision factor 1.05.
TEST(NoseStretching, FactorInSinglePrecision) {
    auto d = rect_wing(1, 30, 21, 4);
    d->ndif = 1000;
    d->ndifscale = 1.0;
    d->skintens(3, 1) = 42.5;  // nose part: the last 42.5 % of the edge, from point 11 on
    for (int j = 1; j <= 21; ++j) {
        d->u(0, j, seamr) = 10.0, d->v(0, j, seamr) = 2.0 * (j - 1);
        d->u(0, j, seaml) = 0.0, d->v(0, j, seaml) = 2.0 * (j - 1);
        d->u(1, j, ribcontour) = 0.0, d->v(1, j, ribcontour) = 2.05 * (j - 1);
    }
    stretch_extrados_nose(*d);
    EXPECT_EQ(d->jl(1), 11);
    EXPECT_NEAR(d->rib(1, addlenlext), 1.0, 1e-12);
    const double f = static_cast<double>(1.05f);
    EXPECT_NE(f, 1.05);
    EXPECT_NEAR(d->v(0, 11, seamr), 20.0, 0.0);
    EXPECT_NEAR(d->v(0, 21, seamr), 20.0 + 20.0 * f, 1e-12);
    EXPECT_NEAR(d->v(0, 22, seamr), 20.0 + 22.0 * f, 1e-12);  // extended past the lip by its last segment
    EXPECT_NEAR(d->u(0, 21, seamr), 10.0, 1e-12);
}

// The lip passes turn the nose of a right panel's left edge so that its corner moves back towards
// the other edge, whichever way the nose leans; the width error then ends below 0.01 cm.
struct PassCase {
    bool intrados;
    double dx;  // lean of each of the ten nose steps (dx, 2.0), along the edge from its nose start
    double e0;  // width change since the tension
};

class LipPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(LipPasses, WidthErrorFallsBelowOneMillimetreTenth) {
    const PassCase c = GetParam();
    const int np1 = 40, np2 = 15, np3 = 4, np5 = 18;
    auto d = rect_wing(3, np1, np2, np3);
    d->ndif = 1000;
    const int i = 2;
    const double w0 = 30.0;
    if (!c.intrados) {
        d->jl(i) = d->jr(i) = np2 - 10;
        for (int k = 0; k <= 10; ++k) {
            d->u(i, np2 - 10 + k, seaml) = c.dx * k;
            d->v(i, np2 - 10 + k, seaml) = 2.0 * k;
        }
        d->u(i, np2, seamr) = d->u(i, np2, seaml) + w0 + c.e0;
        d->v(i, np2, seamr) = d->v(i, np2, seaml);
        d->rib(i, lipwidthe0) = w0;
        extrados_lip_passes(*d);
        EXPECT_LT(std::fabs(d->rib(i, lipwidthe1) - w0), 0.01) << c.dx << " " << c.e0;
    } else {
        d->jl(i) = d->jr(i) = np5 + 10;  // the nose runs from the lip np5 to jl
        for (int k = 0; k <= 10; ++k) {
            d->u(i, np5 + k, seaml) = c.dx * k;
            d->v(i, np5 + k, seaml) = 2.0 * k;
        }
        d->u(i, np5, seamr) = w0 + c.e0;
        d->rib(i, lipwidthi0) = w0;
        intrados_lip_passes(*d);
        EXPECT_LT(std::fabs(d->rib(i, lipwidthi1) - w0), 0.01) << c.dx << " " << c.e0;
        EXPECT_TRUE(std::isfinite(d->u(i, np5, seaml)));
    }
}

INSTANTIATE_TEST_SUITE_P(BothLeanings, LipPasses,
                         ::testing::Values(PassCase{false, 0.2, 0.05}, PassCase{false, -0.2, 0.05},
                                           PassCase{false, 0.2, -0.5}, PassCase{false, -0.2, -0.5},
                                           PassCase{true, -0.2, 2.5}, PassCase{true, 0.2, 2.5},
                                           PassCase{true, -0.2, -0.5}, PassCase{true, 0.2, 0.05}));

// A rectangular wing without skin tension: every developed seam edge is as long as its rib.
TEST(LengthRatios, RectangleWingRatiosAreOne) {
    for (int ndif : {1000, 3}) {
        auto d = rect_wing(3, 30, 14, 4);
        d->ndif = ndif;
        d->ndifscale = 1.0;
        develop_panels(*d);
        compute_length_ratios(*d);
        for (int i = 0; i <= 2; ++i)
            for (int col : {coeflext, coefrext, coeflint, coefrint})
                EXPECT_NEAR(d->rib(i, col), 1.0, 1e-9) << "cell " << i << " column " << col << " ndif " << ndif;
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(d->rib(i, lenpanlext), d->rib(i, lenribext), 1e-9);
    }
}

}  // namespace
}  // namespace zcp
