#include <cmath>

#include "geom/geom.h"

namespace zcp {

namespace {

inline double dist3(const double (&a)[3], const double (&b)[3]) {
    const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The direction of a base (dx, dy) on the branch nearest the previous base's direction `previous`:
// the arc tangent of its slope, turned by pi when the base points towards -x (a base of x component
// -0 counts as pointing that way, so a base along the second axis keeps its sense), then moved by
// whole turns to within half a turn of `previous`. A base within a quarter turn of +x after one
// within a quarter turn of +x gets the arc tangent itself, bit for bit.
double base_direction(double dx, double dy, double previous) {
    constexpr double pi_d = 3.141592653589793, two_pi = 2.0 * pi_d;
    double t = std::atan(dy / dx);
    if (std::signbit(dx)) t += (t <= 0.0) ? pi_d : -pi_d;
    while (t - previous > pi_d) t -= two_pi;
    while (t - previous < -pi_d) t += two_pi;
    return t;
}

}  // namespace

// Lays one quad of a strip flat. Inputs: its 3D corners L1, L2 (left side), R1, R2 (right side);
// the plane position (x0, y0) of L1 and the direction t of the base L1 R1. The two triangles L1 R1
// R2 and L1 R1 L2 keep their 3D side lengths; both new corners lie a quarter turn anticlockwise
// from the base. Writes column col of row `row` of the eight corner tables, then moves (x0, y0) to
// L2 and t to the true direction of the new base L2 R2 (base_direction), so a chain whose bases
// turn past a quarter turn keeps laying its strips on the same side and never folds back.
// Degenerate quads stay finite: a base of zero length puts both feet at L1, a height whose square
// rounds below zero is 0, and a new base of zero length keeps the direction t. The panel
// development sums in its own order (origin_first): the cosine rule as (s^2 + w^2) - d^2 and each
// corner as (x0 + foot * cos t) - height * sin t, where flatten_strip sums s^2 + (w^2 - d^2) and
// (cos t * foot - sin t * height) + x0; the two differ only in the last bits.
void unfold_quad(const double (&l1)[3], const double (&l2)[3], const double (&r1)[3], const double (&r2)[3], int row,
                 int col, double& x0, double& y0, double& t, Table2<double>& quad_l1x, Table2<double>& quad_l1y,
                 Table2<double>& quad_l2x, Table2<double>& quad_l2y, Table2<double>& quad_r1x, Table2<double>& quad_r1y,
                 Table2<double>& quad_r2x, Table2<double>& quad_r2y, bool origin_first) {
    const double d1 = dist3(l1, r1);  // base
    const double d2 = dist3(l1, r2);
    const double d3 = dist3(r1, r2);  // right side
    const double d4 = dist3(r1, l2);
    const double d5 = dist3(l1, l2);  // left side

    // Feet of R2 and L2 on the base, measured from R1 back towards L1 (cosine rule).
    auto foot = [&](double side, double diag) {
        if (d1 == 0.0) return d1;
        const double num = origin_first ? (side * side + d1 * d1) - diag * diag : side * side + (d1 * d1 - diag * diag);
        return num / (2.0 * d1);
    };
    const double a = foot(d3, d2);
    const double c = foot(d4, d5);
    const double b = d1 - a;
    const double e = d1 - c;
    const double hr2 = d3 * d3 - a * a, hl2 = d4 * d4 - c * c;
    const double hr = hr2 > 0.0 ? std::sqrt(hr2) : 0.0;
    const double hl = hl2 > 0.0 ? std::sqrt(hl2) : 0.0;

    const double ct = std::cos(t), st = std::sin(t);
    quad_l1x(row, col) = x0;
    quad_l1y(row, col) = y0;
    quad_r1x(row, col) = ct * d1 + x0;
    quad_r1y(row, col) = st * d1 + y0;
    double l2x, l2y, r2x, r2y;
    if (origin_first) {
        l2x = (x0 + e * ct) - hl * st;
        l2y = (y0 + hl * ct) + e * st;
        r2x = (x0 + b * ct) - hr * st;
        r2y = (y0 + hr * ct) + b * st;
    } else {
        l2x = (ct * e - st * hl) + x0;
        l2y = (ct * hl + st * e) + y0;
        r2x = (ct * b - st * hr) + x0;
        r2y = (ct * hr + st * b) + y0;
    }
    quad_l2x(row, col) = l2x;
    quad_l2y(row, col) = l2y;
    quad_r2x(row, col) = r2x;
    quad_r2y(row, col) = r2y;

    x0 = l2x;
    y0 = l2y;
    const double dx = r2x - l2x, dy = r2y - l2y;
    if (dx != 0.0 || dy != 0.0) t = base_direction(dx, dy, t);
}

}  // namespace zcp
