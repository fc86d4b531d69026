#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Draws the line that joins the first points of seaml and seamr of row ipanel of xcv/ycv, plotted
// from the origin (x0, y0) in the seam colour, when iflag is 1; otherwise draws nothing.
void print01(Sheet& s, int ipanel, double x0, double y0, const Table3<double>& xcv, const Table3<double>& ycv,
             int iflag) {
    if (iflag != 1) return;
    line(s, x0 + xcv(ipanel, 1, seaml), y0 - ycv(ipanel, 1, seaml), x0 + xcv(ipanel, 1, seamr),
         y0 - ycv(ipanel, 1, seamr), 1);
}

}  // namespace zcp
