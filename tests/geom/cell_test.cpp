// Ballooned cell surface, local frames, arc height, and the shaping lengths of a cell.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "geom/geom.h"
#include "model/design.h"

using namespace zcp;

namespace {

const int last_point = 21, upper_lip = 10, inlet_count = 3, np6 = 11;

// A cell of span 50 between rib 0 (x = -25) and rib 1 (x = 25): an elliptic contour of chord 100
// in (y, z), point 1 the upper trailing edge, the nose at point 11, point 21 the lower trailing
// edge. The developed panel has width width(j) at contour point j.
template <class W>
void cell(Design& d, W width) {
    for (int r = 0; r <= 1; ++r) {
        d.airpts(r, 1) = last_point;
        d.airpts(r, 2) = upper_lip;
        d.airpts(r, 3) = inlet_count;
        d.airpts(r, 6) = np6;
        for (int j = 1; j <= last_point; ++j) {
            const double th = 2 * 3.141592653589793 * (j - 1) / (last_point - 1);
            d.u(r, j, skin3d) = r == 0 ? -25 : 25;
            d.v(r, j, skin3d) = 50 * (1 + std::cos(th));
            d.w(r, j, skin3d) = -8 * std::sin(th);  // z grows down: the extrados is up
        }
    }
    for (int j = 1; j <= last_point; ++j) {
        d.u(0, j, devseaml) = 0;
        d.v(0, j, devseaml) = 3.0 * j;
        d.u(0, j, devseamr) = width(j);
        d.v(0, j, devseamr) = 3.0 * j;
    }
}

void balloon(Design& d, int r) {
    ballooned_cell(r, d.rib, d.airpts, d.u, d.v, d.w, d.shapeupcuts, d.upper_cut_lines, d.shapeupval, d.shapelocut,
                   d.lower_cut_lines, d.shapeloval, d.bulge_heights);
}

void shape(Design& d, int r) {
    shaping_zone_lengths(r, d.rib, d.airpts, d.u, d.v, d.w, d.shapeupcuts, d.upper_cut_lines, d.shapeupval,
                         d.shapelocut, d.lower_cut_lines, d.shapeloval, d.bulge_heights, d.shaping_lengths);
}

}  // namespace

TEST(BalloonedCell, BulgeHeightTable) {
    // Rib distance d = 50 everywhere; the developed width L per point.
    struct {
        double len, h;
    } cases[] = {
        {51, 4.337086},  // candidate 90, the first to pass (the exact sagitta is about 4.343)
        {50.005, 0},     // within 0.01 of the distance: flat
        {50, 0},         // equal: flat
        {49, -1},        // narrower: no candidate, the height keeps its value (-1 marker)
    };
    for (const auto& c : cases) {
        auto d = std::make_unique<Design>();
        cell(*d, [&](int) { return c.len; });
        for (int j = 1; j <= last_point; ++j) d->bulge_heights(1, j) = -1;
        balloon(*d, 1);
        for (int j = 1; j <= last_point; ++j) EXPECT_NEAR(d->bulge_heights(1, j), c.h, 1e-6) << c.len << " j=" << j;
    }
}

TEST(BalloonedCell, DeepArcsGetTheirTrueSagitta) {
    // d = 50. Up to about 1.235 d the candidate search finds the height, unchanged; beyond, the
    // cells that got no height (1.25) or a negative one (1.4) get the arc's true sagitta, also past
    // the half circle (1.6 d > pi/2 d).
    struct {
        double len, h, tol;
    } cases[] = {
        {60, 14.08277511099975, 1e-9},    // candidate 189 passes: kept as it was
        {62.5, 15.86774849162019, 1e-9},  // no candidate passes
        {70, 20.47815415791804, 1e-9},    // a negative candidate passes (it gave -20.4722)
        {80, 25.72417648297498, 1e-9},    // more than a half circle
    };
    for (const auto& c : cases) {
        auto d = std::make_unique<Design>();
        cell(*d, [&](int) { return c.len; });
        balloon(*d, 1);
        for (int j = 1; j <= last_point; ++j) EXPECT_NEAR(d->bulge_heights(1, j), c.h, c.tol) << c.len << " j=" << j;
        // The sagitta is the arc's: an arc of half angle t over the chord 50 with the stored
        // height has the cloth's length.
        const double h = d->bulge_heights(1, 5), rr = (625.0 + h * h) / (2 * h);
        const double t = h > rr ? 3.141592653589793 - std::asin(25 / rr) : std::asin(25 / rr);
        EXPECT_NEAR(2 * rr * t, c.len, c.len == 60 ? 0.05 : 1e-9) << c.len;
    }
}

