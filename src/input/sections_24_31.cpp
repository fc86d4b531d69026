/*
 * Reads eight consecutive input sections into the design: drawing colours, vents, a rebuilt wing
 * tip, riser and trim settings, shaping groups, airfoil thickness and per-rib skin tension. One
 * reader moves forward through the text, so the section functions must run in the order the input
 * has them and each must consume exactly its own lines. Most sections begin with a flag that
 * decides whether further lines follow or defaults are filled in. The per-rib loops depend on
 * nhalfribs, and the wing tip on the plan columns of the last two ribs, so both must be set
 * beforehand. Several functions finish by copying rib 1 to rib 0.
 */
#include <cmath>
#include <string>

#include "input/geometry.h"
#include "format/record.h"

namespace zcp {

namespace {

// A line of a label and one integer.
int read_labelled_int(FreeReader& r, const char* item) {
    // The label is read only to get past it to the integer, then dropped.
    std::string label;
    int v = 0;
    r.begin();
    r.get(label, 50, "label");
    r.get(v, item);
    r.end();
    return v;
}

// Any non-zero flag means six labelled lines follow; with zero no line is read and slots 1 to 6
// get fixed colours, so slot 2 becomes def[1] = 30.
void read_colours_2d(FreeReader& r, Design& d) {
    r.skip(3);
    if (read_int(r, "2D colour flag") != 0) {
        for (int k = 1; k <= 6; ++k) d.colours(k) = read_labelled_int(r, "colour");
    } else {
        const int def[6] = {1, 30, 3, 4, 6, 5};
        for (int k = 1; k <= 6; ++k) d.colours(k) = def[k - 1];
    }
}

// Shares the colours table with the 2D options but uses slots 11 to 16, so neither section
// overwrites the other. The three surface lines carry a switch as well as a colour; with a zero
// flag all three switches are off.
void read_colours_3d(FreeReader& r, Design& d) {
    r.skip(3);
    if (read_int(r, "3D colour flag") != 0) {
        for (int k = 11; k <= 16; ++k) d.colours(k) = read_labelled_int(r, "colour");
        std::string label;
        for (int k = 1; k <= 3; ++k) {
            r.begin();
            r.get(label, 50, "label");
            r.get(d.span3don(k), "surface switch");
            r.get(d.surf3dcol(k), "surface colour");
            r.end();
        }
    } else {
        for (int k = 11; k <= 15; ++k) d.colours(k) = 8;
        d.colours(16) = 30;
        const int col[3] = {5, 1, 3};
        for (int k = 1; k <= 3; ++k) {
            d.span3don(k) = 0;
            d.surf3dcol(k) = col[k - 1];
        }
    }
}

// Section 26: a vent type per rib; types 4 and -4 carry two more values for the cell inside.
void read_vents(FreeReader& r, Design& d) {
    r.skip(3);
    d.ventmode = read_int(r, "vent mode");
    if (d.ventmode == 1) {
        // Lines are matched to ribs by order: the rib number in the text is read and dropped, so
        // there must be one line for each rib from 1 to nhalfribs.
        for (int h = 1; h <= d.nhalfribs; ++h) {
            int dummy = 0;
            r.begin();
            r.get(dummy, "rib number");
            r.get(d.rib(h, venttype), "vent type");
            // The type has to be read first, since it decides whether the same line holds two more
            // values. They go to row h - 1, so the values on rib 1's line land in row 0.
            if (d.rib(h, venttype) == 4.0 || d.rib(h, venttype) == -4.0) {
                r.get(d.vent_table(h - 1, ventpar), "vent value");
                r.get(d.vent_table(h - 1, ventpar + 1), "vent value");
            }
            r.end();
        }
    }
    // Rib 0 has no line of its own and takes rib 1's type. This stands outside the mode test, so
    // it happens in every vent mode.
    d.rib(0, venttype) = d.rib(1, venttype);
}

// Section 27: the tip rib rebuilt from the angles of its leading and trailing edges.
void read_wing_tip(FreeReader& r, Design& d) {
    r.skip(3);
    d.tipflag = read_int(r, "special wing tip flag");
    // With any other flag the tip keeps the plan values it already has, and no angle lines are
    // read.
    if (d.tipflag != 1) return;
    std::string label;
    r.begin(); r.get(label, 50, "label"); r.get(d.tipangle1, "leading-edge angle"); r.end();
    const int line = r.line_number();
    r.begin(); r.get(label, 50, "label"); r.get(d.tipangle2, "trailing-edge angle"); r.end();
    // Both angles are converted in place, so from here on the design holds radians, not the
    // degrees of the input.
    d.tipangle1 = d.tipangle1 * d.pi / 180;
    d.tipangle2 = d.tipangle2 * d.pi / 180;
    const int m = d.nhalfribs;
    // The last rib keeps its span position; its edges are projected from the rib before it across
    // the gap s. With s = 10 and a leading-edge angle of 45 degrees, the leading edge lies 10
    // further along y than its neighbour's. If the trailing-edge angle is 0, that edge keeps the
    // neighbour's y, and the chord comes out 10 shorter than the distance between the neighbour's
    // edges.
    const double s = d.rib(m, planx) - d.rib(m - 1, planx);
    d.rib(m, planyle) = d.rib(m - 1, planyle) + std::tan(d.tipangle1) * s;
    d.rib(m, planyte) = d.rib(m - 1, planyte) + std::tan(d.tipangle2) * s;
    // The chord must follow the moved edges. It can reach zero or below when the leading edge is
    // swept much more than the trailing edge, hence the check after it.
    d.rib(m, chord) = d.rib(m, planyte) - d.rib(m, planyle);
    check_chord(r, line, "27", d, m);
}

// Reads nothing beyond the flag unless it is 1, leaving the other calage fields as they were.
void read_calage_variation(FreeReader& r, Design& d) {
    r.skip(3);
    d.calvarflag = read_int(r, "calage variation flag");
    if (d.calvarflag != 1) return;
    int line = r.line_number();
    d.nrisers = read_int(r, "number of risers");
    check_range(r, line, "28", "number of risers", d.nrisers, 2, 4);
    line = r.line_number();
    r.begin();
    // The line holds six positions whatever the number of risers, so all six are read and
    // range-checked even when only two to four risers are declared.
    for (int k = 1; k <= 6; ++k) r.get(d.riserpos(k), "riser position");
    r.end();
    for (int k = 1; k <= 6; ++k)
        check_real_range(r, line, "28", "riser position " + std::to_string(k), d.riserpos(k), -kMaxMeasure, kMaxMeasure,
                         "per cent");
    line = r.line_number();
    r.begin();
    r.get(d.speedmax, "speed system angle");
    r.get(d.nspeed, "speed system steps");
    r.get(d.trimmax, "trimmer angle");
    r.get(d.ntrim, "trimmer steps");
    r.end();
    // Each step is a row of the report's tables, numbered in two columns: row 99 is the last.
    check_range(r, line, "28", "speed system steps", d.nspeed, 0, kMaxCalageSteps);
    check_range(r, line, "28", "trimmer steps", d.ntrim, 0, kMaxCalageSteps);
    check_real_range(r, line, "28", "speed system angle", d.speedmax, -kMaxAngle, kMaxAngle, "degrees");
    check_real_range(r, line, "28", "trimmer angle", d.trimmax, -kMaxAngle, kMaxAngle, "degrees");
}

// One cut line of a shaping group: three integers and a real, the factor of the ease at the cut
// (`which` names the cut in a message). Mode 2 keeps only the real.
void read_cut(FreeReader& r, int mode, Table3<int>& cuts, Table2<double>& vals, int c, int a,
              const std::string& which) {
    int f[3] = {0, 0, 0};
    double val = 0;
    const int line = r.line_number();
    r.begin();
    r.get(f[0], "cut value");
    r.get(f[1], "first point of the zone");
    r.get(f[2], "point of the cut");
    r.get(val, "cut ease");
    r.end();
    check_real_range(r, line, "29", "group " + std::to_string(a) + ": " + which + ": cut ease", val, -kMaxMeasure,
                     kMaxMeasure, "a factor");
    // The first integer is stored in both modes. In mode 2 the two point numbers are still read,
    // to reach the ease behind them, but entries 2 and 3 of this cut are left unwritten.
    cuts(c, 1, a) = f[0];
    if (mode != 2) {
        cuts(c, 2, a) = f[1];
        cuts(c, 3, a) = f[2];
    }
    vals(c, a) = val;
}

// Fills the group tables, the group id of each rib and the 3D curve values. Modes 1 and 2 read the
// same lines and differ only in what read_cut stores.
void read_shaping(FreeReader& r, Design& d) {
    r.skip(3);
    d.shapemode = read_int(r, "3D shaping mode");
    std::string label;
    // Cleared first so that a rib outside all the groups ends with 0.
    for (int h = 1; h <= d.nhalfribs; ++h) d.rib(h, shapegroup) = 0;
    if (d.shapemode == 1 || d.shapemode == 2) {
        read_int(r, "shaping value");
        int line = r.line_number();
        r.begin(); r.get(label, 50, "label"); r.get(d.nshapegr, "number of shaping groups"); r.end();
        check_range(r, line, "29", "number of shaping groups", d.nshapegr, 0, kMaxShapeGroups);
        for (int a = 1; a <= d.nshapegr; ++a) {
            int id = 0, dummy = 0;
            line = r.line_number();
            r.begin();
            r.get(label, 50, "label");
            r.get(id, "group id");
            r.get(d.shapeini(a), "first rib");
            r.get(d.shapefin(a), "last rib");
            r.end();
            check_range(r, line, "29", "group id", id, 0, kMaxShapeGroups);
            check_range(r, line, "29", "first rib", d.shapeini(a), 0, kMaxRibRow);
            check_range(r, line, "29", "last rib", d.shapefin(a), 0, kMaxRibRow);
            line = r.line_number();
            r.begin(); r.get(label, 50, "label"); r.get(d.shapeupcuts(a), "extrados cuts"); r.get(dummy, "value"); r.end();
            check_range(r, line, "29", "extrados cuts", d.shapeupcuts(a), 0, 2);
            for (int c = 1; c <= d.shapeupcuts(a); ++c)
                read_cut(r, d.shapemode, d.upper_cut_lines, d.shapeupval, c, a, "extrados cut " + std::to_string(c));
            line = r.line_number();
            r.begin(); r.get(label, 50, "label"); r.get(d.shapelocut(a), "intrados cut"); r.get(dummy, "value"); r.end();
            check_range(r, line, "29", "intrados cut", d.shapelocut(a), 0, 1);
            if (d.shapelocut(a) == 1) read_cut(r, d.shapemode, d.lower_cut_lines, d.shapeloval, 1, a, "intrados cut");
            // Ribs receive the id written in the input, not the position a in the list. Where
            // ranges overlap the later group wins: with ribs 1 to 5 and then 4 to 8, ribs 4 and 5
            // carry the second id.
            for (int h = d.shapeini(a); h <= d.shapefin(a); ++h) d.rib(h, shapegroup) = id;
        }
    } else if (d.shapemode == 0) {
        // Without shaping, one group with no cuts spans ribs 1 to nhalfribs; their group id stays
        // at the 0 set above.
        d.nshapegr = 1;
        d.shapeini(1) = 1;
        d.shapefin(1) = d.nhalfribs;
        d.shapeupcuts(1) = 0;
        d.shapelocut(1) = 0;
    }
    // The five curve lines are read in every mode, including 0, so they must be present even
    // without shaping groups.
    r.skip();
    for (int k = 1; k <= 5; ++k) {
        r.begin();
        r.get(label, 50, "label");
        for (int f = 1; f <= 4; ++f) r.get(d.curve3d(k, f), "3D curve value");
        r.end();
    }
    // Must come after the groups are read, because read_cut needs the original mode. Afterwards
    // modes 0, 1 and 2 can no longer be told apart by shapemode.
    if (d.shapemode == 0 || d.shapemode == 2) d.shapemode = 1;
    d.rib(0, shapegroup) = d.rib(1, shapegroup);
}

// Flag 0 gives each rib the neutral factor 1 without reading more. Flag 1 takes one line per rib
// in order, ignoring the rib number written there.
void read_thickness(FreeReader& r, Design& d) {
    r.skip(3);
    d.thickflag = read_int(r, "airfoil modification flag");
    if (d.thickflag == 0) {
        for (int h = 1; h <= d.nhalfribs; ++h) d.rib(h, thickfactor) = 1;
    } else if (d.thickflag == 1) {
        for (int h = 1; h <= d.nhalfribs; ++h) {
            int dummy = 0;
            const int line = r.line_number();
            r.begin();
            r.get(dummy, "rib number");
            r.get(d.rib(h, thickfactor), "thickness factor");
            r.end();
            // 0 flattens the airfoil to its chord line; a negative factor would turn it upside down.
            check_real_range(r, line, "30", "rib " + std::to_string(h) + ": thickness factor", d.rib(h, thickfactor), 0,
                             kMaxThicknessFactor, "a factor on the airfoil's thickness");
        }
    }
}

// Each group's rows are spread over the ribs of its range, so the design keeps per-rib tables and
// no group boundaries.
void read_new_skin_tension(FreeReader& r, Design& d) {
    r.skip(3);
    const int mode_line = r.line_number();
    d.stmode = read_int(r, "skin tension mode");
    // 0 keeps the table of section 05, 1 reads per-rib tables; the panel edges know no other law.
    check_range(r, mode_line, "31", "skin tension mode", d.stmode, 0, 1);
    if (d.stmode == 1) {
        d.nstgroups = read_count(r, "31", "number of skin tension groups", 10000);
        for (int g = 1; g <= d.nstgroups; ++g) {
            r.skip();
            int v1 = 0, first = 0, last = 0, n = 0, v5 = 0;
            const int line = r.line_number();
            r.begin();
            r.get(v1, "value");
            r.get(first, "first rib");
            r.get(last, "last rib");
            r.get(n, "number of rows");
            r.get(v5, "value");
            r.end();
            check_range(r, line, "31", "first rib", first, 0, kMaxRibRow);
            check_range(r, line, "31", "last rib", last, 0, kMaxRibRow);
            check_range(r, line, "31", "number of rows", n, 0, kMaxSkinRows);
            // If first is greater than last no rib is written, yet the group's rows are still read
            // below, which keeps the reader in step. A later group covering the same rib replaces
            // its row count and the rows up to that count.
            for (int h = first; h <= last; ++h) d.stnpts(h) = n;
            for (int o = 1; o <= n; ++o) {
                int dummy = 0;
                double row[4] = {0, 0, 0, 0};
                const int row_line = r.line_number();
                r.begin();
                r.get(dummy, "row number");
                for (double& x : row) r.get(x, "skin tension value");
                r.end();
                for (int c = 0; c < 4; ++c)
                    check_skin_tension_value(r, row_line, "31", "row " + std::to_string(o) + ": ", c + 1, row[c]);
                for (int h = first; h <= last; ++h)
                    for (int c = 1; c <= 4; ++c) d.skinnew(h, o, c) = row[c - 1];
            }
        }
    }
    // Done after all groups because any of them may change rib 1. Rib 0 then mirrors rib 1,
    // replacing anything a range starting at 0 gave it, up to rib 1's row count.
    if (d.stmode != 0) {
        d.stnpts(0) = d.stnpts(1);
        for (int o = 1; o <= d.stnpts(1); ++o)
            for (int c = 1; c <= 4; ++c) d.skinnew(0, o, c) = d.skinnew(1, o, c);
    }
}

}  // namespace

// Each section is named to the reader before it is read, and its progress line is written only
// once its function has returned.
void read_sections_24_31(FreeReader& r, Design& d, std::ostream& console) {
    r.set_section("24");
    read_colours_2d(r, d);
    console << free_line("24-General 2D DXF options read");
    r.set_section("25");
    read_colours_3d(r, d);
    console << free_line("25-General 3D DXF options read");
    r.set_section("26");
    read_vents(r, d);
    console << free_line("26-Glue vents read");
    r.set_section("27");
    read_wing_tip(r, d);
    console << free_line("27-Special wingtip read");
    r.set_section("28");
    read_calage_variation(r, d);
    console << free_line("28-Parameters for calage variation read");
    r.set_section("29");
    read_shaping(r, d);
    console << free_line("29-3D-Shaping read");
    r.set_section("30");
    read_thickness(r, d);
    console << free_line("30-Airfoil modification read");
    r.set_section("31");
    read_new_skin_tension(r, d);
    console << free_line("31-New skin tension read");
}

}  // namespace zcp
