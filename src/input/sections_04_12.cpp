#include "input/geometry.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "format/record.h"
#include "lines/lines.h"

namespace zcp {

namespace {

// The smallest corner a triangular hole may have.
constexpr double kMinHoleCornerDeg = 1.0;

// A value with two decimals, for the messages.
std::string two_decimals(double value) {
    char buf[48];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2).ptr;
    return std::string(buf, static_cast<std::size_t>(end - buf));
}

// A triangular hole (type 3) is drawn from its corner at the hole's point, its side a along the
// hole angle (a negative a mirrors it, a = 0 switches it off) and its side b straight up, every
// corner rounded by a circle set in along the corner's bisector. That outline holds only for a
// true triangle: b above 0 and the corner between the sides, 90 degrees minus the hole angle,
// within 0..180; a flat or a needle-thin triangle sets its corner circles at an infinite distance.
// Ends the run unless each of the three corners is at least kMinHoleCornerDeg.
void check_triangular_hole(const FreeReader& r, int line, int t, double a, double b, double angle_deg) {
    if (a == 0.0) return;
    constexpr double deg = 3.141592653589793 / 180.0;
    const double at_point = 90.0 - angle_deg;
    const double g = at_point * deg;
    // The corner at the end of side a, from the two sides and the corner between them.
    const double at_end_a = std::atan2(b * std::sin(g), std::fabs(a) - b * std::cos(g)) / deg;
    const double at_end_b = 180.0 - at_point - at_end_a;
    if (at_point >= kMinHoleCornerDeg && at_end_a >= kMinHoleCornerDeg && at_end_b >= kMinHoleCornerDeg) return;
    const double corners[3] = {at_point, at_end_a, at_end_b};
    std::string text;
    for (int k = 0; k < 3; ++k) text += (k == 0 ? "" : k == 1 ? ", " : " and ") + two_decimals(corners[k]);
    r.fail(line, "section 04: hole " + std::to_string(t) + ": the triangle of hole size a = " + shortest_text(a) +
                     ", hole size b = " + shortest_text(b) + " and hole angle = " + shortest_text(angle_deg) +
                     " has corners of " + text + " degrees at the hole's point and the ends of sides a and b" +
                     " (each must be at least 1 degree)");
}

// Section 04: hole groups. Each group's holes are stored on its first rib and copied to every rib of
// the group; the last type-11 rib met supplies the holes of the middle unloaded ribs.
void read_holes(FreeReader& r, Design& d) {
    r.skip(3);
    d.nholegr = read_int(r, "number of hole groups");
    for (int g = 1; g <= d.nholegr; ++g) {
        int line = r.line_number();
        const int ini = read_int(r, "first rib of the hole group");
        check_range(r, line, "04", "first rib of the hole group", ini, 0, kMaxRibRow);
        line = r.line_number();
        const int fin = read_int(r, "last rib of the hole group");
        check_range(r, line, "04", "last rib of the hole group", fin, 0, kMaxRibRow);
        line = r.line_number();
        const int n = read_int(r, "number of holes");
        check_range(r, line, "04", "number of holes", n, 0, kMaxHoles);
        for (int t = 1; t <= n; ++t) {
            const int hole_line = r.line_number();
            r.begin();
            r.get(d.holes(ini, t, holetype), "hole type");
            r.get(d.holes(ini, t, holex), "hole x");
            r.get(d.holes(ini, t, holey), "hole y");
            r.get(d.holes(ini, t, holesizea), "hole size a");
            r.get(d.holes(ini, t, holesizeb), "hole size b");
            r.get(d.holes(ini, t, holeangle), "hole angle");
            r.get(d.holes(ini, t, holeround), "hole corner radius");
            r.get(d.holes(ini, t, holefield8), "hole value 8");
            r.end();
            // The place, sizes, angle and corner of the hole; its type may be any number.
            const std::pair<int, const char*> measures[] = {{holex, "hole x"},           {holey, "hole y"},
                                                            {holesizea, "hole size a"}, {holesizeb, "hole size b"},
                                                            {holeangle, "hole angle"},  {holeround, "hole corner radius"}};
            for (const auto& [c, item] : measures)
                check_real_range(r, hole_line, "04", "hole " + std::to_string(t) + ": " + item, d.holes(ini, t, c),
                                 -kMaxMeasure, kMaxMeasure, "per cent, cm or degrees");
            if (trunc_int(d.holes(ini, t, holetype)) == 3)
                check_triangular_hole(r, hole_line, t, d.holes(ini, t, holesizea), d.holes(ini, t, holesizeb),
                                      d.holes(ini, t, holeangle));
            d.holes(ini, t, holecount) = n;
        }
        for (int k = ini; k <= fin; ++k) {
            for (int t = 1; t <= n; ++t) {
                for (int f = 1; f <= 9; ++f) d.holes(k, t, f) = d.holes(ini, t, f);
                if (d.holes(k, t, holetype) == 11.0) {
                    d.midrib_hole_rib = k;
                    d.midrib_hole_count = n;
                }
            }
        }
    }
}

void read_skin_tension(FreeReader& r, Design& d) {
    r.skip(4);
    for (int k = 1; k <= 6; ++k) {
        const int line = r.line_number();
        r.begin();
        for (int c = 1; c <= 4; ++c) r.get(d.skintens(k, c), "skin tension value");
        r.end();
        for (int c = 1; c <= 4; ++c)
            check_skin_tension_value(r, line, "05", "row " + std::to_string(k) + ": ", c, d.skintens(k, c));
    }
    const int shift_line = r.line_number();
    d.vrib1_shift = read_real(r, "type-1 internal rib shift");
    check_real_range(r, shift_line, "05", "type-1 internal rib shift", d.vrib1_shift, -kMaxMeasure, kMaxMeasure, "cm");
    d.vrib1_shift_f32 = f32(d.vrib1_shift);
    d.adjustment_seam_line = r.line_number();
    r.begin();
    r.get(d.nose_match_pts, "points of the adjustment seam");
    r.get(d.nose_match_scale, "adjustment scale");
    r.end();
    check_real_range(r, d.adjustment_seam_line, "05", "adjustment scale", d.nose_match_scale, -kMaxMeasure, kMaxMeasure,
                     "a factor");
}

void read_sewing(FreeReader& r, Design& d) {
    r.skip(3);
    const int ext_line = r.line_number();
    r.begin(); r.get(d.sewext, "extrados allowance"); r.get(d.sewextle, "extrados leading-edge allowance");
    r.get(d.sewextte, "extrados trailing-edge allowance"); r.end();
    const int int_line = r.line_number();
    r.begin(); r.get(d.sewint, "intrados allowance"); r.get(d.sewintle, "intrados leading-edge allowance");
    r.get(d.sewintte, "intrados trailing-edge allowance"); r.end();
    const int rib_line = r.line_number();
    d.sewrib = read_real(r, "rib allowance");
    const int vrib_line = r.line_number();
    d.sewvrib = read_real(r, "internal rib allowance");
    const struct {
        int line;
        const char* item;
        double value;
    } allowances[] = {{ext_line, "extrados allowance", d.sewext},
                      {ext_line, "extrados leading-edge allowance", d.sewextle},
                      {ext_line, "extrados trailing-edge allowance", d.sewextte},
                      {int_line, "intrados allowance", d.sewint},
                      {int_line, "intrados leading-edge allowance", d.sewintle},
                      {int_line, "intrados trailing-edge allowance", d.sewintte},
                      {rib_line, "rib allowance", d.sewrib},
                      {vrib_line, "internal rib allowance", d.sewvrib}};
    for (const auto& a : allowances) check_real_range(r, a.line, "06", a.item, a.value, -kMaxMeasure, kMaxMeasure, "mm");
}

void read_marks(FreeReader& r, Design& d) {
    r.skip(3);
    const int line = r.line_number();
    r.begin();
    r.get(d.markdist, "distance between marks");
    r.get(d.marksize, "mark size");
    r.get(d.markinset, "mark inset");
    r.end();
    check_real_range(r, line, "07", "distance between marks", d.markdist, -kMaxMeasure, kMaxMeasure, "cm");
    check_real_range(r, line, "07", "mark size", d.marksize, -kMaxMeasure, kMaxMeasure, "cm");
    check_real_range(r, line, "07", "mark inset", d.markinset, -kMaxMeasure, kMaxMeasure, "cm");
}

// The wing hangs from the karabiner at a trim angle whose sine is the distance along rib 1's chord
// from the karabiner to the centre of pressure over the height of the risers and lines: that
// distance must be shorter than the height, else no trim angle exists (the trim line of box 2-1,
// drawn at the tangent of a trim angle held at 90 degrees, ran 10^20 cm off the sheet). The sine
// is taken as the trim estimate takes it, so that it lies strictly within -1..1 there.
void check_wing_hangs(const FreeReader& r, int line, const Design& d) {
    const TrimGeometry t = trim_geometry(d);
    if (t.totheight > 0.0 && std::fabs(t.sine) < 1.0) return;
    r.fail(line, "section 08: the centre of pressure at " + shortest_text(d.cpperc) + " % and the karabiner at " +
                     shortest_text(d.calageperc) + " % of rib 1's chord (" + two_decimals(d.rib(1, chord)) +
                     " cm) lie " + two_decimals(std::fabs(t.cpx - t.calagex)) +
                     " cm apart, not less than the risers length + line height (" + two_decimals(t.totheight) +
                     " cm): the wing cannot hang from the karabiner");
}

// Section 08: each value on its own line, a free line between consecutive values.
void read_calage(FreeReader& r, Design& d) {
    r.skip(4);
    int line = r.line_number();
    d.glideratio = read_real(r, "glide ratio");
    check_real_range(r, line, "08", "glide ratio", d.glideratio, -kMaxMeasure, kMaxMeasure, "a ratio");
    r.skip();
    line = r.line_number();
    d.cpperc = read_real(r, "centre of pressure");
    check_real_range(r, line, "08", "centre of pressure", d.cpperc, 0.0, 100.0,
                     "per cent of the central chord from the leading edge");
    r.skip();
    line = r.line_number();
    d.calageperc = read_real(r, "karabiner position");
    check_real_range(r, line, "08", "karabiner position", d.calageperc, 0.0, 100.0,
                     "per cent of the central chord from the leading edge");
    r.skip();
    line = r.line_number();
    d.riserlen = read_real(r, "risers length");
    check_real_range(r, line, "08", "risers length", d.riserlen, -kMaxMeasure, kMaxMeasure, "cm");
    r.skip();
    line = r.line_number();
    d.lineheight = read_real(r, "line height") * d.wingscale;
    check_real_range(r, line, "08", "line height", d.lineheight, -kMaxMeasure, kMaxMeasure, "cm, after the wing scale");
    check_wing_hangs(r, line, d);
    r.skip();
    line = r.line_number();
    d.karadist = read_real(r, "distance between karabiners");
    check_real_range(r, line, "08", "distance between karabiners", d.karadist, -kMaxMeasure, kMaxMeasure, "cm");
}

void read_ramifications(FreeReader& r, Design& d) {
    r.skip(3);
    const int nvalues[4] = {2, 3, 2, 3};
    for (int k = 1; k <= 4; ++k) {
        r.begin();
        for (int j = 1; j <= nvalues[k - 1]; ++j) r.get(d.ramif(k, j), "ramification length");
        r.end();
        for (int j = 1; j <= nvalues[k - 1]; ++j) d.ramif(k, j) = d.ramif(k, j) * d.wingscale;
    }
}

// Chord of rib k for the section-12 conversions; a rib outside the table ends the run.
double hv_chord(const FreeReader& r, const Design& d, int line, int k) {
    check_range(r, line, "12", "rib number", k, 0, kMaxRibRow);
    return d.rib(k, chord);
}

// Section 12: rows of 10 reals (12 for types 6 and 16), then scaling and the percent conversions.
void read_internal_ribs(FreeReader& r, Design& d) {
    r.skip(3);
    int line = r.line_number();
    d.nhv = read_int(r, "number of internal rib rows");
    check_range(r, line, "12", "number of internal rib rows", d.nhv, 0, kMaxHvRows);
    line = r.line_number();
    r.begin();
    r.get(d.hvdx, "x spacing");
    r.get(d.hvdy, "y spacing");
    r.end();
    d.hvdx = d.hvdx * d.sheetscale;
    d.hvdy = d.hvdy * d.sheetscale;
    check_real_range(r, line, "12", "x spacing", d.hvdx, -kMaxMeasure, kMaxMeasure, "cm, after the layout factor");
    check_real_range(r, line, "12", "y spacing", d.hvdy, -kMaxMeasure, kMaxMeasure, "cm, after the layout factor");
    std::vector<int> rowline(static_cast<std::size_t>(d.nhv) + 1, 0);
    for (int k = 1; k <= d.nhv; ++k) {
        rowline[static_cast<std::size_t>(k)] = d.hv_row_line(k) = r.line_number();
        r.begin();
        r.get(d.hvribs(k, 1), "row index");
        r.get(d.hvribs(k, 2), "row type");
        const double t = d.hvribs(k, 2);
        const int n = (t == 6.0 || t == 16.0) ? 12 : 10;
        for (int c = 3; c <= n; ++c) r.get(d.hvribs(k, c), "row value");
        r.end();
    }
    for (int k = 1; k <= d.nhv; ++k) {
        line = rowline[static_cast<std::size_t>(k)];
        for (int c = 15; c <= 20; ++c) d.hvribs(k, c) = 0;
        const double t = d.hvribs(k, 2);
        const int n = (t == 6.0 || t == 16.0) ? 12 : 10;
        double as_read[13] = {};
        for (int c = 3; c <= n; ++c) as_read[c] = d.hvribs(k, c);
        auto scale = [&](int c) { d.hvribs(k, c) = d.hvribs(k, c) * d.wingscale; };
        if (t == 1.0) scale(7);
        if (t == 2.0 || t == 4.0) scale(7), scale(8);
        if (t == 3.0 && d.hvribs(k, 9) != 1.0) scale(7), scale(8);
        if (t == 5.0) scale(10);
        if (t == 6.0) scale(6), scale(7), scale(11), scale(12);

        const int rr = trunc_int(d.hvribs(k, 3));
        // Type 3 given in % of chord: column 8 on the neighbour rib that columns 5 and 6 name.
        if (t == 3.0 && d.hvribs(k, 9) == 1.0) {
            d.hvribs(k, 7) = hv_chord(r, d, line, rr) * d.hvribs(k, 7) / 100;
            const double c5 = d.hvribs(k, 5), c6 = d.hvribs(k, 6);
            bool convert = true;
            int q = rr;
            if (c5 == 1.0 && c6 == 0.0) q = rr - 1;
            else if (c5 == 0.0 && c6 == 1.0) q = rr + 1;
            else if (!(c5 == 1.0 && c6 == 1.0)) convert = false;
            if (convert) d.hvribs(k, 8) = hv_chord(r, d, line, q) * d.hvribs(k, 8) / 100;
        }
        const double p7 = d.hvribs(k, 7), p8 = d.hvribs(k, 8);
        auto ch = [&](int rib) { return hv_chord(r, d, line, rib); };
        if (t == 11.0) {
            d.hvribs(k, 17) = p7;
            d.hvribs(k, 7) = ch(rr) * p7 / 100;
            d.hvribs(k, 20) = ch(trunc_int(d.hvribs(k, 5))) * p7 / 100 - d.hvribs(k, 7);
            d.hvribs(k, 2) = 1;
        } else if (t == 12.0 || t == 13.0 || t == 14.0) {
            // Positions on rib r in % of its chord, and their differences on the neighbour ribs.
            d.hvribs(k, 7) = ch(rr) * p7 / 100;
            d.hvribs(k, 8) = ch(rr) * p8 / 100;
            const double c7 = d.hvribs(k, 7), c8 = d.hvribs(k, 8);
            d.hvribs(k, 18) = p8;
            if (t == 12.0) {
                d.hvribs(k, 15) = ch(rr - 1) * p8 / 100 - c8;
                d.hvribs(k, 17) = ch(rr + 1) * p8 / 100 - c8;
                d.hvribs(k, 2) = 2;
            } else if (t == 13.0) {
                d.hvribs(k, 17) = p7;
                d.hvribs(k, 15) = ch(rr - 1) * p8 / 100 - c8;
                d.hvribs(k, 16) = ch(rr + 1) * p8 / 100 - c8;
                d.hvribs(k, 2) = 3;
            } else {
                d.hvribs(k, 17) = p7;
                d.hvribs(k, 15) = ch(rr - 1) * p7 / 100 - c7;
                d.hvribs(k, 16) = ch(rr + 2) * p7 / 100 - c7;
                d.hvribs(k, 2) = 4;
            }
        } else if (t == 15.0) {
            d.hvribs(k, 10) = ch(rr) * d.hvribs(k, 10) / 100;
            d.hvribs(k, 2) = 5;
        } else if (t == 16.0) {
            d.hvribs(k, 6) = ch(rr) * d.hvribs(k, 6) / 100;
            d.hvribs(k, 7) = ch(rr) * d.hvribs(k, 7) / 100;
            d.hvribs(k, 11) = ch(trunc_int(d.hvribs(k, 8))) * d.hvribs(k, 11) / 100;
            d.hvribs(k, 12) = ch(trunc_int(d.hvribs(k, 8))) * d.hvribs(k, 12) / 100;
            d.hvribs(k, 2) = 6;
        }
        // Past the checks of the ribs the row names: rib numbers, positions and heights in per
        // cent, widths and lengths in cm.
        for (int c = 3; c <= n; ++c)
            check_real_range(r, line, "12", "row " + std::to_string(k) + ": column " + std::to_string(c), as_read[c],
                             -kMaxMeasure, kMaxMeasure, "cm or per cent");
    }
}

}  // namespace

void read_sections_04_12(FreeReader& r, Design& d, std::ostream& console) {
    r.set_section("04");
    read_holes(r, d);
    console << free_line("04-Airfoil holes read");
    r.set_section("05");
    read_skin_tension(r, d);
    console << free_line("05-Skin tension read");
    r.set_section("06");
    read_sewing(r, d);
    console << free_line("06-Sewing allowances read");
    r.set_section("07");
    read_marks(r, d);
    console << free_line("07-Marks read");
    r.set_section("08");
    read_calage(r, d);
    console << free_line("08-Calage read");
    r.set_section("09");
    read_line_plans(r, d);
    console << free_line("09-Lines read");
    r.set_section("10");
    read_brakes(r, d);
    console << free_line("10-Brakes read");
    r.set_section("11");
    read_ramifications(r, d);
    console << free_line("11-Ramifications read");
    r.set_section("12");
    read_internal_ribs(r, d);
    console << free_line("12-H V VH ribs read");
}

}  // namespace zcp
