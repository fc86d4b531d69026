#include "input/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "geometry_text.h"
#include "model/errors.h"

namespace zcp {
namespace {

using testing::GeometryText;

std::unique_ptr<Design> read(const GeometryText& g, std::string* console = nullptr) {
    auto d = std::make_unique<Design>();
    FreeReader r("zephyrcanopus.txt", g.str());
    std::ostringstream con;
    read_geometry(r, *d, con);
    if (console) *console = con.str();
    return d;
}

std::string error_of(const GeometryText& g) {
    try {
        read(g);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(Geometry, ConsoleLinesOfEverySection) {
    std::string con;
    read(GeometryText{}, &con);
    EXPECT_EQ(con,
              " 01-Planform read\n 02-Airfoils read\n 03-Anchors position read\n 04-Airfoil holes read\n"
              " 05-Skin tension read\n 06-Sewing allowances read\n 07-Marks read\n 08-Calage read\n"
              " 09-Lines read\n 10-Brakes read\n 11-Ramifications read\n 12-H V VH ribs read\n"
              " 15-Extrados colors read\n 16-Intrados colors read\n 17-Aditional rib points read\n"
              " 18-Elastic lines corrections read\n 19-DXF layer names read\n 20-DXF mark types read\n"
              " 21-Joncs definition read\n 22-Nose mylars definition read\n"
              " 23-Tab reinforcements definition read\n 24-General 2D DXF options read\n"
              " 25-General 3D DXF options read\n 26-Glue vents read\n 27-Special wingtip read\n"
              " 28-Parameters for calage variation read\n 29-3D-Shaping read\n"
              " 30-Airfoil modification read\n 31-New skin tension read\n");
}

TEST(Geometry, HalfRibsFromCells) {
    const int cases[][2] = {{35, 18}, {36, 19}, {1, 1}, {0, 1}, {4, 3}, {199, 100}};
    for (const auto& c : cases) {
        GeometryText g;
        g.ncells = c[0];
        EXPECT_EQ(read(g)->nhalfribs, c[1]) << c[0] << " cells";
    }
    GeometryText g;
    g.ncells = 200;
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:18: section header: number of cells = 200 lies outside 0..199");
}

// A rib whose trailing edge does not lie behind its leading edge has no chord: the run ends naming
// the rib and its two edges, from section 01 or from the rebuilt tip of section 27.
TEST(Geometry, RibWithoutChordEndsTheRun) {
    GeometryText g;
    g.ncells = 2;  // ribs 1 and 2
    g.s01 = "1 0 0 250 0 0 0 25 0\n2 50 0.33 0.33 50 0 0 25 0\n";
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:28: section 01: rib 2: trailing edge y =      0.33 does not lie "
                           "behind leading edge y =      0.33 (chord must be positive)");
    g.s01 = "1 0 0 250 0 0 0 25 0\n2 50 10 240 50 0 0 25 0\n";
    EXPECT_EQ(error_of(g), "");
    // Tip edges turned 70 degrees inwards over the 50 cm of the tip cell cross: no chord is left.
    g.s27 = "1\nangle_LE 70\nangle_TE -70\n";
    const std::string e = error_of(g);
    EXPECT_NE(e.find("section 27: rib 2: trailing edge y =    112.63 does not lie behind leading edge y =    137.37"),
              std::string::npos) << e;
}

TEST(Geometry, HeaderTextsAndWashinLine) {
    GeometryText g;
    g.brand = "My Wing";
    g.wingtype = "ds2 1";
    g.washin = "3.5 0 7";
    auto d = read(g);
    EXPECT_EQ(d->brand, "My" + std::string(48, ' '));
    EXPECT_EQ(d->model, "Model X" + std::string(43, ' '));
    EXPECT_EQ(d->wingtype, "ds");
    EXPECT_EQ(d->keep_anchor_a, 1);
    EXPECT_EQ(d->washinmode, 0);
    EXPECT_EQ(d->washintip, 3.5);
    EXPECT_EQ(d->washinctr, 0.0);
    // Mode 0 takes the washin of each row (field 9 = the rib number in the default rows).
    EXPECT_EQ(d->rib(3, washin), 3.0);

    g.washin = "3.5 2 1.0";
    d = read(g);
    EXPECT_EQ(d->washinmode, 2);
    EXPECT_EQ(d->washinctr, 1.0);
    EXPECT_EQ(d->washinspan, 2.5);
}

TEST(Geometry, PlanformScalingWashinAndRowZero) {
    GeometryText g;
    g.ncells = 4;  // ribs 1 to 3
    g.wingscale = "1.5";
    g.washin = "4 1";
    g.s01 = "1 0 10 250 0 0 0 0 0\n2 100 20 195 90 -10 5 30 0\n3 200 40 140 180 -40 20 0.001 0\n";
    auto d = read(g);
    EXPECT_EQ(d->rib(1, chord), 360.0);             // (250 - 10) * 1.5
    EXPECT_EQ(d->rib(1, washpivot), f32(0.01));     // 0 becomes single-precision 0.01
    EXPECT_EQ(d->rib(3, washpivot), 0.001);
    EXPECT_EQ(d->rib(1, vaultx), f32(0.01) * 1.5);  // rib 1's vault x of 0 is set off the centre line
    EXPECT_EQ(d->rib(2, vaultx), 135.0);
    EXPECT_EQ(d->rib1_planx_f32, 0.0);
    // Chords 360, 262.5, 150: washin grows with the chord loss to 4 at the tip.
    EXPECT_EQ(d->rib(1, washin), 0.0);
    EXPECT_DOUBLE_EQ(d->rib(2, washin), 4.0 * (360.0 - 262.5) / f32(210.0));
    EXPECT_EQ(d->rib(3, washin), 4.0);
    // Row 0 mirrors rib 1.
    EXPECT_EQ(d->rib(0, planx), -d->rib(1, planx));
    EXPECT_EQ(d->rib(0, vaultx), -d->rib(1, vaultx));
    EXPECT_EQ(d->rib(0, chord), d->rib(1, chord));
    EXPECT_EQ(d->rib(0, anchpct1 + 1), 35.0);
    EXPECT_EQ(d->rib(0, brakepct), 95.0);

    // A washout law: rib 1 gets -4 x 0 / 210, a negative zero (the report prints it "-0.000").
    g.washin = "-4 1";
    d = read(g);
    EXPECT_EQ(d->rib(1, washin), 0.0);
    EXPECT_TRUE(std::signbit(d->rib(1, washin)));
    EXPECT_EQ(d->rib(3, washin), -4.0);
}

TEST(Geometry, WashinWithoutChordLoss) {
    GeometryText g;
    g.washin = "4 1";
    g.s01 = "1 0 0 200 0 0 0 25 0\n2 100 0 200 100 0 0 25 0\n3 200 0 200 200 0 0 25 0\n";
    auto d = read(g);
    EXPECT_EQ(d->rib(1, washin), 0.0);
    EXPECT_EQ(d->rib(2, washin), 0.0);
    EXPECT_EQ(d->rib(3, washin), 4.0);
}

TEST(Geometry, HolesCopiedAndTypeElevenSource) {
    GeometryText g;
    g.ncells = 16;  // 9 half ribs
    g.s04 = "2\n"
            "5\n8\n2\n11 30 2 10 5 0 0 0\n1 50 1 8 4 0 0 0\n"
            "2\n2\n1\n11 40 1 9 3 0 0 0\n";
    auto d = read(g);
    EXPECT_EQ(d->holes(7, 2, holetype), 1.0);
    EXPECT_EQ(d->holes(7, 2, holex), 50.0);
    EXPECT_EQ(d->holes(7, 1, holecount), 2.0);
    EXPECT_EQ(d->holes(9, 1, holetype), 0.0);
    EXPECT_EQ(d->midrib_hole_rib, 2);
    EXPECT_EQ(d->midrib_hole_count, 1);

    // The computed tables hold the wing's rows and one more; the holes, filled by rib number from
    // ranges that may run past the tip, keep every row.
    EXPECT_EQ(d->u.hi(0), 10);
    EXPECT_EQ(d->type1_own_x.hi(0), 10);
    EXPECT_EQ(d->holes.hi(0), kMaxRibRow);
    EXPECT_EQ(d->rib.hi(0), kMaxRibRow);
    g.s04 = "1\n1\n1\n21\n";
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(26 + 3 * 9 + 8 + 3 + 4) +
                               ": section 04: number of holes = 21 lies outside 0..20");
}

TEST(Geometry, PathsBrakesAndRamifications) {
    GeometryText g;
    g.wingscale = "2";
    g.s09 = "1\n1\n2\n"
            "3 1 1 2 1 3 1 0 0 1 2\n"
            "4 1 1 2 1 3 2 4 1 1 3 7 7\n";  // items past the eleventh are not read
    g.s10 = "100\n1\n3 1 1 2 1 3 1 0 0 1 2.25\nfree\n0 25 50 75 100\n0 5 10 15 20\n";
    auto d = read(g);
    EXPECT_EQ(d->nplans, 1);
    EXPECT_EQ(d->line_matrix(1, 1, pathlevels), 3);
    EXPECT_EQ(d->line_matrix(1, 1, anchrow), 1);
    EXPECT_EQ(d->line_matrix(1, 1, anchrib), 2);
    EXPECT_EQ(d->line_matrix(1, 1, 10), 0);
    EXPECT_EQ(d->line_matrix(1, 2, 8), 4);
    EXPECT_EQ(d->line_matrix(1, 2, 9), 1);
    EXPECT_EQ(d->line_matrix(1, 2, 10), 0);
    EXPECT_EQ(d->line_matrix(1, 2, anchrow), 1);
    EXPECT_EQ(d->line_matrix(1, 2, anchrib), 3);
    EXPECT_EQ(d->brkmainlen, 200.0);
    EXPECT_EQ(d->brkanchor(1, 1), 2.0);
    EXPECT_EQ(d->brkanchor(1, 2), 0.25);
    EXPECT_EQ(d->line_matrix(2, 1, anchrib), 2);
    EXPECT_EQ(d->brkdist(3, 2), 20.0);
    EXPECT_EQ(d->ramif(2, 3), 40.0);
    EXPECT_EQ(d->lineheight, 1300.0);

    // Five line plans at most: the plans' own tables (elastic coefficients, colours) hold five.
    g.s09 = "1\n6\n";
    EXPECT_NE(error_of(g).find("section 09: number of line plans = 6 lies outside 0..5"), std::string::npos);
    g.s09 = "1\n5\n0\n0\n0\n0\n0\n";
    g.s10 = GeometryText{}.s10;
    EXPECT_EQ(error_of(g), "");
}

// The first item of section 09 in the default test file, and of section 10 after a section 09 of
// `s09`.
constexpr int kSection09 = 89;
int section10_line(const std::string& s09) {
    return kSection09 + static_cast<int>(std::count(s09.begin(), s09.end(), '\n')) + 3;
}

std::string brakes(const std::string& paths) {
    const int n = static_cast<int>(std::count(paths.begin(), paths.end(), '\n'));
    return "100\n" + std::to_string(n) + "\n" + paths + "free\n0 25 50 75 100\n0 5 10 15 20\n";
}

// Every path of sections 09 and 10 is checked against the wing (3 half ribs of 3 anchors each) as
// it is read; a path the line stages cannot place ends the run at its line, naming the plan, the
// path, the item and the value.
TEST(Geometry, LinePathsTheStagesCannotPlace) {
    const std::string plan = "1\n1\n2\n3 1 1 2 1 3 1 0 0 1 2\n";  // plan A, path 2 follows
    const std::string p2 = "zephyrcanopus.txt:" + std::to_string(kSection09 + 4) + ": section 09: plan A, path 2: ";
    const std::string b1 = "zephyrcanopus.txt:" + std::to_string(section10_line(plan + "x\n") + 2) +
                           ": section 10: brake path 1: ";
    const std::string b2 = "zephyrcanopus.txt:" + std::to_string(section10_line(plan + "x\n") + 3) +
                           ": section 10: brake path 2: ";
    struct Case {
        std::string path;    // path 2 of plan A
        std::string brake;   // or the brake paths after a valid plan A
        std::string message;
    };
    const Case cases[] = {
        {"5 1 1 2 1 3 1 4 1 5 1 1 3", "",
         p2 + "number of levels = 5 lies outside 1..4 (a path of at most four levels is placed)"},
        {"0 1 1 0 0 0 0 0 0 1 3", "", p2 + "number of levels = 0 lies outside 1..4 (a path of at most four levels is placed)"},
        {"3 1 1 3 1 3 2 0 0 1 3", "", p2 + "line level at position 2 = 3, expected 2 (the path has 3 levels)"},
        {"3 1 1 2 1 0 0 0 0 1 3", "", p2 + "line level at position 3 = 0, expected 3 (the path has 3 levels)"},
        {"4 1 1 2 1 3 2 5 1 1 3", "", p2 + "line level at position 4 = 5, expected 4 (the path has 4 levels)"},
        {"3 1 1 2 1 3 2 4 1 1 3", "", p2 + "line level at position 4 = 4 past the path's 3 levels, expected 0"},
        {"3 1 1 2 1 3 101 0 0 1 3", "", p2 + "line order at level 3 = 101 lies outside 1..100"},
        {"3 1 1 2 0 3 2 0 0 1 3", "", p2 + "line order at level 2 = 0 lies outside 1..100"},
        {"3 1 1 2 1 3 2 0 0 4 3", "", p2 + "anchor row = 4 lies outside the 3 anchors of rib 3"},
        {"3 1 1 2 1 3 2 0 0 6 3", "", p2 + "anchor row = 6 lies outside the 3 anchors of rib 3"},
        {"3 1 1 2 1 3 2 0 0 0 3", "", p2 + "anchor row = 0 lies outside the 3 anchors of rib 3"},
        {"3 1 1 2 1 3 2 0 0 1 4", "", p2 + "anchor rib = 4 lies outside the ribs 1..3 of the half wing"},
        {"3 1 1 2 1 3 2 0 0 1 0", "", p2 + "anchor rib = 0 lies outside the ribs 1..3 of the half wing"},
        // Paths that fit one by one but not together.
        {"3 1 1 2 2 3 1 0 0 1 3", "", p2 + "line 3 of order 1 hangs from line 2 of order 1 in path 1 and from line 2 of "
                                           "order 2 here"},
        {"3 1 1 2 1 3 1 0 0 1 3", "", p2 + "line 3 of order 1 ends on anchor row 1 of rib 2 in path 1 and cannot end on "
                                           "anchor row 1 of rib 3"},
        {"4 1 1 2 1 3 1 4 1 1 3", "", p2 + "line 3 of order 1 ends on the anchor of path 1 and cannot carry this path's "
                                           "lines above it"},
        // Brake paths: anchored on the brake anchor (row 6) or a line anchor, between two ribs.
        {"3 1 1 2 1 3 2 0 0 1 3", "3 1 1 2 1 3 1 0 0 6 3.5\n",
         b1 + "brake anchor = 3.5 lies outside the ribs 1..3 of the half wing"},
        {"3 1 1 2 1 3 2 0 0 1 3", "3 1 1 2 1 3 1 0 0 6 0.5\n",
         b1 + "brake anchor = 0.5 lies outside the ribs 1..3 of the half wing"},
        {"3 1 1 2 1 3 2 0 0 1 3", "3 1 1 2 1 3 1 0 0 6 5e9\n",
         b1 + "brake anchor = 5000000000 lies outside the ribs 1..3 of the half wing"},
        {"3 1 1 2 1 3 2 0 0 1 3", "3 1 1 2 1 3 1 0 0 7 2.5\n",
         b1 + "anchor row = 7 lies outside the 3 anchors of rib 2 (and is not the brake anchor 6)"},
        {"3 1 1 2 1 3 2 0 0 1 3", "5 1 1 2 1 3 1 4 1 5 1 6 2.5\n",
         b1 + "number of levels = 5 lies outside 1..4 (a path of at most four levels is placed)"},
        {"3 1 1 2 1 3 2 0 0 1 3", "3 1 1 2 1 3 1 0 0 6 2.5\n3 1 2 2 1 3 2 0 0 6 3\n",
         b2 + "line 2 of order 1 hangs from line 1 of order 1 in path 1 and from line 1 of order 2 here"},
        {"3 1 1 2 1 3 2 0 0 1 3", "2 1 1 2 1 0 0 0 0 6 2.25\n2 1 1 2 1 0 0 0 0 6 2.75\n",
         b2 + "line 2 of order 1 ends on the brake anchor 2.25 in path 1 and cannot end on the brake anchor 2.75"},
        {"3 1 1 2 1 3 2 0 0 1 3", "2 1 1 2 1 0 0 0 0 6 2.5\n2 1 1 2 2 0 0 0 0 6 3\n2 1 1 2 1 0 0 0 0 6 3\n",
         "zephyrcanopus.txt:" + std::to_string(section10_line(plan + "x\n") + 4) +
             ": section 10: brake path 3: line 2 of order 1 is met again after paths through other lines: the paths "
             "through one line must stand next to each other"},
    };
    for (const Case& c : cases) {
        GeometryText g;
        g.s09 = plan + c.path + "\n";
        if (!c.brake.empty()) g.s10 = brakes(c.brake);
        EXPECT_EQ(error_of(g), c.message) << c.path << " / " << c.brake;
    }
    // The same paths, in order, are placed.
    GeometryText g;
    g.s09 = plan + "3 1 1 2 1 3 2 0 0 1 3\n";
    g.s10 = brakes("3 1 1 2 1 3 1 0 0 6 2.5\n3 1 1 2 1 3 2 0 0 2 3\n");
    EXPECT_EQ(error_of(g), "");
}

// A plan with paths needs its riser of order 1, and the brakes need paths in the last plan: both are
// checked once the plan, or the brake count, is read.
TEST(Geometry, PlansWithoutTheRiserTheirLinesHangFrom) {
    GeometryText g;
    g.s09 = "1\n2\n1\n3 1 1 2 1 3 1 0 0 1 2\n1\n3 1 2 2 1 3 1 0 0 2 2\n";
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(kSection09 + 4) +
                               ": section 09: plan B: no path has the riser of order 1 (line 1 of order 1) that the "
                               "plan's lines hang from");
    g.s09 = "1\n2\n1\n3 1 1 2 1 3 1 0 0 1 2\n0\n";
    g.s10 = brakes("3 1 1 2 1 3 1 0 0 6 2.5\n");
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(section10_line(g.s09) + 1) +
                               ": section 10: 1 brake paths hang from the riser of plan B, the last line plan, which "
                               "has no paths");
    g.s09 = "1\n0\n";
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(section10_line(g.s09) + 1) +
                               ": section 10: 1 brake paths but no line plan to hang them from (number of line "
                               "plans = 0)");
    // An empty plan before the last one carries nothing and is accepted.
    g.s09 = "1\n2\n0\n1\n3 1 1 2 1 3 1 0 0 2 2\n";
    EXPECT_EQ(error_of(g), "");
}

