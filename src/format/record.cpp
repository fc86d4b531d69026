#include "format/record.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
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

// The digits of |v| with d decimals when the rounding of the scaled value is unambiguous: the scaled
// value carries at most a few units in its last place of error, so unless its fraction lies within
// that error of one half, rounding it gives the same digits as rounding the exact binary value.
// Returns the length written into buf (sign included), or 0 when the slow exact path must decide.
static int fast_fixed(char* buf, double v, int d) {
    static const double pow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (d < 0 || d > 9) return 0;
    const double t = std::fabs(v) * pow10[d];
    if (!(t < 4e15)) return 0;
    const double fl = std::floor(t);
    const double frac = t - fl;
    const double err = t * (4 * DBL_EPSILON) + DBL_MIN;
    if (std::fabs(frac - 0.5) <= err) return 0;
    std::uint64_t n = static_cast<std::uint64_t>(fl) + (frac > 0.5 ? 1 : 0);
    char digits[32];
    int nd = 0;
    do {
        digits[nd++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (nd < d + 1) digits[nd++] = '0';  // at least one digit before the point
    int len = 0;
    if (std::signbit(v)) buf[len++] = '-';
    for (int k = nd - 1; k >= d; --k) buf[len++] = digits[k];
    buf[len++] = '.';
    for (int k = d - 1; k >= 0; --k) buf[len++] = digits[k];
    return len;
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
    char* p = buf;
    int len = fast_fixed(buf, v, d);
    if (len == 0) {
        auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, d);
        if (r.ec != std::errc()) {
            put_stars(out, w);
            return;
        }
        len = static_cast<int>(r.ptr - buf);
        if (d == 0) {  // the point is written even without decimals
            *r.ptr = '.';
            ++len;
        }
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
