// The airfoil files and the rib point chain: counts, contour, washin, roll, 3D placement, row 0,
// intrados anchors, cut outline, thickness and the shaping cut-line field.
#include <gtest/gtest.h>

#include <cmath>

#include "app/stages.h"
#include "model/errors.h"
#include "model/numbers.h"
#include "wing/wing.h"
#include "wing_fixture.h"

namespace zcp {
namespace {

using test::airfoil_text;
using test::planform;
using test::ScratchDir;
using test::set_airfoil_name;

// A thin diamond of chord fraction 1: upper trailing edge, upper middle, nose, lower middle,
// lower trailing edge; the inlet is the nose point alone.
const std::vector<std::pair<double, double>> kDiamond = {{1, 0}, {0.5, 0.05}, {0, 0}, {0.5, -0.05}, {1, 0}};

// Three ribs of chord 100: ribs 1 and 3 on the diamond, rib 2 named `middle`.
std::unique_ptr<Design> diamond_ribs(const ScratchDir& dir, const char* middle) {
    dir.write("foil.txt", airfoil_text(3, 1, 3, kDiamond));
    auto d = planform(3, 100.0, 100.0);
    set_airfoil_name(*d, 1, "foil.txt");
    set_airfoil_name(*d, 2, middle);
    set_airfoil_name(*d, 3, "foil.txt");
    return d;
}

TEST(AirfoilFiles, FourPointAirfoilGivesInletAndNosePoints) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 2, {{1, 0}, {0, 0}, {0.5, -0.1}, {1, 0}}));
    auto d = planform(1);
    set_airfoil_name(*d, 1, "foil.txt");
    build_rib_points(*d);
    EXPECT_EQ(d->airpts(1, 1), 4);
    EXPECT_EQ(d->airpts(1, 5), 2);
    EXPECT_EQ(d->airpts(1, 6), 2);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d->airpts(0, k), d->airpts(1, k)) << k;
}

TEST(AirfoilFiles, ChainPlacesAPointInTheWing) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 1, {{1, 0}, {0.5, 0.2}, {0, 0}}));
    auto d = planform(1, 100.0, 200.0);
    set_airfoil_name(*d, 1, "foil.txt");
    d->rib(1, thickfactor) = 0.5;  // the file's y of 0.2 becomes 0.1
    d->rib(1, vaultx) = 100.0;
    d->rib(1, vaultz) = 20.0;
    d->rib(1, planyle) = 10.0;
    build_rib_points(*d);
    EXPECT_DOUBLE_EQ(d->v(1, 2, airfoilfile), 0.1);
    EXPECT_DOUBLE_EQ(d->u(1, 2, airfoilpct), 50.0);
    EXPECT_DOUBLE_EQ(d->u(1, 2, ribcontour), 100.0);
    EXPECT_DOUBLE_EQ(d->v(1, 2, ribcontour), 20.0);
    EXPECT_DOUBLE_EQ(d->x(1, 2), 100.0);
    EXPECT_DOUBLE_EQ(d->y(1, 2), 110.0);
    EXPECT_DOUBLE_EQ(d->z(1, 2), 0.0);
}

TEST(AirfoilFiles, WashinTurnsAboutThePivotAndRollTiltsTheRib) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 1, {{0.25, 0}, {0, 0}, {1, 0}}));
    auto d = planform(1, 100.0, 100.0);
    set_airfoil_name(*d, 1, "foil.txt");
    d->rib(1, washin) = 90.0;
    d->rib(1, rollangle) = 90.0;
    d->rib(1, vertoffset) = 0.0;
    build_rib_points(*d);
    EXPECT_NEAR(d->u(1, 1, washinrot), 25.0, 1e-12);
    EXPECT_NEAR(d->v(1, 1, washinrot), 0.0, 1e-12);
    EXPECT_NEAR(d->u(1, 2, washinrot), 25.0, 1e-12);
    EXPECT_NEAR(d->v(1, 2, washinrot), 25.0, 1e-12);
    // Rolled by 90 degrees the height of 25 goes into the third coordinate, and x moves out.
    EXPECT_NEAR(d->v(1, 2, rollrot), 0.0, 1e-12);
    EXPECT_NEAR(d->w(1, 2, rollrot), -25.0, 1e-12);
    EXPECT_NEAR(d->x(1, 2), d->rib(1, vaultx) + 25.0, 1e-12);
}

