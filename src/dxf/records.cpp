#include "dxf/records.h"

#include <cstring>

#include "format/record.h"

namespace zcp {

// Group-code lines are written as constant text: I1 of 8 is "8", I2 of 0 is " 0", and so on.
// A record is built field by field straight into the stream's block, after asking it for room
// for the longest record of its kind: these are the records of the millions of lines and texts
// of a large wing.

namespace {

// The room of a record's constant text (entity name, group codes, the fixed fields) at the most.
constexpr std::size_t kTextRoom = 128;

}  // namespace

void put_line_record(DxfStream& out, std::string_view layer, double x1, double y1n, double x2, double y2n,
                     int icolor, int colw) {
    char* p = out.room(kTextRoom + layer.size() + 4 * kNumberRoom +
                       static_cast<std::size_t>(i_field_room(colw)));
    p = put_lit(p, "LINE\n8\n");
    p = put_lit(p, layer);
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
    out.wrote(p);
}

void put_line3d_record(DxfStream& out, double x1, double y1, double z1, double x2, double y2, double z2,
                       int icolor) {
    char* p = out.room(kTextRoom + 6 * kNumberRoom);
    p = put_lit(p, "LINE\n8\ndefault\n6\nCONTINUOUS\n10\n");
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
    out.wrote(p);
}

void put_point_record(DxfStream& out, std::string_view layer, double x, double yn, int icolor) {
    char* p = out.room(kTextRoom + layer.size() + 2 * kNumberRoom);
    p = put_lit(p, "POINT\n8\n");
    p = put_lit(p, layer);
    p = put_lit(p, "\n6\nCONTINUOUS\n10\n");
    p = put_f_at<12, 2>(p, x);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, yn);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.wrote(p);
}

void put_circle_record(DxfStream& out, std::string_view layer, double x, double yn, double radius, int icolor) {
    char* p = out.room(kTextRoom + layer.size() + 3 * kNumberRoom);
    p = put_lit(p, "CIRCLE\n8\n");
    p = put_lit(p, layer);
    p = put_lit(p, "\n6\nCONTINUOUS\n10\n");
    p = put_f_at<12, 2>(p, x);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, yn);
    p = put_lit(p, "\n40\n");
    p = put_f_at<12, 3>(p, radius);
    p = put_lit(p, "\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.wrote(p);
}

void put_text_record(DxfStream& out, double xp, double yp, double theight, double tangle, int icolor,
                     std::string_view value) {
    char* p = out.room(2 * kTextRoom + value.size() + 4 * kNumberRoom);
    p = put_lit(p, "TEXT\n5\n10A38\n8\n0\n6\nCONTINUOUS\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n10\n");
    p = put_f_at<12, 2>(p, xp);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, -yp);
    p = put_lit(p, "\n30\n        0.00\n40\n");
    p = put_f_at<12, 2>(p, theight);
    p = put_lit(p, "\n 1\n");
    p = put_lit(p, value);
    p = put_lit(p, "\n50\n");
    p = put_f_at<12, 2>(p, tangle);
    p = put_lit(p, "\n0\n");
    out.wrote(p);
}

char* put_fixed_text(char* p, std::string_view s, int w) {
    const std::size_t n = static_cast<std::size_t>(w > 0 ? w : 0);
    if (s.size() >= n) return put_lit(p, s.substr(0, n));
    p = put_lit(p, s);
    std::memset(p, ' ', n - s.size());
    return p + (n - s.size());
}

}  // namespace zcp
