// Nose mylars: the outer edge round the nose, the chamfered inner edge, the rib number and the
// end ticks, on the ds fixture rib (extrados end 30 %, intrados end 15 %).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "detail/rods_mylars.h"
#include "dxf/sheet.h"
#include "rod_fixtures.h"

namespace zcp {
namespace {

using rodtest::Seg;

struct MylarRib {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    Sheet s;
    explicit MylarRib(const double (&def)[6], const char* type = "ds") {
        rodtest::put_rib(*d, 3, rodtest::ds_contour(), 8, 3);
        d->wingtype = type;
        d->rib(3, mylargroup) = 2.9;  // group 2
        for (int f = 1; f <= 6; ++f) d->mylar_defs(2, f) = def[f - 1];
        d->markstypes.table_style(mkpoints) = 1;
    }
    void draw() { draw_nose_mylar(s, d->markstypes, 3, d->u, d->v, 0, 0, d->rib, d->mylar_defs, d->airpts, 1, d->wingtype); }
};

double dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Legs 10 and 5, chamfers 2 and 1 (% of a 100 cm chord): E = (30, 8.5), P = (40, 8.5),
// Q = (15, 1.5), I = (15, -3.5).
TEST(DrawNoseMylar, ChamferedMylar) {
    MylarRib m({30, 10, 2, 15, 5, 1});
    m.draw();
    const auto ents = rodtest::entities(m.s.str());
    const auto segs = rodtest::lines_of(m.s.str());
    // 7 outer-edge lines, 3 dots of the number, 5 + 5 inner-edge lines, 2 ticks of 2 lines.
    ASSERT_EQ(ents.size(), 7u + 3u + 10u + 4u);
    for (int k = 7; k < 10; ++k) EXPECT_EQ(ents[k].name, "POINT");
    ASSERT_EQ(segs.size(), 21u);
    const double dxm = 6380, dxr = 2530;
    // Outer edge: from E to contour point 5, the contour to point 10, then I to point 10.
    EXPECT_NEAR(segs[0].x1, 30 + dxm, 1e-4);
    EXPECT_NEAR(segs[0].y1, 8.5, 1e-4);
    EXPECT_NEAR(segs[0].x2, 20 + dxm, 1e-4);
    EXPECT_NEAR(segs[5].x2, 10 + dxm, 1e-4);
    EXPECT_NEAR(segs[6].x1, 15 + dxm, 1e-4);
    EXPECT_NEAR(segs[6].y1, -3.5, 1e-4);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(segs[k].colour, 10);

    // Inner edge on the rib: E, R1, R2, R3, R4, I (written y = Y with y0 = 0).
    const Seg* in = &segs[7];
    EXPECT_NEAR(in[0].x1, 30, 1e-4);
    EXPECT_NEAR(in[0].y1, 8.5, 1e-4);
    const double r1x = in[1].x1, r1y = in[1].y1, r2x = in[1].x2, r2y = in[1].y2;
    const double r3x = in[3].x1, r3y = in[3].y1, r4x = in[3].x2, r4y = in[3].y2;
    EXPECT_NEAR(r1y, 8.5, 1e-4);  // R1 on the extrados leg
    EXPECT_LT(r1x, 40);
    EXPECT_NEAR(dist(r1x, r1y, 40, 8.5), dist(r2x, r2y, 40, 8.5), 1e-3);
    EXPECT_NEAR(dist(r1x, r1y, r2x, r2y), 2, 1e-3);
    EXPECT_NEAR((r2y - 8.5) * 25 - (r2x - 40) * 7, 0, 1e-3);  // R2 on P-Q
    EXPECT_NEAR(r4x, 15, 1e-4);  // R4 on the intrados leg, below Q
    EXPECT_LT(r4y, 1.5);
    EXPECT_NEAR(dist(r3x, r3y, r4x, r4y), 1, 1e-3);
    EXPECT_NEAR(dist(r3x, r3y, 15, 1.5), dist(r4x, r4y, 15, 1.5), 1e-3);
    EXPECT_NEAR(in[4].x2, 15, 1e-4);
    EXPECT_NEAR(in[4].y2, -3.5, 1e-4);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(segs[12 + k].x1, in[k].x1 + dxm, 1e-4);  // the same edge on the piece
        EXPECT_NEAR(segs[12 + k].y2, in[k].y2, 1e-4);
        EXPECT_EQ(segs[12 + k].colour, 10);
    }
    // Ticks: 0.7 along x from E and 0.7 along y from I, each as its first and last thirds.
    EXPECT_EQ(segs[17].layer, "segment101");
    EXPECT_EQ(segs[17].colour, 2);
    EXPECT_NEAR(segs[17].x1, 30 + dxr, 1e-4);
    EXPECT_NEAR(segs[18].x2, 30.7 + dxr, 1e-4);
    EXPECT_NEAR(segs[18].y2, 8.5, 1e-4);
    EXPECT_NEAR(segs[20].x2, 15 + dxr, 1e-4);
    EXPECT_NEAR(segs[20].y2, -3.5 + 0.7, 1e-4);
}

// A parachute closes its inlet by one straight line between the lips (colour 3).
TEST(DrawNoseMylar, ParachuteInletClosedStraight) {
    MylarRib m({30, 10, 2, 15, 5, 1}, "pc");
    m.draw();
    const auto segs = rodtest::lines_of(m.s.str());
    ASSERT_EQ(segs.size(), 6u + 10u + 4u);
    EXPECT_NEAR(segs[4].x1, 0 + 6380, 1e-4);  // lip point 8 at the nose
    EXPECT_NEAR(segs[4].x2, 10 + 6380, 1e-4);  // to lip point 10
    EXPECT_NEAR(segs[4].y2, -3, 1e-4);
    EXPECT_EQ(segs[4].colour, 3);
    EXPECT_NEAR(segs[5].x1, 15 + 6380, 1e-4);
}

// DrawNoseMylar that cannot be placed draw nothing; coinciding corners still draw a finite mylar.
TEST(DrawNoseMylar, UnplacedMylarsDrawNothing) {
    struct Case {
        const char* what;
        double def[6];
        double group;
        bool points;
        bool drawn;
    };
    const Case cases[] = {
        {"extrados end at the nose", {0, 10, 2, 15, 5, 1}, 2, true, false},
        {"intrados end behind the trailing edge", {30, 10, 2, 120, 5, 1}, 2, true, false},
        {"rib without points", {30, 10, 2, 15, 5, 1}, 2, false, false},
        {"group number below 1", {30, 10, 2, 15, 5, 1}, 0.6, true, false},
        {"corners P and Q coincide", {30, -15, 0, 15, 12, 0}, 2, true, true},
    };
    for (const Case& c : cases) {
        MylarRib m(c.def);
        m.d->rib(3, mylargroup) = c.group;
        if (!c.points) m.d->airpts(3, 1) = m.d->airpts(3, 2) = m.d->airpts(3, 3) = 0;
        m.draw();
        EXPECT_EQ(m.s.str().empty(), !c.drawn) << c.what;
        EXPECT_EQ(m.s.str().find("NaN"), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace zcp
