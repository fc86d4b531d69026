#include "dxf/dxf.h"
#include "dxf/records.h"

namespace zcp {

// Vent line from (x1, y1) to (x2, y2): one LINE record on layer "vents", y negated, colour I2.
void draw_vent_line(Sheet& s, double x1, double y1, double x2, double y2, int icolor) {
    put_line_record(s, "vents", x1, -y1, x2, -y2, icolor, 2);
}

}  // namespace zcp