TEST(BalloonedCell, ContourWithoutAnOriginPointStillBalloons) {
    auto d = std::make_unique<Design>();
    cell(*d, [](int) { return 51.0; });
    d->airpts(1, 6) = 0;  // no contour point at the airfoil's origin
    balloon(*d, 1);
    auto ref = std::make_unique<Design>();
    cell(*ref, [](int) { return 51.0; });
    balloon(*ref, 1);
    for (int j = 1; j <= last_point; ++j) {
        EXPECT_GT(d->bulge_heights(1, j), 4.3) << j;
        for (int k = 0; k < 3; ++k) {
            const Table3<double>& t = k == 0 ? d->u : k == 1 ? d->v : d->w;
            const Table3<double>& tr = k == 0 ? ref->u : k == 1 ? ref->v : ref->w;
            EXPECT_EQ(t(1, j, normalpts), tr(1, j, normalpts)) << j;
            EXPECT_EQ(t(1, j, bulge3d), tr(1, j, bulge3d)) << j;
            EXPECT_EQ(t(1, j, midcellloc), 0.0) << "no frame without the origin point";
            EXPECT_EQ(t(1, j, bulgeloc), 0.0);
        }
        const double dx = d->u(1, j, bulge3d) - d->u(1, j, midcell3d);
        const double dy = d->v(1, j, bulge3d) - d->v(1, j, midcell3d);
        const double dz = d->w(1, j, bulge3d) - d->w(1, j, midcell3d);
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), d->bulge_heights(1, j), 1e-9) << j;
    }
}

TEST(BalloonedCell, FlatCellHasNoBulgeAndAPlaneFrame) {
    auto d = std::make_unique<Design>();
    cell(*d, [](int) { return 50.0; });
    balloon(*d, 1);
    for (int j = 1; j <= last_point; ++j) {
        EXPECT_EQ(d->bulge_heights(1, j), 0.0);
        for (int k = 0; k < 3; ++k) {
            Table3<double>& t = k == 0 ? d->u : k == 1 ? d->v : d->w;
            EXPECT_EQ(t(1, j, bulge3d), t(1, j, midcell3d)) << j;
            EXPECT_EQ(t(1, j, bulgeloc), t(1, j, midcellloc)) << j;
        }
        EXPECT_EQ(d->u(1, j, midcell3d), 0.0);  // the mean of the two ribs
        EXPECT_NEAR(d->u(1, j, midcellloc), 0.0, 1e-9);  // in the cell plane
        // v along the chord from the nose, w across it: the local airfoil is the contour itself.
        const double th = 2 * 3.141592653589793 * (j - 1) / (last_point - 1);
        EXPECT_NEAR(d->v(1, j, midcellloc), 50 * (1 + std::cos(th)), 1e-9);
        EXPECT_NEAR(d->w(1, j, midcellloc), 8 * std::sin(th), 1e-9) << "extrados on top";
        // The normal points 10 cm off the cell plane.
        EXPECT_NEAR(std::fabs(d->u(1, j, normalpts)), 10.0, 1e-12);
    }
}

