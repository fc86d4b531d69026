// The report and the lines list: the records of each section as a designer reads them, the riser
// and calage variation of the trim section against a worked example, the line labels, and the
// first line of each plan that the plan sheet's line lists start from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../dxf/dxf_text.h"
#include "report/report.h"

namespace zcp {
namespace {

using test::parse_entities;
using test::split_lines;

std::unique_ptr<Design> blank_design() {
    auto d = std::make_unique<Design>();
    d->sheetscale = 1.0;
    d->wingscale = 1.0;
    return d;
}

// The wing of the worked example: risers at 10, 30 and 55 % of a 250 cm central chord, the pilot
// hanging at 30 %, 800 cm below the chord; the speed system and the trimmers turn it by 10 degrees
// in one step.
std::unique_ptr<Design> trim_wing(int nrisers) {
    auto d = blank_design();
    d->rib(1, chord) = 250.0;
    d->calvarflag = 1;
    d->nrisers = nrisers;
    const double pos[] = {10.0, 30.0, 55.0, 70.0, 80.0};
    if (nrisers == 2) {
        d->riserpos(1) = 10.0;
        d->riserpos(2) = 55.0;
    } else {
        for (int o = 1; o <= nrisers; ++o) d->riserpos(o) = pos[o - 1];
    }
    d->calageperc = 30.0;
    d->riserlen = 50.0;
    d->lineheight = 750.0;
    d->speedmax = 10.0;
    d->nspeed = 1;
    d->trimmax = 10.0;
    d->ntrim = 1;
    return d;
}

// The lines of out from the line holding `heading` to the next empty line.
std::vector<std::string> block(const std::string& out, const std::string& heading) {
    const auto lines = split_lines(out);
    std::vector<std::string> b;
    bool in = false;
    for (const auto& l : lines) {
        if (l == heading) in = true;
        if (in && l.empty()) break;
        if (in) b.push_back(l);
    }
    return b;
}

TEST(ReportCalage, WorkedExampleOfTheSpeedSystemAboutTheLastRiser) {
    auto d = trim_wing(3);
    const CalageTable t = calage_table(*d, d->speedmax, d->nspeed, true);
    ASSERT_EQ(t.alpha.size(), 2u);
    EXPECT_NEAR(t.riser[1][0], 19.60, 0.005);
    EXPECT_NEAR(t.riser[1][1], 10.85, 0.005);
    EXPECT_EQ(t.riser[1][2], 0.0);  // the pivot riser keeps its length
    EXPECT_NEAR(t.calage[1], 85.95, 0.005);

    Sheet sheet;
    std::string out;
    write_calage_variation(*d, sheet, out);
    EXPECT_EQ(block(out, " a) Speed system pivot in last riser:"),
              (std::vector<std::string>{" a) Speed system pivot in last riser:",
                                        " -------------------------------------------",
                                        " i   alpha       A       B       C  Calage",
                                        " 1    0.00    0.00    0.00    0.00   30.00",
                                        " 2   10.00   19.60   10.85    0.00   85.95"}));
}

// Row 1 of every table is the unturned wing, and the pivot riser's column stays 0 in every row.
TEST(ReportCalage, FirstRowAndPivotColumnOfEveryTable) {
    auto d = trim_wing(3);
    d->nspeed = 4;
    d->ntrim = 3;
    struct Case {
        double maxangle;
        int steps;
        bool pivotlast;
    } cases[] = {{10.0, 4, true}, {10.0, 4, false}, {10.0, 3, false}, {10.0, 3, true}};
    for (const Case& c : cases) {
        const CalageTable t = calage_table(*d, c.maxangle, c.steps, c.pivotlast);
        ASSERT_EQ(t.alpha.size(), static_cast<std::size_t>(c.steps + 1));
        EXPECT_EQ(t.alpha[0], 0.0);
        EXPECT_NEAR(t.calage[0], 30.0, 1e-5);
        for (int o = 0; o < 3; ++o) EXPECT_EQ(t.riser[0][o], 0.0);
        const int pivot = c.pivotlast ? 2 : 0;
        for (std::size_t i = 0; i < t.alpha.size(); ++i) EXPECT_EQ(t.riser[i][pivot], 0.0);
        EXPECT_DOUBLE_EQ(t.alpha.back(), c.maxangle);
    }
}

// A wing without a speed system or trimmers gets the one row of the unturned wing in each table
// (no angle step of 0/0) and a diagram without curves.
TEST(ReportCalage, NoSpeedSystemNoTrimmersGiveTheUnturnedRowOnly) {
    auto d = trim_wing(3);
    d->nspeed = 0;
    d->ntrim = 0;
    Sheet sheet;
    std::string out;
    write_calage_variation(*d, sheet, out);
    EXPECT_EQ(out.find("NaN"), std::string::npos);
    for (const char* h : {" a) Speed system pivot in last riser:", " b) Speed system pivot in first riser:",
                          " c) Trimer system pivot in first riser:", " d) Trimer system pivot in last riser:"}) {
        const auto b = block(out, h);
        ASSERT_EQ(b.size(), 4u) << h;
        EXPECT_EQ(b[3], " 1    0.00    0.00    0.00    0.00   30.00") << h;
    }
    int lines = 0;
    for (const auto& e : parse_entities(sheet.str())) lines += e.name == "LINE";
    EXPECT_EQ(lines, 4 + 9 + 19);  // frame and grid only
}

// Two risers: their own header and the heading's spelling of table d); four risers: table a) writes
// its calage in five columns (from 100 on in the columns it needs) while the others keep six; five
// risers write no table.
TEST(ReportCalage, LayoutsOfTwoFourAndFiveRisers) {
    {
        auto d = trim_wing(2);
        Sheet sheet;
        std::string out;
        write_calage_variation(*d, sheet, out);
        EXPECT_NE(out.find("\n i   alpha       A       B  Calage\n"), std::string::npos);
        EXPECT_NE(out.find("\n d) Trimer system pivost in last riser:\n"), std::string::npos);
    }
    {
        auto d = trim_wing(4);
        d->speedmax = 30.0;  // turns far enough for a calage over 100 %
        Sheet sheet;
        std::string out;
        write_calage_variation(*d, sheet, out);
        const auto a = block(out, " a) Speed system pivot in last riser:");
        ASSERT_EQ(a.size(), 5u);
        EXPECT_EQ(a[2], " i   alpha       A       B       C       D  Calage");
        EXPECT_EQ(a[3], " 1    0.00    0.00    0.00    0.00    0.00  30.00");
        EXPECT_EQ(a[4], " 2   30.00   75.94   49.88   18.28    0.00  195.36");
        const auto b = block(out, " b) Speed system pivot in first riser:");
        ASSERT_EQ(b.size(), 5u);
        EXPECT_EQ(b[3], " 1    0.00    0.00    0.00    0.00    0.00   30.00");
    }
    {
        auto d = trim_wing(5);
        Sheet sheet;
        std::string out;
        write_calage_variation(*d, sheet, out);
        EXPECT_EQ(out, "\n 7. CALAGE AND RISERS VARIATIONS WITH ANGLE\n");
        EXPECT_FALSE(sheet.str().empty());  // the diagram is still drawn
    }
}

// With positive angles the speed-system curve runs below the frame's baseline (plotted mirrored)
// and the trimmer curve rises inside the frame.
TEST(ReportCalage, DiagramCurvesOnBothSidesOfTheBaseline) {
    auto d = trim_wing(3);
    Sheet sheet;
    std::string out;
    write_calage_variation(*d, sheet, out);
    std::vector<test::Entity> curves;
    for (const auto& e : parse_entities(sheet.str()))
        if (e.name == "LINE" && (e.num(62) == 1 || e.num(62) == 5)) curves.push_back(e);
    ASSERT_EQ(curves.size(), 2u);
    const double i0 = 1500.0;
    EXPECT_EQ(curves[0].num(62), 1);
    EXPECT_GT(-curves[0].num(21), i0);  // sheet y grows down: below the baseline
    EXPECT_EQ(curves[1].num(62), 5);
    EXPECT_LT(-curves[1].num(21), i0);
}

// The diagram's grid: the verticals step by 10 k s in single precision, the horizontals lie at
// I0 - 5 k s in double precision, so they land on the whole numbers of their sheet scale.
TEST(ReportCalage, DiagramGridOfTheSheetScale) {
    const struct {
        double sheetscale;
        int colour, k;
        double at;  // x of a vertical, y (as written) of a horizontal
    } cases[] = {
        {4.01, 9, 15, -5413.5},  // single precision would write -5413.4999
        {4.2, 9, 17, -5586.0},   // and -5586.0001
        {4.2, 9, 18, -5544.0},
        {4.2, 9, 19, -5502.0},
        {4.2, 8, 9, -924.0001},  // 90 s in single precision
    };
    for (const auto& c : cases) {
        auto d = trim_wing(3);
        d->sheetscale = c.sheetscale;
        Sheet sheet;
        std::string out;
        write_calage_variation(*d, sheet, out);
        std::vector<test::Entity> grid;
        for (const auto& e : parse_entities(sheet.str()))
            if (e.name == "LINE" && e.num(62) == c.colour) grid.push_back(e);
        SCOPED_TRACE(std::to_string(c.sheetscale) + " colour " + std::to_string(c.colour));
        ASSERT_EQ(grid.size(), c.colour == 9 ? 19u : 9u);
        const test::Entity& e = grid[static_cast<std::size_t>(c.k - 1)];
        EXPECT_EQ(c.colour == 9 ? e.num(20) : e.num(10), c.at);
        EXPECT_EQ(c.colour == 9 ? e.num(21) : e.num(11), c.at);
    }
}

TEST(ReportLines, LabelTable) {
    struct Case {
        int plan, level, order, pathlevels, anchrow, anchrib;
        bool brake;
        const char* label;
    } cases[] = {
        {2, 3, 12, 4, 3, 7, false, "3C12"},  // a middle line: its anchor row and order
        {2, 4, 5, 4, 3, 7, false, "4C7 "},   // the last level: its anchor rib
        {2, 1, 3, 2, 3, 7, false, "1B3 "},   // a riser of a two-level path: its plan
        {2, 1, 3, 4, 1, 7, false, "1B3 "},   // a riser of a longer path: its plan
        {3, 2, 11, 3, 1, 7, false, "2C11"},  // level 2 of a three-level path: its plan
        {2, 1, 3, 1, 4, 12, false, "1D12"},  // a riser alone on its path: anchor row and rib
        {3, 3, 4, 4, 6, 9, true, "3F4 "},    // brake lines are F
        {4, 2, 2, 2, 6, 15, true, "2F15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_label(c.plan, c.level, c.order, c.pathlevels, c.anchrow, c.anchrib, c.brake), c.label)
            << c.label;
}

// A line of linelist: plan, level, order, sharing paths, pathlevels, anchor row, anchor rib.
void add_line(Design& d, std::vector<int> cols, double len, double cut) {
    const int n = ++d.nlines;
    for (int c = 1; c <= 7; ++c) d.linelist(n, c) = cols[static_cast<std::size_t>(c - 1)];
    d.linelen(n) = len;
    d.linecut(n) = cut;
}

// Three line plans of which B has no line, then two brake lines: plan B starts where plan C starts,
// so its list is empty and no plan's list starts at row 0.
TEST(ReportLines, ListWithAnEmptyPlanAndTheBrakeLines) {
    auto d = blank_design();
    d->nplans = 3;
    add_line(*d, {1, 1, 1, 1, 2, 1, 1}, 50.0, 50.0);
    add_line(*d, {1, 2, 1, 1, 2, 1, 3}, 612.25, 611.95);
    add_line(*d, {3, 1, 1, 1, 2, 3, 1}, 50.0, 50.0);
    add_line(*d, {3, 2, 1, 1, 2, 3, 2}, 1003.4, 1001.0);  // one column more than its field
    d->nmainlines = 4;
    add_line(*d, {4, 1, 1, 1, 2, 6, 20}, 180.0, 0.0);
    add_line(*d, {4, 2, 1, 1, 2, 6, 20}, 95.5, 0.0);
    Sheet sheet;
    std::string out;
    write_lines_list(*d, sheet, out);
    EXPECT_EQ(out,
              " Zephyrcanopus\n"
              " List of lines, human readable format\n"
              " Ready also to import in .ods or .xls formats\n"
              "\n"
              " Line number - Label - Lenght (cm)\n"
              "\n"
              "\n Plan A\n\n"
              "  1   1A1     50.0\n"
              "  2   2A3    612.0\n"
              "\n Plan C\n\n"
              "  3   1C1     50.0\n"
              "  4   2C2    1001.0\n"
              "\n Brake lines\n\n"
              "  5   1F1    180.0\n"
              "  6   2F20    95.5\n");
    const int want[] = {1, 3, 3, 5, 5, 5};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d->firstline(k), want[k - 1]) << "plan " << k;
    // The brake lines anchored on row 6 are cut at their 3D length.
    EXPECT_EQ(d->linecut(5), 180.0);
    EXPECT_EQ(d->linecut(6), 95.5);
    // One label per line, in the line-plan views.
    int texts = 0;
    for (const auto& e : parse_entities(sheet.str())) texts += e.name == "TEXT";
    EXPECT_EQ(texts, 6);
}

// Plan A without lines: plan B's lines stand under their own heading from row 1, and plan A's
// first line points where plan B starts, so its list is empty.
TEST(ReportLines, ListWithAnEmptyFirstPlan) {
    auto d = blank_design();
    d->nplans = 3;
    add_line(*d, {2, 1, 1, 1, 2, 2, 1}, 50.0, 50.0);
    add_line(*d, {3, 2, 1, 1, 2, 3, 2}, 600.0, 599.5);
    d->nmainlines = 2;
    add_line(*d, {4, 1, 1, 1, 2, 6, 20}, 180.0, 0.0);
    Sheet sheet;
    std::string out;
    write_lines_list(*d, sheet, out);
    EXPECT_EQ(out.substr(out.find("\n\n\n") + 1),
              "\n\n Plan B\n\n"
              "  1   1B1     50.0\n"
              "\n Plan C\n\n"
              "  2   2C2    599.5\n"
              "\n Brake lines\n\n"
              "  3   1F1    180.0\n");
    const int want[] = {1, 1, 2, 3, 3, 3};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d->firstline(k), want[k - 1]) << "plan " << k;
}

// Labels stand seven tenths of the way up a suspension line and at the middle of a brake line, in
// the view of their plan.
TEST(ReportLines, LabelPlacesInTheLinePlanViews) {
    auto d = blank_design();
    d->sheetscale = 2.0;
    d->nplans = 1;
    d->markstypes.plotter_extra(mkribnum) = 6.0;
    add_line(*d, {1, 1, 1, 1, 1, 1, 1}, 10.0, 10.0);
    d->nmainlines = 1;
    add_line(*d, {2, 2, 3, 1, 2, 6, 20}, 10.0, 0.0);
    d->x1line(1, 1) = 10.0;
    d->z1line(1, 1) = 100.0;
    d->x2line(1, 1) = 20.0;
    d->z2line(1, 1) = 0.0;
    d->x1line(12, 3) = 30.0;
    d->z1line(12, 3) = 40.0;
    d->x2line(12, 3) = 50.0;
    d->z2line(12, 3) = 60.0;
    Sheet sheet;
    std::string out;
    write_lines_list(*d, sheet, out);
    const auto e = parse_entities(sheet.str());
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NEAR(e[0].num(10), 2200.0 + 17.0, 1e-5);
    EXPECT_NEAR(-e[0].num(20), 3600.0 + 30.0, 1e-5);
    EXPECT_EQ(e[0].num(40), 6.0);
    EXPECT_EQ(*e[0].value(1), "1A1" + std::string(47, ' '));
    EXPECT_NEAR(e[1].num(10), 2200.0 + 2520.0 + 40.0, 1e-5);
    EXPECT_NEAR(-e[1].num(20), 2 * 2690.949951171875 + 50.0, 0.006);
}

TEST(ReportSections, LineTableTotalsLeaveTheRisersOut) {
    auto d = blank_design();
    add_line(*d, {1, 1, 1, 2, 2, 1, 1}, 50.0, 50.0);
    add_line(*d, {1, 2, 1, 1, 2, 1, 3}, 612.25, 611.95);
    add_line(*d, {1, 2, 2, 1, 2, 2, 3}, 600.5, 600.0);
    d->nmainlines = 3;
    d->lineload(2) = 12.5;
    std::string out;
    write_line_table(*d, out);
    const auto l = split_lines(out);
    ASSERT_GE(l.size(), 11u);
    EXPECT_EQ(l[5], "  2     1     2     1     1     2     1     3    L =    612.25   611.95    12.50");
    EXPECT_EQ(d->sumlinelen, static_cast<double>(static_cast<float>(612.25 + 600.5)));
    // 2 x 1212.75 / 100 = 24.255 in single precision is 24.25499...
    EXPECT_EQ(l[8], "Total line lengths (without loops) =     24.25");
    EXPECT_EQ(l[9], "Total line lengths (with loops) =     25.45");  // 20 cm per line and side
}

// Panels against ribs: a single-surface wing gets one unlabelled row per rib, ended after its last
// value; other wings two labelled rows per rib and the tip rib without a right panel.
TEST(ReportSections, PanelVerificationRows) {
    auto d = blank_design();
    d->nhalfribs = 2;
    d->nose_match_pts = 1000;
    d->rib(1, lenpanlext) = 30.0;
    d->rib(1, lenribext) = 30.01;
    d->rib(1, lenpanrext) = 30.03;
    d->rib(1, edgeleninl) = 2.0;
    d->rib(2, lenpanlext) = 28.0;
    d->rib(2, lenribext) = 28.005;
    d->rib(2, lenpanlint) = 20.0;
    d->rib(2, lenribint) = 20.0;
    d->wingtype = "ss";
    std::string out;
    write_panel_checks(*d, out);
    EXPECT_NE(out.find("\n Not used ( ndif=1000 )\n\n"), std::string::npos);
    EXPECT_NE(out.find("\n 1       320.00    320.10    320.30      0.20\n\n Panel distorsions"), std::string::npos);

    d->wingtype = "ds";
    out.clear();
    write_panel_checks(*d, out);
    EXPECT_NE(out.find("\n 1      300.00    300.10    300.30     0.200 extra\n"
                       " 1        0.00      0.00      0.00     0.000 intra\n\n"
                       " 2      280.00    280.05     -         0.050 extra\n"),
              std::string::npos);
    EXPECT_NE(out.find("\n 2      200.00    200.00     -         0.000 intra\n"), std::string::npos);
}

TEST(ReportSections, CentreCellAndRibTable) {
    auto d = blank_design();
    d->nhalfribs = 2;
    d->wingtype = "ds";
    d->rib(1, planx) = 0.0;
    d->rib(2, planx) = 12.0;
    d->rib(1, planyte) = d->rib(1, chord) = 200.0;
    d->rib(2, planyte) = d->rib(2, chord) = 100.0;
    d->rib(1, vaultx) = 0.0;
    d->rib(2, vaultx) = 100.0;
    d->rib(2, vaultz) = 20.0;
    d->lineheight = 500.0;
    std::string out;
    write_report_head(*d, out);
    EXPECT_DOUBLE_EQ(d->flatarea, 0.36);
    EXPECT_DOUBLE_EQ(d->flatspan, 0.24);
    EXPECT_NE(out.find("\nFlat area =   0.36 m2    3.9 ft2\n"), std::string::npos);
    EXPECT_NE(out.find("\n Ribs number =            4\n Cells number =            3\n"
                       " Zero-thickness central cell\n"),
              std::string::npos);
    EXPECT_NE(out.find("\n Cell   width (cm)\n 0        0.00\n 1     12.00\n"), std::string::npos);
    EXPECT_NE(out.find("\nVault arrow =   0.20 m\n"), std::string::npos);
}

// A tip on the centre line in the front view (vault x 0, every chord equal): no projected span and
// no projected area. The ratios of the span are 0, over the zero area and over a zero arrow too;
// with a span, a zero arrow keeps its infinity.
TEST(ReportSections, WingWithoutProjectedSpan) {
    for (const double tip : {0.0, 100.0}) {
        auto d = blank_design();
        d->nhalfribs = 2;
        d->wingtype = "pc";
        d->rib(2, planx) = 150.0;
        for (int i = 1; i <= 2; ++i) d->rib(i, planyte) = d->rib(i, chord) = 250.0;
        d->rib(2, vaultx) = tip;
        d->lineheight = 0.0;
        std::string out;
        write_report_head(*d, out);
        if (tip == 0.0) {
            EXPECT_NE(out.find("\nProjected area =   0.00 m2    0.0 ft2\nProjected span =   0.00 m     0.0 ft\n"
                               "Projected A/R =  0.00\n"),
                      std::string::npos) << out;
            EXPECT_NE(out.find("\nProj_span/arrow =   0.00\n"), std::string::npos);
            EXPECT_NE(out.find("\nProj_span/Line_heigth =   0.00\n"), std::string::npos);
            EXPECT_NE(out.find("\nProj_span/(Karabiners - wingtip) =   0.00\n"), std::string::npos);
        } else {
            EXPECT_NE(out.find("\nProjected A/R =  0.80\n"), std::string::npos) << out;
            EXPECT_NE(out.find("\nProj_span/arrow =    Inf\nLine heigth"), std::string::npos) << out;
        }
        EXPECT_EQ(out.find("NaN"), std::string::npos) << out;
    }
}

// Sections 8 and 9: rods only with a rod mode, a group whose first rib comes after its last lists
// no rod; shaping lines only for ribs whose group has cuts, in the order of the cuts.
TEST(ReportSections, RodsAndShapingZones) {
    auto d = blank_design();
    d->nhalfribs = 2;
    d->rod_set_count = 1;
    d->rod_sets(1, 2) = 1;
    d->rod_sets(1, 3) = 2;
    d->rod_groups(1, 1, 2) = 1;
    d->rod_groups(1, 1, 3) = 2;
    d->rod_lengths(1, 1, 1, 2) = 50.0;
    d->rod_lengths(2, 1, 1, 2) = 45.25;
    d->rod_groups(1, 2, 2) = 2;
    d->rod_groups(1, 2, 3) = 1;
    d->shapemode = 1;
    d->rib(1, shapegroup) = 0;
    d->rib(2, shapegroup) = 1;
    d->shapeupcuts(1) = 2;
    d->shaping_lengths(2, zonecol(2) + zflat) = 38.72;
    d->shaping_lengths(2, zonecol(2) + zbulge) = 39.47;
    d->shaping_lengths(2, zonecol(2) + zextra) = 0.75;
    d->shaping_lengths(2, easecut2) = 3.71;
    std::string out;
    write_report_tail(*d, out);
    EXPECT_EQ(out.find("8. NYLON RODS"), std::string::npos);  // no rod mode
    d->rod_mode = 2;
    out.clear();
    write_report_tail(*d, out);
    const std::string dash28 = " ----------------------------\n";
    EXPECT_NE(out.find("\nBLOC   1   TYPE  1\n -------------------------------------------\nGroup  1\n" + dash28 +
                       "Jonc   1     50.0\nJonc   2     45.2\n" + dash28 + "Group  2\n" + dash28 + dash28 +
                       "Joncs total length m (both sides)     1.91\n"),
              std::string::npos);
    EXPECT_NE(out.find(" 9. 3D-SHAPING DETAILS\n -------------------------------------------\n\n"
                       " -------------------------------------\n zone   rib      d1       d2    d2-d1 \n"
                       " -------------------------------------\n"
                       " z1      2     0.00     0.00     0.00\n"
                       " z2      2    38.72    39.47     0.75\n"
                       " z3      2     0.00     0.00     0.00\n"
                       "f12      2     0.00\n"
                       "f23      2     3.71\n"
                       " z4      2     0.00     0.00     0.00\n\n 10."),
              std::string::npos);
}

}  // namespace
}  // namespace zcp
