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
    // The counts 3, 1 and 3 give 3 + 1 + 3 - 2 = 5, the number of points in kDiamond. The file
    // lies in the scratch folder, which is the working directory only while `dir` lives, so `dir`
    // has to outlive the build_rib_points calls on the returned design.
    dir.write("foil.txt", airfoil_text(3, 1, 3, kDiamond));
    auto d = planform(3, 100.0, 100.0);
    set_airfoil_name(*d, 1, "foil.txt");
    set_airfoil_name(*d, 2, middle);
    set_airfoil_name(*d, 3, "foil.txt");
    return d;
}

// Two extrados points, one inlet point and three intrados points make 2 + 1 + 3 - 2 = 4. Point 2
// is at once the end of the extrados, the whole inlet and the point at x = 0, so columns 5 and 6
// both hold 2.
TEST(AirfoilFiles, FourPointAirfoilGivesInletAndNosePoints) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 3, {{1, 0}, {0, 0}, {0.5, -0.1}, {1, 0}}));
    auto d = planform(1);
    set_airfoil_name(*d, 1, "foil.txt");
    build_rib_points(*d);
    EXPECT_EQ(d->airpts(1, 1), 4);
    EXPECT_EQ(d->airpts(1, 5), 2);
    EXPECT_EQ(d->airpts(1, 6), 2);
    // planform copies rib 1's rib columns to row 0 but leaves airpts alone, so these counts in row
    // 0 have to come from build_rib_points.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d->airpts(0, k), d->airpts(1, k)) << k;
}

// Counts that do not describe one contour, a point line of more numbers than x and y, and a file
// shorter than its total end the run at the line of the airfoil file at fault.
TEST(AirfoilFiles, RefusedAirfoilsNameTheirFileAndLine) {
    const std::string diamond = "1 0\n0.5 0.05\n0 0\n0.5 -0.05\n1 0\n";
    // The order of the checks shows in the cases. 501 with 3, 1, 3 also breaks the sum, yet the
    // range of the total is reported; -5 intrados points break it too, yet the minimum is
    // reported. The counts 1, 2, 4 and 3, 0, 4 and 4, 2, 1 all sum to the stated 5, so there only
    // the minimum is at fault.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"t\n6\n3\n1\n3\n" + diamond + "1 0\n",
         "foil.txt:2: total points = 6 does not match the other counts: 3 + 1 + 3 - 2 = 5 (last extrados point + "
         "inlet points + intrados points - 2, the two lips being shared)"},
        {"t\n5\n2\n1\n3\n" + diamond,
         "foil.txt:2: total points = 5 does not match the other counts: 2 + 1 + 3 - 2 = 4 (last extrados point + "
         "inlet points + intrados points - 2, the two lips being shared)"},
        {"t\n0\n0\n0\n0\n", "foil.txt:2: total points = 0: an airfoil holds 3 to 500 points"},
        {"t\n501\n3\n1\n3\n", "foil.txt:2: total points = 501: an airfoil holds 3 to 500 points"},
        {"t\n5\n1\n2\n4\n" + diamond,
         "foil.txt:3: last extrados point = 1: the extrados needs at least 2 points (the trailing edge and the inlet's upper lip)"},
        {"t\n5\n3\n0\n4\n" + diamond, "foil.txt:4: inlet points = 0: the inlet needs at least 1 point (its upper lip)"},
        {"t\n5\n4\n2\n1\n" + diamond,
         "foil.txt:5: intrados points = 1: the intrados needs at least 2 points (the inlet's lower lip and the trailing edge)"},
        {"t\n5\n3\n1\n-5\n" + diamond,
         "foil.txt:5: intrados points = -5: the intrados needs at least 2 points (the inlet's lower lip and the trailing edge)"},
        {"t\n5\n3\n1\n3\n1 0\n0,5 0,05\n0 0\n0.5 -0.05\n1 0\n",
         "foil.txt:7: point 2 holds more numbers than its x and y (then \"0\"): write decimals with a point, 0.5 and not 0,5"},
        {"t\n5\n3\n1\n3\n1 0\n0.5 0.05\n0 0\n0.5 -0.05\n",
         "foil.txt:10: unexpected end of file, expected x of an airfoil point"},
        // Points in per cent, or a number run wild: fractions of the chord lie within -2..2.
        {"t\n5\n3\n1\n3\n100 0\n50 5\n0 0\n50 -5\n100 0\n",
         "foil.txt:6: point 1: x = 100 lies outside -2..2 (airfoil points are fractions of the chord)"},
        {"t\n5\n3\n1\n3\n1 0\n0.5 1.1e96\n0 0\n0.5 -0.05\n1 0\n",
         "foil.txt:7: point 2: y = 1.1e+96 lies outside -2..2 (airfoil points are fractions of the chord)"},
    };
    for (const auto& c : cases) {
        // The folder's path is made from the test name and the process id, so each pass uses the
        // same path. The object has to be destroyed before the next one is built, which its scope
        // inside the loop ensures.
        ScratchDir dir;
        dir.write("foil.txt", c.text);
        auto d = planform(1);
        set_airfoil_name(*d, 1, "foil.txt");
        try {
            build_rib_points(*d);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.message) + " (airfoil file of rib 1)");
        }
    }
}

