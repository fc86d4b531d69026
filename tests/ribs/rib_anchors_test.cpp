// Anchor and inlet points on the rib contour, and their marks on the rib plans.
#include <gtest/gtest.h>

#include <cmath>

#include "app/stages.h"
#include "rib_fixture.h"
#include "ribs/ribs.h"

namespace zcp {
namespace {

using ribtest::blank_design;
using ribtest::has_segment;
using ribtest::lines_of;
using ribtest::marks_of;
using ribtest::set_rib;

// Extrados 1..4 (nose at point 4), inlet 4..6, intrados 6..9.
std::unique_ptr<Design> anchor_design() {
    auto d = blank_design("ds");
    d->nhalfribs = 1;
    const std::vector<ribtest::Pt> pts = {{100, 0}, {60, 6},  {20, 8},  {0, 0}, {1, -3},
                                          {5, -5},  {30, -6}, {70, -3}, {100, 0}};
    set_rib(*d, 0, pts, 4, 3);
    set_rib(*d, 1, pts, 4, 3);
    for (int i = 0; i <= 1; ++i) {
        d->rib(i, anchpct1) = 30.0;           // on contour point 7 of the intrados
        d->rib(i, anchpct1 + 1) = 60.0;       // on extrados point 2, inside intrados segment 7-8
        d->rib(i, anchpct1 + 2) = 0.5;        // on the inlet, segment 4-5
        d->rib(i, anchpct1 + 3) = 5.0000001;  // just behind point 6 (5 in single precision)
        d->rib(i, anchpct1 + 4) = 150.0;      // beyond the chord: on no segment
        d->rib(i, brakepct) = 100.0;
    }
    d->rib(1, inletstart) = 0.5;
    d->rib(1, inletend) = 5.0;
    d->u(1, 5, anchor2d) = -7.0;  // a previous value that an anchor found nowhere keeps
    return d;
}

TEST(AnchorPoints, SegmentsThatHoldEachAnchor) {
    auto d = anchor_design();
    place_anchor_points(*d);
    struct Case {
        int k;
        double x, y;
        int up, lo;
    };
    const Case cases[] = {
        {1, 30.0, -6.0, 3, 7},   // a contour point: the later segment for anchor_seg_lower
        {2, 60.0, -3.75, 2, 7},  // on extrados point 2: the lower index for anchor_seg_upper
        {3, 0.5, -1.5, 4, 4},    // the first segment after the upper lip
        {6, 100.0, 0.0, 2, 8},   // brake anchor at the trailing edge
    };
    for (int i = 0; i <= 1; ++i)
        for (const auto& c : cases) {
            EXPECT_NEAR(d->u(i, c.k, anchor2d), c.x, 1e-12) << "row " << i << " anchor " << c.k;
            EXPECT_NEAR(d->v(i, c.k, anchor2d), c.y, 1e-12) << "row " << i << " anchor " << c.k;
            EXPECT_EQ(d->anchor_seg_upper(i, c.k), c.up) << "row " << i << " anchor " << c.k;
            EXPECT_EQ(d->anchor_seg_lower(i, c.k), c.lo) << "row " << i << " anchor " << c.k;
        }
    // 5.0000001 passes both segments round point 6 in single precision; the later one (6-7,
    // slope -1/25) wins over 5-6 (slope -1/2). In double precision only 6-7 holds it.
    EXPECT_NEAR(d->v(1, 4, anchor2d), -5.0 - 1e-7 / 25.0, 1e-10);
    EXPECT_EQ(d->anchor_seg_lower(1, 4), 6.0);
    // Found on no segment: the previous values stay.
    EXPECT_EQ(d->u(1, 5, anchor2d), -7.0);
    EXPECT_EQ(d->anchor_seg_lower(1, 5), 0.0);
    // Inlet ends (rib rows only): start on 4-5, end on the later segment 6-7.
    EXPECT_NEAR(d->v(1, 7, anchor2d), -1.5, 1e-12);
    EXPECT_NEAR(d->u(1, 8, anchor2d), 5.0, 1e-12);
    EXPECT_NEAR(d->v(1, 8, anchor2d), -5.0, 1e-12);
    EXPECT_EQ(d->u(0, 7, anchor2d), 0.0);
}

TEST(AnchorMarks, ColumnOfPointsAndTicks) {
    auto d = anchor_design();
    d->rib(1, nanchors) = 1;
    d->anchmark = 1;
    d->markstypes.table_size(mkanchor) = 0.3;
    d->markstypes.table_extra(mkanchor) = 0.2;
    place_anchor_points(*d);
    Sheet s;
    draw_anchor_marks(*d, s, 1, rib_slot(*d, 1));
    EXPECT_TRUE(has_segment(lines_of(s.str()), 730.0, 106.0, 730.0, 100.0, 7));
    const auto m = marks_of(s.str());
    ASSERT_EQ(m.size(), 3u);
    const double ys[3] = {106.2, 105.9, 105.6};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m[k].x, 3230.0 + 30.0, 0.005);
        EXPECT_NEAR(m[k].y, ys[k], 0.005);
        EXPECT_EQ(m[k].colour, 30);
    }
}

