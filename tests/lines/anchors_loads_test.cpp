// Anchors in 3D with the brake distribution, single-surface anchors on the skin, anchor and line
// loads and the centroids of the lines.
#include <cmath>

#include "lines_fixture.h"

namespace zcp {
namespace {

void set_brake_table(Design& d, const double (&pos)[5], const double (&disp)[5]) {
    for (int o = 1; o <= 5; ++o) {
        d.brkdist(o, 1) = pos[o - 1];
        d.brkdist(o, 2) = disp[o - 1];
    }
}

TEST(BrakeDistribution, DisplacementAlongTheTable) {
    Design d;
    set_brake_table(d, {0, 25, 50, 75, 100}, {0, 5, 10, 15, 20});
    const struct {
        double q;
        bool inside;
        double disp;
    } cases[] = {{50.0, true, 10.0}, {0.0, true, 0.0}, {100.0, true, 20.0}, {37.5, true, 7.5},
                 {-0.5, false, 0.0}, {100.5, false, 0.0}};
    for (const auto& c : cases) {
        double disp = 0.0;
        EXPECT_EQ(brake_displacement(d.brkdist, c.q, disp), c.inside) << c.q;
        EXPECT_DOUBLE_EQ(disp, c.disp) << c.q;
    }
    // A last interval of zero width holds its end point and gives that point's displacement.
    set_brake_table(d, {0, 25, 50, 100, 100}, {0, 5, 10, 15, 20});
    double disp = 0.0;
    EXPECT_TRUE(brake_displacement(d.brkdist, 100.0, disp));
    EXPECT_DOUBLE_EQ(disp, 20.0);
}

// Two ribs with their anchors on the chord line (v = 0), no washin.
std::unique_ptr<Design> two_ribs(const char* wingtype = "ds") {
    auto d = std::make_unique<Design>();
    d->wingtype = wingtype;
    d->nhalfribs = 2;
    for (int h = 0; h <= 2; ++h) {
        d->rib(h, chord) = 200.0;
        d->rib(h, washpivot) = 25.0;
        d->rib(h, nanchors) = 2;
        d->rib(h, planx) = h == 0 ? -50.0 : 50.0 + 100.0 * (h - 1);
        d->rib(h, vaultx) = d->rib(h, planx);
        d->rib(h, vaultz) = 40.0;
        d->u(h, 1, anchor2d) = 40.0;
        d->u(h, 2, anchor2d) = 100.0;
        d->u(h, 6, anchor2d) = 180.0;
    }
    set_brake_table(*d, {0, 25, 50, 75, 100}, {0, 5, 10, 15, 20});
    return d;
}

// The brake anchor moves along the rib's rolled vertical: a rib rolled 30 degrees takes half of the
// displacement across and cos 30 of it upwards.
TEST(Anchors3d, BrakeAnchorOfARolledRibMovesAlongItsPlane) {
    auto d = two_ribs();
    d->rib(2, rollangle) = 30.0;
    d->rib(1, planx) = d->rib(1, vaultx) = 75.0;
    d->rib(0, planx) = d->rib(0, vaultx) = -75.0;
    place_anchors_3d(*d);
    // Rib 2 is the tip (q = 100, displacement 20); rib 1 lies at 50 %, displacement 10, no roll.
    EXPECT_NEAR(d->u(2, 6, anchor3d), 150.0 + 10.0, 1e-5);
    EXPECT_NEAR(d->w(2, 6, anchor3d), 40.0 - 20.0 * std::cos(30.0 * d->pi / 180.0), 1e-5);
    EXPECT_DOUBLE_EQ(d->v(2, 6, anchor3d), 180.0);
    EXPECT_DOUBLE_EQ(d->u(1, 6, anchor3d), 75.0);
    EXPECT_DOUBLE_EQ(d->w(1, 6, anchor3d), 30.0);
    // Row 0 lies outside the table (q < 0) and is processed first: no displacement.
    EXPECT_DOUBLE_EQ(d->u(0, 6, anchor3d), -75.0);
    EXPECT_DOUBLE_EQ(d->w(0, 6, anchor3d), 40.0);
    // The line anchors of row 0 mirror rib 1 in 3D; the mirror takes no washed-in or rolled
    // points of rib 1 (those of a mirrored rib would roll the other way).
    EXPECT_DOUBLE_EQ(d->u(0, 2, anchor3d), -75.0);
    EXPECT_DOUBLE_EQ(d->v(0, 2, anchor3d), 100.0);
    EXPECT_EQ(d->u(0, 2, anchwashin), 0.0);
    EXPECT_EQ(d->v(0, 2, anchrolled), 0.0);
}

TEST(Anchors3d, WashinTurnsAboutThePivotAndVertoffsetLowersAfterIt) {
    auto d = two_ribs();
    d->rib(1, washin) = 90.0;
    d->rib(1, vertoffset) = 3.0;
    place_anchors_3d(*d);
    // Pivot at 50 cm: the anchor at u = 40 turns to u = 50, v = 10, then is lowered by 3.
    EXPECT_NEAR(d->u(1, 1, anchwashin), 50.0, 1e-12);
    EXPECT_NEAR(d->v(1, 1, anchwashin), 7.0, 1e-12);
    EXPECT_NEAR(d->w(1, 1, anchor3d), 33.0, 1e-12);
}

// Single-surface anchors move onto the skin: the mean of the extrados points around them.
TEST(Anchors3d, SingleSurfaceAnchorsOnTheSkin) {
    const struct {
        int keep_anchor_a;
        double minirib;
        bool row_a_moves, row_b_moves;
    } cases[] = {{0, 16.0, true, true}, {1, 16.0, false, true}, {0, 0.0, false, false}};
    for (const auto& c : cases) {
        auto d = two_ribs("ss");
        d->keep_anchor_a = c.keep_anchor_a;
        for (int h = 0; h <= 2; ++h) {
            d->rib(h, minirib) = c.minirib;
            d->airpts(h, 1) = 10;
            for (int j = 1; j <= 10; ++j) {
                d->x(h, j) = d->rib(h, vaultx);
                d->y(h, j) = 200.0 - 20.0 * (j - 1);
                d->z(h, j) = 30.0;
            }
            d->anchor_seg_upper(h, 1) = 9;  // skin points 8 (y 60) and 9 (y 40)
            d->anchor_seg_upper(h, 2) = 6;  // points 5 (y 120) and 6 (y 100)
        }
        place_anchors_3d(*d);
        EXPECT_DOUBLE_EQ(d->v(1, 1, anchor3dorg), 40.0);
        EXPECT_DOUBLE_EQ(d->v(1, 1, anchor3d), c.row_a_moves ? 50.0 : 40.0) << c.keep_anchor_a << c.minirib;
        EXPECT_DOUBLE_EQ(d->w(1, 1, anchor3d), c.row_a_moves ? 30.0 : 40.0);
        EXPECT_DOUBLE_EQ(d->v(2, 2, anchor3d), c.row_b_moves ? 110.0 : 100.0);
        EXPECT_DOUBLE_EQ(d->v(0, 2, anchor3d), c.row_b_moves ? 110.0 : 100.0);
    }
}

// Half the total load over the ribs by chord times relweight, then over each rib's anchors.
TEST(Loads, AnchorsByChordWeightAndShare) {
    auto d = two_ribs();
    d->rib(1, chord) = 200.0;
    d->rib(2, chord) = 100.0;
    d->rib(1, relweight) = 1.0;
    d->rib(2, relweight) = 1.0;
    d->rib(2, nanchors) = 1;
    d->totload = 90.0;
    d->loadshare(2, 1) = 60.0;
    d->loadshare(2, 2) = 40.0;
    anchor_loads(*d);
    EXPECT_NEAR(d->anchload(1, 1), 18.0, 1e-12);
    EXPECT_NEAR(d->anchload(1, 2), 12.0, 1e-12);
    EXPECT_NEAR(d->anchload(2, 1), 15.0, 1e-12);  // one anchor takes the whole rib's share

    d->rib(2, relweight) = 0.0;
    d->anchload(2, 1) = 0.0;
    anchor_loads(*d);
    EXPECT_NEAR(d->anchload(1, 1), 27.0, 1e-12);
    EXPECT_EQ(d->anchload(2, 1), 0.0);
}

// One line over the row-1 anchors of ribs 1 and 2 (anchors at y 40, z 40, x 50 and 150).
std::unique_ptr<Design> one_line(double line_centroid_mode) {
    auto d = two_ribs();
    d->line_centroid_mode = line_centroid_mode;
    d->rib(1, chord) = 300.0;
    d->rib(2, chord) = 100.0;
    d->rib(1, relweight) = 1.0;
    d->rib(2, relweight) = 1.0;
    d->totload = 80.0;
    d->loadshare(2, 1) = 50.0;
    d->loadshare(2, 2) = 50.0;
    d->nplans = 1;
    d->nlpaths(1) = 2;
    for (int b = 1; b <= 2; ++b) {
        d->line_matrix(1, b, pathlevels) = 2;
        d->line_matrix(1, b, 2) = 1;
        d->line_matrix(1, b, 3) = 1;
        d->line_matrix(1, b, 4) = 2;
        d->line_matrix(1, b, 5) = b;
        d->line_matrix(1, b, anchrow) = 1;
        d->line_matrix(1, b, anchrib) = b;
    }
    LineScan scan;
    list_distinct_lines(*d, 1, scan);
    d->nmainlines = scan.n;
    place_anchors_3d(*d);
    return d;
}

TEST(Loads, LineLoadAndCentroidByMode) {
    // Rib 1 carries 3/4 of the 40 kg of the half wing (chord 300 against 100): 15 kg on its row-1
    // anchor against 5 on rib 2's.
    const struct {
        double mode, xcent;
    } cases[] = {{0.0, 100.0}, {1.0, 75.0}, {2.0, 75.0}, {3.0, 75.0}};
    for (const auto& c : cases) {
        auto d = one_line(c.mode);
        anchor_loads(*d);
        line_loads_and_centroids(*d);
        ASSERT_EQ(d->nmainlines, 3);
        EXPECT_NEAR(d->lineload(1), 15.0 + 5.0, 1e-9) << c.mode;  // the riser carries both anchors
        EXPECT_NEAR(d->lineload(2), 15.0, 1e-9);
        EXPECT_NEAR(d->xcent(1), c.xcent, 1e-9) << c.mode;
        EXPECT_NEAR(d->ycent(1), 40.0, 1e-9);
        EXPECT_NEAR(d->xcent(3), 150.0, 1e-9);
    }
}

// Lines without load (every relweight 0) still head for their anchors: by load (mode 3) or by
// chord times relweight (mode 2) the centroid is then the plain mean, never 0 / 0.
TEST(Loads, LinesWithoutLoadTakeThePlainMean) {
    for (double mode : {2.0, 3.0}) {
        auto d = one_line(mode);
        d->rib(1, relweight) = 0.0;
        d->rib(2, relweight) = 0.0;
        anchor_loads(*d);
        line_loads_and_centroids(*d);
        EXPECT_EQ(d->lineload(1), 0.0);
        EXPECT_DOUBLE_EQ(d->xcent(1), 100.0) << mode;
        EXPECT_DOUBLE_EQ(d->zcent(1), 40.0) << mode;
    }
}

}  // namespace
}  // namespace zcp
