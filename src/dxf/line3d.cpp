#include "dxf/dxf.h"
#include "format/record.h"

namespace zcp {

// One LINE of the 3D model from (x1, y1, z1) to (x2, y2, z2) in cm, written F8.3 as received
// (nothing negated), colour I3. A coordinate outside -999.999..9999.999 becomes eight asterisks.
void line3d(Model3d& m, double x1, double y1, double z1, double x2, double y2, double z2, int icolor) {
    std::string& out = m.buf();
    out.append("LINE\n8\ndefault\n6\nCONTINUOUS\n10\n");
    put_f(out, x1, 8, 3);
    out.append("\n20\n");
    put_f(out, y1, 8, 3);
    out.append("\n30\n");
    put_f(out, z1, 8, 3);
    out.append("\n11\n");
    put_f(out, x2, 8, 3);
    out.append("\n21\n");
    put_f(out, y2, 8, 3);
    out.append("\n31\n");
    put_f(out, z2, 8, 3);
    out.append("\n39\n 0\n62\n");
    put_i(out, icolor, 3);
    out.append("\n 0\n");
    m.commit();
}

}  // namespace zcp
