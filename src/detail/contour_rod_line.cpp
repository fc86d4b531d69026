#include <cmath>
#include <string>
#include <vector>

#include "detail/rod_segments.h"
#include "detail/rods_mylars.h"
#include "geom/geom.h"
#include "model/columns.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// One end of a rod part: the contour segment that brackets its station and the end point on it.
struct RodEnd {
    bool found = false;
    int seg = 0;
    double x = 0, y = 0;
};

}  // namespace

// Type-1 rod centre line of rib jrib. Inputs: ribcontour (layer 3 of u/v), chord, inletend and
// rodgroup of the rib, the rod parts rodlo/rodup of its group, the wing type and airpts. Outputs:
// row jrib of contour_rod_pts (polyline in columns 1..npts and 501..500+npts, its working copy in
// 1001.. and 1501..) and npts; npts = 0 and contour_rod_pts untouched when the rod cannot be
// formed. u and v are only read: the single-surface continuation point replaces contour point k for
// the search alone.
void contour_rod_line(int jrib, const Table3<double>& u, const Table3<double>& v, const Table2<double>& rib,
                      const Table2<double>& rodlo, const Table2<double>& rodup, Table2<double>& contour_rod_pts,
                      int& npts, const std::string& wingtype, const Table2<int>& airpts) {
    const int g = group_of(rib(jrib, rodgroup));
    if (g == 0) return;
    const double c = rib(jrib, chord);
    const bool ss = wingtype.size() >= 2 && wingtype[0] == 's' && wingtype[1] == 's';

    // Single-surface continuation: the point after the lower inlet lip moves onto the prolonged last
    // inlet segment at the station of the intrados end 2.
    const int k = airpts(jrib, 2) + airpts(jrib, 3);
    const bool cont = ss && rodlo(g, 2) > rib(jrib, inletend);
    double kx = 0, ky = 0;
    if (cont) {
        if (k < 3 || k > u.hi(1)) {
            npts = 0;
            return;
        }
        kx = c * rodlo(g, 2) / 100;
        y_on_line(u(jrib, k - 2, ribcontour), v(jrib, k - 2, ribcontour), u(jrib, k - 1, ribcontour),
                  v(jrib, k - 1, ribcontour), kx, ky);
    }
    auto px = [&](int j) { return (cont && j == k) ? kx : u(jrib, j, ribcontour); };
    auto py = [&](int j) { return (cont && j == k) ? ky : v(jrib, j, ribcontour); };

    const double xe2 = c * rodup(g, 2) / 100;
    const double xe1 = c * rodup(g, 1) / 100;
    const double xi2 = c * rodlo(g, 2) / 100;
    const double xi1 = c * rodlo(g, 1) / 100;

    // Search: the last bracketing segment in contour order wins for each end.
    const int n = ss ? k - 1 : airpts(jrib, 1) - 1;
    RodEnd e2, e1, i1, i2;
    auto ord = [](double xa, double ya, double xb, double yb, double xq) {
        double yq = 0;
        y_on_line(xa, ya, xb, yb, xq, yq);
        return yq;
    };
    for (int j = 1; j <= n; ++j) {
        const double xa = px(j), ya = py(j), xb = px(j + 1), yb = py(j + 1);
        if (xa >= xe2 && xe2 > xb && ya >= 0) e2 = {true, j, xe2, f32(ord(xb, yb, xa, ya, xe2))};
        if (xa >= xe1 && xe1 > xb && ya >= 0) e1 = {true, j, xe1, f32(ord(xb, yb, xa, ya, xe1))};
        if (xa <= xi1 && xi1 < xb && ya < 0) i1 = {true, j, xi1, f32(ord(xa, ya, xb, yb, xi1))};
        if (xa <= xi2 && xi2 <= xb && ya < 0) {
            // A vertical segment at the station ends the rod at its first point.
            i2 = {true, j, xi2, f32(xa == xb ? ya : ord(xa, ya, xb, yb, xi2))};
        }
    }
    // Every end bracketed, and the ends in contour order: otherwise there is no rod on this rib.
    if (!(e2.found && e1.found && i1.found && i2.found) ||
        !(e2.seg <= e1.seg && e1.seg <= i1.seg && i1.seg <= i2.seg)) {
        npts = 0;
        return;
    }

    // Assembly: end points between the contour points. A contour point that lies exactly at the
    // station of the end that follows it is the same point as that end and gives way to it, so the
    // polyline never repeats a point.
    std::vector<double> rx, ry;
    rx.reserve(static_cast<std::size_t>(i2.seg - e2.seg + 4));
    ry.reserve(rx.capacity());
    auto put = [&](double x, double y) {
        rx.push_back(x);
        ry.push_back(y);
    };
    auto put_contour = [&](int from, int to, double next_station) {
        for (int p = from; p <= to; ++p)
            if (!(p == to && px(p) == next_station)) put(px(p), py(p));
    };
    put(e2.x, e2.y);
    put_contour(e2.seg + 1, e1.seg, xe1);
    put(e1.x, e1.y);
    const std::size_t ext_end = rx.size();  // points 0..ext_end-1: the extrados part
    put_contour(e1.seg + 1, i1.seg, xi1);
    const std::size_t int_begin = rx.size();  // points int_begin..: the intrados part
    put(i1.x, i1.y);
    put_contour(i1.seg + 1, i2.seg, xi2);
    put(i2.x, i2.y);

    // Depth law: 0 at end 1, the full depth at end 2, by the power of the distance from end 1.
    const double de = c * rodup(g, 3) / 100;
    const double qe = rodup(g, 4);
    const double ke = de / std::pow(xe2 - xe1, qe);
    const double di = c * rodlo(g, 3) / 100;
    const double qi = rodlo(g, 4);
    const double ki = di / std::pow(xi2 - xi1, qi);
    for (std::size_t p = ext_end; p-- > 0;) ry[p] = ry[p] - std::pow(rx[p] - xe1, qe) * ke;
    for (std::size_t p = int_begin; p < rx.size(); ++p) ry[p] = std::pow(rx[p] - xi1, qi) * ki + ry[p];

    // Equal ends of a part, a negative power of zero or a power of a negative distance give no
    // usable point: no rod on this rib rather than a pocket through undefined coordinates.
    for (std::size_t p = 0; p < rx.size(); ++p)
        if (!std::isfinite(rx[p]) || !std::isfinite(ry[p])) {
            npts = 0;
            return;
        }

    const int count = static_cast<int>(rx.size());
    if (count > 500)
        throw CapacityError("contour_rod_pts: the rod of rib " + std::to_string(jrib) + " has " + std::to_string(count) +
                            " points, more than 500");
    for (int p = 1; p <= count; ++p) {
        const double x = rx[static_cast<std::size_t>(p - 1)];
        const double y = ry[static_cast<std::size_t>(p - 1)];
        contour_rod_pts(jrib, 1000 + p) = x;
        contour_rod_pts(jrib, 1500 + p) = y;
        contour_rod_pts(jrib, p) = x;
        contour_rod_pts(jrib, 500 + p) = y;
    }
    npts = count;
}

}  // namespace zcp
