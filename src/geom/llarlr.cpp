#include <cmath>

#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Seam-edge lengths of one panel piece. Inputs: row ipanel of xcv/ycv, points 1..npts of layers
// seaml and seamr. Writes llarl(ipanel, isurf, ipiece) and llarr(ipanel, isurf, ipiece), the two
// polyline lengths summed in point order (0 and 0 for npts <= 1), and nothing else.
void llarlr(int ipanel, int isurf, int ipiece, int npts, const Table3<double>& xcv, const Table3<double>& ycv,
            Table3<double>& llarl, Table3<double>& llarr) {
    double& ll = llarl(ipanel, isurf, ipiece);
    double& lr = llarr(ipanel, isurf, ipiece);
    ll = 0.0;
    lr = 0.0;
    for (int k = 1; k <= npts - 1; ++k) {
        const double dxl = xcv(ipanel, k + 1, seaml) - xcv(ipanel, k, seaml);
        const double dyl = ycv(ipanel, k + 1, seaml) - ycv(ipanel, k, seaml);
        ll = ll + std::sqrt(dxl * dxl + dyl * dyl);
        const double dxr = xcv(ipanel, k + 1, seamr) - xcv(ipanel, k, seamr);
        const double dyr = ycv(ipanel, k + 1, seamr) - ycv(ipanel, k, seamr);
        lr = lr + std::sqrt(dxr * dxr + dyr * dyr);
    }
}

}  // namespace zcp