TEST(AirfoilFiles, VerticalOffsetLowersThePointBeforeTheTurnButNotTheContour) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 1, {{1, 0}, {0.5, 0.1}, {0, 0}}));
    auto d = planform(1, 100.0, 100.0);
    set_airfoil_name(*d, 1, "foil.txt");
    d->rib(1, washin) = 90.0;
    d->rib(1, vertoffset) = 4.0;
    d->rib(1, vaultz) = 20.0;
    d->rib(1, planyle) = 10.0;
    build_rib_points(*d);
    // (50, 10) lowered to (50, 6), turned a quarter about (25, 0): (31, -25).
    EXPECT_DOUBLE_EQ(d->u(1, 2, ribcontour), 50.0);
    EXPECT_DOUBLE_EQ(d->v(1, 2, ribcontour), 10.0);
    EXPECT_NEAR(d->u(1, 2, washinrot), 31.0, 1e-12);
    EXPECT_NEAR(d->v(1, 2, washinrot), -25.0, 1e-12);
    EXPECT_NEAR(d->y(1, 2), 41.0, 1e-12);
    EXPECT_NEAR(d->z(1, 2), 45.0, 1e-12);
}

TEST(AirfoilFiles, OnlyNamesEndingInLowerCaseTxtAreAirfoils) {
    const struct {
        const char* name;
        bool airfoil;
    } cases[] = {{"wing.txt", true},  {"wing.txt                    ", true}, {"wing.TXT", false},
                 {"txt", true},       {"tx", false},                         {"", false},
                 {"wing.txt.bak", false}, {"wing.dat", false}};
    for (const auto& c : cases) EXPECT_EQ(is_airfoil_name(c.name), c.airfoil) << '"' << c.name << '"';
}

TEST(AirfoilFiles, RibWithoutAirfoilKeepsZeroPointsAndNothingIsCreated) {
    ScratchDir dir;
    auto d = diamond_ribs(dir, "wing.TXT");
    d->rib(2, nanchors) = 2;
    build_rib_points(*d);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "wing.TXT"));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d->airpts(2, k), 0) << k;
    EXPECT_EQ(d->x(2, 1), 0.0);
    EXPECT_EQ(d->u(2, 1, ribcut), 0.0);
    EXPECT_EQ(d->airpts(3, 1), 5);
}

TEST(AirfoilFiles, BadFilesEndTheRunNamingFileAndRib) {
    ScratchDir dir;
    std::string big = "big\n501\n250\n1\n251\n";
    for (int j = 0; j < 501; ++j) big += "0.5 0.0\n";
    dir.write("big.txt", big);
    dir.write("short.txt", "short\n5\n3\n1\n3\n1 0\n0.5 0.05\n0 0\n");
    const struct {
        const char* name;
        const char* says;
    } cases[] = {{"big.txt", "501"}, {"short.txt", "end of file"}, {"missing.txt", "missing.txt"}};
    for (const auto& c : cases) {
        auto d = planform(2);
        set_airfoil_name(*d, 2, c.name);
        try {
            build_rib_points(*d);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const InputError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(c.name), std::string::npos) << m;
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
            EXPECT_NE(m.find("rib 2"), std::string::npos) << m;
        }
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.txt"));
    }
}

