#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ribs/rib_fixture.h"
#include "app/stages.h"
#include "vrib_fixture.h"
#include "internal/vh_vrib.h"
#include "model/errors.h"

namespace zcp {
namespace {

using hvtest::diamond;
using ribtest::lines_of;
using ribtest::marks_of;

std::unique_ptr<Design> ribs(int n) { return hvtest::vrib_wing(n, 1.0); }

// A type-6 row on rib c: both stretches 30..70 (centre 50 %, half-widths 20) at heights h1, h2.
void v6_row(Design& d, int k, int c, double h1, double h2) {
    hvtest::set_row(d, k, {6, static_cast<double>(c), 50, h1, 20, 20, static_cast<double>(c + 1), 50, h2, 20, 20});
}

// y of the contour of the seven-point rib at x on the intrados or the extrados.
double intrados_y(double x) {
    const double px[] = {0, 25, 50, 75, 100}, py[] = {0, -2, -3, -2, 0};
    for (int j = 0; j < 4; ++j)
        if (x <= px[j + 1]) return py[j] + (py[j + 1] - py[j]) * (x - px[j]) / (px[j + 1] - px[j]);
    return 0;
}
double extrados_y(double x) { return x <= 50 ? 5.0 * x / 50.0 : 5.0 * (100.0 - x) / 50.0; }

TEST(Type6Vrib, PairSlots) {
    struct Row {
        double type, rib;
        int slot;
    } rows[] = {
        {6, 5, 1},    // the first row
        {6, 5, 2},    // second of a pair on rib 5
        {6, 5, 2},    // a third on the same rib keeps slot 2
        {6, 6, 1},    // another rib
        {6, 5, 1},    // rib 5 after rib 6
        {2, 5, 1},    // not a V-rib
        {6, 5, 1},    // after a row of another type
        {6, 5.5, 1},  // column 3 compared exactly
        {6, 5.5, 2},
    };
    auto d = ribs(1);
    int k = 0;
    for (const Row& r : rows) {
        ++k;
        d->hvribs(k, 2) = r.type;
        d->hvribs(k, 3) = r.rib;
        EXPECT_EQ(type6_slot(*d, k), r.slot) << "row " << k;
    }
}

// Height 0 follows the intrados through every contour point between the stations, 100 the
// extrados, anything between is the straight line at that share of the thickness; each attachment
// is marked on its rib's plan by its own height, rib c in colour 1 and rib c + 1 in colour 4.
TEST(Type6Vrib, HeightsOfEachAttachment) {
    struct Case {
        double h1, h2;
    } cases[] = {{0, 100}, {100, 0}, {50, 50}, {0, 50}};
    for (const Case& k : cases) {
        SCOPED_TRACE("heights " + std::to_string(k.h1) + " " + std::to_string(k.h2));
        auto d = ribs(2);
        v6_row(*d, 1, 1, k.h1, k.h2);
        Sheet sheet;
        Model3d model;
        build_type6_vrib(*d, sheet, model, 1);
        const Table3<double>* cu[2] = {&d->attach_u2, &d->attach_u3};
        const Table3<double>* cv[2] = {&d->attach_v2, &d->attach_v3};
        const double hs[2] = {k.h1, k.h2};
        for (int side = 0; side < 2; ++side) {
            const int r = side + 1;
            const double h = hs[side];
            for (int p = 1; p <= 21; ++p) {
                const double x = (*cu[side])(r, 1, p), y = (*cv[side])(r, 1, p);
                const double want = h == 0 ? intrados_y(x)
                                  : h == 100
                                      ? extrados_y(x)
                                      : intrados_y(x) + h / 100 * (extrados_y(x) - intrados_y(x));
                if (h == 0 || h == 100 || p == 1 || p == 21) {
                    EXPECT_NEAR(y, want, 1e-5) << "point " << p;
                }
            }
            EXPECT_DOUBLE_EQ((*cu[side])(r, 1, 1), 30.0);
            EXPECT_DOUBLE_EQ((*cu[side])(r, 1, 21), 70.0);
            // The contour point between the stations is a point of the curve.
            if (h == 0 || h == 100) {
                EXPECT_DOUBLE_EQ((*cu[side])(r, 1, 11), 50.0);
                EXPECT_DOUBLE_EQ((*cv[side])(r, 1, 11), h == 0 ? -3.0 : 5.0);
            } else {  // straight: the middle point halfway between the ends
                EXPECT_NEAR((*cv[side])(r, 1, 11), 0.5 * ((*cv[side])(r, 1, 1) + (*cv[side])(r, 1, 21)), 1e-5);
            }
        }
        // Rib plans (y < 700 on the sheet): per attachment its segment in both boxes and six marks
        // per box (three for a straight line); those of a line stand markinset above it (this one is level).
        int segs[2] = {0, 0}, marks[2] = {0, 0};
        for (const auto& l : lines_of(sheet.str()))
            if (l.y1 < 700) ++segs[l.colour == 1 ? 0 : 1];
        for (const auto& m : marks_of(sheet.str())) {
            if (m.y > 700) continue;
            const int side = m.colour == 1 ? 0 : 1;
            ++marks[side];
            if (hs[side] == 50) {
                const double yline = (*cv[side])(side + 1, 1, 1);
                EXPECT_NEAR(100.0 + 90.0 * side - m.y, yline + 0.5, 0.006);
            }
        }
        EXPECT_EQ(segs[0], 2);
        EXPECT_EQ(segs[1], 2);
        EXPECT_EQ(marks[0], k.h1 == 50 ? 6 : 12);  // a line: its ends and middle; a surface: 3 per end
        EXPECT_EQ(marks[1], k.h2 == 50 ? 6 : 12);
    }
}

// The three marks at a surface station: the normal of the contour chord between the neighbours of
// the kept segment point, M0 at markinset outside the surface, then 1 cm steps back towards and
// across it (markinset 2.5: the last one inside). A height outside 0..100 draws nothing.
TEST(Type6Vrib, SurfaceMarksAlongTheNormal) {
    struct Case {
        double h;
        int marks;
        double ax, ay, bx, by;  // contour points around the station x = 30 (rib-plane)
        double py;              // the station's y
    } cases[] = {
        {0, 12, 0, 0, 50, -3, -2.2},   // intrados segment 4: points 3 and 5
        {100, 12, 50, 5, 25, -2, 3.0},  // extrados, kept point 3: points 2 and 4
        {120, 0, 0, 0, 0, 0, 0},
        {-5, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("height " + std::to_string(k.h));
        auto d = ribs(2);
        d->markinset = 2.5;
        v6_row(*d, 1, 1, k.h, k.h);
        Sheet sheet;
        Model3d model;
        build_type6_vrib(*d, sheet, model, 1);
        std::vector<ribtest::Mark> on_c;
        for (const auto& m : marks_of(sheet.str()))
            if (m.y < 700 && m.colour == 1) on_c.push_back(m);
        int plan_lines = 0;
        for (const auto& l : lines_of(sheet.str())) plan_lines += l.y1 < 700;
        ASSERT_EQ(static_cast<int>(on_c.size()), k.marks);
        EXPECT_EQ(plan_lines, k.marks ? 4 : 0);
        if (!k.marks) continue;
        const double n = std::atan((k.ay - k.by) / (k.ax - k.bx));
        const double side = k.h == 0 ? 1.0 : -1.0;
        const double nx = side * std::sin(n), ny = -side * std::cos(n);
        for (int m = 0; m < 3; ++m) {  // box 1-2 of rib 1 at (700, 100)
            EXPECT_NEAR(on_c[m].x, 700.0 + 30.0 + (2.5 - m) * nx, 0.006) << "mark " << m;
            EXPECT_NEAR(on_c[m].y, 100.0 - (k.py + (2.5 - m) * ny), 0.006) << "mark " << m;
            EXPECT_NEAR(on_c[m + 3].x, on_c[m].x + 2530.0, 1e-9);  // then the same in box 1-4
        }
    }
}

// The 3D lines join the two stored curves of the row's slot, each followed by its mirror (x
// negated); ribs 1, 3 write colour 4 and ribs 2, 4 colour 30, the two rows of a pair alike.
TEST(Type6Vrib, LinesIn3dByRibParity) {
    auto d = ribs(5);
    v6_row(*d, 1, 1, 0, 100);
    v6_row(*d, 2, 2, 50, 50);
    v6_row(*d, 3, 3, 100, 0);
    v6_row(*d, 4, 3, 0, 0);  // pair on rib 3, slot 2
    d->hvribs(4, 4) = 30;
    d->hvribs(4, 9) = 30;
    Sheet sheet;
    Model3d model;
    build_internal_ribs(*d, sheet, model);
    std::vector<test::Entity> lines;
    for (auto& e : test::parse_entities(model.str()))
        if (e.name == "LINE") lines.push_back(e);
    ASSERT_EQ(lines.size(), 4u * 42u);
    const int colours[4] = {4, 30, 4, 4};
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(static_cast<int>(lines[n].num(62)), colours[n / 42]) << "line " << n;
        if (n % 2 == 1) {
            EXPECT_EQ(lines[n].num(10), -lines[n - 1].num(10));
            EXPECT_EQ(lines[n].num(11), -lines[n - 1].num(11));
            EXPECT_EQ(lines[n].num(20), lines[n - 1].num(20));
            EXPECT_EQ(lines[n].num(31), lines[n - 1].num(31));
        }
    }
    // The pair keeps both curves: slot 1 follows the extrados of rib 3, slot 2 the intrados, and
    // both rows' lines run from rib 3 (x = 30) to rib 4 (x = 40).
    EXPECT_DOUBLE_EQ(d->attach3d_z2(3, 11, 1), -5.0);
    EXPECT_NEAR(d->attach3d_z2(3, 1, 2), -intrados_y(10.0), 1e-6);
    EXPECT_EQ(lines[2 * 42].num(10), 30.0);
    EXPECT_EQ(lines[3 * 42].num(11), 40.0);
    EXPECT_DOUBLE_EQ(d->hvribs(4, 15),
                     std::hypot(d->cut_right_x(3, 1) - d->cut_left_x(3, 1), d->cut_right_y(3, 1) - d->cut_left_y(3, 1)));
}

// The piece's place in box 3-6: x by its rib (c hvdx + 5820 sheetscale), y by three times the mean
// of the two positions in cm of rib c's chord (not scaled by the sheet) + 1790.85 sheetscale; its
// first end rung starts there. The numbers: c on the left edge, then on the right edge c + 1 and
// the first position in tens of percent (35 % gives 3), one each side of the edge's middle and
// within the edge.
TEST(Type6Vrib, PlaceInBox36AndItsNumbers) {
    auto d = ribs(2);
    d->sheetscale = 2.0;
    hvtest::set_row(*d, 1, {6, 1, 35, 0, 20, 20, 2, 45, 0, 20, 20});
    Sheet sheet;
    Model3d model;
    build_type6_vrib(*d, sheet, model, 1);
    const double x0 = 60.0 + 5820.0 * 2.0;
    const double y0 = 0.5 * (45.0 + 35.0) * 100.0 * 3.0 / 100.0 + 1790.8499755859375 * 2.0;
    const auto segs = lines_of(sheet.str());
    ASSERT_FALSE(segs.empty());
    EXPECT_NEAR(segs[0].x1, x0, 1e-3);
    EXPECT_NEAR(segs[0].y1, y0, 1e-3);
    std::vector<ribtest::Mark> dots;
    for (const auto& m : marks_of(sheet.str()))
        if (m.colour == 7) dots.push_back(m);
    ASSERT_EQ(dots.size(), 1u + 2u + 3u);  // 1, 2 and 3 as rows of dots
    // Along the right edge (chord pr1_1..pr2_20) from its middle, e' = (cos N', -sin N').
    const double ax = d->quad_r1x(1, 1), ay = d->quad_r1y(1, 1), bx = d->quad_r2x(1, 20), by = d->quad_r2y(1, 20);
    const double n = edge_angle(ax, ay, bx, by, 0.0, 0.0);
    const double half = 0.5 * std::hypot(bx - ax, by - ay);
    auto along = [&](const ribtest::Mark& m) {
        return (m.x - x0 - 0.5 * (ax + bx)) * std::cos(n) - (m.y - y0 - 0.5 * (ay + by)) * std::sin(n);
    };
    const double first = along(dots[1]), second = along(dots[3]);
    EXPECT_GT(first, 0.0);
    EXPECT_LT(second, 0.0);
    for (std::size_t k = 1; k < dots.size(); ++k) EXPECT_LT(std::fabs(along(dots[k])), half) << "dot " << k;
}

// Rows that name ribs outside the wing, or a second rib that is not the neighbour, end the run
// naming the row before anything is drawn.
TEST(Type6Vrib, RowsOutsideTheWingAreRefused) {
    struct Case {
        std::vector<double> cols;
    } cases[] = {
        {{6, 4, 50, 0, 20, 20, 5, 50, 0, 20, 20}},  // rib c + 1 beyond the tip
        {{6, 2, 50, 0, 20, 20, 4, 50, 0, 20, 20}},  // second rib not c + 1
        {{6, 0, 50, 0, 20, 20, 1, 50, 0, 20, 20}},  // rib 0 without a centre cell
        {{4, 3, 1, 1, 1, 10, 15, 50, 90}},          // V+H element: rib c + 2 beyond the tip
        {{4, 1, 1, 1, 1, 10, 15, 50, 90}},          // V+H element: rib c - 1 = 0, no centre cell
    };
    for (const Case& k : cases) {
        auto d = ribs(4);
        hvtest::set_row(*d, 1, k.cols);
        Sheet sheet;
        Model3d model;
        EXPECT_THROW(build_internal_ribs(*d, sheet, model), InputError);
        EXPECT_TRUE(sheet.str().empty());
        EXPECT_TRUE(model.str().empty());
    }
}

}  // namespace
}  // namespace zcp
