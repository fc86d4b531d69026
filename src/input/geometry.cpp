/*
 * Holds the range checks and one-value reads for the section readers, and runs those readers in
 * file order. A check takes the line number from its caller, because the reader has already moved
 * on when the value is tested, and a failed check ends in the reader's fail(), which throws.
 */
#include "input/geometry.h"

#include <charconv>

#include "format/record.h"

namespace zcp {

void check_range(const FreeReader& r, int line, const char* section, const char* item, int value, int lo, int hi) {
    if (value < lo || value > hi)
        r.fail(line, std::string("section ") + section + ": " + item + " = " + std::to_string(value) +
                         " lies outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

// to_chars without a precision gives the shortest form that reads back exactly, at most 24
// characters for a double, and writes no terminating NUL, hence the explicit length.
std::string shortest_text(double value) {
    char b[48];
    const char* end = std::to_chars(b, b + sizeof b, value).ptr;
    return std::string(b, static_cast<std::size_t>(end - b));
}

void check_real_range(const FreeReader& r, int line, const char* section, const std::string& item, double value, double lo,
                      double hi, const char* what) {
    // Written as a test for lying inside, so that a NaN, which fails every comparison, is reported
    // too. The message cuts the limits to whole numbers.
    if (value >= lo && value <= hi) return;
    r.fail(line, std::string("section ") + section + ": " + item + " = " + shortest_text(value) +
                     " lies outside " + std::to_string(static_cast<long long>(lo)) + ".." +
                     std::to_string(static_cast<long long>(hi)) + " (" + what + ")");
}

void check_skin_tension_value(const FreeReader& r, int line, const char* section, const std::string& row, int c,
                              double value) {
    static const char* const names[4] = {"extrados position", "extrados extra width", "intrados position",
                                         "intrados extra width"};
    // Odd c is a position and even c a width; c must be 1 to 4, as it indexes names.
    if (c % 2 == 1)
        check_real_range(r, line, section, row + names[c - 1], value, -kMaxMeasure, kMaxMeasure, "per cent");
    else
        check_real_range(r, line, section, row + names[c - 1], value, kMinExtraWidth, kMaxExtraWidth,
                         "per cent of the cell's width");
}

void check_chord(const FreeReader& r, int line, const char* section, const Design& d, int i) {
    // Relies on the chord being stored already; the message shows both y values as stored, in
    // section 01 after the wing scale.
    if (d.rib(i, chord) > 0.0) return;
    std::string b;
    Rec rec(b);
    rec.A("section ").A(section).A(": rib ").A(std::to_string(i)).A(": trailing edge y =").F(d.rib(i, planyte), 10, 2)
        .A(" does not lie behind leading edge y =").F(d.rib(i, planyle), 10, 2).A(" (chord must be positive)");
    r.fail(line, b);
}

// Starts from 0, so an empty item or a slash gives 0.
int read_int(FreeReader& r, const char* item) {
    int v = 0;
    r.begin();
    r.get(v, item);
    r.end();
    return v;
}

double read_real(FreeReader& r, const char* item) {
    double v = 0;
    r.begin();
    r.get(v, item);
    r.end();
    return v;
}

int read_count(FreeReader& r, const char* section, const char* item, int hi) {
    // Taken before the read, which advances the reader. If blank lines precede the value, the
    // message names the first of them.
    const int line = r.line_number();
    const int v = read_int(r, item);
    check_range(r, line, section, item, v, 0, hi);
    return v;
}

// The reader only moves forward, so the calls must follow the file. The header comes first because
// it sets nhalfribs, the number of rib rows the sections read.
void read_geometry(FreeReader& r, Design& d, std::ostream& console) {
    read_header(r, d);
    d.fit_rows_to_wing();
    read_sections_01_03(r, d, console);
    read_sections_04_12(r, d, console);
    read_sections_15_23(r, d, console);
    read_sections_24_31(r, d, console);
}

}  // namespace zcp