// Airfoils flattened to their chords (the thickness flag of section 30 that is neither 0 nor 1):
// the middle airfoil lies on a line and has no plane. The chords drop 1 in 10 (a washin), the
// upper and lower points lie on each other and the developed panel is wider than the rib
// distance, so a plane through any three points would be a guess. The cell is shaped without
// balloon, with finite values everywhere: heights 0, the ballooned airfoil the middle one, the
// local airfoil along v from the nose with u = w = 0, the normal points 10 cm spanwise; its
// shaping zones measure the flat lengths with no extra length and no ease.
TEST(BalloonedCell, FlattenedAirfoilsGiveAFiniteCellWithoutBalloon) {
    auto d = std::make_unique<Design>();
    cell(*d, [](int) { return 51.0; });
    for (int r = 0; r <= 1; ++r)
        for (int j = 1; j <= last_point; ++j) d->w(r, j, skin3d) = -0.1 * d->v(r, j, skin3d);
    for (int j = 1; j <= last_point; ++j) d->bulge_heights(1, j) = -1.0;
    d->airpts(1, 5) = upper_lip + inlet_count - 1;
    d->rib(1, shapegroup) = 1.0;
    d->shapeupcuts(1) = 1, d->upper_cut_lines(1, 2, 1) = 1, d->upper_cut_lines(1, 3, 1) = 5, d->shapeupval(1, 1) = 1.0;
    d->shapelocut(1) = 1, d->lower_cut_lines(1, 2, 1) = 15, d->lower_cut_lines(1, 3, 1) = 18, d->shapeloval(1, 1) = 1.0;
    balloon(*d, 1);
    shape(*d, 1);
    const double nose = d->v(1, np6, midcell3d), dz = 1.0 / std::sqrt(1.01);
    for (int j = 1; j <= last_point; ++j) {
        EXPECT_EQ(d->bulge_heights(1, j), 0.0) << j;
        for (int l : {midcell3d, bulge3d, normalpts, midcellloc, bulgeloc}) {
            for (const Table3<double>* t : {&d->u, &d->v, &d->w}) EXPECT_TRUE(std::isfinite((*t)(1, j, l))) << j;
        }
        for (const Table3<double>* t : {&d->u, &d->v, &d->w}) {
            EXPECT_EQ((*t)(1, j, bulge3d), (*t)(1, j, midcell3d)) << j;
            EXPECT_EQ((*t)(1, j, bulgeloc), (*t)(1, j, midcellloc)) << j;
        }
        EXPECT_NEAR(d->u(1, j, normalpts) - d->u(1, j, midcell3d), 10.0, 1e-12) << j;
        EXPECT_NEAR(d->u(1, j, midcellloc), 0.0, 1e-9) << j;
        EXPECT_NEAR(d->v(1, j, midcellloc), (d->v(1, j, midcell3d) - nose) / dz, 1e-9) << j;
        EXPECT_NEAR(d->w(1, j, midcellloc), 0.0, 1e-9) << j;
    }
    for (int c = 1; c <= 100; ++c) EXPECT_TRUE(std::isfinite(d->shaping_lengths(1, c))) << c;
    for (int zone : {1, 3, 4, 5, 6}) {
        const int c0 = zonecol(zone);
        EXPECT_EQ(d->shaping_lengths(1, c0 + zbulge), d->shaping_lengths(1, c0 + zflat)) << zone;
        EXPECT_EQ(d->shaping_lengths(1, c0 + zextra), 0.0) << zone;
    }
    EXPECT_GT(d->shaping_lengths(1, zonecol(3) + zflat), 10.0);
    EXPECT_EQ(d->shaping_lengths(1, easecut1), 0.0);
    EXPECT_EQ(d->shaping_lengths(1, easecutint), 0.0);
}

// An airfoil whose last intrados point lies back at the nose (a trailing edge typed as 0 0): the
// frame's chord runs to point 1, the extrados end of the same trailing edge, and the local sections
// are those of the closed contour. With point 1 at the nose as well, no end gives a chord: the cell
// is shaped without balloon, finite everywhere.
TEST(BalloonedCell, ContourEndingAtTheNoseKeepsItsFrame) {
    auto ref = std::make_unique<Design>();
    cell(*ref, [](int) { return 51.0; });
    balloon(*ref, 1);
    for (const bool both_ends : {false, true}) {
        auto d = std::make_unique<Design>();
        cell(*d, [](int) { return 51.0; });
        for (int r = 0; r <= 1; ++r)
            for (const int j : {1, last_point}) {
                if (j == 1 && !both_ends) continue;
                d->v(r, j, skin3d) = d->v(r, np6, skin3d);
                d->w(r, j, skin3d) = d->w(r, np6, skin3d);
            }
        balloon(*d, 1);
        for (int j = 1; j <= last_point; ++j) {
            for (int l : {midcell3d, bulge3d, normalpts, midcellloc, bulgeloc})
                for (const Table3<double>* t : {&d->u, &d->v, &d->w})
                    EXPECT_TRUE(std::isfinite((*t)(1, j, l))) << both_ends << " point " << j;
            if (both_ends || j == last_point) continue;
            EXPECT_NEAR(d->u(1, j, midcellloc), ref->u(1, j, midcellloc), 1e-9) << j;
            EXPECT_NEAR(d->v(1, j, midcellloc), ref->v(1, j, midcellloc), 1e-9) << j;
            EXPECT_NEAR(d->w(1, j, midcellloc), ref->w(1, j, midcellloc), 1e-9) << j;
        }
        if (both_ends) {
            for (int j = 1; j <= last_point; ++j) EXPECT_EQ(d->bulge_heights(1, j), 0.0) << j;
        }
    }
}