// A file named by several ribs serves each of them with its own thickness factor.
TEST(AirfoilFiles, AFileNamedBySeveralRibsGivesEachItsOwnThickness) {
    ScratchDir dir;
    auto d = diamond_ribs(dir, "foil.txt");
    const double tf[] = {1.0, 0.3, 7.0};
    for (int i = 1; i <= 3; ++i) d->rib(i, thickfactor) = tf[i - 1];
    build_rib_points(*d);
    for (int i = 1; i <= 3; ++i) {
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(d->airpts(i, k), d->airpts(1, k)) << i << " " << k;
        for (int j = 1; j <= 5; ++j) {
            EXPECT_EQ(d->u(i, j, airfoilfile), kDiamond[static_cast<std::size_t>(j - 1)].first) << i << " " << j;
            EXPECT_EQ(d->v(i, j, airfoilfile), kDiamond[static_cast<std::size_t>(j - 1)].second * tf[i - 1])
                << i << " " << j;
        }
    }
    EXPECT_EQ(d->airpts(1, 1), 5);
}

// Several ribs naming files that cannot be read: the run ends with the error of the first such
// rib in rib order, at the line of its file, whichever file is read first.
TEST(AirfoilFiles, TheFirstRibInOrderWithABadFileNamesTheError) {
    ScratchDir dir;
    dir.write("good.txt", airfoil_text(3, 1, 3, kDiamond));
    dir.write("bad.txt", "bad\n5\n3\n1\n3\n1 0\n0.5 x\n0 0\n0.5 -0.05\n1 0\n");
    const struct {
        const char* names[4];
        const char* starts;
        int rib;
    } cases[] = {
        {{"good.txt", "bad.txt", "good.txt", "bad.txt"}, "bad.txt:7: ", 2},
        {{"good.txt", "good.txt", "missing.txt", "bad.txt"}, "missing.txt: ", 3},
        {{"bad.txt", "missing.txt", "bad.txt", "missing.txt"}, "bad.txt:7: ", 1},
    };
    for (const auto& c : cases) {
        auto d = planform(4);
        for (int i = 1; i <= 4; ++i) set_airfoil_name(*d, i, c.names[i - 1]);
        try {
            build_rib_points(*d);
            ADD_FAILURE() << "accepted";
        } catch (const InputError& e) {
            const std::string m = e.what(), tail = " (airfoil file of rib " + std::to_string(c.rib) + ")";
            EXPECT_EQ(m.rfind(c.starts, 0), 0u) << m;
            ASSERT_GE(m.size(), tail.size()) << m;
            EXPECT_EQ(m.substr(m.size() - tail.size()), tail) << m;
        }
    }
}

TEST(AirfoilFiles, RowZeroMirrorsRibOneWithItsAnchors) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(3, 1, 3, kDiamond));
    auto d = planform(2, 100.0, 100.0, 50.0);
    set_airfoil_name(*d, 1, "foil.txt");
    set_airfoil_name(*d, 2, "foil.txt");
    d->rib(1, washin) = 10.0;
    d->rib(1, rollangle) = 20.0;
    d->rib(1, nanchors) = 1;
    d->rib(1, anchpct1) = 25.0;
    for (int c = 1; c <= 100; ++c) d->rib(0, c) = d->rib(1, c);
    d->rib(0, planx) = -d->rib(1, planx);
    d->rib(0, vaultx) = -d->rib(1, vaultx);
    anchor_distances(*d);
    build_rib_points(*d);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(d->u(0, j, washinrot), d->u(1, j, washinrot));
        EXPECT_EQ(d->u(0, j, rollrot), -d->u(1, j, rollrot));
        EXPECT_EQ(d->w(0, j, rollrot), d->w(1, j, rollrot));
        EXPECT_EQ(d->x(0, j), -d->x(1, j));
        EXPECT_EQ(d->z(0, j), d->z(1, j));
        EXPECT_DOUBLE_EQ(d->mirx(j), -d->x(1, j));
    }
    // The anchor at 25 % lies on the intrados segment from the nose to the lower middle point.
    EXPECT_DOUBLE_EQ(d->rib(1, anchxi1), 25.0);
    EXPECT_DOUBLE_EQ(d->rib(1, anchyi1), -2.5);
    EXPECT_DOUBLE_EQ(d->rib(1, anchsi1), std::hypot(50.0, 5.0) * 1.5);
    for (int c : {anchxi1, anchyi1, anchsi1}) EXPECT_EQ(d->rib(0, c), d->rib(1, c));
}

