// The texts of the plan sheet: the box titles at their places, the data of box 1-1, the rods list,
// the line lists of every line plan and the brake lines, the notes, widths and number legend.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../dxf/dxf_text.h"
#include "finish/finish.h"
#include "report/report.h"

namespace zcp {
namespace {

struct Text {
    std::string s;  // without the blanks that fill it up to 50 characters
    double x, y;    // sheet coordinates, y growing down
    double h;
    int colour;
};

std::vector<Text> texts(const Sheet& sheet) {
    std::vector<Text> out;
    for (const auto& e : test::parse_entities(sheet.str())) {
        if (e.name != "TEXT") continue;
        std::string s = *e.value(1);
        EXPECT_EQ(s.size(), 50u) << s;
        s.erase(s.find_last_not_of(' ') + 1);
        out.push_back({s, e.num(10), -e.num(20), e.num(40), static_cast<int>(e.num(62))});
    }
    return out;
}

const Text* find(const std::vector<Text>& t, const std::string& s) {
    for (const auto& x : t)
        if (x.s == s) return &x;
    return nullptr;
}

// The texts that stand between two others in writing order.
std::vector<std::string> between(const std::vector<Text>& t, const std::string& a, const std::string& b) {
    std::vector<std::string> out;
    bool in = false;
    for (const auto& x : t) {
        if (x.s == b && in) break;
        if (in) out.push_back(x.s);
        if (x.s == a) in = true;
    }
    return out;
}

std::unique_ptr<Design> wing(int nhalfribs) {
    auto d = std::make_unique<Design>();
    d->sheetscale = 1.0;
    d->wingscale = 1.0;
    d->nhalfribs = nhalfribs;
    d->titleh = 8.0;
    d->noteh = 20.0 / 3.0;
    d->brand = "Brandname";
    d->model = "Modelname";
    return d;
}

void add_line(Design& d, int plan, int level, int order, double cut) {
    const int n = ++d.nlines;
    const int cols[] = {plan, level, order, 1, 2, 1, order};  // a last-level line on rib `order`
    for (int c = 1; c <= 7; ++c) d.linelist(n, c) = cols[c - 1];
    d.linelen(n) = cut;
    d.linecut(n) = cut;
}

TEST(SheetTexts, TitlesAtTheirPlacesInWritingOrder) {
    auto d = wing(3);
    d->sheetscale = 0.5;
    Sheet sheet;
    write_sheet_texts(*d, sheet);
    const auto t = texts(sheet);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0].s, "Brandname");
    EXPECT_EQ(t[0].colour, 3);
    EXPECT_EQ(t[1].s, "Modelname");
    EXPECT_EQ(t[1].x, 300.0);
    EXPECT_EQ(t[2].s, "1.0.0");
    EXPECT_EQ(t[2].y, -50.0);
    struct Title {
        const char* s;
        int r, c;
    } titles[] = {{"1-1 PLANFORM AND VAULT", 1, 1}, {"1-7 NYLON RODS POCKETS, NOSE MYLARS", 1, 7},
                  {"2-4 MINI-RIBS", 2, 4},          {"3-6 V-rib Type-6", 3, 6},
                  {"3-8", 3, 8},                    {"4-7 GENERAL NOTES", 4, 7},
                  {"4-8", 4, 8}};
    for (const Title& ti : titles) {
        const Text* x = find(t, ti.s);
        ASSERT_NE(x, nullptr) << ti.s;
        EXPECT_NEAR(x->x, 630.0 * (ti.c - 1), 0.006) << ti.s;
        EXPECT_NEAR(x->y, 400.0 + 445.475 * (ti.r - 1), 0.006) << ti.s;
        EXPECT_EQ(x->h, 12.0);
    }
    int titles_found = 0;
    for (const auto& x : t)
        titles_found += x.s.size() >= 3 && x.s[1] == '-' && (x.s.size() == 3 || x.s[3] == ' ') && x.h == 12.0;
    EXPECT_EQ(titles_found, 32);
    EXPECT_EQ(t.back().s, "4-8");  // the last text of the sheet
    EXPECT_EQ(between(t, "1-3 EXTRADOS PANELS", "1-4 RIBS (FOR CUTTING TABLE)"),
              (std::vector<std::string>{"Leading edge", "Trailing edge"}));
    EXPECT_EQ(between(t, "2-5 INTRADOS PANELS (FOR CUTTING TABLE)", "2-6 FULL DIAGONAL RIBS"),
              (std::vector<std::string>{"Trailing edge", "Leading edge"}));
}

