#include "dxf/dxf.h"
#include "dxf/records.h"
#include "format/record.h"

namespace zcp {

// The three TEXT writers of the plan sheet. Each writes one TEXT record at (xp, yp) (y negated,
// F12.2), height theight and angle tangle in degrees, colour I3; they differ only in the value line.

namespace {

// The integer ival written Iw into buf.
struct IntegerValue {
    char buf[32];
    std::string_view text;
    IntegerValue(int ival, int w) : text(buf, static_cast<std::size_t>(put_i_at(buf, ival, w) - buf)) {}
};

}  // namespace

// Text value: the 50-character field of `text` (a shorter text is filled up with trailing blanks,
// a longer one cut to 50 characters).
void draw_text(Sheet& s, double x, double y, double height, double angle, std::string_view text, int icolor) {
    char value[50];
    put_fixed_text(value, text, 50);
    put_text_record(s, x, y, height, angle, icolor, std::string_view(value, sizeof value));
}

// Text value: ival right-aligned in 12 columns.
void draw_int_text(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor) {
    put_text_record(s, xp, yp, theight, tangle, icolor, IntegerValue(ival, 12).text);
}

// Text value: ival in 2 columns, or in the columns it needs outside -9..99.
void draw_two_digit_text(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor) {
    put_text_record(s, xp, yp, theight, tangle, icolor, IntegerValue(ival, 2).text);
}

}  // namespace zcp
