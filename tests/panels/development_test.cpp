// Panel development: strips, tension laws, nose matching and stretching, lip passes, stored edges.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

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
    const int last_point = 20, upper_lip = 9, lower_lip = 12;
    for (int i = 0; i <= 1; ++i) {
        // Every chain: left edge on the second axis, right edge at the spacing, bases along the first axis.
        double sy = 0.0;
        for (int j = 1; j <= upper_lip - 1; ++j) {
            EXPECT_NEAR(d->quad_l1x(i, j), 0.0, 1e-9) << j;
            EXPECT_NEAR(d->quad_l1y(i, j), sy, 1e-9) << j;
            EXPECT_NEAR(d->quad_r1x(i, j), 25.0, 1e-9) << j;
            EXPECT_NEAR(d->quad_r1y(i, j), sy, 1e-9) << j;
            sy += contour_len(*d, i, j, j + 1);
            EXPECT_NEAR(d->quad_l2y(i, j), sy, 1e-9) << j;
        }
        EXPECT_NEAR(d->rib(i, edgelenext), contour_len(*d, i, 1, upper_lip), 1e-9);
        EXPECT_NEAR(d->rib(i, edgelenint), contour_len(*d, i, lower_lip, last_point), 1e-9);
        EXPECT_NEAR(d->rib(i, edgeleninl), contour_len(*d, i, upper_lip, lower_lip), 1e-9);
        EXPECT_NEAR(d->rib(i, cellwidthe), 25.0, 1e-9);
        EXPECT_NEAR(d->rib(i, cellwidthi), 25.0, 1e-9);
        // The inlet and the intrados chains each start from their own origin.
        EXPECT_EQ(d->quad_l1x(i, upper_lip), 0.0);
        EXPECT_EQ(d->quad_l1y(i, upper_lip), 0.0);
        EXPECT_EQ(d->lower_lip_strip(i, 1), 0.0);
        EXPECT_EQ(d->lower_lip_strip(i, 2), 0.0);
        EXPECT_NEAR(d->lower_lip_strip(i, 5), 25.0, 1e-9);
        EXPECT_GT(d->quad_l1y(i, lower_lip), 0.0);  // column lower_lip holds the inlet chain's last strip
    }
    // The tip rib is measured on the right edge of the last cell.
    EXPECT_NEAR(d->rib(2, edgelenext), contour_len(*d, 2, 1, upper_lip), 1e-9);
    EXPECT_NEAR(d->rib(2, cellwidthe), 25.0, 1e-9);
}