// The line tables hold 500 distinct lines, suspension and brake lines together: plan A of 100
// paths through lines of their own at levels 2 to 4 lists 301, plan B 199 more.
TEST(Geometry, DistinctLinesBeyondTheLineTables) {
    std::string a, b;
    for (int k = 1; k <= 100; ++k) {
        const std::string o = std::to_string(k);
        a += "4 1 1 2 " + o + " 3 " + o + " 4 " + o + " 1 1\n";
        b += k <= 98 ? "3 1 1 2 " + o + " 3 " + o + " 0 0 2 1\n" : "2 1 1 2 " + o + " 0 0 0 0 2 1\n";
    }
    GeometryText g;
    g.s09 = "1\n2\n100\n" + a + "100\n" + b;
    EXPECT_EQ(error_of(g), "");
    g.s10 = brakes("2 1 1 2 1 0 0 0 0 6 2.5\n");
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(section10_line(g.s09) + 2) +
                               ": section 10: brake path 1: 502 distinct lines with the brake lines, more than the 500 "
                               "the line tables hold");
    g.s10 = GeometryText{}.s10;
    // Plan B with three lines per path: the 501st line is path 99's line at level 3.
    b.clear();
    for (int k = 1; k <= 100; ++k) b += "3 1 1 2 " + std::to_string(k) + " 3 " + std::to_string(k) + " 0 0 2 1\n";
    g.s09 = "1\n2\n100\n" + a + "100\n" + b;
    EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(kSection09 + 104 + 98) +
                               ": section 09: plan B, path 99: 502 distinct lines, more than the 500 the line tables "
                               "hold");
}

