#include "format/record.h"
#include "report/report.h"

namespace zcp {

namespace {

constexpr const char* kDashes43 = "-------------------------------------------";
constexpr const char* kDashes37 = "-------------------------------------";
constexpr const char* kDashes28 = "----------------------------";

// Section 8: the length of every rod, group by group and set by set, and their total.
void write_rods(const Design& d, std::string& out) {
    Rec r(out);
    double total = 0.0;
    out.push_back('\n');
    out += free_line("8. NYLON RODS (JONCS)");
    out += free_line(kDashes43);
    for (int c = 1; c <= d.rod_set_count; ++c) {
        r.A("BLOC ", 5).I(c, 3).A("   TYPE ", 8).I(d.rod_sets(c, 2), 2).nl();
        out += free_line(kDashes43);
        for (int a = 1; a <= d.rod_sets(c, 3); ++a) {
            r.A("Group", 5).I(a, 3).nl();
            out += free_line(kDashes28);
            for (int h = d.rod_groups(c, a, 2); h <= d.rod_groups(c, a, 3); ++h) {
                total += d.rod_lengths(h, c, a, 2);
                r.A("Jonc ", 5).I(h, 3).X(2).F(d.rod_lengths(h, c, a, 2), 7, 1).nl();
            }
            out += free_line(kDashes28);
        }
    }
    r.A("Joncs total length m (both sides) ").F(2.0 * total / 100.0, 8, 2).nl();
}

// One line of section 9: a zone's flat and ballooned lengths and their difference, or an ease.
void zone_line(const Design& d, std::string& out, const char* label, int h, int zone) {
    const int c = zonecol(zone);
    Rec(out).A(label, 4).X(3).I(h, 3).X(3).F(d.shaping_lengths(h, c + zflat), 6,
               2).X(3).F(d.shaping_lengths(h, c + zbulge), 6, 2).X(3)
        .F(d.shaping_lengths(h, c + zextra), 6, 2).nl();
}
void ease_line(const Design& d, std::string& out, const char* label, int h, int col) {
    Rec(out).A(label, 4).X(3).I(h, 3).X(3).F(d.shaping_lengths(h, col), 6, 2).nl();
}

// Section 9: the zone lengths of every cell cut by 3D shaping (the cell between ribs h - 1 and h,
// with the shaping group of rib h), and the eases at its cuts.
void write_shaping(const Design& d, std::string& out) {
    out.push_back('\n');
    out += free_line("9. 3D-SHAPING DETAILS");
    out += free_line(kDashes43);
    out.push_back('\n');
    for (int h = 1; h <= d.nhalfribs; ++h) {
        const int g = static_cast<int>(d.rib(h, shapegroup));
        if (!d.shapeupcuts.contains(g)) continue;  // a rib in no shaping group
        const int up = d.shapeupcuts(g), lo = d.shapelocut(g);
        if (up > 0 || lo > 0) {
            out += free_line(kDashes37);
            out += free_line("zone   rib      d1       d2    d2-d1 ");
            out += free_line(kDashes37);
        }
        if (up == 1) {
            zone_line(d, out, "z1 ", h, 1);
            zone_line(d, out, "z3 ", h, 3);
            ease_line(d, out, "f13 ", h, easecut1);
        }
        if (up == 2) {
            zone_line(d, out, "z1 ", h, 1);
            zone_line(d, out, "z2 ", h, 2);
            zone_line(d, out, "z3 ", h, 3);
            ease_line(d, out, "f12 ", h, easecut1);
            ease_line(d, out, "f23 ", h, easecut2);
        }
        if (up > 0) zone_line(d, out, "z4 ", h, 4);
        if (lo == 1) {
            zone_line(d, out, "z5 ", h, 5);
            zone_line(d, out, "z6 ", h, 6);
            ease_line(d, out, "f56 ", h, easecutint);
        }
    }
}

}  // namespace

// Sections 8 to 11 of the report: rods (when the wing has rods), 3D-shaping zones (when shaping is
// on), the panel-edge to rib length coefficients of every cell and the point counts of every rib.
void write_report_tail(const Design& d, std::string& out) {
    Rec r(out);
    if (d.rod_mode > 0) write_rods(d, out);
    if (d.shapemode == 1) write_shaping(d, out);

    out.push_back('\n');
    out += free_line("10. INFORMATIVE EXTRADOS AND INTRADOS COEFFICIENTS");
    out += free_line(kDashes43);
    out += free_line("Rib             panel/rib (left) panel/rib (right)");
    for (int k = 0; k <= d.nhalfribs - 1; ++k)
        r.I(k, 3).X(3).A("extrados ", 11).X(5).F(d.rib(k, left_ratio_ext), 7, 5).X(9).F(d.rib(k, right_ratio_ext), 7,
            5).nl();
    out.push_back('\n');
    for (int k = 0; k <= d.nhalfribs - 1; ++k)
        r.I(k, 3).X(3).A("intrados ", 11).X(5).F(d.rib(k, left_ratio_int), 7, 5).X(9).F(d.rib(k, right_ratio_int), 7,
            5).nl();

    out.push_back('\n');
    out += free_line("11. INFORMATION ABOUT AIRFOIL POINTS");
    out += free_line(kDashes43);
    out += free_line("Rib  Total Extra Vents Intra");
    for (int h = 0; h <= d.nhalfribs; ++h) {
        r.I(h, 3);
        for (int c = 1; c <= 4; ++c) r.X(3).I(d.airpts(h, c), 3);
        r.nl();
    }
}

}  // namespace zcp
