// Single-surface anchor tabs: the apex stands the tab's height from the skin, turned towards the
// line, so that seen from the front it lies on the line.
#include <cmath>

#include "lines_fixture.h"

namespace zcp {
namespace {

using linetest::lines_of;

// Rib 1 rolled 30 degrees, its extrados flat 10 cm above the chord line in the rib plane (points 1
// to 12 from u = 200 down to 90); the row-2 anchor on the chord line at u = 155 below skin point 6;
// one 3-level path's last line hanging from it, its lower end at (60, 155, 300). Rib 2 is a tip of
// some thickness.
std::unique_ptr<Design> rolled_tab(int keep_anchor_a, int row) {
    auto d = std::make_unique<Design>();
    d->wingtype = "ss";
    d->keep_anchor_a = keep_anchor_a;
    d->nhalfribs = 2;
    const double b = 30.0 * d->pi / 180.0;
    d->rib(1, rollangle) = 30.0;
    d->rib(1, minirib) = 16.0;
    d->airpts(1, 1) = 12;
    for (int j = 1; j <= 12; ++j) {
        d->x(1, j) = 100.0 + 10.0 * std::sin(b);
        d->y(1, j) = 200.0 - 10.0 * (j - 1);
        d->z(1, j) = -10.0 * std::cos(b);
    }
    d->airpts(2, 1) = 2;
    d->v(2, 1, ribcontour) = 1.0;
    d->anchor_seg_upper(1, row) = 6;
    d->u(1, row, anchor3dorg) = 100.0;
    d->v(1, row, anchor3dorg) = 155.0;
    d->w(1, row, anchor3dorg) = 0.0;
    // The anchor moved onto the skin (mean of points 5 and 6) is where the line was placed.
    const Pt3 skin{100.0 + 10.0 * std::sin(b), 155.0, -10.0 * std::cos(b)};
    d->u(1, row, anchor3d) = skin.x;
    d->v(1, row, anchor3d) = skin.y;
    d->w(1, row, anchor3d) = skin.z;
    d->nmainlines = 1;
    const int cols[7] = {1, 3, 1, 1, 3, row, 1};
    for (int c = 1; c <= 7; ++c) d->linelist(1, c) = cols[c - 1];
    d->x1line(21, 1) = 60.0;
    d->y1line(21, 1) = 155.0;
    d->z1line(21, 1) = 300.0;
    d->x2line(21, 1) = skin.x;
    d->y2line(21, 1) = skin.y;
    d->z2line(21, 1) = skin.z;
    return d;
}

TEST(AnchorTabs, ApexOfARolledRibOnItsLine) {
    auto d = rolled_tab(0, 2);
    tab_angles(*d);
    const double line_front_angle = std::atan((d->x2line(21, 1) - 60.0) / (300.0 - d->z2line(21, 1))) * 180.0 / d->pi;
    EXPECT_NEAR(d->tab_tilt(21, 1), line_front_angle - 30.0, 1e-12);
    Model3d m;
    anchor_tabs(*d, m);
    const Pt3 t{d->u(1, 2, anchor3d), d->v(1, 2, anchor3d), d->w(1, 2, anchor3d)};
    const Pt3 f{d->x2line(21, 1), 155.0, d->z2line(21, 1)};  // the foot of the anchor on the skin
    // The tab is 10 cm high, stays in the rib's cross-section and points along the line.
    EXPECT_NEAR(std::hypot(t.x - f.x, t.z - f.z), 10.0, 1e-4);
    EXPECT_NEAR(t.y, 155.0, 1e-4);
    const double cross = (t.x - 60.0) * (f.z - 300.0) - (t.z - 300.0) * (f.x - 60.0);
    EXPECT_NEAR(cross / std::hypot(f.x - 60.0, f.z - 300.0), 0.0, 1e-4);
    EXPECT_GT(t.z, f.z);  // below the skin, towards the line's lower end
    // The triangle, the foot line and the three apex lines, in their colours.
    const auto l = lines_of(m.str(), false);
    ASSERT_EQ(l.size(), 7u);
    const int colours[] = {1, 1, 1, 7, 1, 2, 2};
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(l[k].colour, colours[k]) << k;
    EXPECT_NEAR(l[4].x2, t.x, 1e-3);

    // The line then ends at the apex.
    line_lengths(*d, 1, 1, false);
    EXPECT_DOUBLE_EQ(d->x2line(21, 1), t.x);
    EXPECT_DOUBLE_EQ(d->z2line(21, 1), t.z);
}

// A kept row A gets the triangle and the foot line, no apex lines, and its line ends on the
// airfoil anchor.
TEST(AnchorTabs, KeptRowAEndsOnTheAirfoil) {
    auto d = rolled_tab(1, 1);
    tab_angles(*d);
    Model3d m;
    anchor_tabs(*d, m);
    EXPECT_EQ(lines_of(m.str(), false).size(), 4u);
    EXPECT_DOUBLE_EQ(d->u(1, 1, anchor3d), 100.0);
    EXPECT_DOUBLE_EQ(d->w(1, 1, anchor3d), 0.0);
}

// The tab needs the skin points three before and three after the anchor's extrados point.
TEST(AnchorTabs, AnchorTooNearTheTrailingEdgeEndsTheRun) {
    auto d = rolled_tab(0, 2);
    d->anchor_seg_upper(1, 2) = 3;
    tab_angles(*d);
    Model3d m;
    try {
        anchor_tabs(*d, m);
        FAIL() << "no error";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("rib 1, anchor row 2"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace zcp