TEST(Geometry, InternalRibRowsAndPercentConversions) {
    GeometryText g;
    g.ncells = 14;  // 8 half ribs
    g.wingscale = "2";
    // Chords (scaled) 200, 190, 180 on ribs 5, 6, 7.
    g.s01.clear();
    for (int i = 1; i <= 8; ++i) {
        const int c = i == 5 ? 100 : i == 6 ? 95 : i == 7 ? 90 : 120;
        g.s01 += std::to_string(i) + " " + std::to_string(50 * (i - 1)) + " 0 " + std::to_string(c) + " " +
                 std::to_string(50 * (i - 1)) + " 0 0 25 0\n";
    }
    g.s12 = "5\n10 20\n"
            "1 13 6 0 0 0 30 40 0 0\n"
            "2 1 3 0 0 0 10 0 0 0\n"
            "3 16 2 0 0 50 60 4 0 0 70 80\n"
            "4 12 6 0 0 0 30 40 0 0\n"
            "5 14 5 0 0 0 50 40 0 0\n";
    auto d = read(g);
    EXPECT_EQ(d->hvdx, 10.0);
    EXPECT_EQ(d->hvribs(1, 2), 3.0);
    EXPECT_EQ(d->hvribs(1, 7), 57.0);
    EXPECT_EQ(d->hvribs(1, 8), 76.0);
    EXPECT_EQ(d->hvribs(1, 15), 4.0);
    EXPECT_EQ(d->hvribs(1, 16), -4.0);
    EXPECT_EQ(d->hvribs(1, 17), 30.0);
    EXPECT_EQ(d->hvribs(1, 18), 40.0);
    EXPECT_EQ(d->hvribs(2, 7), 20.0);   // type 1 scaled by the wing scale
    EXPECT_EQ(d->hvribs(3, 2), 6.0);    // code 16: 12 values on the line
    EXPECT_EQ(d->hvribs(3, 6), 120.0);  // 240 * 50 / 100
    EXPECT_EQ(d->hvribs(3, 12), 80.0 * 240.0 / 100.0);
    // Code 12: column 18 keeps the percentage, 15 and 17 the differences on ribs 5 and 7.
    EXPECT_EQ(d->hvribs(4, 2), 2.0);
    EXPECT_EQ(d->hvribs(4, 7), 57.0);
    EXPECT_EQ(d->hvribs(4, 15), 4.0);
    EXPECT_EQ(d->hvribs(4, 16), 0.0);
    EXPECT_EQ(d->hvribs(4, 17), -4.0);
    EXPECT_EQ(d->hvribs(4, 18), 40.0);
    // Code 14: the differences of column 7 on ribs r - 1 and r + 2 (chords 240 and 180 around 200).
    EXPECT_EQ(d->hvribs(5, 2), 4.0);
    EXPECT_EQ(d->hvribs(5, 7), 100.0);
    EXPECT_EQ(d->hvribs(5, 15), 120.0 - 100.0);
    EXPECT_EQ(d->hvribs(5, 16), 90.0 - 100.0);
    EXPECT_EQ(d->hvribs(5, 17), 50.0);

    g.s12 = "1\n10 20\n1 13 0 0 0 0 30 40 0 0\n";  // rib 0 has no rib -1
    EXPECT_NE(error_of(g).find("section 12: rib number = -1 lies outside 0..100"), std::string::npos);
    // Rib numbers far beyond any integer end the run as well (no undefined conversion on the way).
    g.s12 = "1\n10 20\n1 15 1e12 0 0 0 0 0 0 50\n";
    EXPECT_NE(error_of(g).find("section 12: rib number = 2147483647 lies outside 0..100"), std::string::npos);
    g.s12 = "1\n10 20\n1 16 2 0 0 50 60 -1e12 0 0 70 80\n";
    EXPECT_NE(error_of(g).find("section 12: rib number = -2147483648 lies outside 0..100"), std::string::npos);
}