// The ribs' contours are joined point by point: two airfoils of different counts end the run
// naming both files and their lines; a rib without an airfoil does not count.
TEST(AirfoilFiles, EveryAirfoilHasTheSameCounts) {
    ScratchDir dir;
    auto d = diamond_ribs(dir, "other.txt");
    // 4 + 1 + 4 - 2 = 7 fits the seven points, so this file is valid by itself and fails only when
    // compared with foil.txt.
    dir.write("other.txt", airfoil_text(4, 1, 4, {{1, 0}, {0.7, 0.04}, {0.3, 0.05}, {0, 0}, {0.3, -0.03}, {0.7, -0.02}, {1, 0}}));
    try {
        build_rib_points(*d);
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "other.txt:2: total points = 7 differs from the 5 of foil.txt:2 (rib 1): every rib's airfoil needs the same "
                  "counts, the panels join the ribs point by point (airfoil file of rib 2)");
    }
    // Same total, other division of the contour.
    dir.write("other.txt", airfoil_text(2, 2, 3, kDiamond));
    try {
        build_rib_points(*d);
        ADD_FAILURE();
    } catch (const InputError& e) {
        // The expected text is exactly 50 characters long; the rest of the message is left open.
        EXPECT_EQ(std::string(e.what()).substr(0, 50), "other.txt:3: last extrados point = 2 differs from ");
    }
    // other.txt still lies in the folder with its differing counts, but no rib names it now.
    auto ok = diamond_ribs(dir, "none");
    EXPECT_NO_THROW(build_rib_points(*ok));
}

TEST(AirfoilFiles, ChainPlacesAPointInTheWing) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 2, {{1, 0}, {0.5, 0.2}, {0, 0}}));
    auto d = planform(1, 100.0, 200.0);
    set_airfoil_name(*d, 1, "foil.txt");
    d->rib(1, thickfactor) = 0.5;  // the file's y of 0.2 becomes 0.1
    d->rib(1, vaultx) = 100.0;
    d->rib(1, vaultz) = 20.0;
    d->rib(1, planyle) = 10.0;
    build_rib_points(*d);
    EXPECT_DOUBLE_EQ(d->v(1, 2, airfoilfile), 0.1);
    EXPECT_DOUBLE_EQ(d->u(1, 2, airfoilpct), 50.0);
    // 50 % of the chord of 200 is 100, and the height 0.1 times 200 is 20.
    EXPECT_DOUBLE_EQ(d->u(1, 2, ribcontour), 100.0);
    EXPECT_DOUBLE_EQ(d->v(1, 2, ribcontour), 20.0);
    EXPECT_DOUBLE_EQ(d->x(1, 2), 100.0);
    // The contour's u adds to the leading edge, 10 + 100 = 110. Its height is subtracted from
    // vaultz, 20 - 20 = 0, so z grows downwards.
    EXPECT_DOUBLE_EQ(d->y(1, 2), 110.0);
    EXPECT_DOUBLE_EQ(d->z(1, 2), 0.0);
}