TEST(BalloonedCell, WiderPanelBulgesOutward) {
    auto d = std::make_unique<Design>();
    cell(*d, [](int) { return 51.0; });
    balloon(*d, 1);
    for (int j = 2; j < last_point; ++j) {
        const double dv = d->v(1, j, bulgeloc) - d->v(1, j, midcellloc);
        const double dw = d->w(1, j, bulgeloc) - d->w(1, j, midcellloc);
        const double du = d->u(1, j, bulgeloc) - d->u(1, j, midcellloc);
        EXPECT_NEAR(std::sqrt(du * du + dv * dv + dw * dw), d->bulge_heights(1, j), 1e-9);
        // Outward: away from the chord line's middle (50, 0).
        const double rx = d->v(1, j, midcellloc) - 50, ry = d->w(1, j, midcellloc);
        EXPECT_GT(rx * dv + ry * dw, 0) << j;
    }
}

TEST(BalloonedCell, RibWithoutPointsIsSkipped) {
    auto d = std::make_unique<Design>();
    EXPECT_NO_THROW(balloon(*d, 3));
    EXPECT_EQ(d->u(3, 1, midcellloc), 0.0);
    EXPECT_EQ(d->bulge_heights(3, 1), 0.0);
}

TEST(Plane3d, PlaneAndPointAlongDirection) {
    const double p1[3] = {1, 0, 0}, p2[3] = {0, 1, 0}, p3[3] = {0, 0, 1};
    double a, b, c, dd;
    plane_through_points(p1, p2, p3, a, b, c, dd);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(dd, -1.0);
    plane_through_points(p2, p1, p3, a, b, c, dd);  // two points swapped: all four negated
    EXPECT_EQ(a, -1.0);
    EXPECT_EQ(dd, 1.0);
    double out[3];
    point_along_direction(p1, 0, 3, 4, 10, out);
    EXPECT_DOUBLE_EQ(out[0], 1);
    EXPECT_DOUBLE_EQ(out[1], 6);
    EXPECT_DOUBLE_EQ(out[2], 8);
    point_along_direction(p1, 0, 3, 4, -5, out);
    EXPECT_DOUBLE_EQ(out[1], -3);
    point_along_direction(p1, 0, 3, 4, 0, out);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[1], 0.0);
}

TEST(SagittaOfArc, ArcHeightAndItsTrace) {
    std::ostringstream con;
    double h = 0;
    sagitta_of_arc(50, 51, h, con);
    EXPECT_NEAR(h, 4.319, 1e-3);
    int lines = 0;
    for (char ch : con.str()) lines += ch == '\n';
    EXPECT_EQ(lines, 141 + 5);
    EXPECT_NE(con.str().find(" haut="), std::string::npos);
}

TEST(SagittaOfArc, TargetsOutsideTheSearchEnd) {
    std::ostringstream con;
    double h = -1;
    sagitta_of_arc(50, 50, h, con);  // not longer than the chord: flat
    EXPECT_EQ(h, 0.0);
    sagitta_of_arc(50, 20, h, con);
    EXPECT_EQ(h, 0.0);
    sagitta_of_arc(50, 100, h, con);  // beyond the half circle
    EXPECT_EQ(h, 25.0);
    sagitta_of_arc(50, 50 * (1 + 1e-13), h, con);  // barely longer: must still end
    EXPECT_GE(h, 0.0);
    EXPECT_LT(h, 0.1);
}

namespace {

// Shaping fixture: row 4, 30 contour points; midcellloc a straight line of unit steps along v,
// bulgeloc the same with extra length extra[j] added to segment j -> j+1.
const int sn1 = 30, sn2 = 12, sn3 = 3;

void shaping_row(Design& d, int r, const double* extra, int group) {
    d.airpts(r, 1) = sn1;
    d.airpts(r, 2) = sn2;
    d.airpts(r, 3) = sn3;
    d.rib(r, shapegroup) = group + 0.0;
    double vb = 0;
    for (int j = 1; j <= sn1; ++j) {
        d.v(r, j, midcellloc) = j;
        d.v(r, j, bulgeloc) = vb;
        vb += 1 + (j < sn1 ? extra[j] : 0);
    }
    for (int c = 1; c <= 100; ++c) d.shaping_lengths(r, c) = -7;  // marks what is not written
}

}  // namespace

