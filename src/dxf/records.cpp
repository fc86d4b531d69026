#include "dxf/records.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "format/record.h"

namespace zcp {

// Group-code lines are written as constant text: I1 of 8 is "8", I2 of 0 is " 0", and so on.
// A record is built in a small local buffer, field by field, and appended to the stream in one
// piece: these are the records of the millions of lines and texts of a large wing.

namespace {

// Constant text at p; returns the end.
char* put_lit(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// Iw of v in exactly w columns at p (w asterisks when it does not fit); returns the end.
char* put_ifield(char* p, long long v, int w) {
    char d[24];
    const auto r = std::to_chars(d, d + sizeof d, v);
    const int len = static_cast<int>(r.ptr - d);
    if (len > w) {
        std::memset(p, '*', static_cast<std::size_t>(w));
    } else {
        std::memset(p, ' ', static_cast<std::size_t>(w - len));
        std::memcpy(p + (w - len), d, static_cast<std::size_t>(len));
    }
    return p + w;
}

// The two digits of 0 to 99, in order.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Fw.d of v in exactly w columns at p (d at most 4, w at least d + 2); returns the end. The digits
// come straight from the scaled value when its rounding is unambiguous: it carries at most a few
// units in its last place of error, so unless its fraction lies within that error of one half,
// rounding it gives the digits of the exact binary value. A tie within that error, a value that
// does not fit the field as it stands, NaN and infinities go through put_f.
char* put_ffield(char* p, double v, int w, int d) {
    static const double pow10[] = {1, 1e1, 1e2, 1e3, 1e4};
    const double t = std::fabs(v) * pow10[d];
    if (t < 4e15) {
        const double fl = std::floor(t);
        const double frac = t - fl;
        const double err = t * (4 * DBL_EPSILON) + DBL_MIN;
        if (std::fabs(frac - 0.5) > err) {
            const std::uint64_t n = static_cast<std::uint64_t>(fl) + (frac > 0.5 ? 1 : 0);
            const std::uint64_t scale = static_cast<std::uint64_t>(pow10[d]);
            std::uint64_t ip = n / scale;
            std::uint64_t fp = n - ip * scale;
            char* q = p + w;
            for (int k = 0; k < d; ++k) {
                *--q = static_cast<char>('0' + fp % 10);
                fp /= 10;
            }
            *--q = '.';
            bool fits = true;
            do {  // at least one digit before the point, two at a time while two remain
                if (q == p) {
                    fits = false;
                    break;
                }
                if (ip >= 10 && q - p >= 2) {
                    const unsigned pair = static_cast<unsigned>(ip % 100);
                    q -= 2;
                    std::memcpy(q, kPairs + 2 * pair, 2);
                    ip /= 100;
                } else {
                    *--q = static_cast<char>('0' + ip % 10);
                    ip /= 10;
                }
            } while (ip != 0);
            if (fits && std::signbit(v)) {
                if (q == p)
                    fits = false;
                else
                    *--q = '-';
            }
            if (fits) {
                std::memset(p, ' ', static_cast<std::size_t>(q - p));
                return p + w;
            }
        }
    }
    std::string f;
    put_f(f, v, w, d);
    std::memcpy(p, f.data(), static_cast<std::size_t>(w));
    return p + w;
}

}  // namespace

void put_line_record(std::string& out, std::string_view layer, double x1, double y1n, double x2, double y2n,
                     int icolor, int colw) {
    out.append("LINE\n8\n");
    out.append(layer);
    char buf[128];
    char* p = put_lit(buf, "\n6\nCONTINUOUS\n10\n");
    p = put_ffield(p, x1, 14, 4);
    p = put_lit(p, "\n20\n");
    p = put_ffield(p, y1n, 14, 4);
    p = put_lit(p, "\n11\n");
    p = put_ffield(p, x2, 14, 4);
    p = put_lit(p, "\n21\n");
    p = put_ffield(p, y2n, 14, 4);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_ifield(p, icolor, colw);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_line3d_record(std::string& out, double x1, double y1, double z1, double x2, double y2, double z2,
                       int icolor) {
    char buf[160];
    char* p = put_lit(buf, "LINE\n8\ndefault\n6\nCONTINUOUS\n10\n");
    p = put_ffield(p, x1, 8, 3);
    p = put_lit(p, "\n20\n");
    p = put_ffield(p, y1, 8, 3);
    p = put_lit(p, "\n30\n");
    p = put_ffield(p, z1, 8, 3);
    p = put_lit(p, "\n11\n");
    p = put_ffield(p, x2, 8, 3);
    p = put_lit(p, "\n21\n");
    p = put_ffield(p, y2, 8, 3);
    p = put_lit(p, "\n31\n");
    p = put_ffield(p, z2, 8, 3);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_ifield(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_point_record(std::string& out, std::string_view layer, double x, double yn, int icolor) {
    out.append("POINT\n8\n");
    out.append(layer);
    char buf[96];
    char* p = put_lit(buf, "\n6\nCONTINUOUS\n10\n");
    p = put_ffield(p, x, 12, 2);
    p = put_lit(p, "\n20\n");
    p = put_ffield(p, yn, 12, 2);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_ifield(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_circle_record(std::string& out, std::string_view layer, double x, double yn, double radius, int icolor) {
    out.append("CIRCLE\n8\n");
    out.append(layer);
    char buf[96];
    char* p = put_lit(buf, "\n6\nCONTINUOUS\n10\n");
    p = put_ffield(p, x, 12, 2);
    p = put_lit(p, "\n20\n");
    p = put_ffield(p, yn, 12, 2);
    p = put_lit(p, "\n40\n");
    p = put_ffield(p, radius, 12, 3);
    p = put_lit(p, "\n62\n");
    p = put_ifield(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_text_head(std::string& out, double xp, double yp, double theight, int icolor) {
    char buf[128];
    char* p = put_lit(buf, "TEXT\n5\n10A38\n8\n0\n6\nCONTINUOUS\n62\n");
    p = put_ifield(p, icolor, 3);
    p = put_lit(p, "\n10\n");
    p = put_ffield(p, xp, 12, 2);
    p = put_lit(p, "\n20\n");
    p = put_ffield(p, -yp, 12, 2);
    p = put_lit(p, "\n30\n        0.00\n40\n");
    p = put_ffield(p, theight, 12, 2);
    p = put_lit(p, "\n 1\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_text_tail(std::string& out, double tangle) {
    char buf[32];
    char* p = put_lit(buf, "\n50\n");
    p = put_ffield(p, tangle, 12, 2);
    p = put_lit(p, "\n0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_fixed_text(std::string& out, std::string_view s, int w) {
    const std::size_t n = static_cast<std::size_t>(w);
    if (s.size() >= n) {
        out.append(s.substr(0, n));
    } else {
        out.append(s);
        out.append(n - s.size(), ' ');
    }
}

}  // namespace zcp