// With a pivot of 25 % and chord 100 the turn is about (25, 0). Point 1 lies on the pivot and has
// to stay there; point 2, the nose, lies 25 in front of it and is lifted to (25, 25). The
// tolerances absorb the cosine of 90 degrees not being exactly zero in floating point.
TEST(AirfoilFiles, WashinTurnsAboutThePivotAndRollTiltsTheRib) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 2, {{0.25, 0}, {0, 0}, {1, 0}}));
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
    // Compared with vaultx and not with 0, because planform gives a first rib at planx 0 a vaultx
    // of 0.01.
    EXPECT_NEAR(d->x(1, 2), d->rib(1, vaultx) + 25.0, 1e-12);
}

TEST(AirfoilFiles, VerticalOffsetLowersThePointBeforeTheTurnButNotTheContour) {
    ScratchDir dir;
    dir.write("foil.txt", airfoil_text(2, 1, 2, {{1, 0}, {0.5, 0.1}, {0, 0}}));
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
    // y = 10 + 31 and z = 20 + 25. Turning first and lowering afterwards would give (35, -29),
    // hence 45 and 49, so these values fix the order of the two steps.
    EXPECT_NEAR(d->y(1, 2), 41.0, 1e-12);
    EXPECT_NEAR(d->z(1, 2), 45.0, 1e-12);
}

// Trailing blanks have to be ignored because names are kept padded to 50 characters. Only the last
// three letters count: neither a dot nor a stem is needed.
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
    // Anchors on a rib without a contour: the build has to get past them with no points to place
    // them on.
    d->rib(2, nanchors) = 2;
    build_rib_points(*d);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "wing.TXT"));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d->airpts(2, k), 0) << k;
    // Zero although planform puts rib 2 at x = 100: the placement is skipped, not applied to an
    // empty contour.
    EXPECT_EQ(d->x(2, 1), 0.0);
    EXPECT_EQ(d->u(2, 1, ribcut), 0.0);
    EXPECT_EQ(d->airpts(3, 1), 5);
}

TEST(AirfoilFiles, BadFilesEndTheRunNamingFileAndRib) {
    ScratchDir dir;
    std::string big = "big\n501\n250\n1\n251\n";
    // All 501 points are really written, so the file cannot fail for being short.
    for (int j = 0; j < 501; ++j) big += "0.5 0.0\n";
    dir.write("big.txt", big);
    dir.write("short.txt", "short\n5\n3\n1\n3\n1 0\n0.5 0.05\n0 0\n");
    const struct {
        const char* name;
        const char* says;
    } cases[] = {{"big.txt", "501"}, {"short.txt", "end of file"}, {"missing.txt", "missing.txt"}};
    for (const auto& c : cases) {
        auto d = planform(2);
        // Rib 1 has no airfoil name, so the error has to carry the number of the rib that names
        // the file.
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
        // Trying to read a missing file must not leave an empty one behind.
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
            // Exact equality holds only if each rib scales the file's own y once. Scaling values
            // already multiplied for an earlier rib would give rib 3 a factor of 0.3 * 7 instead
            // of 7.
            EXPECT_EQ(d->v(i, j, airfoilfile), kDiamond[static_cast<std::size_t>(j - 1)].second * tf[i - 1])
                << i << " " << j;
        }
    }
    // The loop compares the counts with rib 1 only, so this ties them to the real number of
    // points.
    EXPECT_EQ(d->airpts(1, 1), 5);
}