TEST(Geometry, MarksRodsMylars) {
    GeometryText g;
    g.ncells = 16;
    g.s20 = "2\npoints 1 5.0 0 2 3 4\ninlet 2 6 0 1 0 0\n";
    g.s21 = "2\n2\n1 1\n1\n1 1 4\n10 90 3 2\n20 80 2 2\n1 2 3 4\n2 2\n1\n1 5 9\n10 5 60 2 1.5\n1 2 3 4\n";
    g.s22 = "1\n2\n1 3 6\n1 2 3 4 5 6\n2 5 8\n6 5 4 3 2 1\n";
    auto d = read(g);
    EXPECT_EQ(d->markstypes.plotter_style(1), 1);
    EXPECT_EQ(d->markstypes.plotter_size(1), 5.0);
    EXPECT_EQ(d->markstypes.table_style(2), 1);
    EXPECT_EQ(d->rod_set_count, 2);
    EXPECT_EQ(d->rod_sets(2, 2), 2);
    EXPECT_EQ(d->arc_rod_ends(2, 1, 5), 1.5);
    EXPECT_EQ(d->rod_intrados_part(1, 1, 2), 80.0);
    const int want[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 0};
    for (int h = 1; h <= 9; ++h) EXPECT_EQ(d->rib(h, mylargroup), want[h]) << h;

    g.s20 = "1\npoints 1.0 5.0 0 2 3 4\n";
    EXPECT_NE(error_of(g).find("expected an integer (mark type 1), found \"1.0\""), std::string::npos);
    g.s20 = "0\n";
    g.s21 = "1\n1\n1 1 4\n10 90 3 2\n20 80 2 2\n1 2 3 4\n";  // mode 1: one set of type 1
    d = read(g);
    EXPECT_EQ(d->rod_set_count, 1);
    EXPECT_EQ(d->rod_sets(1, 1), 1);
    EXPECT_EQ(d->rod_sets(1, 3), 1);
}

TEST(Geometry, ColoursVentsTipShapingThicknessSkin) {
    GeometryText g;
    g.ncells = 16;  // 9 half ribs
    g.s26 = "1\n1 1\n2 0\n3 0\n4 0\n5 0\n6 0\n7 4 2.5 3.0\n8 -1\n9 0\n";
    g.s27 = "1\nle 0\nte 45\n";
    g.s29 = "2\n0\ngroups 1\ng 1 2 5\nup 1 0\n1 20 35 1.5\nlo 1 0\n1 30 40 0.5\nfree\n"
            "c1 0 1 3 0\nc2 0 1 3 0\nc3 0 1 3 0\nc4 0 1 3 0\nc5 1 2 4 1\n";
    g.s30 = "2\n";
    g.s31 = "1\n2\nfree\n1 1 5 3 0\n1 10 1 20 2\n2 50 2 60 3\n3 90 1 95 1\nfree\n1 6 9 2 0\n1 5 5 5 5\n2 6 6 6 6\n";
    auto d = read(g);
    EXPECT_EQ(d->colours(2), 30);
    EXPECT_EQ(d->colours(16), 30);
    EXPECT_EQ(d->surf3dcol(1), 5);
    EXPECT_EQ(d->rib(7, venttype), 4.0);
    EXPECT_EQ(d->vent_table(6, ventpar), 2.5);
    EXPECT_EQ(d->vent_table(6, ventpar + 1), 3.0);
    EXPECT_EQ(d->rib(0, venttype), 1.0);
    // Tip rebuilt from rib 8: leading edge straight on, trailing edge at 45 degrees.
    EXPECT_EQ(d->rib(9, planyle), d->rib(8, planyle));
    EXPECT_DOUBLE_EQ(d->rib(9, planyte), d->rib(8, planyte) + std::tan(45 * d->pi / 180) * 50);
    EXPECT_EQ(d->rib(9, chord), d->rib(9, planyte) - d->rib(9, planyle));
    EXPECT_EQ(d->shapemode, 1);
    EXPECT_EQ(d->rib(3, shapegroup), 1.0);
    EXPECT_EQ(d->rib(6, shapegroup), 0.0);
    EXPECT_EQ(d->shapeupval(1, 1), 1.5);
    EXPECT_EQ(d->upper_cut_lines(1, 2, 1), 0);  // mode 2 keeps only the ease
    EXPECT_EQ(d->upper_cut_lines(1, 3, 1), 0);
    EXPECT_EQ(d->shapeloval(1, 1), 0.5);
    EXPECT_EQ(d->curve3d(5, 3), 4);
    EXPECT_EQ(d->rib(4, thickfactor), 0.0);  // flag 2 leaves every factor 0
    EXPECT_EQ(d->stnpts(3), 3);
    EXPECT_EQ(d->stnpts(7), 2);
    EXPECT_EQ(d->stnpts(0), 3);
    EXPECT_EQ(d->skinnew(0, 2, 3), 60.0);
    EXPECT_EQ(d->skinnew(8, 2, 4), 6.0);

    // A type of -4 takes its two values as well; any other type reads only its two items, so the
    // values left on its line are not taken.
    g.s26 = "1\n1 1\n2 -4 1.5 2.5\n3 -1 7 8\n4 0\n5 0\n6 0\n7 0\n8 0\n9 0\n";
    d = read(g);
    EXPECT_EQ(d->rib(2, venttype), -4.0);
    EXPECT_EQ(d->vent_table(1, ventpar), 1.5);
    EXPECT_EQ(d->vent_table(1, ventpar + 1), 2.5);
    EXPECT_EQ(d->rib(3, venttype), -1.0);
    EXPECT_EQ(d->vent_table(2, ventpar), 0.0);
    EXPECT_EQ(d->vent_table(2, ventpar + 1), 0.0);

    g.s29 = GeometryText{}.s29;  // mode 0: one group over all ribs, no cuts
    g.s30 = "0\n";
    d = read(g);
    EXPECT_EQ(d->shapemode, 1);
    EXPECT_EQ(d->nshapegr, 1);
    EXPECT_EQ(d->shapefin(1), 9);
    EXPECT_EQ(d->rib(9, thickfactor), 1.0);
}

// Every count and every rib number read from a section is checked against its table before it is
// used: the run ends with the section, the item, the value and the limit.
TEST(Geometry, CountsAndRibNumbersOutsideTheirTables) {
    struct Case {
        std::string GeometryText::*part;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&GeometryText::s09, "0\n1\n101\n", "section 09: number of paths = 101 lies outside 0..100"},
        {&GeometryText::s10, "100\n101\n", "section 10: number of brake paths = 101 lies outside 0..100"},
        {&GeometryText::s15, "101\n", "section 15: number of colour groups = 101 lies outside 0..100"},
        {&GeometryText::s16, "1\n-1 0\n", "section 16: colour rib = -1 lies outside 0..100"},
        {&GeometryText::s16, "1\n2 101\n", "section 16: number of colour points = 101 lies outside 0..100"},
        {&GeometryText::s17, "11\n", "section 17: number of additional points = 11 lies outside 0..10"},
        {&GeometryText::s20, "51\n", "section 20: number of mark types = 51 lies outside 0..50"},
        {&GeometryText::s21, "1\n101\n", "section 21: number of rod groups = 101 lies outside 0..100"},
        {&GeometryText::s21, "2\n21\n", "section 21: number of rod sets = 21 lies outside 0..20"},
        {&GeometryText::s21, "2\n1\n1 2\n101\n", "section 21: number of rod groups = 101 lies outside 0..100"},
        {&GeometryText::s21, "1\n1\n1 1 101\n10 90 3 2\n20 80 2 2\n1 2 3 4\n", "section 21: last rib of the rod group = 101 lies outside 0..100"},
        {&GeometryText::s21, "2\n1\n1 2\n1\n1 -3 9\n10 5 60 2 1.5\n1 2 3 4\n", "section 21: first rib of the rod group = -3 lies outside 0..100"},
        {&GeometryText::s22, "1\n101\n", "section 22: number of mylar groups = 101 lies outside 0..100"},
        {&GeometryText::s29, "1\n0\ngroups 201\n", "section 29: number of shaping groups = 201 lies outside 0..200"},
        {&GeometryText::s29, "1\n0\ngroups 1\ng 1 2 101\n", "section 29: last rib = 101 lies outside 0..100"},
        {&GeometryText::s31, "1\n1\nfree\n1 1 5 102 0\n", "section 31: number of rows = 102 lies outside 0..101"},
        {&GeometryText::s31, "1\n1\nfree\n1 -1 5 3 0\n", "section 31: first rib = -1 lies outside 0..100"},
    };
    for (const Case& c : cases) {
        GeometryText g;
        g.*c.part = c.text;
        const std::string e = error_of(g);
        EXPECT_NE(e.find(c.message), std::string::npos) << c.text << " gave: " << e;
        EXPECT_EQ(e.rfind("zephyrcanopus.txt:", 0), 0u) << e;
    }
}