// Box 1-1 in two columns: the brand and the labels at the title's x, the model and the values 170
// to the right (not scaled), one line each 20 (scaled) apart. A wing with its rib 1 on the centre
// line counts 2 nhalfribs - 2 cells, else one more.
TEST(SheetTexts, Box11Data) {
    for (double planx1 : {0.0, static_cast<double>(0.01f), 0.01, 15.0}) {
        auto d = wing(5);
        d->sheetscale = 0.5;
        d->rib(1, planx) = planx1;
        d->flatarea = 23.8512;
        d->flatspan = 11.0;
        d->flat_aspect_ratio = 5.07;
        Sheet sheet;
        write_sheet_texts(*d, sheet);
        const auto t = texts(sheet);
        const bool centre = planx1 < 0.01;  // the single-precision 0.01 lies just below
        struct Place {
            std::string s;
            double x, y;
        };
        const std::vector<Place> want = {
            {"Brandname", 0.0, 250.0},         {"Modelname", 170.0, 250.0}, {"Flat area (m2) :", 0.0, 260.0},
            {"23.85", 170.0, 260.0},           {"Flat span (m) :", 0.0, 270.0}, {"11.00", 170.0, 270.0},
            {"Flat aspect ratio :", 0.0, 280.0}, {" 5.07", 170.0, 280.0},   {"Cells number :", 0.0, 290.0},
            {centre ? "  8" : "  9", 170.0, 290.0}};
        std::vector<Place> got;
        bool in = false;
        for (const auto& x : t) {
            if (x.s == "1-2 RIBS") break;
            if (in) {
                got.push_back({x.s, x.x, x.y});
                EXPECT_EQ(x.h, 10.0) << x.s;
                EXPECT_EQ(x.colour, 7) << x.s;
            }
            in = in || x.s == "1-1 PLANFORM AND VAULT";
        }
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(got[k].s, want[k].s);
            EXPECT_NEAR(got[k].x, want[k].x, 1e-9) << want[k].s;
            EXPECT_NEAR(got[k].y, want[k].y, 1e-9) << want[k].s;
        }
    }
}

// The rods list runs on from set to set, each set also 40 lower; groups and rods 15 apart.
TEST(SheetTexts, RodsList) {
    auto d = wing(4);
    d->rod_mode = 1;
    d->rod_set_count = 2;
    d->rod_sets(1, 3) = 1;
    d->rod_groups(1, 1, 2) = 2;
    d->rod_groups(1, 1, 3) = 3;
    d->rod_lengths(2, 1, 1, 2) = 31.25;
    d->rod_lengths(3, 1, 1, 2) = 1234567.0;
    d->rod_sets(2, 3) = 1;
    d->rod_groups(2, 1, 2) = 4;
    d->rod_groups(2, 1, 3) = 4;
    d->rod_lengths(4, 2, 1, 2) = 12.0;
    Sheet sheet;
    write_sheet_texts(*d, sheet);
    const auto t = texts(sheet);
    const auto list = between(t, "1-7 NYLON RODS POCKETS, NOSE MYLARS", "1-8 MIDDLE AND MIDDLE OVALIZED AIRFOILS");
    EXPECT_EQ(list, (std::vector<std::string>{"List of nylon rods (bloc  1)", "Group  1", "Jonc   2     31.2",
                                              "Jonc   3  1234567.0", "List of nylon rods (bloc  2)", "Group  1",
                                              "Jonc   4     12.0"}));
    const double ys[] = {100.0, 115.0, 130.0, 145.0, 145.0 + 40.0, 160.0 + 40.0, 175.0 + 40.0};
    int k = 0;
    for (const auto& x : t) {
        if (x.x != 6 * 1260.0 + 400.0) continue;
        ASSERT_LT(k, 7);
        EXPECT_NEAR(x.y, ys[k], 1e-9) << x.s;
        EXPECT_NEAR(x.h, k == 0 || k == 4 ? 8.0 : 20.0 / 3.0, 0.005) << x.s;
        ++k;
    }
    EXPECT_EQ(k, 7);

    d->rod_mode = 0;
    Sheet none;
    write_sheet_texts(*d, none);
    EXPECT_TRUE(between(texts(none), "1-7 NYLON RODS POCKETS, NOSE MYLARS", "1-8 MIDDLE AND MIDDLE OVALIZED AIRFOILS")
                    .empty());
}

