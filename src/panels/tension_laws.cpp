#include "panels/panels.h"

namespace zcp {

// Point o of the law comes from table row 7 - o, so row 6 is the first point along the edge and row
// 1 the last: x = len (100 - p) / 100 from the edge's start, y = q width / 100.
TensionLaw6 tension_law6(const Table2<double>& skintens, int pcol, double len, double width) {
    TensionLaw6 law;
    for (int o = 1; o <= 6; ++o) {
        law.x[o] = len * (100.0 - skintens(7 - o, pcol)) / 100.0;
        law.y[o] = skintens(7 - o, pcol + 1) * width / 100.0;
    }
    return law;
}

double law6_width(const TensionLaw6& law, double s) {
    const double* x = law.x;
    const double* y = law.y;
    int k = 1;
    if (s <= x[2]) k = 1;
    if (x[2] < s && s <= x[3]) k = 2;
    if (x[3] < s && s <= x[4]) k = 3;
    if (x[4] < s && s <= x[5]) k = 4;
    if (s > x[5]) k = 5;
    const double dx = x[k + 1] - x[k];
    if (dx == 0.0) return y[k + 1];
    return y[k + 1] + (s - x[k + 1]) * (y[k + 1] - y[k]) / dx;
}

// The table is read from its last row to its first, so that the lengths rise along the edge.
void rib_law(const Design& d, int ribrow, int pcol, double len, double width, RibLaw& law) {
    const int n = d.stnpts(ribrow);
    law.n = n;
    for (int o = 1; o <= n; ++o) {
        law.x[o] = len * (100.0 - d.skinnew(ribrow, n + 1 - o, pcol)) / 100.0;
        law.y[o] = d.skinnew(ribrow, n + 1 - o, pcol + 1) * width / 100.0;
    }
}

bool law_width(const RibLaw& law, double s, double& w) {
    const double tol = static_cast<double>(1.001f);
    bool found = false;
    for (int o = 1; o < law.n; ++o) {
        if (law.x[o] <= s && s <= tol * law.x[o + 1]) {
            const double dx = law.x[o + 1] - law.x[o];
            w = (dx == 0.0) ? law.y[o + 1] : law.y[o + 1] + (s - law.x[o + 1]) * (law.y[o + 1] - law.y[o]) / dx;
            found = true;
        }
    }
    return found;
}

void rib_law_edge(Design& d, int i, int tension_layer, const RibLaw& law, const Table2<double>& x1,
                  const Table2<double>& y1, const Table2<double>& x2, const Table2<double>& y2, int jfirst, int jlast,
                  bool past) {
    if (law.n < 2) return;
    d.u(i, jfirst, tension_layer) = 0.0;
    for (int j = jfirst; j <= jlast; ++j) {
        double w = 0.0;
        if (law_width(law, d.u(i, j, tension_layer), w)) d.v(i, j, tension_layer) = w;
        if (j < jlast || past) d.u(i, j + 1, tension_layer) = d.u(i, j, tension_layer) + strip_side(x1, y1, x2, y2, i,
                                   j);
    }
}

}  // namespace zcp
