#include "dxf/dxf.h"
#include "dxf/records.h"

namespace zcp {

// Dashed segment 1-0-1 from (x1, y1) to (x2, y2): the first and the last third as two LINE records
// on layer "segment101" (y negated, colour I2). The two inner points are held in single precision;
// the ends are written from their double values.
void draw_dashed_segment(Sheet& s, double x1, double y1, double x2, double y2, int icolor) {
    const double two_thirds = static_cast<double>(2.0f / 3.0f);
    // Held in float variables (see draw_triangle_mark.cpp: a round trip in one expression is not
    // safe from the vectoriser).
    const float xa = static_cast<float>(x1 + (x2 - x1) / 3.0);
    const float ya = static_cast<float>(y1 + (y2 - y1) / 3.0);
    const float xb = static_cast<float>(x1 + two_thirds * (x2 - x1));
    const float yb = static_cast<float>(y1 + two_thirds * (y2 - y1));
    put_line_record(s, "segment101", x1, -y1, xa, -ya, icolor, 2);
    put_line_record(s, "segment101", xb, -yb, x2, -y2, icolor, 2);
}

}  // namespace zcp
