#include "input/geometry.h"

#include <string>
#include <utility>

#include "format/record.h"

namespace zcp {

namespace {

// Sections 15 and 16: colour groups, each a rib and its points.
void read_colours(FreeReader& r, const char* section, int& ngroups, Table1<int>& colrib, Table1<int>& coln,
                  Table2<int>& npc3, Table2<double>& xpc1, Table2<double>& xpc2) {
    r.skip(3);
    ngroups = read_count(r, section, "number of colour groups", kMaxColGroups);
    for (int o = 1; o <= ngroups; ++o) {
        const int line = r.line_number();
        r.begin();
        r.get(colrib(o), "colour rib");
        r.get(coln(o), "number of colour points");
        r.end();
        check_range(r, line, section, "colour rib", colrib(o), 0, kMaxRibRow);
        check_range(r, line, section, "number of colour points", coln(o), 0, kMaxColGroups);
        for (int t = 1; t <= coln(o); ++t) {
            const int point_line = r.line_number();
            r.begin();
            r.get(npc3(o, t), "colour point number");
            r.get(xpc1(o, t), "colour point position");
            r.get(xpc2(o, t), "colour point kind");
            r.end();
            // The mark lies on the rib, between its trailing edge (0) and its leading edge (100).
            check_real_range(r, point_line, section,
                             "group " + std::to_string(o) + ": point " + std::to_string(t) + ": colour point position",
                             xpc1(o, t), 0, 100, "per cent of the chord from the trailing edge");
        }
    }
}

void read_extra_points(FreeReader& r, Design& d) {
    r.skip(3);
    d.nxpts = read_count(r, "17", "number of additional points", kMaxXpts);
    for (int k = 1; k <= d.nxpts; ++k) {
        const int line = r.line_number();
        r.begin();
        r.get(d.xptx(k), "point x");
        r.get(d.xpty(k), "point y");
        r.end();
        const std::string point = "point " + std::to_string(k) + ": ";
        check_real_range(r, line, "17", point + "x", d.xptx(k), -kMaxMeasure, kMaxMeasure, "per cent of the chord");
        check_real_range(r, line, "17", point + "y", d.xpty(k), -kMaxMeasure, kMaxMeasure, "per cent of the chord");
    }
}

void read_elastic(FreeReader& r, Design& d) {
    r.skip(3);
    int line = r.line_number();
    d.totload = read_real(r, "total load");
    check_real_range(r, line, "18", "total load", d.totload, -kMaxMeasure, kMaxMeasure, "kg");
    for (int n = 2; n <= 5; ++n) {
        line = r.line_number();
        r.begin();
        for (int a = 1; a <= n; ++a) r.get(d.loadshare(n, a), "load share");
        r.end();
        for (int a = 1; a <= n; ++a)
            check_real_range(r, line, "18", std::to_string(n) + " anchors: load share " + std::to_string(a),
                             d.loadshare(n, a), -kMaxMeasure, kMaxMeasure, "per cent");
    }
    for (int k = 1; k <= 5; ++k) {
        line = r.line_number();
        r.begin();
        for (int c = 1; c <= 4; ++c) r.get(d.elastk(k, c), "elastic coefficient");
        r.end();
        for (int c = 1; c <= 4; ++c)
            check_real_range(r, line, "18", "row " + std::to_string(k) + ": elastic coefficient " + std::to_string(c),
                             d.elastk(k, c), -kMaxMeasure, kMaxMeasure, "a coefficient");
    }
}

// Section 19: layer names, read and not used (the writers use fixed layer names).
void read_layer_names(FreeReader& r) {
    r.skip(3);
    int n = 0;
    r.begin(); r.get(n, "number of layer names"); r.end();
    std::string label, name;
    for (int k = 1; k <= n; ++k) {
        r.begin();
        r.get(label, 50, "layer label");
        r.get(name, 50, "layer name");
        r.end();
    }
}

void read_mark_types(FreeReader& r, Design& d) {
    r.skip(3);
    const int n = read_count(r, "20", "number of mark types", kMaxMarkRows);
    MarkTypes& m = d.markstypes;
    std::string label;
    for (int k = 1; k <= n; ++k) {
        const int line = r.line_number();
        r.begin();
        r.get(label, 50, "mark label");
        r.get(m.plotter_style(k), "mark type 1");
        r.get(m.plotter_size(k), "mark type 2");
        r.get(m.plotter_extra(k), "mark type 3");
        r.get(m.table_style(k), "mark type 4");
        r.get(m.table_size(k), "mark type 5");
        r.get(m.table_extra(k), "mark type 6");
        r.end();
        // The sizes of the two mark forms, in cm.
        const std::pair<int, double> sizes[4] = {{2, m.plotter_size(k)}, {3, m.plotter_extra(k)}, {5, m.table_size(k)}, {6, m.table_extra(k)}};
        for (const auto& [c, value] : sizes)
            check_real_range(r, line, "20", "row " + std::to_string(k) + ": mark type " + std::to_string(c), value,
                             -kMaxMeasure, kMaxMeasure, "cm");
    }
}

// The line of a rod group of set c: its id and its first and last rib. The report and the sheet
// list a rod for every rib of the range, so both ribs must lie in the rib table.
void read_rod_group_ribs(FreeReader& r, Design& d, int c, int a) {
    const int line = r.line_number();
    r.begin();
    for (int f = 1; f <= 3; ++f) r.get(d.rod_groups(c, a, f), "rod group value");
    r.end();
    check_range(r, line, "21", "first rib of the rod group", d.rod_groups(c, a, 2), 0, kMaxRibRow);
    check_range(r, line, "21", "last rib of the rod group", d.rod_groups(c, a, 3), 0, kMaxRibRow);
}

// One value of a rod group's line: its name in a message (after the part's prefix) and what it
// measures.
struct RodField {
    const char* name;
    const char* what;
};

// One line of the n values of rod group a, read as `item` into values(c, a, 1..n); each must lie
// within a million of its unit. The message names value f by `part` and fields[f - 1].
void read_rod_values(FreeReader& r, Table3<double>& values, int c, int a, const char* item, const char* part,
                     const RodField* fields, int n) {
    const int line = r.line_number();
    r.begin();
    for (int f = 1; f <= n; ++f) r.get(values(c, a, f), item);
    r.end();
    for (int f = 1; f <= n; ++f)
        check_real_range(r, line, "21", "rod group " + std::to_string(a) + ": " + part + fields[f - 1].name,
                         values(c, a, f), -kMaxMeasure, kMaxMeasure, fields[f - 1].what);
}

// The ends and the depth of a rod part in per cent of the chord, and the power of its depth law.
constexpr RodField kPartFields[4] = {{"end 1", "per cent of the chord"}, {"end 2", "per cent of the chord"},
                                     {"depth", "per cent of the chord"}, {"power", "a power"}};
// The ends of a straight rod and its sagitta, in per cent of the chord.
constexpr RodField kStraightFields[5] = {{"x1", "per cent of the chord"}, {"y1", "per cent of the chord"},
                                         {"x2", "per cent of the chord"}, {"y2", "per cent of the chord"},
                                         {"sagitta", "per cent of the chord"}};
// The rod outline's offsets and widths, in mm.
constexpr RodField kDrawingFields[4] = {{"1", "mm"}, {"2", "mm"}, {"3", "mm"}, {"4", "mm"}};

// The four lines of a type-1 rod group of set c.
void read_rod_group_1(FreeReader& r, Design& d, int c, int a) {
    read_rod_group_ribs(r, d, c, a);
    read_rod_values(r, d.rod_extrados_part, c, a, "extrados rod value", "extrados ", kPartFields, 4);
    read_rod_values(r, d.rod_intrados_part, c, a, "intrados rod value", "intrados ", kPartFields, 4);
    read_rod_values(r, d.rod_pocket_widths, c, a, "rod drawing value", "rod drawing value ", kDrawingFields, 4);
}

// The three lines of a type-2 rod group of set c.
void read_rod_group_2(FreeReader& r, Design& d, int c, int a) {
    read_rod_group_ribs(r, d, c, a);
    read_rod_values(r, d.arc_rod_ends, c, a, "straight rod value", "straight rod ", kStraightFields, 5);
    read_rod_values(r, d.rod_pocket_widths, c, a, "rod drawing value", "rod drawing value ", kDrawingFields, 4);
}

void read_rods(FreeReader& r, Design& d) {
    r.skip(3);
    r.begin(); r.get(d.rod_mode, "rod mode"); r.end();
    if (d.rod_mode == 0) {
        d.rod_set_count = 0;
    } else if (d.rod_mode == 1) {
        const int ng = read_count(r, "21", "number of rod groups", kMaxRodGroups);
        for (int a = 1; a <= ng; ++a) read_rod_group_1(r, d, 1, a);
        d.rod_set_count = 1;
        d.rod_sets(1, 1) = 1;
        d.rod_sets(1, 2) = 1;
        d.rod_sets(1, 3) = ng;
    } else if (d.rod_mode == 2) {
        d.rod_set_count = read_count(r, "21", "number of rod sets", kMaxRodSets);
        for (int c = 1; c <= d.rod_set_count; ++c) {
            r.begin();
            r.get(d.rod_sets(c, 1), "rod set id");
            r.get(d.rod_sets(c, 2), "rod set type");
            r.end();
            const int type = d.rod_sets(c, 2);
            if (type != 1 && type != 2) continue;
            d.rod_sets(c, 3) = read_count(r, "21", "number of rod groups", kMaxRodGroups);
            for (int a = 1; a <= d.rod_sets(c, 3); ++a) {
                if (type == 1) read_rod_group_1(r, d, c, a);
                else read_rod_group_2(r, d, c, a);
            }
        }
    }
}

void read_mylars(FreeReader& r, Design& d) {
    r.skip(3);
    r.begin(); r.get(d.mylar_mode, "mylar mode"); r.end();
    d.nmylars = 0;
    if (d.mylar_mode == 1) {
        d.nmylars = read_count(r, "22", "number of mylar groups", kMaxMylars);
        for (int a = 1; a <= d.nmylars; ++a) {
            r.begin();
            for (int f = 1; f <= 3; ++f) r.get(d.mylar_groups(a, f), "mylar group value");
            r.end();
            const int line = r.line_number();
            r.begin();
            for (int f = 1; f <= 6; ++f) r.get(d.mylar_defs(a, f), "mylar shape value");
            r.end();
            for (int f = 1; f <= 6; ++f)
                check_real_range(r, line, "22", "mylar group " + std::to_string(a) + ": shape value " + std::to_string(f),
                                 d.mylar_defs(a, f), -kMaxMeasure, kMaxMeasure, "cm or per cent");
        }
    }
    // Each rib gets the position in the list of the last group that covers it.
    for (int h = 1; h <= d.nhalfribs; ++h) d.rib(h, mylargroup) = 0;
    for (int a = 1; a <= d.nmylars; ++a)
        for (int h = 1; h <= d.nhalfribs; ++h)
            if (d.mylar_groups(a, 2) <= h && h <= d.mylar_groups(a, 3)) d.rib(h, mylargroup) = a;
}

}  // namespace

void read_sections_15_23(FreeReader& r, Design& d, std::ostream& console) {
    r.set_section("15");
    read_colours(r, "15", d.ncolext, d.colextrib, d.colextn, d.colext_tag, d.colext_pct, d.colext_kind);
    console << free_line("15-Extrados colors read");
    r.set_section("16");
    read_colours(r, "16", d.ncolint, d.colintrib, d.colintn, d.colint_tag, d.colint_pct, d.colint_kind);
    console << free_line("16-Intrados colors read");
    r.set_section("17");
    read_extra_points(r, d);
    console << free_line("17-Aditional rib points read");
    r.set_section("18");
    read_elastic(r, d);
    console << free_line("18-Elastic lines corrections read");
    r.set_section("19");
    read_layer_names(r);
    console << free_line("19-DXF layer names read");
    r.set_section("20");
    read_mark_types(r, d);
    console << free_line("20-DXF mark types read");
    r.set_section("21");
    read_rods(r, d);
    console << free_line("21-Joncs definition read");
    r.set_section("22");
    read_mylars(r, d);
    console << free_line("22-Nose mylars definition read");
    r.set_section("23");
    r.skip(3);
    r.begin(); r.get(d.tabreinf, "tab reinforcement"); r.end();
    console << free_line("23-Tab reinforcements definition read");
}

}  // namespace zcp