TEST(ShapingZoneLengths, OneExtradosCut) {
    auto d = std::make_unique<Design>();
    double ex[sn1 + 1] = {};
    for (int j = 1; j <= 4; ++j) ex[j] = 0.1;    // zone 1, points 1..5: 0.4
    for (int j = 5; j <= 10; ++j) ex[j] = 0.2;   // zone 3, points 5..12: 1.2
    ex[12] = 0.25;                               // zone 4, points 12..14: 0.25
    shaping_row(*d, 4, ex, 2);
    d->shapeupcuts(2) = 1;
    d->upper_cut_lines(1, 2, 2) = 1;
    d->upper_cut_lines(1, 3, 2) = 5;
    d->shapeupval(1, 2) = 1.5;
    shape(*d, 4);
    auto z = [&](int c) { return d->shaping_lengths(4, c); };
    EXPECT_EQ(z(1), 4.0);
    EXPECT_NEAR(z(2), 4.4, 1e-6);
    EXPECT_EQ(z(3), 0.0);
    EXPECT_EQ(z(4), z(5));
    EXPECT_NEAR(z(5), 0.4, 1e-6);
    for (int c = 11; c <= 14; ++c) EXPECT_EQ(z(c), 0.0);
    EXPECT_EQ(z(21), 7.0);
    EXPECT_NEAR(z(25), 1.2, 1e-6);
    EXPECT_EQ(z(23), z(25));
    EXPECT_EQ(z(24), 0.0);
    EXPECT_NEAR(z(easecut1), 1.2, 1e-5);
    EXPECT_EQ(z(31), 2.0);
    EXPECT_EQ(z(35), 0.25);
    EXPECT_EQ(z(33), 0.125);
    EXPECT_EQ(z(34), 0.125);
    for (int c : {15, 16, 36, 41, 45, 51, 55, 7, 10}) EXPECT_EQ(z(c), -7.0) << c;
}

TEST(ShapingZoneLengths, TwoExtradosCutsAndAnIntradosCut) {
    auto d = std::make_unique<Design>();
    double ex[sn1 + 1] = {};
    for (int j = 1; j <= 4; ++j) ex[j] = 0.1;    // zone 1, 1..5: 0.4
    for (int j = 5; j <= 7; ++j) ex[j] = 0.8 / 3; // zone 2, 5..8: 0.8
    for (int j = 8; j <= 11; ++j) ex[j] = 0.3;   // zone 3, 8..12: 1.2
    for (int j = 14; j <= 19; ++j) ex[j] = 0.05; // zone 5, 14..20: 0.3
    for (int j = 20; j <= 28; ++j) ex[j] = 0.1;  // zone 6, 20..29: 0.9
    shaping_row(*d, 4, ex, 1);
    d->shapeupcuts(1) = 2;
    d->upper_cut_lines(1, 2, 1) = 1; d->upper_cut_lines(1, 3, 1) = 5;
    d->upper_cut_lines(2, 2, 1) = 5; d->upper_cut_lines(2, 3, 1) = 8;
    d->shapeupval(1, 1) = 1.0;
    d->shapeupval(2, 1) = 2.0;
    d->shapelocut(1) = 1;
    d->lower_cut_lines(1, 2, 1) = 20; d->lower_cut_lines(1, 3, 1) = 29;
    d->shapeloval(1, 1) = 0.5;
    shape(*d, 4);
    auto z = [&](int c) { return d->shaping_lengths(4, c); };
    EXPECT_NEAR(z(easecut1), 0.4, 1e-5);
    EXPECT_NEAR(z(easecut2), 1.6, 1e-5);
    EXPECT_NEAR(z(easecutint), 0.5 * (0.3 + 0.9) * 0.5, 1e-5);
    EXPECT_EQ(z(13), z(14));
    EXPECT_EQ(z(15), z(13) + z(14));
    EXPECT_EQ(z(41), 6.0);
    EXPECT_EQ(z(43), 0.0);
    EXPECT_EQ(z(44), z(45));
    EXPECT_EQ(z(51), 9.0);
    EXPECT_EQ(z(53), z(55));
    EXPECT_EQ(z(54), 0.0);
    for (int c = 1; c <= 55; ++c) {
        const bool unused = (c % 10 >= 7 || c % 10 == 0) || (c >= 26 && c <= 30) || (c >= 46 && c <= 50);
        if (unused && c != 36) {
            EXPECT_EQ(z(c), -7.0) << c;
        } else {
            EXPECT_NE(z(c), -7.0) << c;
        }
    }
}