// The strips of a cell sum as the development does: the feet by (s^2 + w^2 - d^2) / 2w from left to
// right and each corner from the origin on, (x0 + foot cos t) - height sin t. Twisted quads of a
// warped cell, laid by these sums written out, give the same bits; flatten_strip's order of the
// sums gives other last bits on some of them.
TEST(Strips, SumsInTheDevelopmentsOrder) {
    auto d = std::make_unique<Design>();
    d->nhalfribs = 1;
    const int n = 24;
    for (int i = 0; i <= 1; ++i) {
        d->airpts(i, 1) = n, d->airpts(i, 2) = n, d->airpts(i, 3) = 1, d->airpts(i, 5) = n;
        for (int j = 1; j <= n; ++j) {
            d->x(i, j) = 21.3 * i + 0.37 * std::sin(1.7 * j + i);
            d->y(i, j) = 3.1 * j + 0.29 * i * j;
            d->z(i, j) = 1.9 * std::cos(0.45 * j) + 0.7 * i;
        }
    }
    develop_strips(*d);
    auto dist = [&](int ia, int ja, int ib, int jb) {
        const double dx = d->x(ib, jb) - d->x(ia, ja), dy = d->y(ib, jb) - d->y(ia, ja), dz = d->z(ib, jb) - d->z(ia, ja);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    double x0 = 0.0, y0 = 0.0, a = 0.0;
    int other = 0;
    for (int j = 1; j <= n - 1; ++j) {
        const double w = dist(0, j, 1, j), d1 = dist(0, j, 1, j + 1), sr = dist(1, j, 1, j + 1);
        const double d2 = dist(1, j, 0, j + 1), sl = dist(0, j, 0, j + 1);
        const double fr = (sr * sr + w * w - d1 * d1) / (2.0 * w), ar = w - fr, hr = std::sqrt(sr * sr - fr * fr);
        const double fl = (d2 * d2 + w * w - sl * sl) / (2.0 * w), al = w - fl, hl = std::sqrt(d2 * d2 - fl * fl);
        const double ca = std::cos(a), sa = std::sin(a);
        const double quad_l2x = x0 + al * ca - hl * sa, quad_l2y = y0 + hl * ca + al * sa;
        const double quad_r2x = x0 + ar * ca - hr * sa, quad_r2y = y0 + hr * ca + ar * sa;
        EXPECT_EQ(d->quad_l2x(0, j), quad_l2x) << j;
        EXPECT_EQ(d->quad_l2y(0, j), quad_l2y) << j;
        EXPECT_EQ(d->quad_r2x(0, j), quad_r2x) << j;
        EXPECT_EQ(d->quad_r2y(0, j), quad_r2y) << j;
        const double fr2 = (sr * sr + (w * w - d1 * d1)) / (2.0 * w), fl2 = (d2 * d2 + (w * w - sl * sl)) / (2.0 * w);
        const double hr2 = std::sqrt(sr * sr - fr2 * fr2), hl2 = std::sqrt(d2 * d2 - fl2 * fl2);
        other += ((ca * (w - fl2) - sa * hl2) + x0 != quad_l2x) || ((ca * hl2 + sa * (w - fl2)) + y0 != quad_l2y) ||
                 ((ca * (w - fr2) - sa * hr2) + x0 != quad_r2x) || ((ca * hr2 + sa * (w - fr2)) + y0 != quad_r2y);
        x0 = quad_l2x, y0 = quad_l2y;
        a = std::atan((quad_r2y - quad_l2y) / (quad_r2x - quad_l2x));
    }
    EXPECT_GT(other, 0);
}

// A plane strip whose bases turn past a quarter turn, moved and turned in space: the left curve on
// a circle of radius 100, the right one on radius 110 about the same centre, rung 1 along the first
// axis. However far its bases turn (100 and 170 degrees here), it develops back onto itself:
// every strip on the left of its base, every edge of its true length, its outline without a
// crossing.
TEST(Strips, BasesTurningPastAQuarterTurnLayTheStripFlat) {
    for (const double turn_deg : {100.0, 170.0}) {
        const double pi = 3.141592653589793, turn = turn_deg * pi / 180.0;
        const int n = 24;
        auto plane = [&](int i, int j, double& px, double& py) {
            const double phi = turn * (j - 1) / (n - 1), rad = i == 0 ? 100.0 : 110.0;
            px = -100.0 + rad * std::cos(phi);
            py = rad * std::sin(phi);
        };
        auto d = std::make_unique<Design>();
        d->nhalfribs = 1;
        for (int i = 0; i <= 1; ++i) {
            d->airpts(i, 1) = n, d->airpts(i, 2) = n, d->airpts(i, 3) = 1, d->airpts(i, 5) = n;
            for (int j = 1; j <= n; ++j) {
                double px, py;
                plane(i, j, px, py);
                // Into space: the plane turned about the first axis by 0.6 and shifted.
                d->x(i, j) = px + 3.0;
                d->y(i, j) = py * std::cos(0.6) - 7.0;
                d->z(i, j) = py * std::sin(0.6) + 11.0;
            }
        }
        develop_strips(*d);
        std::vector<std::array<double, 2>> outline;
        for (int j = 1; j <= n - 1; ++j) {
            double lx, ly, rx, ry, lx2, ly2, rx2, ry2;
            plane(0, j, lx, ly), plane(1, j, rx, ry), plane(0, j + 1, lx2, ly2), plane(1, j + 1, rx2, ry2);
            EXPECT_NEAR(d->quad_l1x(0, j), lx, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(d->quad_l1y(0, j), ly, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(d->quad_r1x(0, j), rx, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(d->quad_r1y(0, j), ry, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(d->quad_l2x(0, j), lx2, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(d->quad_l2y(0, j), ly2, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(d->quad_r2x(0, j), rx2, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(d->quad_r2y(0, j), ry2, 1e-9) << turn_deg << " strip " << j;
            EXPECT_NEAR(std::hypot(d->quad_l2x(0, j) - d->quad_l1x(0, j), d->quad_l2y(0, j) - d->quad_l1y(0, j)),
                        std::hypot(lx2 - lx, ly2 - ly), 1e-9);
            EXPECT_NEAR(std::hypot(d->quad_r2x(0, j) - d->quad_r1x(0, j), d->quad_r2y(0, j) - d->quad_r1y(0, j)),
                        std::hypot(rx2 - rx, ry2 - ry), 1e-9);
            outline.push_back({d->quad_l1x(0, j), d->quad_l1y(0, j)});
        }
        outline.push_back({d->quad_l2x(0, n - 1), d->quad_l2y(0, n - 1)});
        outline.push_back({d->quad_r2x(0, n - 1), d->quad_r2y(0, n - 1)});
        for (int j = n - 1; j >= 1; --j) outline.push_back({d->quad_r1x(0, j), d->quad_r1y(0, j)});
        EXPECT_FALSE(paneltest::crosses_itself(outline)) << turn_deg;
    }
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

// Inlet edges of a rectangular cell, whose inlet is a straight 3 cm drop in 1 cm steps: the width
// law runs from Y1 at the upper lip to Y2 at the lower lip; the left edge drops widths of 0.001 cm
// or less to 0 (the lip point itself keeps Y1), the right edge keeps them; the cut edge lies
// 0.1 wi outside, wi the extrados allowance only for a section-31 cell whose vent goes with the
// extrados. The inlet leaves no trace in layers 9 to 12, and a wing without a centre cell stores
// no inlet for cell 0.
TEST(InletEdges, WidthLawAllowanceAndRestore) {
    const struct {
        int stmode;
        double venttype, q1, q2;  // law widths per cent of the cell's widths
        bool extrados_allowance;
    } cases[] = {{0, 1.0, 2.0, 4.0, false}, {1, 1.0, 2.0, 4.0, true}, {1, 0.0, 2.0, 4.0, false},
                 {0, 0.0, -2.0, 1.0, false}};
    const int upper_lip = 9, inlet_count = 4, lower_lip = 12;
    for (const auto& c : cases) {
        auto d = rect_wing(2, 20, upper_lip, inlet_count, 25.0);
        d->stmode = c.stmode;
        d->rib1_planx_f32 = 0.005f;  // rib 1 on the centre line: no cell 0
        for (int i = 0; i <= 2; ++i) {
            d->rib(i, venttype) = c.venttype;
            d->stnpts(i) = 2;
            d->skinnew(i, 1, 2) = c.q1;
            d->skinnew(i, 2, 4) = c.q2;
        }
        d->skintens(1, 2) = c.q1;
        d->skintens(1, 4) = c.q2;
        develop_strips(*d);
        const double np5x = d->lower_lip_strip(1, 5);
        inlet_edges(*d);
        const double wi = c.extrados_allowance ? d->sewext : d->sewint;
        const double y1 = c.q1 * 25.0 / 100.0, y2 = c.q2 * 25.0 / 100.0;
        for (int b = 1; b <= inlet_count; ++b) {
            const double s = b - 1.0, law = y1 + s * (y2 - y1) / 3.0;
            const double left = (b == 1) ? y1 : (law <= 0.001 ? 0.0 : law);
            EXPECT_NEAR(d->dev_inlet_u(1, b, seaml), -left, 1e-9) << c.stmode << " " << b;
            EXPECT_NEAR(d->dev_inlet_u(1, b, seamr), 25.0 + law, 1e-9) << c.stmode << " " << b;
            EXPECT_NEAR(d->dev_inlet_v(1, b, seaml), s, 1e-9) << b;
            EXPECT_NEAR(d->dev_inlet_u(1, b, seaml) - d->dev_inlet_u(1, b, cutl), 0.1 * wi,
                        1e-6) << c.stmode << " " << b;
            EXPECT_NEAR(d->dev_inlet_u(1, b, cutr) - d->dev_inlet_u(1, b, seamr), 0.1 * wi,
                        1e-6) << c.stmode << " " << b;
            EXPECT_EQ(d->dev_inlet_u(0, b, seaml), 0.0);
        }
        for (int j = upper_lip + 1; j <= lower_lip - 1; ++j)
            for (int k = seaml; k <= cutr; ++k) EXPECT_EQ(d->u(1, j, k), 0.0) << j << " " << k;
        EXPECT_EQ(d->quad_l1y(1, lower_lip), 0.0);  // the intrados chain's first strip is back
        EXPECT_EQ(d->quad_r1x(1, lower_lip), np5x);
        EXPECT_EQ(d->first_panel, 1);
    }
}

// The inlet is developed in layers 9 to 12 of its cell's row and stored; every point of those
// layers then holds what it held before, the lip points too, also for an inlet of one point and for
// one of none (the lower lip lower_lip one point before the upper lip upper_lip, both lips still
// placed).
TEST(InletEdges, LeavesTheSeamAndCutLayersAsTheyWere) {
    const int last_point = 20, upper_lip = 9;
    for (const int inlet_count : {4, 1, 0}) {
        auto d = rect_wing(2, last_point, upper_lip, inlet_count, 25.0);
        d->skintens(1, 2) = 2.0;
        d->skintens(1, 4) = 4.0;
        for (int i = 0; i <= 2; ++i)
            for (int j = 1; j <= last_point + 1; ++j)
                for (int k = seaml; k <= cutr; ++k) {
                    d->u(i, j, k) = 1000.0 * i + 10.0 * j + k;
                    d->v(i, j, k) = -(1000.0 * i + 10.0 * j + k);
                }
        develop_strips(*d);
        inlet_edges(*d);
        for (int i = 0; i <= 2; ++i)
            for (int j = 1; j <= last_point + 1; ++j)
                for (int k = seaml; k <= cutr; ++k) {
                    EXPECT_EQ(d->u(i, j, k),
                              1000.0 * i + 10.0 * j + k) << inlet_count << " " << i << " " << j << " " << k;
                    EXPECT_EQ(d->v(i, j, k),
                              -(1000.0 * i + 10.0 * j + k)) << inlet_count << " " << i << " " << j << " " << k;
                }
        if (inlet_count >= 1) {
            EXPECT_NEAR(d->dev_inlet_u(1, 1, seaml), -2.0 * 25.0 / 100.0, 1e-9) << inlet_count;
        }
    }
}

// Intrados of a rectangular cell under the section-05 law: both edges start at the lower lip with
// row 1's intrados width, every later point takes the six-point law at its length from the lip
// (placed on the edge's own rib), the cut edges lie 0.1 sewint outside. Under the section-31 law a
// point no pair holds keeps what it had: the lip and the point after it on the left edge keep the
// inlet's widths.
TEST(IntradosTension, LawFromTheLowerLip) {
    const int last_point = 20, upper_lip = 9, lower_lip = 12;
    auto d = rect_wing(1, last_point, upper_lip, 4, 25.0);
    paneltest::set_skintens(*d);
    develop_strips(*d);
    inlet_edges(*d);
    intrados_tension(*d);
    const TensionLaw6 law = tension_law6(d->skintens, 3, d->rib(0, edgelenint), 25.0);
    const TensionLaw6 lawr = tension_law6(d->skintens, 3, d->rib(1, edgelenint), 25.0);
    const double lip = 0.6 * 25.0 / 100.0;
    EXPECT_NE(law6_width(law, 0.0), lip);
    for (int j = lower_lip; j <= last_point; ++j) {
        const double w = (j == lower_lip) ? lip : law6_width(law, d->u(0, j, tensionl));
        EXPECT_DOUBLE_EQ(d->v(0, j, tensionl), w) << j;
        EXPECT_DOUBLE_EQ(d->v(0, j, tensionr), (j == lower_lip) ? lip : law6_width(lawr, d->u(0, j, tensionr))) << j;
        EXPECT_NEAR(d->u(0, j, seaml), -w, 1e-9) << j;
        EXPECT_NEAR(d->u(0, j, seamr), 25.0 + w, 1e-9) << j;
        EXPECT_NEAR(d->u(0, j, seaml) - d->u(0, j, cutl), 0.1 * d->sewint, 1e-6) << j;
    }
    EXPECT_NEAR(d->rib(0, lipwidthi0), 25.0 + 2.0 * lip, 1e-9);

    // Section 31: a law that starts some 30 cm behind the lip (the intrados points lie 12.5 cm apart).
    auto e = rect_wing(1, last_point, upper_lip, 4, 25.0);
    e->stmode = 1;
    for (int i = 0; i <= 1; ++i) {
        e->stnpts(i) = 2;
        e->skinnew(i, 1, 2) = 2.0, e->skinnew(i, 1, 3) = 0.0, e->skinnew(i, 1, 4) = 4.0;
        e->skinnew(i, 2, 3) = 100.0 * (1.0 - 30.0 / 101.0), e->skinnew(i, 2, 4) = 4.0;
    }
    develop_strips(*e);
    inlet_edges(*e);
    const double inlet_lip = e->v(0, lower_lip, tensionl), inlet_next = e->v(0, lower_lip + 1, tensionl);
    EXPECT_NE(inlet_next, 0.0);
    intrados_tension(*e);
    EXPECT_EQ(e->v(0, lower_lip, tensionl), inlet_lip);
    EXPECT_EQ(e->v(0, lower_lip + 1, tensionl), inlet_next);
    EXPECT_EQ(e->v(0, lower_lip + 2, tensionl), 0.0);
    EXPECT_NEAR(e->v(0, last_point, tensionl), 1.0, 1e-12);
    EXPECT_NEAR(e->u(0, last_point, seaml), -1.0, 1e-9);
}

// An airfoil of 500 points: the intrados chain's first strip is kept apart while the inlet holds
// its column, so the last intrados strip (column 499) survives and strip lower_lip comes back.
TEST(Development, FiveHundredPointAirfoilKeepsEveryIntradosStrip) {
    const int last_point = 500, upper_lip = 250, inlet_count = 5, lower_lip = 254;
    auto d = rect_wing(2, last_point, upper_lip, inlet_count, 20.0);
    develop_panels(*d);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(d->quad_l1x(i, lower_lip), 0.0);  // the intrados chain starts at the origin again
        EXPECT_EQ(d->quad_l1y(i, lower_lip), 0.0);
        EXPECT_NEAR(d->quad_l2y(i, last_point - 1), contour_len(*d, i, lower_lip, last_point), 1e-9);
        EXPECT_NEAR(d->quad_r1x(i, last_point - 1), 20.0, 1e-9);
        EXPECT_NEAR(d->dev_intrados_u(1, last_point - lower_lip + 1, seaml), d->u(1, last_point, seaml), 0.0);
    }
    EXPECT_NEAR(d->dev_intrados_v(1, last_point - lower_lip + 1, seaml), contour_len(*d, 1, lower_lip, last_point),
                1e-9);
}

TEST(Development, AdjustmentSeamLongerThanTheExtradosEndsTheRun) {
    auto d = rect_wing(3, 20, 9, 4);
    d->nose_match_pts = 9;  // upper_lip = 9: the ramp would start at point 0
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
    d->nose_match_pts = 8;  // upper_lip - 1 is allowed
    EXPECT_NO_THROW(develop_panels(*d));
}

// A rib without contour points (its airfoil file not read) takes part in nothing that needs points.
TEST(Development, RibWithoutPointsDevelopsTheOtherCells) {
    for (int nose_match_pts : {1000, 3}) {
        auto d = rect_wing(4, 20, 9, 4);
        d->nose_match_pts = nose_match_pts;
        for (int k = 1; k <= 6; ++k) d->airpts(2, k) = 0;
        EXPECT_NO_THROW(develop_panels(*d)) << nose_match_pts;
        EXPECT_NO_THROW(compute_length_ratios(*d)) << nose_match_pts;
        EXPECT_NEAR(d->rib(3, left_ratio_ext), 1.0, 1e-9) << nose_match_pts;
        EXPECT_EQ(d->dev_extrados_u(2, 1, seaml), 0.0);
    }
}

// Matching mode on straight edges: rib 1's right panel cut edge is 0.3 cm longer over the last four
// segments, so the left panel's right seam edge moves along a cubic ramp.
struct MatchCase {
    int m = 2, upper_lip = 9, nd = 4;
    std::unique_ptr<Design> d = rect_wing(2, 20, 9, 4);
    MatchCase() {
        d->nose_match_pts = nd;
        d->nose_match_scale = 0.0;  // runs as 0.01
        d->sewcm = 1.0;
        for (int j = 1; j <= upper_lip; ++j) {
            const double y = 2.0 * (j - 1);
            d->u(0, j, seaml) = 0.0, d->v(0, j, seaml) = y;
            d->u(0, j, seamr) = 10.0, d->v(0, j, seamr) = y;
            d->u(0, j, cutr) = 11.0, d->v(0, j, cutr) = y;
            // cell 1's left cut edge: the last four segments stretched by 30 cm in all
            d->u(1, j, cutl) = -1.0, d->v(1, j, cutl) = (j <= upper_lip - nd) ? y : y + 7.5 * (j - (upper_lip - nd));
        }
    }
};

TEST(NoseMatching, CubicRampOnAStraightEdge) {
    MatchCase c;
    Design& d = *c.d;
    match_nose(d);
    EXPECT_DOUBLE_EQ(d.nose_match_scale, static_cast<double>(0.01f));
    const double nds = static_cast<double>(0.01f) * 30.0;
    EXPECT_NEAR(d.rib(1, nosedif), nds, 1e-12);
    EXPECT_NEAR(d.rib(1, nosechord), 8.0, 1e-12);
    // Positive nosedif with the lip line along the first axis: the corner moves back along its edge.
    const int j0 = c.upper_lip - c.nd;
    for (int j = j0; j <= c.upper_lip; ++j) {
        const double q = (j - j0) / 4.0;
        const double moved = std::hypot(d.u(0, j, seamr) - 10.0, d.v(0, j, seamr) - 2.0 * (j - 1));
        EXPECT_NEAR(moved, q * q * q * nds, 1e-12) << j;
        EXPECT_LE(d.v(0, j, seamr), 2.0 * (j - 1)) << j;
        // the cut edge rebuilt sewcm to the right of the seam edge
        EXPECT_NEAR(d.u(0, j, cutr) - d.u(0, j, seamr), 1.0, 1e-3) << j;
    }
    EXPECT_NEAR(d.u(0, c.upper_lip, seamr), 10.0 + nds * nds / 20.0, 1e-12);  // the reflection of the target
    // The left edges are not touched.
    EXPECT_EQ(d.v(0, c.upper_lip, seaml), 16.0);
}

TEST(NoseMatching, LongestSeamRebuildsItsFirstCutPointFromTheFirstSegment) {
    MatchCase c;
    Design& d = *c.d;
    d.nose_match_pts = c.upper_lip - 1;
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
    d->nose_match_pts = 1000;
    d->nose_match_scale = 1.0;
    d->skintens(3, 1) = 42.5;  // nose part: the last 42.5 % of the edge, from point 11 on
    for (int j = 1; j <= 21; ++j) {
        d->u(0, j, seamr) = 10.0, d->v(0, j, seamr) = 2.0 * (j - 1);
        d->u(0, j, seaml) = 0.0, d->v(0, j, seaml) = 2.0 * (j - 1);
        d->u(1, j, ribcontour) = 0.0, d->v(1, j, ribcontour) = 2.05 * (j - 1);
    }
    stretch_extrados_nose(*d);
    EXPECT_EQ(d->nose_limit_left(1), 11);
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
    const int last_point = 40, upper_lip = 15, inlet_count = 4, lower_lip = 18;
    auto d = rect_wing(3, last_point, upper_lip, inlet_count);
    d->nose_match_pts = 1000;
    const int i = 2;
    const double w0 = 30.0;
    if (!c.intrados) {
        d->nose_limit_left(i) = d->nose_limit_right(i) = upper_lip - 10;
        for (int k = 0; k <= 10; ++k) {
            d->u(i, upper_lip - 10 + k, seaml) = c.dx * k;
            d->v(i, upper_lip - 10 + k, seaml) = 2.0 * k;
        }
        d->u(i, upper_lip, seamr) = d->u(i, upper_lip, seaml) + w0 + c.e0;
        d->v(i, upper_lip, seamr) = d->v(i, upper_lip, seaml);
        d->rib(i, lipwidthe0) = w0;
        extrados_lip_passes(*d);
        EXPECT_LT(std::fabs(d->rib(i, lipwidthe1) - w0), 0.01) << c.dx << " " << c.e0;
    } else {
        d->nose_limit_left(i) = d->nose_limit_right(i) = lower_lip + 10;  // the nose runs from the lip lower_lip to nose_limit_left
        for (int k = 0; k <= 10; ++k) {
            d->u(i, lower_lip + k, seaml) = c.dx * k;
            d->v(i, lower_lip + k, seaml) = 2.0 * k;
        }
        d->u(i, lower_lip, seamr) = w0 + c.e0;
        d->rib(i, lipwidthi0) = w0;
        intrados_lip_passes(*d);
        EXPECT_LT(std::fabs(d->rib(i, lipwidthi1) - w0), 0.01) << c.dx << " " << c.e0;
        EXPECT_TRUE(std::isfinite(d->u(i, lower_lip, seaml)));
    }
}

INSTANTIATE_TEST_SUITE_P(BothLeanings, LipPasses,
                         ::testing::Values(PassCase{false, 0.2, 0.05}, PassCase{false, -0.2, 0.05},
                                           PassCase{false, 0.2, -0.5}, PassCase{false, -0.2, -0.5},
                                           PassCase{true, -0.2, 2.5}, PassCase{true, 0.2, 2.5},
                                           PassCase{true, -0.2, -0.5}, PassCase{true, 0.2, 0.05}));

// A rectangular wing without skin tension: every developed seam edge is as long as its rib.
TEST(LengthRatios, RectangleWingRatiosAreOne) {
    for (int nose_match_pts : {1000, 3}) {
        auto d = rect_wing(3, 30, 14, 4);
        d->nose_match_pts = nose_match_pts;
        d->nose_match_scale = 1.0;
        develop_panels(*d);
        compute_length_ratios(*d);
        for (int i = 0; i <= 2; ++i)
            for (int col : {left_ratio_ext, right_ratio_ext, left_ratio_int, right_ratio_int})
                EXPECT_NEAR(d->rib(i, col), 1.0,
                            1e-9) << "cell " << i << " column " << col << " ndif " << nose_match_pts;
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(d->rib(i, lenpanlext), d->rib(i, lenribext), 1e-9);
    }
}

}  // namespace
}  // namespace zcp