// The lines list (which sets the first line of every plan), then the sheet texts: the texts.
std::vector<Text> texts_after_lines_list(Design& d, std::string& list) {
    Sheet labels;
    write_lines_list(d, labels, list);
    Sheet sheet;
    write_sheet_texts(d, sheet);
    return texts(sheet);
}

// The line lists of 1 to 5 line plans (each plan holding two lines) and the brake lines: plan E is
// listed in no box.
TEST(SheetTexts, LineListsForOneToFivePlans) {
    static const char* const kBoxes[] = {"3-2 LINES A", "3-3 LINES B", "3-4 LINES C", "3-5 LINES D", "3-6 V-rib Type-6"};
    for (int nplans = 1; nplans <= 5; ++nplans) {
        auto d = wing(3);
        d->nplans = nplans;
        for (int p = 1; p <= nplans; ++p)
            for (int o = 1; o <= 2; ++o) add_line(*d, p, 2, o, 100.0 * p + o);
        d->nmainlines = d->nlines;
        add_line(*d, nplans + 1, 2, 1, 80.0);
        std::string list;
        const auto t = texts_after_lines_list(*d, list);
        for (int p = 1; p <= 4; ++p) {
            const auto got = between(t, kBoxes[p - 1], kBoxes[p]);
            std::vector<std::string> want;
            if (p <= nplans) {
                want.push_back("Line - Label - Length");
                for (int o = 1; o <= 2; ++o) {
                    const int n = 2 * (p - 1) + o;
                    const std::string label = "2A" + std::to_string(o) + " ";
                    char row[32];
                    std::snprintf(row, sizeof row, "%3d   %s   %5.1f", n, label.c_str(), 100.0 * p + o);
                    want.push_back(row);
                }
            }
            EXPECT_EQ(got, want) << "nplans " << nplans << " box of plan " << p;
        }
        char brake[32];
        std::snprintf(brake, sizeof brake, "%3d   2F1     80.0", 2 * nplans + 1);
        EXPECT_EQ(between(t, "4-5 BRAKES", "4-6"), (std::vector<std::string>{"Line - Label - Length", brake}))
            << "nplans " << nplans;
        for (const auto& x : t) EXPECT_EQ(x.s.find("2A1    501.0"), std::string::npos) << "plan E listed";
    }
}

// One of three plans without lines, the first, a middle or the last one: its box lists nothing, the
// other boxes list their own lines from their places, and the lines list has no heading for it.
TEST(SheetTexts, AnEmptyPlanListsNothingAndShiftsNothing) {
    static const char* const kBoxes[] = {"3-2 LINES A", "3-3 LINES B", "3-4 LINES C", "3-5 LINES D"};
    static const char* const kHeadings[] = {"\n Plan A\n\n", "\n Plan B\n\n", "\n Plan C\n\n"};
    for (int empty = 1; empty <= 3; ++empty) {
        auto d = wing(3);
        d->nplans = 3;
        for (int p = 1; p <= 3; ++p)
            if (p != empty) add_line(*d, p, 2, 1, 100.0 * p + 1);
        d->nmainlines = 2;
        add_line(*d, 4, 2, 1, 80.0);
        std::string list;
        const auto t = texts_after_lines_list(*d, list);
        int n = 0;
        for (int p = 1; p <= 3; ++p) {
            std::vector<std::string> want = {"Line - Label - Length"};
            if (p != empty) {
                char row[32];
                std::snprintf(row, sizeof row, "%3d   2A1    %5.1f", ++n, 100.0 * p + 1);
                want.push_back(row);
                const Text* at = find(t, row);
                ASSERT_NE(at, nullptr) << row;
                EXPECT_NEAR(at->y, 800.0 + 2 * 890.9500122070312 + 18.0 - 700.0, 0.006) << row;
                EXPECT_NEAR(at->x, p * 1260.0 - 500.0, 1e-9) << row;
            }
            EXPECT_EQ(between(t, kBoxes[p - 1], kBoxes[p]), want) << "plan " << empty << " empty, box of plan " << p;
            EXPECT_EQ(list.find(kHeadings[p - 1]) != std::string::npos, p != empty)
                << "plan " << empty << " empty, heading of plan " << p << " in:\n" << list;
        }
    }
}

