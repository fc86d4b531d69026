// The trim estimate and its figure in box 2-1.
#include <cmath>

#include "lines_fixture.h"

namespace zcp {
namespace {

using linetest::lines_of;
using linetest::texts_of;

std::unique_ptr<Design> trim_design() {
    auto d = std::make_unique<Design>();
    d->sheetscale = 1.0;
    d->nhalfribs = 1;
    d->rib(1, chord) = 250.0;
    d->calageperc = 30.0;
    d->cpperc = 25.0;
    d->riserlen = 50.0;
    d->lineheight = 750.0;
    d->glideratio = 8.0;
    d->karadist = 42.0;
    return d;
}

// The value written next to a row label of the figure.
std::string row_value(const std::vector<linetest::Text>& t, double y) {
    for (const auto& e : t)
        if (e.x == -50.0 && e.y == y) return e.value;
    return "(none)";
}

TEST(Trim, WorkedExampleValuesAndRows) {
    auto d = trim_design();
    d->rib(1, planyle) = 4.0;
    compute_trim(*d);
    EXPECT_DOUBLE_EQ(d->calagex, 75.0);
    EXPECT_DOUBLE_EQ(d->cpx, 62.5);
    EXPECT_DOUBLE_EQ(d->totheight, 800.0);
    EXPECT_DOUBLE_EQ(d->glideangle, std::atan(1.0 / 8.0) * 180.0 / d->pi);
    EXPECT_NEAR(d->trim_angle, std::asin(-12.5 / 800.0) * 180.0 / d->pi, 1e-12);
    EXPECT_DOUBLE_EQ(d->karax, 21.0);
    EXPECT_DOUBLE_EQ(d->karay, 79.0);  // the hanging point moves with rib 1's leading edge
    EXPECT_DOUBLE_EQ(d->karaz, 800.0);

    Sheet s;
    draw_trim_figure(*d, s);
    const auto t = texts_of(s.str());
    const double y0 = 900.0;
    EXPECT_EQ(row_value(t, y0 + 60), "30.00");
    EXPECT_EQ(row_value(t, y0 + 80), "25.00");
    EXPECT_EQ(row_value(t, y0 + 100), " 8.00");
    EXPECT_EQ(row_value(t, y0 + 120), " 7.13");
    EXPECT_EQ(row_value(t, y0 + 140), " 8.02");
    EXPECT_EQ(row_value(t, y0 + 160), "-0.90");
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t[0].value, "pilot");
    EXPECT_DOUBLE_EQ(t[0].x, 99.0);
    EXPECT_DOUBLE_EQ(t[0].y, 1700.0);
    EXPECT_EQ(t[3].value, "calage=");
    EXPECT_DOUBLE_EQ(t[3].x, -220.0);

    // No airfoil on rib 1: no contour, the chord, the hanging line, resultant, trim and airflow.
    const auto l = lines_of(s.str(), true);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1].colour, 1);
    EXPECT_DOUBLE_EQ(l[1].x1, 79.0);
    EXPECT_DOUBLE_EQ(l[1].y2, 1700.0);
    EXPECT_EQ(l[3].colour, 4);
    EXPECT_NEAR(l[3].y2, y0 - std::tan(d->trim_angle * d->pi / 180.0) * 162.5, 1e-4);
}

TEST(Trim, RowsWiderThanTheirFieldKeepTheirDigits) {
    const struct {
        double glideratio;
        const char* text;
    } cases[] = {{100.0, "100.00"}, {-10.0, "-10.00"}, {6.5, " 6.50"}, {99.994, "99.99"}, {-9.994, "-9.99"}};
    for (const auto& c : cases) {
        auto d = trim_design();
        d->glideratio = c.glideratio;
        compute_trim(*d);
        Sheet s;
        draw_trim_figure(*d, s);
        EXPECT_EQ(row_value(texts_of(s.str()), 1000.0), c.text) << c.glideratio;
    }
}