TEST(ShapingZoneLengths, NoGroupEmptyZonesRowZeroAndUnsetCutPoints) {
    double ex[sn1 + 1] = {};
    for (int j = 1; j < sn1; ++j) ex[j] = 0.125;
    {  // no group: only the inlet zone
        auto d = std::make_unique<Design>();
        shaping_row(*d, 4, ex, 0);
        shape(*d, 4);
        for (int c = 1; c <= 100; ++c) {
            if (c < 31 || c > 35) {
                EXPECT_EQ(d->shaping_lengths(4, c), -7.0) << c;
            }
        }
        EXPECT_EQ(d->shaping_lengths(4, 35), 0.25);
    }
    {  // zone 1 starting beyond its cut: empty, the ease takes zone 3 alone
        auto d = std::make_unique<Design>();
        shaping_row(*d, 4, ex, 3);
        d->shapeupcuts(3) = 1;
        d->upper_cut_lines(1, 2, 3) = 8; d->upper_cut_lines(1, 3, 3) = 5;
        d->shapeupval(1, 3) = 1.0;
        shape(*d, 4);
        EXPECT_EQ(d->shaping_lengths(4, 1), 0.0);
        EXPECT_EQ(d->shaping_lengths(4, 5), 0.0);
        EXPECT_EQ(d->shaping_lengths(4, easecut1), 0.5 * d->shaping_lengths(4, 25));
    }
    {  // cut points left 0 (section-29 mode 2): zone 3 measured from point 1
        auto d = std::make_unique<Design>();
        shaping_row(*d, 4, ex, 3);
        d->shapeupcuts(3) = 1;
        d->shapeupval(1, 3) = 1.0;
        shape(*d, 4);
        EXPECT_EQ(d->shaping_lengths(4, 1), 0.0);
        EXPECT_EQ(d->shaping_lengths(4, 21), sn2 - 1.0);
        EXPECT_EQ(d->shaping_lengths(4, 25), 0.125 * (sn2 - 1));
    }
    {  // row 0 and a rib without points: all lengths 0
        auto d = std::make_unique<Design>();
        d->airpts(0, 1) = sn1; d->airpts(0, 2) = sn2; d->airpts(0, 3) = sn3;
        d->rib(0, shapegroup) = 1;
        d->shapeupcuts(1) = 2;
        d->upper_cut_lines(1, 2, 1) = 1; d->upper_cut_lines(1, 3, 1) = 5; d->upper_cut_lines(2, 2,
                           1) = 5; d->upper_cut_lines(2, 3, 1) = 8;
        d->shapeupval(1, 1) = d->shapeupval(2, 1) = 1;
        shape(*d, 0);
        for (int c : {1, 2, 5, 6, 15, 16, 25, 35}) EXPECT_EQ(d->shaping_lengths(0, c), 0.0) << c;
        d->rib(7, shapegroup) = 1;
        EXPECT_NO_THROW(shape(*d, 7));
        EXPECT_EQ(d->shaping_lengths(7, 21), 0.0);
    }
}

TEST(ShapingZoneLengths, RunningSumsAreSinglePrecision) {
    auto d = std::make_unique<Design>();
    double ex[sn1 + 1] = {};
    shaping_row(*d, 4, ex, 0);
    for (int j = 1; j <= sn1; ++j) {  // steps of 0.1 along the inlet
        d->v(4, j, midcellloc) = 0.1 * j;
        d->v(4, j, bulgeloc) = 0.1 * j;
    }
    shape(*d, 4);
    const double zf = d->shaping_lengths(4, 31);
    EXPECT_EQ(static_cast<double>(static_cast<float>(zf)), zf);
    EXPECT_NEAR(zf, 0.2, 1e-6);
    EXPECT_EQ(d->shaping_lengths(4, 35), 0.0);
}
