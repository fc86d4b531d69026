#include <cmath>

#include "geom/geom.h"
#include "model/numbers.h"
#include "report/report.h"

namespace zcp {

// One table of the calage variation. In the plane of the central chord (x from the leading edge
// along the chord, z downwards) the karabiner hangs at (Xc, H) below the risers at (X(o), 0). For
// every angle the chord turns about its pivot riser (the last one or the first) and the vertical
// through the karabiner turns with it; each riser's change is the difference of its distance to the
// karabiner before and after the turn (shortening risers count positive), and the calage is the
// distance from the turned leading edge to where the turned vertical meets the turned chord, in %
// of the chord. Row 0 is the unturned wing. A step count of 0 (no speed system, no trimmers) gives
// that one row.
CalageTable calage_table(const Design& d, double maxangle, int steps, bool pivotlast) {
    const int n = d.nrisers;
    const double c1 = d.rib(1, chord);
    const double xc = d.calageperc * c1 / 100.0;
    const double h = d.riserlen + d.lineheight;
    std::vector<double> xr(static_cast<std::size_t>(n > 0 ? n : 0)), l0(xr.size());
    for (int o = 1; o <= n; ++o) {
        xr[o - 1] = c1 * d.riserpos(o) / 100.0;
        l0[o - 1] = std::sqrt(h * h + (xc - xr[o - 1]) * (xc - xr[o - 1]));
    }

    const int rows = steps > 0 ? steps + 1 : 1;
    const double step = steps > 0 ? maxangle / steps : 0.0;
    CalageTable t;
    for (int i = 1; i <= rows; ++i) {
        const double alpha = (i - 1) * step;
        const double a = alpha * d.pi / 180.0;
        const double ca = std::cos(a), sa = std::sin(a);
        std::vector<double> change(xr.size());
        double chx[2] = {0.0, 0.0}, chz[2] = {0.0, 0.0}, p = 0.0;
        for (int o = 1; o <= n; ++o) {
            double px, pz, e;
            if (pivotlast) {
                e = c1 * (d.riserpos(n) - d.riserpos(o)) / 100.0;
                px = xr[o - 1] + e - e * ca;
                pz = e * sa;
            } else {
                e = c1 * (d.riserpos(o) - d.riserpos(1)) / 100.0;
                px = xr[0] + e * ca;
                pz = e * sa;
            }
            const double l1 = std::sqrt((h - pz) * (h - pz) + (xc - px) * (xc - px));
            change[o - 1] = pivotlast ? l0[o - 1] - l1 : l1 - l0[o - 1];
        }
        if (n > 0) {
            if (pivotlast) {
                const double e1 = c1 * (d.riserpos(n) - d.riserpos(1)) / 100.0;
                chx[0] = xr[n - 1];
                chz[0] = 0.0;
                chx[1] = xr[0] + e1 - e1 * ca;
                chz[1] = -e1 * sa;
                p = xr[n - 1];
            } else {
                const double en = c1 * (d.riserpos(n) - d.riserpos(1)) / 100.0;
                chx[0] = xr[0];
                chz[0] = 0.0;
                chx[1] = xr[0] + en * ca;
                chz[1] = en * sa;
                p = xr[0];
            }
        }
        double xi = f32(xc), yi = 0.0;
        if (alpha != 0.0 && n > 0) {
            const double vx[2] = {xc, xc + 100.0 * std::tan(a)};
            const double vz[2] = {h, h - 100.0};
            intersect_lines(chx, chz, vx, vz, xi, yi);
        }
        const double lex = (1.0 - ca) * p, lez = -p * sa;
        t.alpha.push_back(alpha);
        t.riser.push_back(change);
        t.calage.push_back(100.0 * std::sqrt((yi - lez) * (yi - lez) + (xi - lex) * (xi - lex)) / c1);
    }
    return t;
}

}  // namespace zcp
