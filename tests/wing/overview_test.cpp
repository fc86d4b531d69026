// The overview views: nose point, inlet edges by stmode, the lateral view's lines, and ribs
// without points.
#include <gtest/gtest.h>

#include "app/stages.h"
#include "wing/wing.h"
#include "wing_fixture.h"

namespace zcp {
namespace {

using test::lines_of;
using test::planform;
using test::Seg;
using test::count_colour;

// Rows 0..m with n points each, the last extrados point up and the lower inlet lip lo; the
// contour's u is |j - nose| and the 3D points spread out so that no segment has zero length.
void fill_points(Design& d, int n, int up, int lo, int nose) {
    for (int h = 0; h <= d.nhalfribs; ++h) {
        d.airpts(h, 1) = n;
        d.airpts(h, 2) = up;
        d.airpts(h, 5) = lo;
        for (int j = 1; j <= n; ++j) {
            d.u(h, j, ribcontour) = std::abs(j - nose);
            d.x(h, j) = (h == 0 ? -1.0 : 1.0) * (100.0 * h + 1.0);
            d.y(h, j) = 10.0 * j;
            d.z(h, j) = j;
        }
    }
}

TEST(Overview, NosePointIsSearchedFromPointTen) {
    auto d = planform(2);
    fill_points(*d, 20, 14, 16, 10);
    EXPECT_EQ(find_nose_point(*d), 10);
    // A nose before point 10 is not found by the search: the foremost extrados point stands in.
    fill_points(*d, 20, 14, 16, 8);
    EXPECT_EQ(find_nose_point(*d), 8);
    d->airpts(1, 1) = d->airpts(1, 2) = 0;
    EXPECT_EQ(find_nose_point(*d), 0);
}

TEST(Overview, UpperViewInletsFollowStmodeVaultViewFollowsInletopen) {
    auto d = planform(3);
    fill_points(*d, 20, 12, 14, 10);
    d->stmode = 1;  // with ventmode 0 every venttype is 0: both lips of every cell
    for (int h = 0; h <= 3; ++h) d->rib(h, inletopen) = h == 2 ? 0.0 : 1.0;
    d->nosepoint = find_nose_point(*d);
    Sheet up, front;
    draw_upper_view(*d, up);
    draw_vault_view(*d, front);
    const auto vu = lines_of(up.str()), vf = lines_of(front.str());
    EXPECT_EQ(count_colour(vu, 3), 3 * 2 * 2);
    EXPECT_EQ(count_colour(vu, 9), 0);
    EXPECT_EQ(count_colour(vf, 3), 2 * 2 * 2);  // ribs 1 and 3 open: both lips, mirrored
    EXPECT_EQ(count_colour(vf, 9), 2);          // rib 2 closed: the upper lip, mirrored
    // Contours (19 segments a rib, mirrored), trailing and leading edges with their centre segments.
    EXPECT_EQ(count_colour(vu, 1), 3 * 19 * 2 + 2 * (2 * 2 + 1));
    EXPECT_EQ(count_colour(vf, 5), 2 * 2 + 1);
    // Upper view: plotted at y0 + y, the centre segment from the mirror of rib 1's point 1.
    EXPECT_TRUE(test::has_line(vu, -101.0, 2000.0 + 10.0, 101.0, 2000.0 + 10.0, 1));
}

TEST(Overview, LateralViewLinesEveryFifthPoint) {
    const struct {
        int up;
        int extrados;  // lines per rib
    } cases[] = {{2, 0}, {7, 1}, {8, 2}};
    for (const auto& c : cases) {
        auto d = planform(2);
        fill_points(*d, 20, c.up, 12, 1);
        d->rib(1, inletopen) = 1.0;
        d->rib(2, inletopen) = 1.0;
        Sheet s;
        draw_lateral_view(*d, s);
        const auto v = lines_of(s.str());
        EXPECT_EQ(count_colour(v, 4), 2 * c.extrados) << c.up;
        EXPECT_EQ(count_colour(v, 8), 2 * 2) << c.up;  // points 14 and 19
        // Rib 1's segments join it to its mirror: same y and z, zero length in this view.
        const Seg& te = v[19];
        EXPECT_EQ(te.color, 2);
        EXPECT_DOUBLE_EQ(te.x1, te.x2);
        EXPECT_DOUBLE_EQ(te.y1, te.y2);
        EXPECT_DOUBLE_EQ(te.x1, 1260.0 - 200.0);
    }
}

TEST(Overview, RibWithoutPointsDrawsNothingAndIsNotJoined) {
    auto d = planform(3);
    fill_points(*d, 20, 12, 14, 10);
    for (int k = 1; k <= 6; ++k) d->airpts(2, k) = 0;
    for (int h = 0; h <= 3; ++h) d->rib(h, inletopen) = 1.0;
    Sheet s;
    draw_overview_views(*d, s);
    for (const auto& seg : lines_of(s.str())) {
        // No line reaches rib 2's plotted x in any view (upper and vault x = 201).
        EXPECT_NE(std::abs(seg.x1), 201.0);
        EXPECT_NE(std::abs(seg.x2), 201.0);
    }
    EXPECT_EQ(d->nosepoint, 10);
}

}  // namespace
}  // namespace zcp
