#include "geom/geom.h"

namespace zcp {

// Piecewise-linear interpolation in a table. Inputs: xtab/ytab entries 1..npts and the abscissa
// xq; output yq. Every segment i whose abscissae bracket xq (xtab(i) <= xq <= xtab(i+1)) sets yq,
// so the last one wins (at an inner table point, the later segment); yq is 0 when none brackets xq.
void interpolate_polyline(int npts, const Table1<double>& xtab, const Table1<double>& ytab, double xq, double& yq) {
    yq = 0.0;
    for (int i = 1; i <= npts - 1; ++i) {
        if (xtab(i) <= xq && xq <= xtab(i + 1)) {
            const double m = (ytab(i + 1) - ytab(i)) / (xtab(i + 1) - xtab(i));
            yq = xq * m + (ytab(i) - xtab(i) * m);
        }
    }
}

}  // namespace zcp
