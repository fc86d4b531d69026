#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Draws the line that joins the first points of seaml and seamr of row ipanel of piece_u/piece_v,
// plotted from the origin (x0, y0) in the seam colour, when iflag is 1; otherwise draws nothing.
void draw_first_end_seam(Sheet& s, int ipanel, double x0, double y0, const Table3<double>& piece_u,
                         const Table3<double>& piece_v, int iflag) {
    if (iflag != 1) return;
    line(s, x0 + piece_u(ipanel, 1, seaml), y0 - piece_v(ipanel, 1, seaml), x0 + piece_u(ipanel, 1, seamr),
         y0 - piece_v(ipanel, 1, seamr), 1);
}

}  // namespace zcp
