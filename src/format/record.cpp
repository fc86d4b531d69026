#include "format/record.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace zcp {

namespace {

// s (len characters) right-aligned in exactly w columns at p, or w asterisks when it does not fit.
char* place_right(char* p, const char* s, int len, int w) {
    if (w <= 0) return p;
    if (len > w) {
        std::memset(p, '*', static_cast<std::size_t>(w));
    } else {
        std::memset(p, ' ', static_cast<std::size_t>(w - len));
        std::memcpy(p + (w - len), s, static_cast<std::size_t>(len));
    }
    return p + w;
}

}  // namespace

char* put_i_at(char* p, long long v, int w) {
    char d[24];
    const auto r = std::to_chars(d, d + sizeof d, v);
    return place_right(p, d, static_cast<int>(r.ptr - d), w);
}

char* put_f_at(char* p, double v, int w, int d) {
    if (w <= 0) return p;
    if (std::isnan(v)) return place_right(p, "NaN", 3, w);
    if (std::isinf(v)) {
        const bool neg = v < 0;
        if (w >= (neg ? 9 : 8)) return place_right(p, neg ? "-Infinity" : "Infinity", neg ? 9 : 8, w);
        return place_right(p, neg ? "-Inf" : "Inf", neg ? 4 : 3, w);
    }
    // The exact decimal expansion of the binary value, rounded to nearest with ties to even.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, d);
    if (r.ec != std::errc()) return place_right(p, "", w + 1, w);
    int len = static_cast<int>(r.ptr - buf);
    if (d == 0) buf[len++] = '.';  // the point is written even without decimals
    if (len > w) {
        // A value below 1 in magnitude drops its leading 0 when the field is too narrow for it.
        const int z = buf[0] == '-' ? 1 : 0;
        if (buf[z] == '0' && len > z + 1 && buf[z + 1] == '.') {
            std::memmove(buf + z, buf + z + 1, static_cast<std::size_t>(len - z - 1));
            --len;
        }
    }
    return place_right(p, buf, len, w);
}

void put_i(std::string& out, long long v, int w) {
    char buf[kMaxFieldWidth];
    if (w > kMaxFieldWidth) {
        out.append(static_cast<std::size_t>(w - kMaxFieldWidth), ' ');
        w = kMaxFieldWidth;
    }
    out.append(buf, static_cast<std::size_t>(put_i_at(buf, v, w) - buf));
}

void put_f(std::string& out, double v, int w, int d) {
    if (w > kMaxFieldWidth) {  // wider than any record needs: the field through a heap buffer
        std::vector<char> buf(static_cast<std::size_t>(w) + 400);
        out.append(buf.data(), static_cast<std::size_t>(put_f_at(buf.data(), v, w, d) - buf.data()));
        return;
    }
    char buf[kMaxFieldWidth];
    out.append(buf, static_cast<std::size_t>(put_f_at(buf, v, w, d) - buf));
}

void put_a(std::string& out, std::string_view s, int w) {
    if (static_cast<int>(s.size()) >= w) {
        out.append(s.substr(0, static_cast<std::size_t>(w > 0 ? w : 0)));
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