// The line of the last occurrence of `needle` in the file's text.
int line_of(const std::string& text, const std::string& needle) {
    const std::size_t at = text.rfind(needle);
    return at == std::string::npos ? -1 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Values the stages cannot draw right end the run at their line, with the section, the item and
// what was expected; so do malformed items, whose messages also name the section.
TEST(Geometry, RefusedValuesNameTheirLineSectionAndItem) {
    const std::string long_name(51, 'a');
    struct Case {
        std::string GeometryText::*part;
        std::string text;
        const char* line_text;  // the refused line (its last occurrence in the file)
        std::string message;
    };
    const Case cases[] = {
        {&GeometryText::wingtype, "DS 0", "DS 0", "section header: wing type \"DS\" is none of \"ds\", \"ss\" and \"pc\""},
        {&GeometryText::wingtype, "x\x01 0", "x\x01 0", "section header: wing type \"x\\x01\" is none of \"ds\", \"ss\" and \"pc\""},
        {&GeometryText::s02, "1 " + long_name + ".txt 2 10 1 0 1 0\n2 b.dat 2 10 1 0 1 0\n3 c.dat 2 10 1 0 1 0\n",
         ".txt 2 10", "section 02: airfoil file name \"" + long_name.substr(0, 40) + "...\" has 55 characters, more than its field of 50"},
        // A washin pivot far off the rib: within two chords of the leading edge, as airfoil points.
        {&GeometryText::s01, "1 0 0 250 0 0 0 25 0\n2 50 10 240 50 0 0 2.2222222222222222e57 0.5\n3 100 20 230 100 0 0 25 1\n",
         "2 50 10", "section 01: rib 2: washin pivot = 2.2222222222222223e+57 lies outside -200..200 (per cent of the chord from the leading edge)"},
        {&GeometryText::s01, "1 0 0 250 0 0 0 25 0\n2 50 10 240 50 0 0 25 0.5\n3 100 20 230 100 0 0 -200.5 1\n",
         "3 100 20", "section 01: rib 3: washin pivot = -200.5 lies outside -200..200 (per cent of the chord from the leading edge)"},
        // Ribs that run back towards the centre (a cell of negative width), and a tip at rib 1's
        // place (no span, no area); two ribs at one place stay allowed (a cell of no width).
        {&GeometryText::s01, "1 0 0 250 0 0 0 25 0\n2 50 10 240 50 0 0 25 0.5\n3 0 20 230 100 0 0 25 1\n", "3 0 20",
         "section 01: rib 3: planform x = 0 lies inside the 50 of rib 2 (cm, after the wing scale; each rib lies at or beyond the one before it)"},
        {&GeometryText::s01, "1 20 0 250 0 0 0 25 0\n2 20 10 240 50 0 0 25 0.5\n3 20 20 230 100 0 0 25 1\n", "3 20 20",
         "section 01: rib 3: planform x = 20 is that of rib 1: the wing has no span"},
        // Lengths beyond 10 km, checked as the stages take them (scaled where the wing scale applies).
        {&GeometryText::s01, "1 0 0 250 0 0 0 25 0\n2 50 10 1e50 50 0 0 25 0.5\n3 100 20 230 100 0 0 25 1\n", "2 50 10",
         "section 01: rib 2: trailing edge y = 1e+50 lies outside -1000000..1000000 (cm, after the wing scale)"},
        {&GeometryText::s01, "1 0 0 250 0 0 0 25 0\n2 50 10 240 50 0 0 25 0.5\n3 100 20 230 100 -1000000.5 0 25 1\n", "3 100 20",
         "section 01: rib 3: vault z = -1000000.5 lies outside -1000000..1000000 (cm, after the wing scale)"},
        {&GeometryText::s08, "8.5\nfree\n25\nfree\n30\nfree\n45\nfree\n650\nfree\n1e155\n", "1e155",
         "section 08: distance between karabiners = 1e+155 lies outside -1000000..1000000 (cm)"},
        {&GeometryText::s08, "8.5\nfree\n25\nfree\n30\nfree\n1e300\nfree\n650\nfree\n40\n", "1e300",
         "section 08: risers length = 1e+300 lies outside -1000000..1000000 (cm)"},
        // The brake distribution: positions in per cent of the brake span, displacements in cm.
        {&GeometryText::s10, "100\n0\nfree\n0 25 1e300 75 100\n0 5 10 15 20\n", "0 25 1e300",
         "section 10: brake position 3 = 1e+300 lies outside -1000000..1000000 (per cent)"},
        {&GeometryText::s10, "100\n0\nfree\n0 25 50 75 100\n0 5 10 15 -2e6\n", "0 5 10 15 -2e6",
         "section 10: brake displacement 5 = -2e+06 lies outside -1000000..1000000 (cm, after the wing scale)"},
        // Skin tension and internal-rib values run wild (per cent of a width, cm, rib numbers). An
        // extra width moves a panel edge out by at most the cell's width and in by at most half of
        // it: one of 99999 per cent put the extrados panels' lip corners 10^12 cm off the sheet.
        {&GeometryText::s05, "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n50 7.7e108 85 0\n0 0 0 0\n0.5\n0 1.0\n", "50 7.7e108",
         "section 05: row 5: extrados extra width = 7.7e+108 lies outside -50..100 (per cent of the cell's width)"},
        {&GeometryText::s05, "0 0 0 0\n0 0 0 0\n0 0 0 -1000001\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0.5\n0 1.0\n", "0 0 0 -1000001",
         "section 05: row 3: intrados extra width = -1000001 lies outside -50..100 (per cent of the cell's width)"},
        {&GeometryText::s05, "0 1.6 0 0.6\n4 99999 10 0.4\n12 1 30 0.2\n25 0.7 60 0.1\n50 0.4 85 0.05\n100 0 100 0\n0.5\n8 0.5\n",
         "4 99999", "section 05: row 2: extrados extra width = 99999 lies outside -50..100 (per cent of the cell's width)"},
        {&GeometryText::s05, "0 0 0 0\n0 100.5 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0.5\n0 1.0\n", "0 100.5",
         "section 05: row 2: extrados extra width = 100.5 lies outside -50..100 (per cent of the cell's width)"},
        {&GeometryText::s05, "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 -50.5\n0 0 0 0\n0 0 0 0\n0.5\n0 1.0\n", "0 0 0 -50.5",
         "section 05: row 4: intrados extra width = -50.5 lies outside -50..100 (per cent of the cell's width)"},
        {&GeometryText::s05, "0 0 0 0\n0 0 0 0\n0 0 2e6 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0.5\n0 1.0\n", "0 0 2e6",
         "section 05: row 3: intrados position = 2e+06 lies outside -1000000..1000000 (per cent)"},
        {&GeometryText::s31, "1\n1\nfree\n1 1 3 3 1\n1 0 1.6 0 0.6\n2 5 99999 12 0.4\n3 100 0 100 0\n", "2 5 99999",
         "section 31: row 2: extrados extra width = 99999 lies outside -50..100 (per cent of the cell's width)"},
        {&GeometryText::s31, "1\n1\nfree\n1 1 3 2 1\n1 0 1.2 0 -51\n2 100 0 100 0\n", "1 0 1.2 0 -51",
         "section 31: row 1: intrados extra width = -51 lies outside -50..100 (per cent of the cell's width)"},
        {&GeometryText::s31, "1\n1\nfree\n1 1 3 2 1\n1 -1e300 1.2 0 0.4\n2 100 0 100 0\n", "1 -1e300",
         "section 31: row 1: extrados position = -1e+300 lies outside -1000000..1000000 (per cent)"},
        {&GeometryText::s12, "2\n10 20\n1 1 2 1 3 1 7 0 0 0\n2 6 2 40 6.7e66 5 5 3 40 50 5 5\n", "2 6 2 40",
         "section 12: row 2: column 5 = 6.7e+66 lies outside -1000000..1000000 (cm or per cent)"},
        // Offsets, allowances, marks and calage positions beyond a million of their units.
        {&GeometryText::s02, "1 a.dat 2 10 1 0 1 0\n2 b.dat 2 10 1 1e300 1 0\n3 c.dat 2 10 1 0 1 0\n", "2 b.dat",
         "section 02: rib 2: vertical offset = 1e+300 lies outside -1000000..1000000 (cm)"},
        {&GeometryText::s05, "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0.5\n1000 1e300\n", "1000 1e300",
         "section 05: adjustment scale = 1e+300 lies outside -1000000..1000000 (a factor)"},
        {&GeometryText::s06, "8 10 12\n7 -2e6 11\n6\n5\n", "7 -2e6 11",
         "section 06: intrados leading-edge allowance = -2e+06 lies outside -1000000..1000000 (mm)"},
        {&GeometryText::s06, "8 10 12\n7 9 11\n6\n5e10\n", "5e10", "section 06: internal rib allowance = 5e+10 lies outside -1000000..1000000 (mm)"},
        {&GeometryText::s07, "5 1e300 0.5\n", "5 1e300", "section 07: mark size = 1e+300 lies outside -1000000..1000000 (cm)"},
        // The centre of pressure and the karabiner lie on the central chord, and the wing hangs from
        // the karabiner: the trim angle's sine, their distance over the height of the risers and
        // lines, lies within -1..1 (a trim angle held at 90 degrees drew the trim line 10^20 cm
        // down the sheet: a trailing edge y of rib 1 of 99999 cm, a centre of pressure or karabiner
        // at 501 or 99999 per cent).
        {&GeometryText::s08, "8.5\nfree\n1e300\nfree\n30\nfree\n45\nfree\n650\nfree\n40\n", "1e300",
         "section 08: centre of pressure = 1e+300 lies outside 0..100 (per cent of the central chord from the leading edge)"},
        {&GeometryText::s08, "8.5\nfree\n501\nfree\n30\nfree\n45\nfree\n650\nfree\n40\n", "501",
         "section 08: centre of pressure = 501 lies outside 0..100 (per cent of the central chord from the leading edge)"},
        {&GeometryText::s08, "8.5\nfree\n25\nfree\n99999\nfree\n45\nfree\n650\nfree\n40\n", "99999",
         "section 08: karabiner position = 99999 lies outside 0..100 (per cent of the central chord from the leading edge)"},
        {&GeometryText::s08, "8.5\nfree\n25\nfree\n-0.5\nfree\n45\nfree\n650\nfree\n40\n", "-0.5",
         "section 08: karabiner position = -0.5 lies outside 0..100 (per cent of the central chord from the leading edge)"},
        {&GeometryText::s01, "1 0 0 99999 0 0 0 25 0\n2 50 10 240 50 0 0 25 0.5\n3 100 20 230 100 0 0 25 1\n", "650",
         "section 08: the centre of pressure at 25 % and the karabiner at 30 % of rib 1's chord (99999.00 cm) lie "
         "4999.95 cm apart, not less than the risers length + line height (695.00 cm): the wing cannot hang from the karabiner"},
        {&GeometryText::s08, "8.5\nfree\n0\nfree\n100\nfree\n45\nfree\n205\nfree\n40\n", "205",
         "section 08: the centre of pressure at 0 % and the karabiner at 100 % of rib 1's chord (250.00 cm) lie "
         "250.00 cm apart, not less than the risers length + line height (250.00 cm): the wing cannot hang from the karabiner"},
        {&GeometryText::s08, "8.5\nfree\n30\nfree\n30\nfree\n0\nfree\n0\nfree\n40\n", "0\nfree\n40",
         "section 08: the centre of pressure at 30 % and the karabiner at 30 % of rib 1's chord (250.00 cm) lie "
         "0.00 cm apart, not less than the risers length + line height (0.00 cm): the wing cannot hang from the karabiner"},
        {&GeometryText::s20, "1\npoints 1 4 0 2 3 -1e300\n", "points 1", "section 20: row 1: mark type 6 = -1e+300 lies outside -1000000..1000000 (cm)"},
        {&GeometryText::sheetscale, "1e300", "1e300", "section header: layout factor = 1e+300 lies outside -1000000..1000000 (a factor)"},
        {&GeometryText::s04, "1\n1\n2\n1\n3 62 0.1 1e300 4 0 1 0\n", "3 62 0.1",
         "section 04: hole 1: hole size a = 1e+300 lies outside -1000000..1000000 (per cent, cm or degrees)"},
        // Triangular holes that are no true triangle: flat (the fuzzer's find, which set the corner
        // circles at an infinite distance), both sides on one line, side b turned down, a needle.
        {&GeometryText::s04, "1\n1\n2\n2\n1 35 4 6 4 0 0 0\n3 62 0.1 -6.00 .0 .40 1 0\n", "3 62 0.1",
         "section 04: hole 2: the triangle of hole size a = -6, hole size b = 0 and hole angle = 0.4 has corners of 89.60, "
         "0.00 and 90.40 degrees at the hole's point and the ends of sides a and b (each must be at least 1 degree)"},
        {&GeometryText::s04, "1\n1\n2\n1\n3 62 0.1 6 4 90 1 0\n", "3 62 0.1",
         "section 04: hole 1: the triangle of hole size a = 6, hole size b = 4 and hole angle = 90 has corners of 0.00, "
         "0.00 and 180.00 degrees at the hole's point and the ends of sides a and b (each must be at least 1 degree)"},
        {&GeometryText::s04, "1\n1\n2\n1\n3.5 62 0.1 6 -4 10 1 0\n", "3.5 62 0.1",
         "section 04: hole 1: the triangle of hole size a = 6, hole size b = -4 and hole angle = 10 has corners of 80.00, "
         "-30.47 and 130.47 degrees at the hole's point and the ends of sides a and b (each must be at least 1 degree)"},
        {&GeometryText::s04, "1\n1\n2\n1\n3 62 0.1 60 0.5 0 0.1 0\n", "3 62 0.1",
         "section 04: hole 1: the triangle of hole size a = 60, hole size b = 0.5 and hole angle = 0 has corners of 90.00, "
         "0.48 and 89.52 degrees at the hole's point and the ends of sides a and b (each must be at least 1 degree)"},
        {&GeometryText::s05, "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n-1e300\n0 1.0\n", "-1e300",
         "section 05: type-1 internal rib shift = -1e+300 lies outside -1000000..1000000 (cm)"},
        {&GeometryText::s28, "1\n3\n10 1e300 70 0 0 0\n5 10 3 6\n", "10 1e300",
         "section 28: riser position 2 = 1e+300 lies outside -1000000..1000000 (per cent)"},
        {&GeometryText::s31, "1\n1\nfree\n1 1 3 2 1\n1 0 1.2 0 0.4\n2 100 1e300 100 0\n", "2 100 1e300",
         "section 31: row 2: extrados extra width = 1e+300 lies outside -50..100 (per cent of the cell's width)"},
        // Colour marks lie on the rib's chord, 0 at the trailing edge and 100 at the leading edge.
        {&GeometryText::s15, "1\n2 2\n1 70 0\n2 1e300 0\n", "2 1e300 0",
         "section 15: group 1: point 2: colour point position = 1e+300 lies outside 0..100 (per cent of the chord from the trailing edge)"},
        {&GeometryText::s16, "2\n1 1\n1 40 0\n3 1\n1 -0.5 1\n", "1 -0.5 1",
         "section 16: group 2: point 1: colour point position = -0.5 lies outside 0..100 (per cent of the chord from the trailing edge)"},
        // Rod parts and straight rods in per cent of the chord, their drawing values in mm.
        {&GeometryText::s21, "1\n1\n1 1 3\n10 90 3 2\n20 80 -1e300 2\n1 2 3 4\n", "20 80 -1e300",
         "section 21: rod group 1: intrados depth = -1e+300 lies outside -1000000..1000000 (per cent of the chord)"},
        {&GeometryText::s21, "1\n1\n1 1 3\n10 90 3 1e7\n20 80 2 2\n1 2 3 4\n", "10 90 3 1e7",
         "section 21: rod group 1: extrados power = 1e+07 lies outside -1000000..1000000 (a power)"},
        {&GeometryText::s21, "1\n2\n1 1 3\n10 90 3 2\n20 80 2 2\n1 2 3 4\n2 1 3\n10 90 3 2\n20 80 2 2\n1 2 3e6 4\n",
         "1 2 3e6 4", "section 21: rod group 2: rod drawing value 3 = 3e+06 lies outside -1000000..1000000 (mm)"},
        {&GeometryText::s21, "2\n1\n1 2\n1\n1 1 3\n10 5 60 2 1e300\n1 2 3 4\n", "10 5 60 2 1e300",
         "section 21: rod group 1: straight rod sagitta = 1e+300 lies outside -1000000..1000000 (per cent of the chord)"},
        {&GeometryText::s21, "2\n1\n1 2\n1\n1 1 3\n10 -1000000.5 60 2 1.5\n1 2 3 4\n", "10 -1000000.5",
         "section 21: rod group 1: straight rod y1 = -1000000.5 lies outside -1000000..1000000 (per cent of the chord)"},
        {&GeometryText::s21, "2\n1\n1 2\n1\n1 1 3\n10 5 60 2 1.5\n1 -1e300 3 4\n", "1 -1e300 3 4",
         "section 21: rod group 1: rod drawing value 2 = -1e+300 lies outside -1000000..1000000 (mm)"},
        // The factor of the ease at a 3D-shaping cut, and the factor on an airfoil's thickness.
        {&GeometryText::s29, "1\n0\ngroups 1\ng 1 1 3\nup 2 0\n1 1 5 1.0\n2 5 8 1e300\nlo 1 0\n1 12 15 1\nfree\n"
                             "c1 0 1 3 0\nc2 0 1 3 0\nc3 0 1 3 0\nc4 0 1 3 0\nc5 0 1 3 0\n",
         "2 5 8 1e300", "section 29: group 1: extrados cut 2: cut ease = 1e+300 lies outside -1000000..1000000 (a factor)"},
        {&GeometryText::s29, "2\n0\ngroups 1\ng 1 1 3\nup 0 0\nlo 1 0\n1 12 15 -1e300\nfree\n"
                             "c1 0 1 3 0\nc2 0 1 3 0\nc3 0 1 3 0\nc4 0 1 3 0\nc5 0 1 3 0\n",
         "1 12 15 -1e300", "section 29: group 1: intrados cut: cut ease = -1e+300 lies outside -1000000..1000000 (a factor)"},
        {&GeometryText::s30, "1\n1 1.0\n2 1e300\n3 0.9\n", "2 1e300",
         "section 30: rib 2: thickness factor = 1e+300 lies outside 0..10 (a factor on the airfoil's thickness)"},
        {&GeometryText::s30, "1\n1 1.0\n2 0.9\n3 -0.01\n", "3 -0.01",
         "section 30: rib 3: thickness factor = -0.01 lies outside 0..10 (a factor on the airfoil's thickness)"},
        {&GeometryText::s30, "1\n1 10.5\n2 0.9\n3 1\n", "1 10.5",
         "section 30: rib 1: thickness factor = 10.5 lies outside 0..10 (a factor on the airfoil's thickness)"},
        // Angles within a full turn either way; the other values of these lines within a million of
        // their units.
        {&GeometryText::washin, "1e300 1", "1e300 1", "section header: washin = 1e+300 lies outside -360..360 (degrees)"},
        {&GeometryText::washin, "3 2 -360.5", "3 2 -360.5",
         "section header: central washin = -360.5 lies outside -360..360 (degrees)"},
        {&GeometryText::s01, "1 0 0 250 0 0 0 25 0\n2 50 10 240 50 0 400 25 0.5\n3 100 20 230 100 0 0 25 1\n", "2 50 10",
         "section 01: rib 2: roll angle = 400 lies outside -360..360 (degrees)"},
        {&GeometryText::s01, "1 0 0 250 0 0 0 25 0\n2 50 10 240 50 0 0 25 0.5\n3 100 20 230 100 0 0 25 -1e300\n", "3 100 20",
         "section 01: rib 3: washin = -1e+300 lies outside -360..360 (degrees)"},
        {&GeometryText::s02, "1 a.dat 2 10 1 0 1 0\n2 b.dat 2 10 1 0 1 1e300\n3 c.dat 2 10 1 0 1 0\n", "2 b.dat",
         "section 02: rib 2: mini-rib = 1e+300 lies outside -1000000..1000000 (per cent of the chord)"},
        {&GeometryText::s02, "1 a.dat 2 10 1 0 1 0\n2 b.dat 2 10 1 0 1 0\n3 c.dat 2 10 1 0 -1e7 0\n", "3 c.dat",
         "section 02: rib 3: relative weight = -1e+07 lies outside -1000000..1000000 (a factor)"},
        {&GeometryText::s03, "1 3 12 35 60 0 0 95\n2 3 12 1e300 60 0 0 95\n3 3 12 35 60 0 0 95\n", "2 3 12 1e300",
         "section 03: rib 2: anchor position 2 = 1e+300 lies outside -1000000..1000000 (per cent of the chord)"},
        {&GeometryText::s03, "1 3 12 35 60 0 0 95\n2 3 12 35 60 0 0 95\n3 3 12 35 60 0 0 -1e300\n", "3 3 12 35",
         "section 03: rib 3: brake anchor position = -1e+300 lies outside -1000000..1000000 (per cent of the chord)"},
        {&GeometryText::s08, "1e300\nfree\n25\nfree\n30\nfree\n45\nfree\n650\nfree\n40\n", "1e300",
         "section 08: glide ratio = 1e+300 lies outside -1000000..1000000 (a ratio)"},
        {&GeometryText::s12, "0\n10 -1e300\n", "10 -1e300",
         "section 12: y spacing = -1e+300 lies outside -1000000..1000000 (cm, after the layout factor)"},
        {&GeometryText::s17, "2\n35 0\n65 1e300\n", "65 1e300",
         "section 17: point 2: y = 1e+300 lies outside -1000000..1000000 (per cent of the chord)"},
        {&GeometryText::s18, "1e300\n50 50\n30 30 40\n25 25 25 25\n20 20 20 20 20\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n",
         "1e300", "section 18: total load = 1e+300 lies outside -1000000..1000000 (kg)"},
        {&GeometryText::s18, "100\n50 50\n30 30 40\n25 25 -1e300 25\n20 20 20 20 20\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n",
         "25 25 -1e300", "section 18: 4 anchors: load share 3 = -1e+300 lies outside -1000000..1000000 (per cent)"},
        {&GeometryText::s18, "100\n50 50\n30 30 40\n25 25 25 25\n20 20 20 20 20\n1 1 1 1\n1 1 1 1e7\n1 1 1 1\n1 1 1 1\n1 1 1 1\n",
         "1 1 1 1e7", "section 18: row 2: elastic coefficient 4 = 1e+07 lies outside -1000000..1000000 (a coefficient)"},
        {&GeometryText::s22, "1\n1\n1 1 3\n12 3 1.5 11 2.5 1e300\n", "12 3 1.5",
         "section 22: mylar group 1: shape value 6 = 1e+300 lies outside -1000000..1000000 (cm or per cent)"},
        {&GeometryText::s28, "1\n3\n9 30 54 77 0 0\n1e300 10 3 6\n", "1e300 10",
         "section 28: speed system angle = 1e+300 lies outside -360..360 (degrees)"},
        {&GeometryText::s28, "1\n3\n9 30 54 77 0 0\n5 10 -361 6\n", "5 10 -361",
         "section 28: trimmer angle = -361 lies outside -360..360 (degrees)"},
        {&GeometryText::s07, "5 x 0.5\n", "5 x 0.5", "section 07: expected a number (mark size), found \"x\""},
        {&GeometryText::s28, "1\n5\n9 30 54 77 0 0\n5 10 3 6\n", "5\n9 30", "section 28: number of risers = 5 lies outside 2..4"},
        {&GeometryText::s28, "1\n1\n9 30 54 77 0 0\n5 10 3 6\n", "1\n9 30", "section 28: number of risers = 1 lies outside 2..4"},
        {&GeometryText::s28, "1\n3\n9 30 54 77 0 0\n5 99 3 6\n", "5 99", "section 28: speed system steps = 99 lies outside 0..98"},
        {&GeometryText::s28, "1\n3\n9 30 54 77 0 0\n5 10 3 -1\n", "5 10", "section 28: trimmer steps = -1 lies outside 0..98"},
        {&GeometryText::s31, "4\n", "4\n", "section 31: skin tension mode = 4 lies outside 0..1"},
        {&GeometryText::s31, "-1\n", "-1\n", "section 31: skin tension mode = -1 lies outside 0..1"},
    };
    for (const Case& c : cases) {
        GeometryText g;
        g.*c.part = c.text;
        const std::string text = g.str();
        EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(line_of(text, c.line_text)) + ": " + c.message);
    }
    // The wing scale multiplies the lengths before they are checked.
    {
        GeometryText g;
        g.wingscale = "1e4";
        g.s01 = "1 0 0 25 0 0 0 25 0\n2 50 1 24 50 0 0 25 0.5\n3 100.5 2 23 100 0 0 25 1\n";
        EXPECT_EQ(error_of(g), "zephyrcanopus.txt:" + std::to_string(line_of(g.str(), "3 100.5 2 ")) +
                                   ": section 01: rib 3: planform x = 1005000 lies outside -1000000..1000000 (cm, after the wing scale)");
    }
    // The largest values that pass.
    GeometryText g;
    g.washin = "-360 2 360";
    g.s01 = "1 0 0 250 0 0 360 -200 0\n2 50 10 240 50 0 -360 200 0.5\n3 100 20 1e6 100 -1e6 0 25 -360\n";
    // The centre of pressure and the karabiner at the ends of rib 1's chord of 250 cm, 1 cm less
    // than the height of the karabiner below the wing.
    g.s08 = "1e6\nfree\n0\nfree\n100\nfree\n1e6\nfree\n-999749\nfree\n1e6\n";
    g.s05 = "0 100 0 -50\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n-1e6 -50 1e6 100\n0.5\n0 1.0\n";
    g.s31 = "1\n1\nfree\n1 1 3 2 1\n1 0 100 1e6 -50\n2 -1e6 -50 100 100\n";
    g.s28 = "1\n4\n9 30 54 77 0 0\n360 98 -360 0\n";
    g.s02 = "1 " + std::string(46, 'a') + ".txt 2 10 1 0 1 0\n2 b.dat -1e6 1e6 1 0 1e6 -1e6\n3 c.dat 2 10 1 0 1 0\n";
    g.s03 = "1 3 12 35 60 0 0 95\n2 3 1e6 -1e6 60 0 0 -1e6\n3 3 12 35 60 0 0 95\n";
    g.s12 = "0\n1e6 -1e6\n";
    g.s17 = "1\n1e6 -1e6\n";
    g.s18 = "1e6\n50 50\n30 30 40\n25 25 25 -1e6\n20 20 20 20 20\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1e6 1\n";
    g.s22 = "1\n1\n1 1 3\n1e6 3 1.5 11 2.5 -1e6\n";
    // A triangular hole with a corner of 1.5 degrees, one switched off by a = 0, and a flat ellipse.
    g.s04 = "1\n1\n2\n3\n3 62 0.1 -6 4 88.5 1 0\n3 50 0 0 0 0 0 0\n1 30 0 5 0 0 0 0\n";
    g.s15 = "1\n2 2\n1 0 0\n2 100 0\n";
    g.s21 = "2\n2\n1 1\n1\n1 1 3\n-1e6 1e6 1e6 -1e6\n1e6 -1e6 -1e6 1e6\n-1e6 1e6 -1e6 1e6\n2 2\n1\n1 1 3\n"
            "1e6 -1e6 -1e6 1e6 1e6\n1e6 -1e6 1e6 -1e6\n";
    g.s29 = "1\n0\ngroups 1\ng 1 1 3\nup 2 0\n1 1 5 1e6\n2 5 8 -1e6\nlo 1 0\n1 12 15 1e6\nfree\n"
            "c1 0 1 3 0\nc2 0 1 3 0\nc3 0 1 3 0\nc4 0 1 3 0\nc5 0 1 3 0\n";
    g.s30 = "1\n1 10\n2 0\n3 1\n";
    auto d = read(g);
    EXPECT_EQ(d->colext_pct(1, 1), 0.0);
    EXPECT_EQ(d->colext_pct(1, 2), 100.0);
    EXPECT_EQ(d->rod_extrados_part(1, 1, 1), -1e6);
    EXPECT_EQ(d->rod_pocket_widths(1, 1, 4), 1e6);
    EXPECT_EQ(d->arc_rod_ends(2, 1, 5), 1e6);
    EXPECT_EQ(d->shapeupval(2, 1), -1e6);
    EXPECT_EQ(d->shapeloval(1, 1), 1e6);
    EXPECT_EQ(d->rib(1, thickfactor), 10.0);
    EXPECT_EQ(d->rib(2, thickfactor), 0.0);
    EXPECT_EQ(d->nspeed, 98);
    EXPECT_EQ(d->speedmax, 360.0);
    EXPECT_EQ(d->trimmax, -360.0);
    EXPECT_EQ(d->washintip, -360.0);
    EXPECT_EQ(d->washinctr, 360.0);
    EXPECT_EQ(d->rib(1, rollangle), 360.0);
    EXPECT_EQ(d->rib(3, washininput), -360.0);
    EXPECT_EQ(d->rib(2, minirib), -1e6);
    EXPECT_EQ(d->rib(2, brakepct), -1e6);
    EXPECT_EQ(d->glideratio, 1e6);
    EXPECT_EQ(d->hvdy, -1e6);
    EXPECT_EQ(d->xptx(1), 1e6);
    EXPECT_EQ(d->totload, 1e6);
    EXPECT_EQ(d->elastk(5, 3), 1e6);
    EXPECT_EQ(d->mylar_defs(1, 6), -1e6);
    EXPECT_EQ(d->rib(1, washpivot), -200.0);
    EXPECT_EQ(d->rib(2, washpivot), 200.0);
    EXPECT_EQ(d->rib(3, planyte), 1e6);
    EXPECT_EQ(d->lineheight, -999749.0);
    EXPECT_EQ(d->cpperc, 0.0);
    EXPECT_EQ(d->calageperc, 100.0);
    EXPECT_EQ(d->skintens(1, 2), 100.0);
    EXPECT_EQ(d->skintens(6, 2), -50.0);
    EXPECT_EQ(d->skintens(6, 3), 1e6);
    EXPECT_EQ(d->skinnew(3, 1, 2), 100.0);
    EXPECT_EQ(d->skinnew(2, 2, 1), -1e6);
    EXPECT_EQ(d->skinnew(1, 1, 4), -50.0);
    EXPECT_EQ(d->airfname(1), std::string(46, 'a') + ".txt");
    EXPECT_EQ(d->holes(2, 1, holeangle), 88.5);
    EXPECT_EQ(d->holes(2, 3, holecount), 3.0);
}

