#include "geom/geom.h"

namespace zcp {

// Polynomial interpolation through the table points (Lagrange form). Inputs: xtab/ytab entries
// 1..npts (distinct abscissae) and xq; output yq, the value at xq of the polynomial of degree
// npts - 1 through the points; 0 for npts <= 0. The basis products are formed point by point in the
// order of the table, so any table length works (no fixed work tables).
void interpolate_lagrange(int npts, const Table1<double>& xtab, const Table1<double>& ytab, double xq, double& yq) {
    yq = 0.0;
    for (int i = 1; i <= npts; ++i) {
        double num = 1.0;
        double den = 1.0;
        for (int j = 1; j <= npts; ++j) {
            if (j == i) continue;
            num = num * (xq - xtab(j));
            den = den * (xtab(i) - xtab(j));
        }
        yq = yq + ytab(i) * (num / den);
    }
}

}  // namespace zcp
