// The vent piece drawer: placement onto the extrados or intrados piece, and the outlines and end
// marks of the five vent types in both drawings.
#include <gtest/gtest.h>

#include <cmath>

#include "detail/panel_details.h"
#include "panel_detail_fixture.h"

namespace zcp {
namespace {

using test::count;
using test::entities;
using test::Ent;
using test::expect_line;

std::vector<Ent> lines_of(const std::vector<Ent>& es) {
    std::vector<Ent> out;
    for (const auto& e : es)
        if (e.name == "LINE") out.push_back(e);
    return out;
}

// Vent piece of panel 4 in dev_inlet_u/dev_inlet_v: a strip of n points from y = 0 to y = 10 (seams
// at x = 0 and 10, cuts at -1 and 11). For the intrados types the lip corners are the piece's own
// corners at point n and the lip angle 0, so that the placed piece is the piece itself.
struct VentTest : ::testing::Test {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    std::unique_ptr<MarkTypes> mt = test::one_entity_marks();
    static constexpr int ip = 4;

    void piece(int n) {
        d->airpts(ip, 3) = n;
        if (n >= 2) test::put_strip(d->dev_inlet_u, d->dev_inlet_v, ip, n, 10.0);
        if (n == 1) test::put_strip_point(d->dev_inlet_u, d->dev_inlet_v, ip, 1, 0.0, 10.0, 0.0);
        for (int m = 0; m < 4; ++m) {
            d->vent_table(ip, lower_lip_corner + 2 * m) = d->dev_inlet_u(ip, n, seaml + m);
            d->vent_table(ip, lower_lip_corner + 2 * m + 1) = d->dev_inlet_v(ip, n, seaml + m);
        }
        d->vent_table(ip, lower_lip_angle) = 0.0;
        d->vent_table(ip, lower_allow_side) = 10.0;
        d->vent_table(ip, lower_allow_te) = 20.0;
        d->vent_table(ip, lower_allow_le) = 10.0;
        d->vent_table(ip, vent_mark_radius) = 0.3;
        d->vent_table(ip, vent_mark_inset) = 0.5;
    }
    std::vector<Ent> draw(int vent_type, int copy_kind, double x0 = 0.0, double y0 = 0.0) {
        Sheet s;
        draw_vent_panel(s, *mt, d->ventwork, ip, d->airpts, d->dev_inlet_u, d->dev_inlet_v, x0, y0, 10.0, 30.0, 20.0,
                        copy_kind, vent_type, d->vent_table);
        return entities(s);
    }
};

TEST_F(VentTest, EntityCountsByTypeAndDrawing) {
    struct Case {
        int vent_type, copy_kind, lines, marks;
    } cases[] = {
        {1, 1, 17, 2},  {1, 2, 7, 2},  {-1, 1, 17, 2}, {-1, 2, 7, 2}, {-2, 1, 13, 1}, {-2, 2, 5, 1},
        {-3, 1, 13, 1}, {-3, 2, 5, 1}, {-4, 1, 13, 0}, {-4, 2, 5, 0}, {1, 0, 0, 0},   {-2, 3, 0, 0},
        {0, 1, 0, 0},   {2, 1, 0, 0},  {4, 1, 0, 0},   {5, 1, 0, 0},  {-5, 1, 0, 0},
    };
    for (const auto& c : cases) {
        piece(3);
        const auto e = draw(c.vent_type, c.copy_kind);
        EXPECT_EQ(count(e, "LINE"), c.lines) << c.vent_type << " " << c.copy_kind;
        EXPECT_EQ(count(e, c.copy_kind == 1 ? "CIRCLE" : "POINT"), c.marks) << c.vent_type << " " << c.copy_kind;
        EXPECT_EQ(e.size(), static_cast<std::size_t>(c.lines + c.marks)) << c.vent_type << " " << c.copy_kind;
        if (c.copy_kind == 2) {
            EXPECT_EQ(count(e, "LINE", 1), 0);
        }
    }
}

TEST_F(VentTest, ExtradosVentTurnedOntoASeamChordAt45Degrees) {
    piece(3);
    const double c[8] = {0, 0, 10, 10, -0.5, 0.5, 10.5, 9.5};  // seaml, seamr, cutl, cutr at the upper lip
    for (int m = 0; m < 8; ++m) d->vent_table(ip, upper_lip_corner + m) = c[m];
    const auto e = draw(1, 1, 100.0, 50.0);
    ASSERT_EQ(e.size(), 19u);
    EXPECT_EQ(e[0].name, "CIRCLE");  // the end marks come first
    const auto l = lines_of(e);
    // Turned by 45 degrees about the middle of point 1, moved onto (5, 5); point 1 takes the corners.
    const double r = std::sqrt(0.5);
    const double l2x = 5 - 10 * r, l2y = 5.0, l3x = 5 - 15 * r, l3y = 5 + 5 * r, r3x = 5 - 5 * r, r3y = 5 + 15 * r;
    expect_line(l[0], 100, 50, 110, 40, 1, "seam line at the joined end");
    expect_line(l[1], 100 + l3x, 50 - l3y, 100 + r3x, 50 - r3y, 1, "seam line at the free end");
    expect_line(l[9], 100, 50, 100 + l2x, 50 - l2y, 1, "seaml 1 to 2");
    expect_line(l[11], 99.5, 49.5, l[11].x2, l[11].y2, 3, "cutl starts on the extrados corner");
    expect_line(l[13], 100 + l2x, 50 - l2y, 100 + l3x, 50 - l3y, 1, "seaml 2 to 3");
    // The free end's band lies 3 cm (end_allow_last_mm 30 mm) beyond the free end's seam line.
    const double bx = l[7].x1, by = l[7].y1;  // endbandl(n) to seaml(n)
    EXPECT_NEAR(std::hypot(bx - (100 + l3x), by - (50 - l3y)), 3.0, 1e-4);
    EXPECT_DOUBLE_EQ(d->vent_table(ip, vent_mark_radius), static_cast<double>(0.1f) * 5.0);
}

TEST_F(VentTest, IntradosVentTurnedByTheLipAngleLessItsOwn) {
    piece(3);
    // The piece's own seam chord at point 3 rises at 45 degrees; the lip angle is 45 degrees too, so
    // the piece is not turned, only moved onto the lip's middle (105, 50).
    d->dev_inlet_v(ip, 3, seamr) = 20.0;
    d->vent_table(ip, lower_lip_angle) = std::atan(1.0);
    const double c[8] = {100, 45, 110, 55, 99, 45, 111, 55};
    for (int m = 0; m < 8; ++m) d->vent_table(ip, lower_lip_corner + m) = c[m];
    const auto l = lines_of(draw(-1, 1));
    expect_line(l[1], 100, -45, 110, -55, 1, "joined end on the lip corners");
    // seaml(1) = (0, 0) less the middle of point 3, (5, 15), plus (105, 50).
    expect_line(l[0], 100, -35, 110, -35, 1, "free end");
}

TEST_F(VentTest, DiagonalOfTypeMinus2WithTwoPoints) {
    piece(2);
    const auto e = draw(-2, 1, 100.0, 0.0);
    ASSERT_EQ(e.size(), 12u);
    // The one end mark, beside seamr(1), inset 0.5 across the vertical right edge.
    EXPECT_EQ(e[0].name, "CIRCLE");
    EXPECT_NEAR(e[0].x1, 110.5, 0.006);
    EXPECT_NEAR(e[0].y1, 0.0, 0.006);
    const auto l = lines_of(e);
    ASSERT_EQ(l.size(), 11u);
    const double w = 1.0000000149011612 * std::sqrt(0.5);  // band width 10 mm across the diagonal
    const double cl = 10.0 - 2 * w + 1.0, cr = -11.0 + 10.0 - 2 * w;  // corners on x = -1 and x = 11
    expect_line(l[0], 100, -10, 110, -10, 1, "seam line at the joined end");
    expect_line(l[1], 100, -10, 110, 0, 1, "diagonal seaml(2) to seamr(1)");
    expect_line(l[2], 99, -cl, 111, -cr, 3, "band's outer cut line");
    expect_line(l[3], 99, -cl, 99, -10, 3, "band to cutl(2)");
    expect_line(l[4], 111, -cr, 111, 0, 3, "band to cutr(1)");
    expect_line(l[5], 100, -10, 99, -10, 3, "L to cutl");
    expect_line(l[6], 110, 0, 111, 0, 3, "R to cutr");
    expect_line(l[7], 100 - w, -(10 - w), 100, -10, 3, "endbandl to L");
    expect_line(l[8], 110 - w, w, 110, 0, 3, "endbandr to R");
    expect_line(l[9], 110, 0, 110, -10, 1, "seamr 1 to 2");
    expect_line(l[10], 111, 0, 111, -10, 3, "cutr 1 to 2");
    EXPECT_EQ(lines_of(draw(-2, 2)).size(), 4u);

    // Type -4 draws the same segments, without the mark.
    const auto e4 = draw(-4, 1, 100.0, 0.0);
    ASSERT_EQ(e4.size(), 11u);
    for (std::size_t k = 0; k < 11; ++k) expect_line(e4[k], l[k].x1, l[k].y1, l[k].x2, l[k].y2, l[k].colour, "-4");
}

TEST_F(VentTest, TypeMinus4TurnedAQuarterOntoTheLipInBothDrawings) {
    piece(3);
    // The lip's seam chord runs along +Y (angle pi/2) and the piece's own chord at point 3 along +X,
    // so the piece is turned a quarter about the middle of point 3, (5, 10), and moved onto (100, 45).
    // By hand, (u, v) goes to (100 - (v - 10), 45 + (u - 5)): seaml runs along Y 40, seamr along Y 50,
    // cutl along Y 39, cutr along Y 51, from X 110 at point 1 through 105 to 100 at point 3.
    const double c[8] = {100, 40, 100, 50, 100, 39, 100, 51};
    for (int m = 0; m < 8; ++m) d->vent_table(ip, lower_lip_corner + m) = c[m];
    d->vent_table(ip, lower_lip_angle) = 2.0 * std::atan(1.0);
    // The diagonal L = seaml(3) (100, 40) to R = seamr(1) (110, 50) has the angle atan(-10 / 10): its
    // band (10 mm) lies at (+w, -w) from it, and meets cutl's line Y 39 and cutr's line Y 51 2w beyond
    // the diagonal's line.
    const double w = 1.0000000149011612 * std::sqrt(0.5);
    const double tol = 1e-4;  // the corners carry single precision
    const double x0 = 20.0, y0 = 200.0;  // plotted at (20 + X, 200 - Y)

    const auto e = draw(-4, 1, x0, y0);
    ASSERT_EQ(e.size(), 13u);  // no end mark
    expect_line(e[0], 120, 160, 120, 150, 1, "seam line across the joined end");
    expect_line(e[1], 120, 160, 130, 150, 1, "diagonal seaml(3) to seamr(1)");
    expect_line(e[2], 119 + 2 * w, 161, 131 + 2 * w, 149, 3, "band's outer cut line", tol);
    expect_line(e[3], 119 + 2 * w, 161, 120, 161, 3, "band to cutl(3)", tol);
    expect_line(e[4], 131 + 2 * w, 149, 130, 149, 3, "band to cutr(1)", tol);
    expect_line(e[5], 120, 160, 120, 161, 3, "L to cutl(3)");
    expect_line(e[6], 130, 150, 130, 149, 3, "R to cutr(1)");
    expect_line(e[7], 120 + w, 160 + w, 120, 160, 3, "endbandl(1) to L");
    expect_line(e[8], 130 + w, 150 + w, 130, 150, 3, "endbandr(1) to R: the corner lies at larger X");
    expect_line(e[9], 130, 150, 125, 150, 1, "seamr 1 to 2");
    expect_line(e[10], 130, 149, 125, 149, 3, "cutr 1 to 2");
    expect_line(e[11], 125, 150, 120, 150, 1, "seamr 2 to 3");
    expect_line(e[12], 125, 149, 120, 149, 3, "cutr 2 to 3");
    EXPECT_EQ(d->vent_table(ip, vent_mark_radius), 0.3);  // no plotter mark stored its radius

    const double xc = x0 + 2520.0;  // the cutting-table copy, same piece
    const auto k = draw(-4, 2, xc, y0);
    ASSERT_EQ(k.size(), 5u);
    expect_line(k[0], xc + 99 + 2 * w, 161, xc + 111 + 2 * w, 149, 3, "copy: band's outer cut line", tol);
    expect_line(k[1], xc + 99 + 2 * w, 161, xc + 100, 161, 3, "copy: band to cutl(3)", tol);
    expect_line(k[2], xc + 111 + 2 * w, 149, xc + 110, 149, 3, "copy: band to cutr(1)", tol);
    expect_line(k[3], xc + 110, 149, xc + 105, 149, 3, "copy: cutr 1 to 2");
    expect_line(k[4], xc + 105, 149, xc + 100, 149, 3, "copy: cutr 2 to 3");
}

TEST_F(VentTest, DiagonalOfTypeMinus3KeepsTheLeftSide) {
    piece(2);
    const auto e = draw(-3, 1);
    EXPECT_EQ(e[0].name, "CIRCLE");
    EXPECT_NEAR(e[0].x1, -0.5, 0.006);  // beside seaml(1)
    const auto l = lines_of(e);
    const double w = 1.0000000149011612 * std::sqrt(0.5);
    expect_line(l[1], 0, 0, 10, -10, 1, "diagonal seaml(1) to seamr(2)");
    expect_line(l[7], w, w, 0, 0, 3, "endbandl to L, on the side of smaller Y");
    expect_line(l[9], 0, 0, 0, -10, 1, "seaml 1 to 2");
    expect_line(l[10], -1, 0, -1, -10, 3, "cutl 1 to 2");
}

TEST_F(VentTest, RightBandEndOfTypeMinus1StartsAtTheSmallerX) {
    piece(2);
    // A right cut edge leaning in: its line meets the band (y = -1) at x = 9, left of endbandr(1).
    d->dev_inlet_u(ip, 2, cutr) = 13.0;
    d->dev_inlet_v(ip, 2, cutr) = 1.0;
    d->vent_table(ip, lower_lip_corner + 6) = 13.0;
    d->vent_table(ip, lower_lip_corner + 7) = 1.0;
    const auto l = lines_of(draw(-1, 1));
    expect_line(l[8], 9, 1.0000000149, 10, 0, 3, "from endcornr(1)");
    expect_line(l[7], 0, 1.0000000149, 0, 0, 3, "left end still from endbandl(1)");
    piece(2);
    const auto straight = lines_of(draw(-1, 1));
    expect_line(straight[8], 10, 1.0000000149, 10, 0, 3, "from endbandr(1)");
}

TEST_F(VentTest, WorkingArraysStayApartAndShortPiecesDrawNothing) {
    piece(3);
    draw(1, 1);
    draw(-2, 1);
    // The panel plans' arrays of the same shape are untouched; the vent piece itself too.
    for (int l = seaml; l <= endcornr; ++l)
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(d->piece_u(ip, k, l), 0.0);
            EXPECT_EQ(d->piece_v(ip, k, l), 0.0);
        }
    EXPECT_EQ(d->dev_inlet_u(ip, 3, seamr), 10.0);
    EXPECT_EQ(d->dev_inlet_u(ip, 1, endbandl), 0.0);

    // Without drawing, the diagonal's band still replaces point 1 of the end layers.
    draw(-1, 0);
    const double after_end_band_points = d->ventwork.placed_v(ip, 1, endbandl);
    draw(-2, 0);
    EXPECT_NE(d->ventwork.placed_v(ip, 1, endbandl), after_end_band_points);

    // A vent piece of one point (section-29 cut points of 0) is neither placed nor drawn.
    for (int vent_type : {1, -1, -2, -3, -4}) {
        piece(1);
        EXPECT_NO_THROW(EXPECT_TRUE(draw(vent_type, 1).empty()));
    }
}

}  // namespace
}  // namespace zcp