TEST(AirfoilFiles, CutOutlineOffsetsOutwardAndMitresSingleSurfaceIntrados) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(3, 1, 3, kDiamond));
    const double s = std::sin(std::atan(0.1)), c = std::cos(std::atan(0.1));
    for (const char* type : {"ds", "ss"}) {
        auto d = planform(1, 100.0, 100.0);
        d->wingtype = type;
        d->sewrib = 10.0;  // 1 cm
        set_airfoil_name(*d, 1, "foil.txt");
        build_rib_points(*d);
        // From the inlet's lower lip (point 3) on, a single-surface rib is mitred.
        const double f = d->wingtype == "ss" ? f32(1.0 / c) : 1.0;
        const double want[5][2] = {{100.0 + f * s, f * c}, {50.0, 6.0}, {-f, 0.0}, {50.0, -5.0 - f},
                                   {100.0 + f * s, -f * c}};
        for (int j = 1; j <= 5; ++j) {
            EXPECT_NEAR(d->u(1, j, ribcut), want[j - 1][0], 1e-9) << type << " point " << j;
            EXPECT_NEAR(d->v(1, j, ribcut), want[j - 1][1], 1e-9) << type << " point " << j;
        }
        EXPECT_DOUBLE_EQ(d->sewcm, 1.0);
    }
}

TEST(AirfoilFiles, ThicknessCarriesOverARibWithoutPoints) {
    ScratchDir dir;
    auto d = diamond_ribs(dir, "none");
    d->rib(2, chord) = 0.0;
    d->rib(3, chord) = 200.0;
    d->rib(3, planyte) = 200.0;
    build_rib_points(*d);
    EXPECT_DOUBLE_EQ(d->rib(1, thickness), 10.0);
    EXPECT_DOUBLE_EQ(d->rib(1, thickpct), 10.0);
    EXPECT_DOUBLE_EQ(d->rib(2, thickness), 10.0);
    EXPECT_EQ(d->rib(2, thickpct), 0.0);
    EXPECT_DOUBLE_EQ(d->rib(3, thickness), 20.0);
    EXPECT_DOUBLE_EQ(d->rib(3, thickpct), 10.0);
}

TEST(AirfoilFiles, FirstExtradosCutEndsAtTheGroupsLastRib) {
    ScratchDir dir;
    dir.write("five.txt", airfoil_text(3, 1, 3, kDiamond));
    dir.write("seven.txt",
              airfoil_text(4, 1, 4, {{1, 0}, {0.7, 0.04}, {0.3, 0.05}, {0, 0}, {0.3, -0.03}, {0.7, -0.02}, {1, 0}}));
    auto d = planform(4, 100.0, 100.0);
    set_airfoil_name(*d, 1, "five.txt");
    set_airfoil_name(*d, 2, "seven.txt");
    set_airfoil_name(*d, 3, "five.txt");
    set_airfoil_name(*d, 4, "none");
    d->rib(1, shapegroup) = 1;
    d->rib(2, shapegroup) = 1;
    d->rib(4, shapegroup) = 2;
    d->iupp(1, 2, 1) = 42;
    d->iupp(1, 2, 2) = 42;
    build_rib_points(*d);
    EXPECT_EQ(d->iupp(1, 2, 1), 6);
    EXPECT_EQ(d->iupp(1, 2, 2), 42);  // its only rib has no points
}

}  // namespace
}  // namespace zcp