// The lines of the rows the stages may find at fault are kept for their messages; a file with
// lone CRs as line ends reads the same.
TEST(Geometry, RowLinesKeptAndEveryLineEndRead) {
    GeometryText g;
    g.s09 = "0\n1\n1\n3 1 1 2 1 3 1 0 0 1 2\n";
    g.s12 = "1\n10 20\n1 1 1 1 2 3 20 0 0 0\n";
    std::string text = g.str();
    auto d = read(g);
    EXPECT_EQ(d->path_line(1, 1), line_of(text, "3 1 1 2 1 3 1 0 0 1 2"));
    EXPECT_EQ(d->hv_row_line(1), line_of(text, "1 1 1 1 2 3 20 0 0 0"));
    EXPECT_EQ(d->anchors_row_line(2), line_of(text, "2 3 12 35 60 0 0 95"));
    EXPECT_EQ(d->anchors_row_line(0), d->anchors_row_line(1));
    EXPECT_EQ(d->adjustment_seam_line, line_of(text, "0 1.0\n"));

    std::replace(text.begin(), text.end(), '\n', '\r');
    auto cr = std::make_unique<Design>();
    FreeReader r("zephyrcanopus.txt", text);
    std::ostringstream con;
    read_geometry(r, *cr, con);
    EXPECT_EQ(cr->hv_row_line(1), d->hv_row_line(1));
    EXPECT_EQ(cr->hvribs(1, 7), d->hvribs(1, 7));
    EXPECT_EQ(cr->rib(3, chord), d->rib(3, chord));
}

TEST(Geometry, EndOfFileNamesTheItem) {
    GeometryText g;
    std::string text = g.str();
    text = text.substr(0, text.rfind("title"));  // drop the last section
    FreeReader r("zephyrcanopus.txt", text);
    Design d;
    std::ostringstream con;
    try {
        read_geometry(r, d, con);
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("unexpected end of file"), std::string::npos);
    }
}

}  // namespace
}  // namespace zcp