TEST(AnchorMarks, NormalStylesFollowTheContourAndSkipAnchorsFoundNowhere) {
    for (int style : {2, 3}) {
        auto d = anchor_design();
        d->rib(1, nanchors) = 9;  // more than the five line anchors
        d->anchmark = style;
        d->markstypes.table_size(mkanchor) = 0.3;
        d->markstypes.table_extra(mkanchor) = 0.2;
        place_anchor_points(*d);
        Sheet s;
        draw_anchor_marks(*d, s, 1, rib_slot(*d, 1));
        int ticks = 0, triangles = 0;
        for (const auto& e : test::parse_entities(s.str())) {
            if (e.name != "LINE") continue;
            if (*e.value(8) == "default" && static_cast<int>(e.num(62)) == 7) ++ticks;
            if (e.value(8)->rfind("triangles", 0) == 0) ++triangles;
        }
        EXPECT_EQ(ticks, 5) << "style " << style;
        const auto m = marks_of(s.str());
        // Anchors 1 to 4 are marked; anchor 5 lies on no segment and gets its tick only.
        const std::size_t got = style == 2 ? m.size() : static_cast<std::size_t>(triangles);
        EXPECT_EQ(got, 12u) << "style " << style;
        if (style == 2) {
            // Anchor 1 on the segment 7-8: direction from points 6 and 8.
            const double a = std::atan((-5.0 - -3.0) / (5.0 - 70.0));
            EXPECT_NEAR(m[0].x, 3230.0 + 30.0 + 0.2 * std::sin(a), 0.005);
            EXPECT_NEAR(m[0].y, 106.0 + 0.2 * std::cos(a), 0.005);
        }
    }
}

TEST(AnchorMarks, InletLipMarksByStyle) {
    struct Case {
        int style;
        const char* layer;
        int count;
    };
    const Case cases[] = {{1, "points", 4}, {2, "vents", 2}, {3, "segment101", 4}, {7, "", 0}};
    for (const auto& c : cases) {
        auto d = anchor_design();
        d->lipmark = c.style;
        d->markstypes.table_size(mkinlet) = 20.0;
        d->markstypes.table_extra(mkinlet) = 5.0;
        Sheet s;
        draw_anchor_marks(*d, s, 1, rib_slot(*d, 1));
        int ticks = 0, marks = 0;
        for (const auto& e : test::parse_entities(s.str())) {
            const std::string layer = e.value(8) ? *e.value(8) : "";
            if (layer == "default" && e.num(62) == 1) ++ticks;
            if (c.count && layer.rfind(c.layer, 0) == 0) ++marks;
        }
        EXPECT_EQ(ticks, 2) << "style " << c.style;
        EXPECT_EQ(marks, c.count) << "style " << c.style;
    }
    // The upper lip tick is 4 cm long along the nose segment turned back.
    auto d = anchor_design();
    Sheet s;
    draw_anchor_marks(*d, s, 1, rib_slot(*d, 1));
    const auto segs = lines_of(s.str());
    ASSERT_GE(segs.size(), 1u);
    EXPECT_NEAR(std::hypot(segs[0].x2 - segs[0].x1, segs[0].y2 - segs[0].y1), 4.0, 1e-4);
    EXPECT_NEAR(segs[0].x1, 700.0, 1e-6);
}

}  // namespace
}  // namespace zcp
