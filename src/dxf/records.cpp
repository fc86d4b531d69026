#include "dxf/records.h"

#include "format/record.h"

namespace zcp {

// Group-code lines are written as constant text: I1 of 8 is "8", I2 of 0 is " 0", and so on.

void put_line_record(std::string& out, std::string_view layer, double x1, double y1n, double x2, double y2n,
                     int icolor, int colw) {
    out.append("LINE\n8\n");
    out.append(layer);
    out.append("\n6\nCONTINUOUS\n10\n");
    put_f(out, x1, 14, 4);
    out.append("\n20\n");
    put_f(out, y1n, 14, 4);
    out.append("\n11\n");
    put_f(out, x2, 14, 4);
    out.append("\n21\n");
    put_f(out, y2n, 14, 4);
    out.append("\n39\n 0\n62\n");
    put_i(out, icolor, colw);
    out.append("\n 0\n");
}

void put_point_record(std::string& out, std::string_view layer, double x, double yn, int icolor) {
    out.append("POINT\n8\n");
    out.append(layer);
    out.append("\n6\nCONTINUOUS\n10\n");
    put_f(out, x, 12, 2);
    out.append("\n20\n");
    put_f(out, yn, 12, 2);
    out.append("\n39\n 0\n62\n");
    put_i(out, icolor, 3);
    out.append("\n 0\n");
}

void put_circle_record(std::string& out, std::string_view layer, double x, double yn, double radius, int icolor) {
    out.append("CIRCLE\n8\n");
    out.append(layer);
    out.append("\n6\nCONTINUOUS\n10\n");
    put_f(out, x, 12, 2);
    out.append("\n20\n");
    put_f(out, yn, 12, 2);
    out.append("\n40\n");
    put_f(out, radius, 12, 3);
    out.append("\n62\n");
    put_i(out, icolor, 3);
    out.append("\n 0\n");
}

void put_text_head(std::string& out, double xp, double yp, double theight, int icolor) {
    out.append("TEXT\n5\n10A38\n8\n0\n6\nCONTINUOUS\n62\n");
    put_i(out, icolor, 3);
    out.append("\n10\n");
    put_f(out, xp, 12, 2);
    out.append("\n20\n");
    put_f(out, -yp, 12, 2);
    out.append("\n30\n        0.00\n40\n");
    put_f(out, theight, 12, 2);
    out.append("\n 1\n");
}

void put_text_tail(std::string& out, double tangle) {
    out.append("\n50\n");
    put_f(out, tangle, 12, 2);
    out.append("\n0\n");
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
