// Full diagonal ribs (section-12 type 5): the ends kept from row to row, the strips and their 3D
// curves, the two developed halves in box 2-6, the marks and cut-outs on them and on the rib plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../bench/largest_wing.h"
#include "app/stages.h"
#include "geom/geom.h"
#include "hv_fixture.h"
#include "internal/full_diagonal.h"
#include "input/freereader.h"
#include "input/geometry.h"
#include "internal/internal_ribs.h"
#include "wing/wing.h"

namespace zcp {
namespace {

using hvtest::Pt;
using test::parse_entities;

// A four-digit section of 12 % thickness, chord 100, its intrados at half the extrados height:
// ne points from the trailing edge over the extrados to the nose (the last extrados point), then
// ni - 1 intrados points back to the trailing edge, cosine-spaced.
std::vector<Pt> section(int ne, int ni) {
    auto th = [](double x) {
        const double X = x / 100;
        return 60.0 * (0.2969 * std::sqrt(X) - 0.1260 * X - 0.3516 * X * X + 0.2843 * X * X * X - 0.1015 * X * X * X * X);
    };
    std::vector<Pt> pts;
    for (int j = 0; j < ne; ++j) {
        const double x = 50.0 * (1.0 + std::cos(3.141592653589793 * j / (ne - 1)));
        pts.push_back({x, j == ne - 1 ? 0.0 : th(x)});
    }
    for (int m = 1; m < ni; ++m) {
        const double x = 50.0 * (1.0 - std::cos(3.141592653589793 * m / (ni - 1)));
        pts.push_back({x, -0.5 * th(x)});
    }
    return pts;
}

// Rib row r with that section, in the plane x = vx of the wing, its anchors at the given x with
// their arc lengths from the lower trailing edge.
void set_rib(Design& d, int r, double vx, const std::vector<double>& anchors, int ne = 31, int ni = 31) {
    hvtest::set_rib(d, r, section(ne, ni), ne, vx, anchors);
    for (std::size_t k = 0; k < anchors.size(); ++k) d.rib(r, anchx1 + static_cast<int>(k)) = anchors[k];
    intrados_anchors(d, r);
}

// Ribs 1 to 3 in the planes x = 0, 20, 40 with the anchors given; mark and layout settings of a
// small sheet. Rows are added by the test.
std::unique_ptr<Design> three_ribs(const std::vector<double>& a1, const std::vector<double>& a2,
                                   const std::vector<double>& a3) {
    auto d = hvtest::blank();
    d->nhalfribs = 3;
    d->hvdx = 55.0;
    d->hvdy = 150.0;
    d->sewrib = 10.0;
    d->markdist = 10.0;
    d->markinset = 0.5;
    d->ribpitchx = 350.0;
    d->ribpitchy = 90.0;
    d->markstypes.plotter_style(mkpoints) = 2;  // draw_plotter_mark: one circle per mark
    d->markstypes.plotter_size(mkpoints) = 5.0;
    set_rib(*d, 1, 0.0, a1);
    set_rib(*d, 2, 20.0, a2);
    set_rib(*d, 3, 40.0, a3);
    return d;
}

// Row k: a full diagonal rib on rib i under anchor row a (front end line 60, rear 45 degrees,
// scallops 60 % deep, reach c10 = 5).
void diagonal_row(Design& d, int k, int i, int a, double left = 1, double right = 1, double front = 60.0,
                  double c9 = 60.0, double c10 = 5.0) {
    hvtest::set_row(d, k, {5, static_cast<double>(i), static_cast<double>(a), left, right, front, 45.0, c9, c10});
}

// Rows first..last built in turn.
void build_rows(Design& d, Sheet& s, Model3d& m, int first, int last) {
    for (int k = first; k <= last; ++k) build_full_diagonal_rib(d, s, m, k);
}

int count(const std::string& s, const char* name, int colour = -1) {
    int n = 0;
    for (const auto& e : parse_entities(s))
        if (e.name == name && (colour < 0 || static_cast<int>(e.num(62)) == colour)) ++n;
    return n;
}

// Every value a full diagonal rib keeps for rib r.
std::vector<double> kept_values(const Design& d, int r) {
    return {d.diag_front_x(r),   d.diag_front_y(r),   double(d.diag_front_seg(r)),  d.diag_rear_x(r),       d.diag_rear_y(r),
            double(d.diag_rear_seg(r)), d.diag_top_front_x(r), d.diag_top_front_y(r), double(d.diag_top_front_seg(r)), d.diag_top_rear_x(r),
            d.diag_top_rear_y(r), double(d.diag_top_rear_seg(r)), double(d.diag_kept(r)), d.rib(r, diag_arc_intrados), d.rib(r, diag_arc_extrados)};
}

constexpr int kAll = kept_front | kept_rear | kept_top_front | kept_top_rear;

struct Xy {
    double x, y;
};

// One anchor: the one row sets the front and the rear ends, builds the three strips and draws both
// halves (121 rungs each, twice) and the rib-plan marks.
TEST(FullDiagonal, OneAnchorRowDoesFrontAndRear) {
    auto d = three_ribs({50}, {50}, {50});
    diagonal_row(*d, 1, 2, 1);
    Sheet s;
    Model3d m;
    build_full_diagonal_rib(*d, s, m, 1);
    EXPECT_EQ(d->diag_kept(2) & (kept_front | kept_rear), kept_front | kept_rear);
    EXPECT_EQ(d->diag_kept(1), kept_top_front | kept_top_rear);
    EXPECT_EQ(d->diag_kept(3), kept_top_front | kept_top_rear);
    EXPECT_EQ(count(m.str(), "LINE"), 4 * 121);
    EXPECT_EQ(count(s.str(), "LINE", 5), count(s.str(), "LINE", 1));
    EXPECT_GT(count(s.str(), "LINE", 5), 4 * 120);
    EXPECT_EQ(s.str().find("NaN"), std::string::npos);
    // The strips run from their front ends to their rear ends.
    EXPECT_EQ(d->attach_u2(2, 1, 1), d->diag_front_x(2));
    EXPECT_EQ(d->attach_u2(2, 1, 121), d->diag_rear_x(2));
    EXPECT_EQ(d->attach_u1(1, 1, 1), d->diag_top_front_x(1));
    EXPECT_EQ(d->attach_u3(3, 1, 121), d->diag_top_rear_x(3));
}

// Three anchors on all three ribs, rows 1, 2, 3: row 1 sets the front ends, row 2 changes nothing
// kept and draws nothing, row 3 builds and draws everything.
TEST(FullDiagonal, ThreeAnchorsBuildOnTheLastRow) {
    auto d = three_ribs({25, 50, 75}, {25, 50, 75}, {25, 50, 75});
    for (int a = 1; a <= 3; ++a) diagonal_row(*d, a, 2, a);
    Sheet s;
    Model3d m;
    build_full_diagonal_rib(*d, s, m, 1);
    EXPECT_EQ(d->diag_kept(2), kept_front);
    EXPECT_EQ(d->diag_kept(1), kept_top_front);
    EXPECT_EQ(d->diag_kept(3), kept_top_front);
    std::vector<std::vector<double>> before;
    for (int r = 1; r <= 3; ++r) before.push_back(kept_values(*d, r));
    build_full_diagonal_rib(*d, s, m, 2);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(kept_values(*d, r), before[r - 1]) << "rib " << r;
    EXPECT_TRUE(s.str().empty());
    EXPECT_TRUE(m.str().empty());
    build_full_diagonal_rib(*d, s, m, 3);
    EXPECT_EQ(d->diag_kept(2), kept_front | kept_rear);
    EXPECT_EQ(count(m.str(), "LINE"), 4 * 121);
    EXPECT_GT(count(s.str(), "LINE", 1), 4 * 120);
}

// Rib 1 with two anchors beside rib 2 with three: rib 1's strip is built on the row of its own last
// anchor, but no row of rib 2 passes the guard, so nothing is drawn.
TEST(FullDiagonal, NeighbourWithAnotherAnchorCountStopsTheGuard) {
    auto d = three_ribs({25, 75}, {25, 50, 75}, {25, 50, 75});
    for (int a = 1; a <= 3; ++a) diagonal_row(*d, a, 2, a);
    Sheet s;
    Model3d m;
    for (int k = 1; k <= 3; ++k) {
        build_full_diagonal_rib(*d, s, m, k);
        if (k == 2) {
            EXPECT_EQ(d->diag_kept(1), kept_top_front | kept_top_rear);
        }
    }
    EXPECT_TRUE(s.str().empty());
    EXPECT_TRUE(m.str().empty());
}

// A full diagonal rib whose kept ends are not all set draws nothing: a last-anchor row without an
// earlier row of anchor row 1; a front end line that meets no extrados (level with the chord);
// and a later diagonal on the same rib whose front line fails does not reuse the earlier one's end.
TEST(FullDiagonal, UnsetEndsDrawNothing) {
    {
        auto d = three_ribs({25, 75}, {25, 75}, {25, 75});
        diagonal_row(*d, 1, 2, 2);
        Sheet s;
        Model3d m;
        EXPECT_NO_THROW(build_full_diagonal_rib(*d, s, m, 1));
        EXPECT_TRUE(s.str().empty());
        EXPECT_TRUE(m.str().empty());
    }
    {
        auto d = three_ribs({50}, {50}, {50});
        diagonal_row(*d, 1, 2, 1);
        diagonal_row(*d, 2, 2, 1, 1, 1, 0.0);
        Sheet s;
        Model3d m;
        build_full_diagonal_rib(*d, s, m, 1);
        const std::size_t drawn = s.str().size(), drawn3d = m.str().size();
        EXPECT_GT(drawn, 0u);
        build_full_diagonal_rib(*d, s, m, 2);
        EXPECT_EQ(d->diag_kept(1) & kept_top_front, 0);
        EXPECT_EQ(s.str().size(), drawn);
        EXPECT_EQ(m.str().size(), drawn3d);
    }
}

// An upright end line (90 degrees) meets the extrados straight above the end of the anchor span,
// as 89.99 degrees does, not on the chord line.
TEST(FullDiagonal, UprightEndLinesMeetTheExtrados) {
    double x[2], y[2];
    for (int c = 0; c < 2; ++c) {
        auto d = three_ribs({50}, {50}, {50});
        const double ang = c == 0 ? 90.0 : 89.99;
        hvtest::set_row(*d, 1, {5, 2, 1, 1, 1, ang, ang, 60, 10});
        Sheet s;
        Model3d m;
        build_full_diagonal_rib(*d, s, m, 1);
        ASSERT_EQ(d->diag_kept(1), kept_top_front | kept_top_rear) << ang;
        EXPECT_NEAR(d->diag_top_front_x(1), 40.0, 0.01) << ang;
        EXPECT_NEAR(d->diag_top_rear_x(1), 60.0, 0.01) << ang;
        double yt, yr;
        int j;
        extrados_scan(*d, 1, 40.0, false, yt, j);
        extrados_scan(*d, 1, 60.0, false, yr, j);
        // 89.99 degrees loses a little to the single-precision intersection of a slope of 5730.
        const double tol = c == 0 ? 1e-5 : 0.05;
        EXPECT_NEAR(d->diag_top_front_y(1), yt, tol) << ang;
        EXPECT_NEAR(d->diag_top_rear_y(1), yr, tol) << ang;
        x[c] = d->diag_top_front_x(1);
        y[c] = d->diag_top_front_y(1);
    }
    EXPECT_NEAR(x[0], x[1], 0.01);
    EXPECT_NEAR(y[0], y[1], 0.05);
}

// The arc length to the rear end of the intrados strip is the contour length from the lower
// trailing edge, as the anchors' own arc lengths measure it.
TEST(FullDiagonal, RearArcLengthAlongTheContour) {
    auto d = three_ribs({50}, {30, 61.3}, {50});
    diagonal_row(*d, 1, 2, 1);
    diagonal_row(*d, 2, 2, 2);
    Sheet s;
    Model3d m;
    build_rows(*d, s, m, 1, 2);
    auto probe = three_ribs({50}, {d->diag_rear_x(2)}, {50});
    EXPECT_NEAR(d->rib(2, diag_arc_intrados), probe->rib(2, anchsi1), 1e-9);
    EXPECT_NEAR(d->diag_rear_x(2), 66.3, 1e-12);
    // The upper arc length of a neighbour: from the upper trailing edge to where the rear line meets it.
    double run = 0;
    const int jn = d->diag_top_rear_seg(3);
    for (int g = 1; g < jn - 1; ++g)
        run += std::hypot(d->u(3, g + 1, ribcontour) - d->u(3, g, ribcontour), d->v(3, g + 1, ribcontour) - d->v(3, g, ribcontour));
    EXPECT_GT(d->rib(3, diag_arc_extrados), run);
    EXPECT_LT(d->rib(3, diag_arc_extrados),
              run + std::hypot(d->u(3, jn, ribcontour) - d->u(3, jn - 1, ribcontour),
                               d->v(3, jn, ribcontour) - d->v(3, jn - 1, ribcontour)));
}

// Both ends of the intrados strip between the same two contour points: the strip is the straight
// segment between them, divided evenly.
TEST(FullDiagonal, StripEndsInOneContourSegment) {
    auto d = three_ribs({50}, {50}, {50});
    set_rib(*d, 2, 20.0, {60}, 31, 5);  // intrados points at 14.6, 50, 85.4: the ends 59 and 61 between two
    diagonal_row(*d, 1, 2, 1, 1, 1, 60.0, 60.0, 1.0);
    Sheet s;
    Model3d m;
    build_full_diagonal_rib(*d, s, m, 1);
    ASSERT_EQ(d->diag_front_seg(2), d->diag_rear_seg(2));
    const double x1 = d->attach_u2(2, 1, 1), y1 = d->attach_v2(2, 1, 1);
    const double x2 = d->attach_u2(2, 1, 121), y2 = d->attach_v2(2, 1, 121);
    EXPECT_NEAR(x1, 59.0, 1e-12);
    EXPECT_NEAR(x2, 61.0, 1e-5);
    for (int p = 1; p <= 121; ++p) {
        const double t = (p - 1) / 120.0;
        EXPECT_NEAR(d->attach_u2(2, 1, p), x1 + t * (x2 - x1), 1e-5);
        EXPECT_NEAR(d->attach_v2(2, 1, p), y1 + t * (y2 - y1), 1e-5);
    }
}

// Rib 1 on a wing with a centre cell: the left neighbour is row 0, whose strip in 3D is the mirror
// of the same strip on rib 1.
TEST(FullDiagonal, RibOneUsesTheMirrorRow) {
    auto d = three_ribs({50}, {50}, {50});
    d->rib1_planx_f32 = 10.0;
    set_rib(*d, 0, -10.0, {50});
    set_rib(*d, 1, 10.0, {50});
    d->rib(0, rollangle) = d->rib(1, rollangle) = 6.0;
    d->rib(0, washin) = d->rib(1, washin) = 2.0;
    diagonal_row(*d, 1, 1, 1);
    Sheet s;
    Model3d m;
    build_full_diagonal_rib(*d, s, m, 1);
    ASSERT_EQ(count(m.str(), "LINE"), 4 * 121);
    for (int p = 1; p <= 121; p += 10) {
        double X, Y, Z;
        rib_plane_to_3d(*d, 1, d->attach_u1(0, 1, p), d->attach_v1(0, 1, p), X, Y, Z);
        EXPECT_NEAR(d->attach3d_x1(1, p, 1), -X, 1e-9);
        EXPECT_NEAR(d->attach3d_y1(1, p, 1), Y, 1e-9);
        EXPECT_NEAR(d->attach3d_z1(1, p, 1), Z, 1e-9);
    }
}

// A coarse airfoil (five and seven points a side on different ribs): every strip still has 121
// distinct points, and the developed halves are finite, with every rung as long as in 3D.
TEST(FullDiagonal, CoarseAirfoilDevelopsWithoutNaN) {
    auto d = three_ribs({50, 70}, {50, 70}, {50, 70});
    set_rib(*d, 1, 0.0, {50, 70}, 7, 7);
    set_rib(*d, 2, 20.0, {50, 70}, 5, 5);
    set_rib(*d, 3, 40.0, {50, 70}, 7, 5);
    diagonal_row(*d, 1, 2, 1);
    diagonal_row(*d, 2, 2, 2);
    Sheet s;
    Model3d m;
    build_rows(*d, s, m, 1, 2);
    ASSERT_EQ(count(m.str(), "LINE"), 4 * 121);
    EXPECT_EQ(s.str().find("NaN"), std::string::npos);
    EXPECT_EQ(m.str().find("NaN"), std::string::npos);
    for (int h = 1; h <= 2; ++h) {
        for (int p = 1; p <= 121; ++p) {
            const double dev = std::hypot(d->quad_r1x(h, p) - d->quad_l1x(h, p), d->quad_r1y(h, p) - d->quad_l1y(h, p));
            const double in3d = std::sqrt(std::pow(d->turned_x(h + 1, p) - d->turned_x(h, p), 2) +
                                          std::pow(d->turned_y(h + 1, p) - d->turned_y(h, p), 2) +
                                          std::pow(d->turned_z(h + 1, p) - d->turned_z(h, p), 2));
            ASSERT_TRUE(std::isfinite(dev)) << h << " " << p;
            EXPECT_NEAR(dev, in3d, 1e-5 * in3d) << h << " " << p;
            if (p > 1) {
                EXPECT_GT(std::hypot(d->quad_l1x(h, p) - d->quad_l1x(h, p - 1), d->quad_l1y(h, p) - d->quad_l1y(h, p - 1)),
                          1e-6);
                EXPECT_GT(std::hypot(d->quad_r1x(h, p) - d->quad_r1x(h, p - 1), d->quad_r1y(h, p) - d->quad_r1y(h, p - 1)),
                          1e-6);
            }
        }
    }
}

// Each developed half is turned so that its right edge's chord runs along the y axis. The right
// half stands 1.5 first-rung widths right of the left half, its front at the height where the left
// half's front rung ends, and in the same place when the left half is not drawn.
TEST(FullDiagonal, HalvesTurnedAndPlaced) {
    std::string right_only;
    for (int left = 1; left >= 0; --left) {
        auto d = three_ribs({25, 75}, {25, 75}, {25, 75});
        d->rib(1, washin) = 4.0;
        d->rib(3, rollangle) = 8.0;
        diagonal_row(*d, 1, 2, 1, left, 1);
        diagonal_row(*d, 2, 2, 2, left, 1);
        Sheet s;
        Model3d m;
        build_rows(*d, s, m, 1, 2);
        for (int h = 1; h <= 2; ++h) {
            EXPECT_NEAR(d->quad_r1x(h, 121), d->quad_r1x(h, 1), 1e-6);
            EXPECT_GT(d->quad_r1y(h, 121), d->quad_r1y(h, 1) + 50.0);
        }
        std::vector<test::Entity> red;
        for (const auto& e : parse_entities(s.str()))
            if (e.name == "LINE" && e.num(62) == 1) red.push_back(e);
        if (left == 0) {
            EXPECT_EQ(count(s.str(), "LINE", 5), 0);
            EXPECT_EQ(count(m.str(), "LINE"), 2 * 121);
            std::string again;
            for (const auto& e : red) again += *e.value(10) + *e.value(20) + *e.value(11) + *e.value(21);
            EXPECT_EQ(again, right_only);
            continue;
        }
        for (const auto& e : red) right_only += *e.value(10) + *e.value(20) + *e.value(11) + *e.value(21);
        std::vector<test::Entity> blue;
        for (const auto& e : parse_entities(s.str()))
            if (e.name == "LINE" && e.num(62) == 5) blue.push_back(e);
        const test::Entity& rung = blue[240];  // after the 2 x 120 edge segments: P_1 to Q_1
        const double l1 = std::hypot(rung.num(11) - rung.num(10), rung.num(21) - rung.num(20));
        EXPECT_NEAR(red[0].num(10) - blue[0].num(10), 1.5 * l1, 5e-4);
        EXPECT_NEAR(red[0].num(20), rung.num(21), 2e-4);
        EXPECT_NEAR(blue[0].num(10), 1 * 55 * 1.600000023841858 + 5820 - 150, 1e-4);
        EXPECT_NEAR(-blue[0].num(20), 2 * 150 + 800 - 500, 1e-4);
    }
}

// The rib numbers of each half as dot codes stand just inside the piece behind its front rung
// (the left half's offset -e, the right half's +e, both into the piece): i - 1 and i on the left
// half, i and i + 1 on the right, so 1 + 2 and 2 + 3 dots.
TEST(FullDiagonal, DotCodesInsideBehindTheFrontRung) {
    auto d = three_ribs({25, 75}, {25, 75}, {25, 75});
    diagonal_row(*d, 1, 2, 1);
    diagonal_row(*d, 2, 2, 2);
    Sheet s;
    Model3d m;
    build_rows(*d, s, m, 1, 2);
    const auto ents = parse_entities(s.str());
    int found[2] = {0, 0};
    for (int half = 0; half < 2; ++half) {
        std::vector<test::Entity> lines;
        for (const auto& e : ents)
            if (e.name == "LINE" && e.num(62) == (half == 0 ? 5 : 1)) lines.push_back(e);
        ASSERT_GT(lines.size(), 240u);
        const test::Entity& rung = lines[240];  // P_1 to Q_1, after the 2 x 120 edge segments
        const double px = rung.num(10), py = rung.num(20), rx = rung.num(11) - px, ry = rung.num(21) - py;
        const double rl = std::hypot(rx, ry);
        const test::Entity& inner = lines[120];  // P_61 to P_62: a point well inside the edge
        const double side = rx * (inner.num(20) - py) - ry * (inner.num(10) - px);
        for (const auto& e : ents) {
            if (e.name != "POINT" || e.num(62) != 7) continue;
            const double qx = e.num(10) - px, qy = e.num(20) - py;
            const double along = (qx * rx + qy * ry) / rl;
            if (along < 0 || along > rl) continue;  // beside the other half
            const double across = (rx * qy - ry * qx) / rl;
            ++found[half];
            EXPECT_GT(across * side, 0.0) << half;  // on the piece's side of the rung
            EXPECT_LT(std::fabs(across), 3.0) << half;
        }
    }
    EXPECT_EQ(found[0], 3);
    EXPECT_EQ(found[1], 5);
}

// The cut lines of both halves lie at the rib allowance (sewrib, not the internal-rib sewvrib)
// outside each edge, perpendicular to the segment that starts at each station; station 120 takes
// its own segment's angles as computed and station 121 those angles rounded to single precision.
// The width at the front (column 15) is that of the right half, the last drawn.
TEST(FullDiagonal, CutLinesAtTheRibAllowance) {
    auto d = three_ribs({25, 75}, {25, 75}, {25, 75});
    d->rib(1, washin) = 4.0;
    d->rib(3, rollangle) = 8.0;
    d->sewvrib = 3.0;
    diagonal_row(*d, 1, 2, 1);
    diagonal_row(*d, 2, 2, 2);
    Sheet s;
    Model3d m;
    build_rows(*d, s, m, 1, 2);
    const double dcut = 0.10000000149011612 * d->sewrib;
    const double x0l = 1 * (d->hvdx * 1.600000023841858) + 5820.0 * d->sheetscale - 150.0;
    const double l1 = static_cast<float>(std::hypot(d->quad_r1x(1, 1) - d->quad_l1x(1, 1),
                                                    d->quad_r1y(1, 1) - d->quad_l1y(1, 1)));
    const double x0[3] = {0, x0l, 5820.0 * d->sheetscale + 1 * (d->hvdx * 1.600000023841858) +
                                      static_cast<float>(1.5 * l1) - 150.0};
    const double y0 = 2 * d->hvdy + 800.0 * d->sheetscale - 500.0;
    for (int h = 1; h <= 2; ++h) {
        double u = 0, v = 0;
        for (int p = 1; p <= 121; ++p) {
            if (p <= 120) {
                u = edge_angle(d->quad_l1x(h, p), d->quad_l1y(h, p), d->quad_l2x(h, p), d->quad_l2y(h, p), u, 0.0);
                v = edge_angle(d->quad_r1x(h, p), d->quad_r1y(h, p), d->quad_r2x(h, p), d->quad_r2y(h, p), v, 0.0);
            } else {
                u = static_cast<float>(u);
                v = static_cast<float>(v);
            }
            EXPECT_EQ(d->cut_left_x(h, p), x0[h] + d->quad_l1x(h, p) - dcut * std::sin(u)) << h << " " << p;
            EXPECT_EQ(d->cut_left_y(h, p), y0 + d->quad_l1y(h, p) - dcut * std::cos(u)) << h << " " << p;
            EXPECT_EQ(d->cut_right_x(h, p), x0[h] + d->quad_r1x(h, p) + dcut * std::sin(v)) << h << " " << p;
            EXPECT_EQ(d->cut_right_y(h, p), y0 + d->quad_r1y(h, p) + dcut * std::cos(v)) << h << " " << p;
            // One allowance away from the edge, on the outer side of each edge (the piece lies
            // between x of P and x of Q).
            EXPECT_NEAR(std::hypot(d->cut_left_x(h, p) - x0[h] - d->quad_l1x(h, p), d->cut_left_y(h, p) - y0 - d->quad_l1y(h, p)), dcut,
                        1e-9);
            EXPECT_LT(d->cut_left_x(h, p) - x0[h], d->quad_l1x(h, p));
            EXPECT_GT(d->cut_right_x(h, p) - x0[h], d->quad_r1x(h, p));
        }
    }
    EXPECT_DOUBLE_EQ(d->hvribs(2, 15),
                     std::hypot(d->cut_right_x(2, 1) - d->cut_left_x(2, 1), d->cut_right_y(2, 1) - d->cut_left_y(2, 1)));
}

// The rib-plan marks: three points (each drawn twice: plotter and cutting-table copy) at both ends
// of the intrados strip, and for each drawn half its two end lines and three points at their
// extrados ends.
TEST(FullDiagonal, RibPlanMarksFollowTheSwitches) {
    struct Case {
        double left, right;
        int marks, blue, red;
    } cases[] = {{0, 0, 6, 0, 0}, {1, 0, 12, 2, 0}, {0, 1, 12, 0, 2}, {1, 1, 18, 2, 2}};
    for (const Case& c : cases) {
        auto d = three_ribs({50}, {50}, {50});
        diagonal_row(*d, 1, 2, 1, c.left, c.right);
        const DiagonalRow r = full_diagonal_strips(*d, 1);
        Sheet s;
        draw_full_diagonal_rib_marks(*d, s, 1, r, true);
        EXPECT_EQ(count(s.str(), "CIRCLE", 6), c.marks);
        EXPECT_EQ(count(s.str(), "POINT", 6), c.marks);
        EXPECT_EQ(count(s.str(), "LINE", 5), c.blue);
        EXPECT_EQ(count(s.str(), "LINE", 1), c.red);
    }
}

// Where the rib-plan marks stand: the first point of each mark markinset from its end point along
// the end line, in the seam allowance outside the contour (under the intrados of the loaded rib,
// above the extrados of the neighbour), the second and third 1 and 2 cm further back into the rib.
TEST(FullDiagonal, RibPlanMarksStandOnTheEndLines) {
    auto d = three_ribs({40}, {40}, {40});
    diagonal_row(*d, 1, 2, 1, 1, 0);
    const DiagonalRow r = full_diagonal_strips(*d, 1);
    Sheet s;
    draw_full_diagonal_rib_marks(*d, s, 1, r, true);
    std::vector<Xy> c;  // plotter marks, in rib-plane coordinates of their rib
    for (const auto& e : parse_entities(s.str()))
        if (e.name == "CIRCLE") c.push_back({e.num(10), e.num(20)});
    ASSERT_EQ(c.size(), 12u);
    // Rib 2 stands in the second row of the rib grid, rib 1 in the first; x from 700, y from 100.
    auto plane = [&](const Xy& p, int rib) { return Xy{p.x - 700.0, 100.0 + (rib - 1) * 90.0 + p.y}; };
    // The end lines of rib 1, from the intrados up to the extrados; the loaded rib's marks follow
    // their directions.
    const double fx = d->diag_top_front_x(1) - d->control_u(1, 1, 2), fy = d->diag_top_front_y(1) - d->control_v(1, 1,
                                                            2);
    const double bx = d->diag_top_rear_x(1) - d->control_u(1, 1, 4), by = d->diag_top_rear_y(1) - d->control_v(1, 1, 4);
    struct End {
        int rib;
        double ex, ey;  // the end point on the contour
        double ix, iy;  // the direction of the end line into the rib there
        bool extrados;
    } ends[4] = {
        {2, d->diag_front_x(2), d->diag_front_y(2), fx, fy, false},
        {2, d->diag_rear_x(2), d->diag_rear_y(2), bx, by, false},
        {1, d->diag_top_front_x(1), d->diag_top_front_y(1), -fx, -fy, true},
        {1, d->diag_top_rear_x(1), d->diag_top_rear_y(1), -bx, -by, true},
    };
    // Marks in order: on rib 2 front, rear for k = 1, 2, 3; then on rib 1 the same.
    for (int n = 0; n < 4; ++n) {
        const End& e = ends[n];
        const double lx = e.ix, ly = e.iy, ll = std::hypot(lx, ly);
        for (int k = 1; k <= 3; ++k) {
            const Xy p = plane(c[(n / 2) * 6 + (k - 1) * 2 + n % 2], e.rib);
            const double along = ((p.x - e.ex) * lx + (p.y - e.ey) * ly) / ll;  // into the rib
            const double across = ((p.x - e.ex) * ly - (p.y - e.ey) * lx) / ll;
            EXPECT_NEAR(along, -(0.5 - (k - 1)), 0.01) << n << " " << k;  // circles at two decimals
            EXPECT_NEAR(across, 0.0, 0.01) << n << " " << k;
            if (k > 1) continue;
            double yc;
            int j;
            if (e.extrados) {
                ASSERT_TRUE(extrados_scan(*d, e.rib, p.x, false, yc, j));
                EXPECT_GT(p.y, yc) << n;
            } else {
                ASSERT_TRUE(intrados_scan(*d, e.rib, p.x, yc, j));
                EXPECT_LT(p.y, yc) << n;
            }
        }
    }
}

// The largest wing of the benchmarks draws every one of its 18 full diagonal ribs (rows of anchor
// rows 1 to 5 on ribs of five anchors, front end lines of 60 degrees): the row of the last anchor
// row draws both halves and leaves the width of the right one in column 15; the rows before it
// draw nothing.
TEST(FullDiagonal, BenchmarkWingDrawsEveryFullDiagonalRib) {
    char tmpl[] = "/tmp/zcp-fd-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    std::ofstream(dir / zcp_bench::kAirfoilName) << zcp_bench::largest_airfoil();
    auto d = std::make_unique<Design>();
    std::ostringstream con;
    Sheet sheet;
    Model3d model;
    {
        const hvtest::InFolder in(dir);
        FreeReader reader("zephyrcanopus.txt", zcp_bench::largest_geometry());
        read_geometry(reader, *d, con);
        draw_area_and_box11(*d, sheet, con);
        build_rib_points(*d);
    }
    std::filesystem::remove_all(dir);
    place_rib_anchors(*d);
    draw_rib_anchor_marks(*d, sheet);
    build_internal_ribs(*d, sheet, model);
    int drawn = 0;
    for (int k = 1; k <= d->nhv; ++k) {
        if (d->hvribs(k, 2) != 5.0) continue;
        SCOPED_TRACE("row " + std::to_string(k));
        if (hv_column_int(*d, k, 4) == 5) {
            EXPECT_GT(d->hvribs(k, 15), 0.0);
            drawn += d->hvribs(k, 15) > 0.0;
        } else {
            EXPECT_EQ(d->hvribs(k, 15), 0.0);
        }
    }
    EXPECT_EQ(drawn, 18);
}

// ---------------------------------------------------------------- marks and cut-outs on a piece

// A developed left half laid out by hand: edge P along x = 0, edge Q along x = 10, station p at
// y = p - 1, so both edges are 120 long; the ends' arc lengths are 0, the anchors at 100 and 60
// from the rear end (y = 20 and y = 60 on Q).
// As a right half (row 1, rib 1 on its left edge P, rib 2 on Q), P is the anchor edge.
struct Rectangle {
    std::unique_ptr<Design> d = hvtest::blank();
    bool right;
    Rectangle(double c9, double c10, bool right_half = false) : right(right_half) {
        d->markdist = 7.0;
        d->markinset = 0.5;
        d->rib(1, nanchors) = 2;
        d->rib(1, anchsi1) = 100.0;
        d->rib(1, anchsi1 + 1) = 60.0;
        hvtest::set_row(*d, 1, {5, 1, 2, 1, 1, 60, 45, c9, c10});
        const int h = right ? 1 : 0;
        for (int p = 1; p <= 121; ++p) {
            d->quad_l1x(h, p) = 0.0;
            d->quad_r1x(h, p) = 10.0;
            d->quad_l1y(h, p) = d->quad_r1y(h, p) = p - 1;
        }
    }
    std::string draw() {
        Sheet s;
        draw_diagonal_piece_marks(s, *d, 1, right ? 1 : 0, right, 0.0, 0.0, 120.0, 120.0, right ? 1 : 5);
        return s.str();
    }
};

std::vector<Xy> points_of(const std::string& s, int colour) {
    std::vector<Xy> out;
    for (const auto& e : parse_entities(s))
        if (e.name == "POINT" && e.num(62) == colour) out.push_back({e.num(10), -e.num(20)});
    return out;
}
std::vector<Xy> line_ends(const std::string& s) {
    std::vector<Xy> out;
    for (const auto& e : parse_entities(s))
        if (e.name == "LINE") {
            out.push_back({e.num(10), -e.num(20)});
            out.push_back({e.num(11), -e.num(21)});
        }
    return out;
}

// Equidistant marks every markdist from the rib's trailing edge while on the edge, at most 60 per
// edge, in the allowance outside each edge; the segment from station 2 to station 1 gets none.
TEST(DiagonalPieceMarks, EquidistantMarkLimits) {
    struct Case {
        double markdist, base;
        int per_edge;
    } cases[] = {
        {7.0, 0.0, 16},    // 7 .. 112; 119 would fall between stations 2 and 1
        {1.0, 0.0, 60},    // at most 60
        {200.0, 0.0, 0},   // longer than the edge
        {7.0, 50.0, 17},   // 56 .. 168 from the trailing edge: 6 .. 118 along the edge
    };
    for (const Case& c : cases) {
        Rectangle r(60, 5);
        r.d->markdist = c.markdist;
        r.d->rib(0, diag_arc_extrados) = c.base;
        r.d->rib(1, diag_arc_intrados) = c.base;
        r.d->rib(1, anchsi1) = 100.0 + c.base;
        r.d->rib(1, anchsi1 + 1) = 60.0 + c.base;
        const auto marks = points_of(r.draw(), 3);
        ASSERT_EQ(static_cast<int>(marks.size()), 2 * c.per_edge) << c.markdist << " " << c.base;
        for (int n = 0; n < c.per_edge; ++n) {
            const double t = static_cast<double>(static_cast<float>((n + 1 + (c.base > 0 ? 7 : 0)) * c.markdist));
            EXPECT_NEAR(marks[n].x, -0.5, 1e-6);
            EXPECT_NEAR(marks[n].y, 120.0 - (t - c.base), 1e-4);
            EXPECT_NEAR(marks[c.per_edge + n].x, 10.5, 1e-6);
        }
    }
}

// Anchor marks: three dots 1 cm apart along x, the first markinset outside the anchor edge, the
// others into the piece.
TEST(DiagonalPieceMarks, AnchorDots) {
    Rectangle r(60, 5);
    const auto dots = points_of(r.draw(), 30);
    ASSERT_EQ(dots.size(), 6u);
    const double want[6][2] = {{10.5, 20}, {9.5, 20}, {8.5, 20}, {10.5, 60}, {9.5, 60}, {8.5, 60}};
    for (int n = 0; n < 6; ++n) {
        EXPECT_NEAR(dots[n].x, want[n][0], 1e-6);
        EXPECT_NEAR(dots[n].y, want[n][1], 1e-4);
    }
}

// Between the anchors at y = 20 and y = 60 (midpoint 40), c10 = 5: a scallop 100 % deep reaches
// the other edge; an ellipse of c9 = 100.5 is 99 % of the width wide, one of 150 has no width; a
// reach of half the anchor gap (20) leaves no parabola: no cut-out and no NaN.
TEST(DiagonalPieceMarks, CutOuts) {
    {
        const auto ends = line_ends(Rectangle(100, 5).draw());
        ASSERT_FALSE(ends.empty());
        double xmin = 1e9;
        for (const Xy& p : ends) xmin = std::min(xmin, p.x);
        EXPECT_NEAR(xmin, 0.0, 1e-5);
        EXPECT_NEAR(ends.front().y, 25.0, 1e-6);  // starts c10 beyond the first anchor
        for (const Xy& p : ends) EXPECT_TRUE(p.y >= 25.0 - 1e-4 && p.y <= 55.0 + 1e-3) << p.y;
    }
    {
        const auto ends = line_ends(Rectangle(100.5, 5).draw());
        ASSERT_EQ(ends.size(), 200u);
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (const Xy& p : ends) {
            xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        }
        EXPECT_NEAR(xmin, 0.05, 1e-6);
        EXPECT_NEAR(xmax, 9.95, 1e-6);
        EXPECT_NEAR(ymin, 30.0, 1e-3);  // c10 inside the scallop's ends at 25 and 55
        EXPECT_NEAR(ymax, 50.0, 1e-3);
        EXPECT_NEAR(ends.front().x, ends.back().x, 1e-9);  // closed
        EXPECT_NEAR(ends.front().y, ends.back().y, 1e-9);
    }
    {
        const auto ends = line_ends(Rectangle(150, 5).draw());
        ASSERT_EQ(ends.size(), 200u);
        for (const Xy& p : ends) EXPECT_NEAR(p.x, 5.0, 1e-9);
    }
    {
        const std::string s = Rectangle(60, 20).draw();
        EXPECT_TRUE(line_ends(s).empty());
        EXPECT_EQ(s.find("NaN"), std::string::npos);
        EXPECT_EQ(points_of(s, 30).size(), 6u);
    }
}

// Cut-outs stay inside the piece over the whole range of column 9, at both ends, in both halves:
// a scallop of 0 % lies on the straight anchor edge and cuts nothing, one of 100 % reaches the
// other edge; elliptic holes just above 100 and just below 150 keep clear of both edges.
TEST(DiagonalPieceMarks, CutOutsStayInsideThePieceAtTheEndsOfTheirRange) {
    for (const bool right : {false, true}) {
        for (const double c9 : {0.0, 60.0, 100.0, 100.001, 149.99}) {
            const auto ends = line_ends(Rectangle(c9, 5, right).draw());
            SCOPED_TRACE(std::to_string(c9) + (right ? " right" : " left"));
            if (c9 == 0.0) {
                EXPECT_TRUE(ends.empty());
                continue;
            }
            ASSERT_FALSE(ends.empty());
            double xmin = 1e9, xmax = -1e9;
            for (const Xy& p : ends) {
                xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
                EXPECT_TRUE(p.y >= 25.0 - 1e-4 && p.y <= 55.0 + 1e-3) << p.y;
            }
            EXPECT_GE(xmin, -1e-5);
            EXPECT_LE(xmax, 10.0 + 1e-5);
            if (c9 == 100.0) {
                EXPECT_NEAR(right ? xmax : xmin, right ? 10.0 : 0.0, 1e-5);
            }
        }
    }
}

// A type-5 row whose cut-outs would leave the piece (column 9 below 0, or 150 and more) ends the
// run before any internal rib is drawn, naming the row and the value; the ends of the range pass.
TEST(FullDiagonal, CutOutOutsideItsRangeEndsTheRun) {
    const struct {
        double c9;
        const char* shown;  // nullptr: the row passes
    } cases[] = {{0.0, nullptr},     {100.0, nullptr},  {100.0001, nullptr}, {149.999, nullptr},
                 {-0.001, "-0.001"}, {-30.0, "-30"},    {150.0, "150"},      {200.0, "200"},
                 {250.0, "250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c9);
        auto d = three_ribs({40, 70}, {40, 70}, {40, 70});
        diagonal_row(*d, 1, 2, 1);
        diagonal_row(*d, 2, 2, 2, 1, 1, 60.0, c.c9);
        if (!c.shown) {
            EXPECT_NO_THROW(check_hv_row(*d, 2));
            continue;
        }
        hvtest::expect_row_error(*d, std::string("zephyrcanopus.txt:302: section 12, row 2: cut-out ") + c.shown +
                                         " (column 9) must lie from 0 to 100 (scallop depth in %) or above 100 and "
                                         "below 150 (elliptic holes), else the cut-outs leave the piece");
    }
}

// The right half mirrors the sides: its anchor edge is P (x = 0), so the anchor dots start
// markinset left of it and step right into the piece, the other edge's marks (on Q, counted from
// rib 2's arc length) come first and stand right of Q, and the scallops bulge towards +x.
TEST(DiagonalPieceMarks, RightHalfMirrorsTheSides) {
    Rectangle r(100, 5, true);
    r.d->rib(2, diag_arc_extrados) = 50.0;  // Q: marks at 56 .. 168 from rib 2's trailing edge
    const std::string s = r.draw();
    const auto dots = points_of(s, 30);
    ASSERT_EQ(dots.size(), 6u);
    const double want[6][2] = {{-0.5, 20}, {0.5, 20}, {1.5, 20}, {-0.5, 60}, {0.5, 60}, {1.5, 60}};
    for (int n = 0; n < 6; ++n) {
        EXPECT_NEAR(dots[n].x, want[n][0], 1e-6);
        EXPECT_NEAR(dots[n].y, want[n][1], 1e-4);
    }
    const auto marks = points_of(s, 3);
    ASSERT_EQ(marks.size(), 17u + 16u);
    for (int n = 0; n < 17; ++n) {
        EXPECT_NEAR(marks[n].x, 10.5, 1e-6);
        EXPECT_NEAR(marks[n].y, 120.0 - (static_cast<float>((n + 8) * 7.0) - 50.0), 1e-4);
    }
    for (int n = 17; n < 33; ++n) EXPECT_NEAR(marks[n].x, -0.5, 1e-6);
    const auto ends = line_ends(s);
    ASSERT_FALSE(ends.empty());
    double xmax = -1e9;
    for (const Xy& p : ends) {
        xmax = std::max(xmax, p.x);
        EXPECT_GE(p.x, -1e-5);
    }
    EXPECT_NEAR(xmax, 10.0, 1e-5);
    EXPECT_EQ(count(s, "LINE", 1), static_cast<int>(ends.size() / 2));
}

}  // namespace
}  // namespace zcp
