#include <charconv>
#include <string_view>

#include "format/record.h"
#include "report/report.h"

namespace zcp {

// One blank and the integer right-aligned in 11 columns: the default form of an integer in a
// free-format line.
void free_int(std::string& t, long long v) {
    t.push_back(' ');
    put_i(t, v, 11);
}

// One blank and the real in the shortest form that reads back to the same double, so the line
// shows the value to full precision without trailing noise digits; a whole number keeps ".0".
void free_real(std::string& t, double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    t.push_back(' ');
    t.append(s);
    if (s.find_first_of(".eni") == std::string_view::npos) t.append(".0");  // a real never reads as an integer
}

}  // namespace zcp
