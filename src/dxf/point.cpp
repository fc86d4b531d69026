#include "dxf/dxf.h"
#include "dxf/records.h"
#include "model/columns.h"

namespace zcp {

// Cutting-table mark at (xp, yp), in the style table_style of row mkpoints: 1 a POINT on layer
// "points", 2 a CIRCLE on layer "mcircles" of radius 0.1 table_size (0.1 in single precision,
// widened), any other style nothing. Reads the mark row at every call; changes nothing but the
// sheet.
void point(Sheet& s, const MarkTypes& mt, double xp, double yp, int icolor) {
    const int style = mt.table_style(mkpoints);
    if (style == 1) {
        put_point_record(s, "points", xp, -yp, icolor);
    } else if (style == 2) {
        const double r = static_cast<double>(0.1f) * mt.table_size(mkpoints);
        put_circle_record(s, "mcircles", xp, -yp, r, icolor);
    }
}

}  // namespace zcp
