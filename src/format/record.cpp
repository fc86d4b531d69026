#include "format/record.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace zcp {

static void put_stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

static void put_right(std::string& out, const char* s, int len, int w) {
    if (len > w) {
        put_stars(out, w);
        return;
    }
    out.append(static_cast<std::size_t>(w - len), ' ');
    out.append(s, static_cast<std::size_t>(len));
}

void put_i(std::string& out, long long v, int w) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    put_right(out, buf, static_cast<int>(r.ptr - buf), w);
}

void put_f(std::string& out, double v, int w, int d) {
    if (std::isnan(v)) {
        put_right(out, "NaN", 3, w);
        return;
    }
    if (std::isinf(v)) {
        const bool neg = v < 0;
        if (w >= (neg ? 9 : 8))
            put_right(out, neg ? "-Infinity" : "Infinity", neg ? 9 : 8, w);
        else
            put_right(out, neg ? "-Inf" : "Inf", neg ? 4 : 3, w);
        return;
    }
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, d);
    if (r.ec != std::errc()) {
        put_stars(out, w);
        return;
    }
    char* p = buf;
    int len = static_cast<int>(r.ptr - buf);
    if (d == 0) {  // the point is written even without decimals
        *r.ptr = '.';
        ++len;
    }
    if (len > w) {
        // A value below 1 in magnitude drops its leading 0 when the field is too narrow for it.
        const bool neg = p[0] == '-';
        const int z = neg ? 1 : 0;
        if (p[z] == '0' && len > z + 1 && p[z + 1] == '.') {
            std::memmove(p + z, p + z + 1, static_cast<std::size_t>(len - z - 1));
            --len;
        }
    }
    put_right(out, p, len, w);
}

void put_a(std::string& out, std::string_view s, int w) {
    if (static_cast<int>(s.size()) >= w) {
        out.append(s.substr(0, static_cast<std::size_t>(w)));
    } else {
        out.append(static_cast<std::size_t>(w) - s.size(), ' ');
        out.append(s);
    }
}

void put_x(std::string& out, int n) { out.append(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

std::string free_line(std::string_view text) {
    std::string s;
    s.reserve(text.size() + 2);
    s.push_back(' ');
    s.append(text);
    s.push_back('\n');
    return s;
}

}  // namespace zcp
