// Cell shaping and box 1-8: the developed seam edges by airfoil point, the run of the stage by
// shaping mode, the grid of box 1-8 and the cut lines of a cell's group.
#include <gtest/gtest.h>

#include <cmath>

#include "app/stages.h"
#include "panel_plans_fixture.h"

namespace zcp {
namespace {

// The fixture wing with 3D ribs: ribs 0 and 1 on the centre line, rib 2 at 50 cm span, an oval
// contour of chord 100 (point 1 the upper trailing edge).
void wing3d(Design& d) {
    test::wing(d);
    for (int r = 0; r <= 2; ++r)
        for (int j = 1; j <= 12; ++j) {
            const double th = 2 * 3.141592653589793 * (j - 1) / 11;
            d.x(r, j) = r == 2 ? 50.0 : 0.0;
            d.y(r, j) = 50 * (1 + std::cos(th));
            d.z(r, j) = -8 * std::sin(th);
        }
}

TEST(CellShaping, SeamEdgesByAirfoilPointTakeTheLaterPartAtTheLips) {
    auto d = std::make_unique<Design>();
    wing3d(*d);
    d->shapemode = 1;
    shape_cells(*d);
    struct {
        int j;
        const Table3<double>& u;
        const Table3<double>& v;
        int k;
    } cases[] = {
        {1, d->dev_extrados_u, d->dev_extrados_v, 1}, {4, d->dev_extrados_u, d->dev_extrados_v, 4},  // extrados
        {5, d->dev_inlet_u, d->dev_inlet_v, 1},         // upper lip: the inlet's first point
        {6, d->dev_inlet_u, d->dev_inlet_v, 2},         // inlet
        {7, d->dev_intrados_u, d->dev_intrados_v, 1},   // lower lip: the intrados's first point
        {12, d->dev_intrados_u, d->dev_intrados_v, 6},  // lower trailing edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d->u(1, c.j, devseaml), c.u(1, c.k, seaml)) << c.j;
        EXPECT_EQ(d->v(1, c.j, devseaml), c.v(1, c.k, seaml)) << c.j;
        EXPECT_EQ(d->u(1, c.j, devseamr), c.u(1, c.k, seamr)) << c.j;
        EXPECT_EQ(d->v(1, c.j, devseamr), c.v(1, c.k, seamr)) << c.j;
    }
    EXPECT_EQ(d->w(2, 3, skin3d), d->z(2, 3));
    // Cell 2 (ribs 1 and 2) has its middle airfoil; row 0 of shaping_lengths keeps zeros.
    EXPECT_EQ(d->u(2, 4, midcell3d), 25.0);
    EXPECT_GT(d->shaping_lengths(2, 31), 0.0);
    for (int c = 1; c <= 100; ++c) EXPECT_EQ(d->shaping_lengths(0, c), 0.0) << c;
}

// Entities of the stage's drawing to the right of the cutting-table boxes, where box 1-8 lies.
int box18_entities(const std::string& dxf) {
    int n = 0;
    for (const auto& e : test::entities_of(dxf))
        if (e.x1 > 7000.0) ++n;
    return n;
}

TEST(CellShaping, OnlyShapingModeOneShapesTheCellsAndDrawsBox18) {
    for (int mode : {0, 1, 3}) {
        auto d = std::make_unique<Design>();
        wing3d(*d);
        d->shapemode = mode;
        Sheet s;
        shape_ballooned_cells(*d);
        draw_panel_plans(*d, s);
        if (mode == 1) {
            EXPECT_GT(box18_entities(s.str()), 40) << mode;
            EXPECT_GT(d->shaping_lengths(2, 31), 0.0);
        } else {
            EXPECT_EQ(box18_entities(s.str()), 0) << mode;
            EXPECT_EQ(d->shaping_lengths(2, 31), 0.0) << mode;
            EXPECT_EQ(d->u(2, 4, midcell3d), 0.0) << mode;
        }
        // The panels are drawn whatever the mode.
        EXPECT_GT(s.str().size(), 10000u) << mode;
    }
}

// Box 1-8 of a half wing of 8 cells whose local airfoils are straight lines along v (middle at
// w = 0, ballooned at w = 1), so that each entity's place shows the cell's grid origin.
struct Box18 : ::testing::Test {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    void SetUp() override {
        d->sheetscale = 1.0;
        d->nhalfribs = 8;
        d->ribpitchx = f32(350.0 * 1.1);
        d->ribpitchy = f32(90.0 * 1.1);
        d->wingtype = "ds";
        d->markstypes.table_style(mkpoints) = 1;
        d->markstypes.plotter_extra(mkribnum) = 3.5;
        d->markstypes.table_extra(mkribnum) = 20.0;
        for (int i = 1; i <= 8; ++i) {
            d->airpts(i, 1) = 12;
            d->airpts(i, 2) = 5;
            d->airpts(i, 3) = 3;
            d->airpts(i, 5) = 7;
            d->airpts(i, 6) = 6;
            d->rib(i, chord) = 100.0;
            for (int j = 1; j <= 12; ++j) {
                d->v(i, j, midcellloc) = 10.0 * j;
                d->v(i, j, bulgeloc) = 10.0 * j;
                d->w(i, j, bulgeloc) = 1.0;
            }
        }
    }
    std::vector<test::Ent> draw() {
        Sheet s;
        draw_midcell_airfoils(*d, s);
        return test::entities(s);
    }
};

TEST_F(Box18, SixCellsPerColumnThenTheNextColumn) {
    const auto e = draw();
    // Per cell: two lip ticks, then the number (dots, then text), then 11 pairs of segments.
    const double gx = 8260.0;
    // The first segment of cell 1's middle airfoil (colour 7) and of its ballooned one (colour 4).
    auto first_curve = [&](int cell) -> const test::Ent* {
        int seen = 0;
        for (const auto& x : e)
            if (x.name == "LINE" && x.colour == 7 && ++seen == 1 + 11 * (cell - 1)) return &x;
        return nullptr;
    };
    struct {
        int cell;
        double x0, y0;
    } cases[] = {
        {1, gx, 100.0},
        {6, gx, 100.0 + f32(5 * d->ribpitchy)},
        {7, gx + d->ribpitchx, 100.0},  // rib 7 starts the second column
        {8, gx + d->ribpitchx, 100.0 + d->ribpitchy},
    };
    for (const auto& c : cases) {
        const test::Ent* l = first_curve(c.cell);
        ASSERT_NE(l, nullptr) << c.cell;
        test::expect_line(*l, c.x0 + 10, c.y0, c.x0 + 20, c.y0, 7, "middle airfoil", 1e-4);
    }
    EXPECT_EQ(test::count(e, "LINE", 7), 8 * 11);
    EXPECT_EQ(test::count(e, "LINE", 4), 8 * 11);
    EXPECT_EQ(test::count(e, "LINE", 1), 8 * 2);
    EXPECT_EQ(test::count(e, "TEXT"), 8);
}

TEST_F(Box18, LipTicksStandAcrossTheContourAndTheNumbersBesideTheCell) {
    // Cell 1 with a bent middle airfoil w = 0.1 j^2: the upper-lip tick at point 5 stands across
    // the segment 4-5, the lower-lip tick at point 7 across the chord of its neighbours 6 and 8;
    // both 4 long, on the outer (smaller w) side for a contour running towards larger v.
    for (int j = 1; j <= 12; ++j) d->w(1, j, midcellloc) = 0.1 * j * j;
    const auto e = draw();
    ASSERT_GE(e.size(), 4u);
    const double x0 = 8260.0, y0 = 100.0;
    struct {
        int b, ja, jb;
    } ticks[] = {{5, 4, 5}, {7, 6, 8}};
    for (int k = 0; k < 2; ++k) {
        const auto& t = ticks[k];
        const test::Ent& l = e[k];
        EXPECT_EQ(l.colour, 1) << t.b;
        EXPECT_NEAR(l.x1, x0 + 10.0 * t.b, 1e-4) << t.b;
        EXPECT_NEAR(l.y1, y0 - 0.1 * t.b * t.b, 1e-4) << t.b;
        const double dv = 10.0 * (t.jb - t.ja), dw = 0.1 * (t.jb * t.jb - t.ja * t.ja);
        const double tv = l.x2 - l.x1, tw = -(l.y2 - l.y1);  // the tick in the cell plane
        EXPECT_NEAR(tv * dv + tw * dw, 0.0, 1e-3) << t.b;
        EXPECT_NEAR(std::hypot(tv, tw), 4.0, 1e-4) << t.b;
        EXPECT_LT(tw, 0.0) << t.b;
    }
    // The number: its dots from 0.89 chord along, 1 above the grid origin; its text left of it.
    EXPECT_EQ(e[2].name, "POINT");
    EXPECT_EQ(e[2].colour, 4);
    EXPECT_NEAR(e[2].x1, x0 + 89.0, 1e-4);
    EXPECT_NEAR(e[2].y1, y0 - 1.0, 1e-4);
    EXPECT_EQ(e[3].name, "TEXT");
    EXPECT_EQ(e[3].colour, 7);
    EXPECT_NEAR(e[3].x1, x0 - 16.0 - 84.0 * 3.5 / 7.0, 1e-4);
    EXPECT_NEAR(e[3].y1, y0, 1e-4);
}

TEST_F(Box18, CellsWithoutLocalAirfoilsGetTheirNumberOnly) {
    d->airpts(2, 6) = 0;                          // no contour point at the airfoil's origin
    d->v(5, 4, bulgeloc) = std::nan("");          // no cell plane (a flattened airfoil)
    const auto e = draw();
    EXPECT_EQ(test::count(e, "LINE", 7), 6 * 11);
    EXPECT_EQ(test::count(e, "LINE", 1), 6 * 2);
    EXPECT_EQ(test::count(e, "TEXT"), 8);
    for (const auto& x : e) EXPECT_TRUE(std::isfinite(x.x1) && std::isfinite(x.y1) && std::isfinite(x.x2));
}

TEST_F(Box18, CutLinesOfTheGroupAndTheSingleSurfaceInlet) {
    d->rib(3, shapegroup) = 1;
    d->shapeupcuts(1) = 2;
    d->upper_cut_lines(1, 2, 1) = 11;  // as the airfoil stage leaves it: near the lower trailing edge
    d->upper_cut_lines(1, 3, 1) = 3;
    d->upper_cut_lines(2, 3, 1) = 4;
    d->shapelocut(1) = 1;
    d->lower_cut_lines(1, 2, 1) = 9;
    d->lower_cut_lines(1, 3, 1) = 13;  // beyond the contour: no line
    auto e = draw();
    // Cell 3 lies in row 3 of the first column; a cut line joins the two airfoils at its point.
    const double x0 = 8260.0, y0 = 100.0 + f32(2 * d->ribpitchy);
    struct {
        int k, colour;
    } cuts[] = {{11, 3}, {3, 6}, {4, 2}, {9, 32}};
    for (const auto& c : cuts) {
        bool found = false;
        for (const auto& x : e)
            if (x.name == "LINE" && x.colour == c.colour && std::fabs(x.x1 - (x0 + 10 * c.k)) < 1e-4 &&
                std::fabs(x.y1 - y0) < 1e-4 && std::fabs(x.y2 - (y0 - 1)) < 1e-4)
                found = true;
        EXPECT_TRUE(found) << c.k;
    }
    EXPECT_EQ(test::count(e, "LINE", 5), 0);
    // "ss": the extrados only, and the inlet too where the cell's vent type is 1; no intrados cut.
    d->wingtype = "ss";
    d->rib(4, venttype) = 1.0;
    e = draw();
    EXPECT_EQ(test::count(e, "LINE", 7), 8 * 4 + 3);
    EXPECT_EQ(test::count(e, "LINE", 32), 0);
}

}  // namespace
}  // namespace zcp
