#include "format/record.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace zcp {

namespace {

// The len characters at p right-aligned in w columns, blanks before them, or left as they stand,
// in exactly len columns, when they need more; returns the end of the field.
char* align_right(char* p, int len, int w) {
    if (len >= w) return p + len;
    std::memmove(p + (w - len), p, static_cast<std::size_t>(len));
    std::memset(p, ' ', static_cast<std::size_t>(w - len));
    return p + w;
}

// A NaN or infinity text right-aligned in w columns, or w asterisks when it does not fit.
char* place_word(char* p, std::string_view s, int w) {
    const int len = static_cast<int>(s.size());
    if (len > w) {
        if (w <= 0) return p;
        std::memset(p, '*', static_cast<std::size_t>(w));
        return p + w;
    }
    std::memcpy(p, s.data(), s.size());
    return align_right(p, len, w);
}

}  // namespace

char* put_i_at(char* p, long long v, int w) {
    const auto r = std::to_chars(p, p + i_field_room(0), v);
    return align_right(p, static_cast<int>(r.ptr - p), w);
}

char* put_f_at(char* p, double v, int w, int d) {
    if (std::isnan(v)) return place_word(p, "NaN", w);
    if (std::isinf(v)) {
        const bool neg = v < 0;
        if (w >= (neg ? 9 : 8)) return place_word(p, neg ? "-Infinity" : "Infinity", w);
        return place_word(p, neg ? "-Inf" : "Inf", w);
    }
    // The exact decimal expansion of the binary value, rounded to nearest with ties to even; the
    // room at p holds the widest finite value.
    const auto r = std::to_chars(p, p + f_field_room(0, d), v, std::chars_format::fixed, d);
    int len = static_cast<int>(r.ptr - p);
    if (d == 0) p[len++] = '.';  // the point is written even without decimals
    if (len > w) {
        // A value below 1 in magnitude drops its leading 0 when the field is too narrow for it.
        const int z = p[0] == '-' ? 1 : 0;
        if (p[z] == '0' && len > z + 1 && p[z + 1] == '.') {
            std::memmove(p + z, p + z + 1, static_cast<std::size_t>(len - z - 1));
            --len;
        }
    }
    return align_right(p, len, w);
}

void put_i(std::string& out, long long v, int w) {
    constexpr int room = i_field_room(0);
    if (w > room) {  // wider than any value: the blanks beyond the widest value first
        out.append(static_cast<std::size_t>(w - room), ' ');
        w = room;
    }
    char buf[room];
    out.append(buf, static_cast<std::size_t>(put_i_at(buf, v, w) - buf));
}

void put_f(std::string& out, double v, int w, int d) {
    const int room = f_field_room(w, d);
    if (room > 512) {  // more room than any record needs: the field through a heap buffer
        std::vector<char> buf(static_cast<std::size_t>(room));
        out.append(buf.data(), static_cast<std::size_t>(put_f_at(buf.data(), v, w, d) - buf.data()));
        return;
    }
    char buf[512];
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