// Box 4-7: the notes, the widths (the V-rib width shown in mm from its value in cm; 1000 mm and
// more in the columns they need) and one legend line with its dot code per rib of the half wing.
TEST(SheetTexts, NotesWidthsAndLegend) {
    auto d = wing(3);
    d->sewext = 7.5;
    d->sewrib = 1000.0;
    d->sewvrib = 0.8;
    d->markdist = 12.5;
    d->markstypes.table_extra(mkpoints) = 2.0;
    d->markstypes.plotter_style(mkpoints) = 1;
    d->markstypes.plotter_size(mkpoints) = 1.0;
    d->markstypes.table_style(mkpoints) = 1;  // dots as POINT entities
    Sheet sheet;
    write_sheet_texts(*d, sheet);
    const auto t = texts(sheet);
    const auto box = between(t, "4-7 GENERAL NOTES", "4-8");
    ASSERT_EQ(box.size(), 1u + 30u + 3u + 10u + 2u + 3u);
    EXPECT_EQ(box[0], "PLANS GENERAL NOTES");
    EXPECT_EQ(box[30], "4-7: General notes");
    EXPECT_EQ(box[34], "Lateral width in extrados (mm):   7.50");
    EXPECT_EQ(box[40], "Lateral width in ribs (mm): 1000.00");
    EXPECT_EQ(box[41], "Lateral width in V-ribs (mm):   8.00");
    EXPECT_EQ(box[42], "General offset lateral points (mm):  2.00");
    EXPECT_EQ(box[43], "Distance between equidistant points (cm):  12.50");
    EXPECT_EQ(box[44], "\"ROMAN\" NUMBERS CODIFICATION");
    EXPECT_EQ(box[46], "Number   1 =");
    EXPECT_EQ(box[48], "Number   3 =");
    const Text* last = find(t, "4-7: General notes");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->x, 7060.0, 1e-9);
    // Four steps of 30 and 26 of 15 (coordinates are written with two decimals).
    EXPECT_NEAR(last->y, 800.0 + 3 * 890.9500122070312 + (4 * 30.0 + 26 * 15.0) - 700.0, 0.006);
    const Text* n3 = find(t, "Number   3 =");
    ASSERT_NE(n3, nullptr);
    EXPECT_NEAR(n3->x, 7860.0, 1e-9);
    EXPECT_NEAR(n3->y, 800.0 + 3 * 890.9500122070312 + 75.0 - 700.0, 0.006);

    // The three columns and their titles: x, running offset and height of each.
    const double y4 = 800.0 + 3 * 890.9500122070312 - 700.0;
    struct Place {
        const char* s;
        double x, acc, h;
    } places[] = {{"PLANS GENERAL NOTES", 7060.0, 0.0, 8.0},
                  {"1-1: Planform and vault view (informative)", 7060.0, 30.0, 20.0 / 3.0},
                  {"UNITS", 7460.0, 0.0, 8.0},
                  {"Main units are centimeters. Scale x10 to use in mm", 7460.0, 30.0, 20.0 / 3.0},
                  {"WIDTHS FOR SEWING AND OFFSETS", 7460.0, 60.0, 8.0},
                  {"Lateral width in extrados (mm):   7.50", 7460.0, 90.0, 20.0 / 3.0},
                  {"Distance between equidistant points (cm):  12.50", 7460.0, 240.0, 20.0 / 3.0},
                  {"\"ROMAN\" NUMBERS CODIFICATION", 7860.0, 0.0, 8.0},
                  {"Numbering panels, ribs, mini-ribs, V-ribs", 7860.0, 15.0, 8.0},
                  {"Number   1 =", 7860.0, 45.0, 20.0 / 3.0}};
    for (const Place& p : places) {
        const Text* x = find(t, p.s);
        ASSERT_NE(x, nullptr) << p.s;
        EXPECT_NEAR(x->x, p.x, 1e-9) << p.s;
        EXPECT_NEAR(x->y, y4 + p.acc, 0.006) << p.s;
        EXPECT_NEAR(x->h, p.h, 0.005) << p.s;
    }
    // The dot code of a legend number starts 100 to the right of its text, on the same line.
    const auto e = test::parse_entities(sheet.str());
    std::size_t k = 0;
    while (k < e.size() && !(e[k].name == "TEXT" && e[k].value(1)->rfind("Number   1 =", 0) == 0)) ++k;
    ASSERT_LT(k + 1, e.size());
    EXPECT_EQ(e[k + 1].name, "POINT");
    EXPECT_NEAR(e[k + 1].num(10), 7960.0, 1e-9);
    EXPECT_NEAR(-e[k + 1].num(20), y4 + 45.0, 0.006);
}

}  // namespace
}  // namespace zcp
