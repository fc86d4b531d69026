#include "dxf/dxf.h"
#include "dxf/records.h"

namespace zcp {

// One LINE on layer "default" of the plan sheet from (x1, y1) to (x2, y2), sheet coordinates with
// y growing down; y is written negated (an exact sign flip), coordinates F14.4, colour I3.
void line(Sheet& s, double x1, double y1, double x2, double y2, int icolor) {
    put_line_record(s, "default", x1, -y1, x2, -y2, icolor, 3);
}

}  // namespace zcp
