#include "geom/geom.h"

namespace zcp {

// Ordinate on a line. Inputs: two points of the line (x1 != x2) and the abscissa xq; output yq on
// the line at xq (the line is prolonged outside the segment). The intercept is taken at the second
// point.
void y_on_line(double x1, double y1, double x2, double y2, double xq, double& yq) {
    const double m = (y2 - y1) / (x2 - x1);
    yq = xq * m + (y2 - x2 * m);
}

}  // namespace zcp