// Several ribs naming files that cannot be read: the run ends with the error of the first such
// rib in rib order, at the line of its file, whichever file is read first.
TEST(AirfoilFiles, TheFirstRibInOrderWithABadFileNamesTheError) {
    ScratchDir dir;
    dir.write("good.txt", airfoil_text(3, 1, 3, kDiamond));
    dir.write("bad.txt", "bad\n5\n3\n1\n3\n1 0\n0.5 x\n0 0\n0.5 -0.05\n1 0\n");
    // Each case has a good file before the fault, two different faults, or one bad file named
    // twice, so that neither the order of reading nor a shared file can change which rib is
    // blamed.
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
            // Without this stop a message shorter than the tail would make the unsigned
            // subtraction below wrap round and substr throw.
            ASSERT_GE(m.size(), tail.size()) << m;
            EXPECT_EQ(m.substr(m.size() - tail.size()), tail) << m;
        }
    }
}

// The fourth argument puts rib 1 at x = 50, so that its mirror image lies at a distinct place.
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
    // planform copied row 0 before washin, roll and anchors were set, so the copy is repeated
    // here. The signs come after it, or the copy would undo them.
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
    // Halfway between (0, 0) and (50, -5). Rib 1's washin and roll do not enter: the anchor is
    // given on the untilted contour.
    EXPECT_DOUBLE_EQ(d->rib(1, anchyi1), -2.5);
    // The length runs along the intrados from the trailing edge: the whole rear segment plus half
    // of the front one.
    EXPECT_DOUBLE_EQ(d->rib(1, anchsi1), std::hypot(50.0, 5.0) * 1.5);
    for (int c : {anchxi1, anchyi1, anchsi1}) EXPECT_EQ(d->rib(0, c), d->rib(1, c));
}

// Both sides of the diamond slope by 0.1, so (s, c) is the outward unit normal of the upper rear
// segment. The allowance of 10 becomes 1 cm, which moves the trailing edge from (100, 0) to (100 +
// s, c) on a "ds" rib.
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
        // The factor is rounded to single precision, whose steps near 1 are about 1e-7, much
        // coarser than the tolerance of 1e-9 below. Point 2 keeps the plain offset of 1 for both
        // wing types.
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
    // Rib 2 has neither points nor chord, so a percentage of its chord would divide by zero; 0 is
    // expected for it below.
    d->rib(2, chord) = 0.0;
    d->rib(3, chord) = 200.0;
    d->rib(3, planyte) = 200.0;
    build_rib_points(*d);
    // 0.05 above and 0.05 below make 0.1 of the chord: 10 at chord 100 and 20 at chord 200, both
    // 10 %.
    EXPECT_DOUBLE_EQ(d->rib(1, thickness), 10.0);
    EXPECT_DOUBLE_EQ(d->rib(1, thickpct), 10.0);
    EXPECT_DOUBLE_EQ(d->rib(2, thickness), 10.0);
    EXPECT_EQ(d->rib(2, thickpct), 0.0);
    EXPECT_DOUBLE_EQ(d->rib(3, thickness), 20.0);
    EXPECT_DOUBLE_EQ(d->rib(3, thickpct), 10.0);
}

TEST(AirfoilFiles, FirstExtradosCutEndsAtTheGroupsLastRib) {
    ScratchDir dir;
    // Every rib with an airfoil has the same counts, so the group's last rib gives 5 - 1.
    dir.write("five.txt", airfoil_text(3, 1, 3, kDiamond));
    auto d = planform(4, 100.0, 100.0);
    set_airfoil_name(*d, 1, "five.txt");
    set_airfoil_name(*d, 2, "five.txt");
    set_airfoil_name(*d, 3, "five.txt");
    set_airfoil_name(*d, 4, "none");
    // Group 1 ends at rib 2. Rib 3 has an airfoil but is given no group here, and group 2 holds
    // only rib 4, which has no airfoil.
    d->rib(1, shapegroup) = 1;
    d->rib(2, shapegroup) = 1;
    d->rib(4, shapegroup) = 2;
    // The 42 is a marker: it shows whether the build wrote the field or left it as it was.
    d->upper_cut_lines(1, 2, 1) = 42;
    d->upper_cut_lines(1, 2, 2) = 42;
    build_rib_points(*d);
    EXPECT_EQ(d->upper_cut_lines(1, 2, 1), 4);
    EXPECT_EQ(d->upper_cut_lines(1, 2, 2), 42);  // its only rib has no points
}

}  // namespace
}  // namespace zcp
