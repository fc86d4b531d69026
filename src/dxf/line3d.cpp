#include "dxf/dxf.h"
#include "dxf/records.h"

namespace zcp {

// One LINE of the 3D model from (x1, y1, z1) to (x2, y2, z2) in cm, written F8.3 as received
// (nothing negated), colour I3.
void line3d(Model3d& m, double x1, double y1, double z1, double x2, double y2, double z2, int icolor) {
    put_line3d_record(m, x1, y1, z1, x2, y2, z2, icolor);
}

}  // namespace zcp
