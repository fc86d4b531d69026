#include <cmath>

#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

// Seam-edge lengths of one panel piece. Inputs: row ipanel of piece_u/piece_v, points 1..npts of
// layers seaml and seamr. Writes seam_len_left(ipanel, surface, ipiece) and seam_len_right(ipanel,
// surface, ipiece), the two polyline lengths summed in point order (0 and 0 for npts <= 1), and
// nothing else.
void seam_edge_lengths(int ipanel, int surface, int ipiece, int npts, const Table3<double>& piece_u,
                       const Table3<double>& piece_v, Table3<double>& seam_len_left, Table3<double>& seam_len_right) {
    double& ll = seam_len_left(ipanel, surface, ipiece);
    double& lr = seam_len_right(ipanel, surface, ipiece);
    ll = 0.0;
    lr = 0.0;
    for (int k = 1; k <= npts - 1; ++k) {
        const double dxl = piece_u(ipanel, k + 1, seaml) - piece_u(ipanel, k, seaml);
        const double dyl = piece_v(ipanel, k + 1, seaml) - piece_v(ipanel, k, seaml);
        ll = ll + std::sqrt(dxl * dxl + dyl * dyl);
        const double dxr = piece_u(ipanel, k + 1, seamr) - piece_u(ipanel, k, seamr);
        const double dyr = piece_v(ipanel, k + 1, seamr) - piece_v(ipanel, k, seamr);
        lr = lr + std::sqrt(dxr * dxr + dyr * dyr);
    }
}

}  // namespace zcp
