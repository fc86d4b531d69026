#include "dxf/dxf.h"
#include "dxf/records.h"
#include "format/record.h"

namespace zcp {

// The three TEXT writers of the plan sheet. Each writes one TEXT record at (xp, yp) (y negated,
// F12.2), height theight and angle tangle in degrees, colour I3; they differ only in the value line,
// which `value` appends.
template <class Value>
static void text_record(Sheet& s, double xp, double yp, double theight, double tangle, int icolor,
                        const Value& value) {
    std::string& out = s.buf();
    put_text_head(out, xp, yp, theight, icolor);
    value(out);
    put_text_tail(out, tangle);
    s.commit();
}

// Text value: the 50-character field of `text` (a shorter text is filled up with trailing blanks,
// a longer one cut to 50 characters).
void txt(Sheet& s, double x, double y, double height, double angle, std::string_view text, int icolor) {
    text_record(s, x, y, height, angle, icolor, [&](std::string& out) { put_fixed_text(out, text, 50); });
}

// Text value: ival right-aligned in 12 columns.
void itxt(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor) {
    text_record(s, xp, yp, theight, tangle, icolor, [&](std::string& out) { put_i(out, ival, 12); });
}

// Text value: ival in 2 columns, or in the columns it needs outside -9..99.
void itxt2(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor) {
    text_record(s, xp, yp, theight, tangle, icolor, [&](std::string& out) { put_i(out, ival, 2); });
}

}  // namespace zcp