// A centre of pressure beyond the wing's height above the karabiner has no trim angle by the arc
// sine: the figure gets +-90 degrees instead of NaN; no height and no distance give 0.
TEST(Trim, TrimAngleOutsideTheArcSineStaysANumber) {
    const struct {
        double cp, calage, risers, height, trim_angle;
    } cases[] = {{100.0, 0.0, 10.0, 0.0, 90.0}, {0.0, 100.0, 10.0, 0.0, -90.0}, {30.0, 30.0, 0.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        auto d = trim_design();
        d->cpperc = c.cp;
        d->calageperc = c.calage;
        d->riserlen = c.risers;
        d->lineheight = c.height;
        compute_trim(*d);
        EXPECT_DOUBLE_EQ(d->trim_angle, c.trim_angle);
        Sheet s;
        draw_trim_figure(*d, s);
        EXPECT_EQ(s.str().find("NaN"), std::string::npos);
        EXPECT_EQ(s.str().find("nan"), std::string::npos);
    }
    auto d = trim_design();
    d->glideratio = 0.0;
    compute_trim(*d);
    EXPECT_DOUBLE_EQ(d->glideangle, 90.0);
}

// The trim and airflow lines end 100 cm ahead of the leading edge; one too steep to get there within
// 10 km of the chord ends 10 km off it on the same line. A glide ratio of 0 (a glide angle of 90
// degrees) with the centre of pressure at the karabiner (no trim) sets the airflow line square to
// the chord, where its tangent of 1.6e16 drew it 10^18 cm down the sheet; so did the trim angle
// held at 90 degrees for a centre of pressure beyond the height (which the reader refuses).
TEST(Trim, LinesTooSteepForTheFigureEndTenKilometresOffTheChord) {
    const double y0 = 900.0, steep = 89.999;
    const struct {
        double cp, calage, risers, glideratio;
        int k;         // the line: 3 the trim line, 4 the airflow line
        double angle;  // its angle to the chord, up the sheet for the trim line
    } cases[] = {{30.0, 30.0, 50.0, 0.0, 4, 90.0},
                 {30.0, 30.0, 50.0, 1.0 / std::tan(steep * 3.141592653589793 / 180.0), 4, steep},
                 {100.0, 0.0, 10.0, 8.0, 3, 90.0}};
    for (const auto& c : cases) {
        auto d = trim_design();
        d->cpperc = c.cp;
        d->calageperc = c.calage;
        d->riserlen = c.risers;
        d->lineheight = 0.0;
        d->glideratio = c.glideratio;
        compute_trim(*d);
        EXPECT_NEAR(c.k == 4 ? d->aoa : d->trim_angle, c.angle, 1e-9) << c.angle;
        Sheet s;
        draw_trim_figure(*d, s);
        const auto l = lines_of(s.str(), true);
        ASSERT_EQ(l.size(), 5u);
        const auto& e = l[c.k];
        EXPECT_EQ(e.colour, c.k == 4 ? 5 : 4);
        EXPECT_DOUBLE_EQ(e.x1, d->cpx);
        EXPECT_NEAR(e.y2, c.k == 4 ? y0 + 1e6 : y0 - 1e6, 1e-4) << c.angle;
        if (c.angle == 90.0)
            EXPECT_NEAR(e.x2, e.x1, 1e-4);
        else  // the same slope, to the 4 decimals of the ends as written
            EXPECT_NEAR((e.y2 - e.y1) / (e.x1 - e.x2) / std::tan(steep * d->pi / 180.0), 1.0, 1e-5);
        // The other line, of no trim, runs along the chord to 100 cm ahead of the leading edge.
        if (c.k == 4) {
            EXPECT_DOUBLE_EQ(l[3].x2, -100.0);
            EXPECT_DOUBLE_EQ(l[3].y2, y0);
        }
    }
}

}  // namespace
}  // namespace zcp
