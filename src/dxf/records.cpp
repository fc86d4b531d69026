#include "dxf/records.h"

#include <cstring>

#include "format/record.h"

namespace zcp {

// Group-code lines are written as constant text: I1 of 8 is "8", I2 of 0 is " 0", and so on.
// A record is built in a small local buffer, field by field, and appended to the stream in one
// piece: these are the records of the millions of lines and texts of a large wing.

namespace {

// The longest layer name that a 2D line record takes into its buffer; a longer one is appended apart.
constexpr std::size_t kMaxLayer = 64;

// The room of the number fields a record buffer holds: a field that does not fit its width is
// written in the columns it needs, so each takes up to the widest value of its descriptor.
constexpr int kColourRoom = i_field_room(3);
template <int W, int D>
constexpr int kRoom = f_field_room(W, D);

// Constant text at p; returns the end.
char* put_lit(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

}  // namespace

void put_line_record(std::string& out, std::string_view layer, double x1, double y1n, double x2, double y2n,
                     int icolor, int colw) {
    char buf[128 + kMaxLayer + 4 * kRoom<14, 4> + kColourRoom];
    char* p = buf;
    if (layer.size() <= kMaxLayer) {  // the whole record in one append
        p = put_lit(p, "LINE\n8\n");
        p = put_lit(p, layer);
    } else {
        out.append("LINE\n8\n");
        out.append(layer);
    }
    p = put_lit(p, "\n6\nCONTINUOUS\n10\n");
    p = put_f_at<14, 4>(p, x1);
    p = put_lit(p, "\n20\n");
    p = put_f_at<14, 4>(p, y1n);
    p = put_lit(p, "\n11\n");
    p = put_f_at<14, 4>(p, x2);
    p = put_lit(p, "\n21\n");
    p = put_f_at<14, 4>(p, y2n);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_i_at(p, icolor, colw);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_line3d_record(std::string& out, double x1, double y1, double z1, double x2, double y2, double z2,
                       int icolor) {
    char buf[160 + 6 * kRoom<8, 3> + kColourRoom];
    char* p = put_lit(buf, "LINE\n8\ndefault\n6\nCONTINUOUS\n10\n");
    p = put_f_at<8, 3>(p, x1);
    p = put_lit(p, "\n20\n");
    p = put_f_at<8, 3>(p, y1);
    p = put_lit(p, "\n30\n");
    p = put_f_at<8, 3>(p, z1);
    p = put_lit(p, "\n11\n");
    p = put_f_at<8, 3>(p, x2);
    p = put_lit(p, "\n21\n");
    p = put_f_at<8, 3>(p, y2);
    p = put_lit(p, "\n31\n");
    p = put_f_at<8, 3>(p, z2);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_point_record(std::string& out, std::string_view layer, double x, double yn, int icolor) {
    out.append("POINT\n8\n");
    out.append(layer);
    char buf[96 + 2 * kRoom<12, 2> + kColourRoom];
    char* p = put_lit(buf, "\n6\nCONTINUOUS\n10\n");
    p = put_f_at<12, 2>(p, x);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, yn);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_circle_record(std::string& out, std::string_view layer, double x, double yn, double radius, int icolor) {
    out.append("CIRCLE\n8\n");
    out.append(layer);
    char buf[96 + 2 * kRoom<12, 2> + kRoom<12, 3> + kColourRoom];
    char* p = put_lit(buf, "\n6\nCONTINUOUS\n10\n");
    p = put_f_at<12, 2>(p, x);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, yn);
    p = put_lit(p, "\n40\n");
    p = put_f_at<12, 3>(p, radius);
    p = put_lit(p, "\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_text_head(std::string& out, double xp, double yp, double theight, int icolor) {
    char buf[128 + 3 * kRoom<12, 2> + kColourRoom];
    char* p = put_lit(buf, "TEXT\n5\n10A38\n8\n0\n6\nCONTINUOUS\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n10\n");
    p = put_f_at<12, 2>(p, xp);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, -yp);
    p = put_lit(p, "\n30\n        0.00\n40\n");
    p = put_f_at<12, 2>(p, theight);
    p = put_lit(p, "\n 1\n");
    out.append(buf, static_cast<std::size_t>(p - buf));
}

void put_text_tail(std::string& out, double tangle) {
    char buf[32 + kRoom<12, 2>];
    char* p = put_lit(buf, "\n50\n");
    p = put_f_at<12, 2>(p, tangle);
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
