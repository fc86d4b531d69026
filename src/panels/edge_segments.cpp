/*
 * Plane geometry shared by the panel edge steps: segment lengths and slopes, seam and cut point
 * placement, and re-laying an edge. A segment is held as a length, an angle between 0 and pi/2 and
 * two signs, so its direction is recovered without a quadrant-aware arctangent. The functions keep
 * no state; those taking a design or edge tables by non-const reference write their results into
 * the given row.
 */
#include <cmath>
#include <vector>

#include "panels/panels.h"

namespace zcp {

double abs_slope_angle(double dx, double dy) {
    return (dx == 0.0) ? 1.5707963267948966 : std::fabs(std::atan(dy / dx));
}

EdgeSeg edge_segment(double dx, double dy) {
    EdgeSeg g{std::sqrt(dx * dx + dy * dy), abs_slope_angle(dx, dy), 1.0, 1.0};
    // The tests overlap on the axes and the last match wins: (0, 5) ends with sx = -1, sy = 1.
    if (dx >= 0.0 && dy >= 0.0) { g.sx = 1.0; g.sy = 1.0; }
    if (dx <= 0.0 && dy >= 0.0) { g.sx = -1.0; g.sy = 1.0; }
    if (dx >= 0.0 && dy <= 0.0) { g.sx = 1.0; g.sy = -1.0; }
    if (dx <= 0.0 && dy <= 0.0) { g.sx = -1.0; g.sy = -1.0; }
    return g;
}

double strip_side(const Table2<double>& x1, const Table2<double>& y1, const Table2<double>& x2,
                  const Table2<double>& y2, int i, int j) {
    const double dx = x2(i, j) - x1(i, j), dy = y2(i, j) - y1(i, j);
    return std::sqrt(dx * dx + dy * dy);
}

double edge_length(const Table3<double>& u, const Table3<double>& v, int row, int layer, int jfirst, int jlast) {
    double len = 0.0;
    // Runs over segments, so jlast <= jfirst gives 0.
    for (int j = jfirst; j < jlast; ++j) {
        const double dx = u(row, j + 1, layer) - u(row, j, layer);
        const double dy = v(row, j + 1, layer) - v(row, j, layer);
        len += std::sqrt(dx * dx + dy * dy);
    }
    return len;
}

double seam_gap(const Design& d, int i, int j) {
    const double dx = d.u(i, j, seaml) - d.u(i, j, seamr);
    const double dy = d.v(i, j, seaml) - d.v(i, j, seamr);
    return std::sqrt(dx * dx + dy * dy);
}

void place_seam_point(Design& d, int i, int j, int seam_layer, int cut_layer, double bu, double bv, double w, double nu,
                      double nv, double allow) {
    // The normal is used as given, so it must have unit length for w and allow to be true
    // distances.
    const double su = bu + w * nu, sv = bv + w * nv;
    d.u(i, j, seam_layer) = su;
    d.v(i, j, seam_layer) = sv;
    d.u(i, j, cut_layer) = su + allow * nu;
    d.v(i, j, cut_layer) = sv + allow * nv;
}

void rebuild_edge(Table3<double>& u, Table3<double>& v, int row, int layer, int jfix, int jend, double f,
                  double turn) {
    const int step = (jend >= jfix) ? 1 : -1;
    const int n = (jend - jfix) * step;
    // All segments are measured before any point moves, since the second loop overwrites the
    // points they are read from.
    std::vector<EdgeSeg> segs(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int k = 0; k < n; ++k) {
        const int j = jfix + k * step;
        segs[static_cast<std::size_t>(k)] =
            edge_segment(u(row, j + step, layer) - u(row, j, layer), v(row, j + step, layer) - v(row, j, layer));
    }
    for (int k = 0; k < n; ++k) {
        const int j = jfix + k * step;
        const EdgeSeg& g = segs[static_cast<std::size_t>(k)];
        // The sign product makes a positive turn anticlockwise in every quadrant: for sx = -1, sy
        // = 1 the direction is pi - t, so t must shrink.
        const double a = g.t + turn * g.sx * g.sy;
        u(row, j + step, layer) = u(row, j, layer) + f * ((g.sx * g.s) * std::cos(a));
        v(row, j + step, layer) = v(row, j, layer) + f * ((g.sy * g.s) * std::sin(a));
    }
}

}  // namespace zcp
