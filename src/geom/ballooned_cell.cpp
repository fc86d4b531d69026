#include <algorithm>
#include <cmath>

#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

namespace {

using P3 = double[3];

inline void get3(const Table3<double>& u, const Table3<double>& v, const Table3<double>& w, int r, int j, int l,
                 P3& p) {
    p[0] = u(r, j, l);
    p[1] = v(r, j, l);
    p[2] = w(r, j, l);
}

inline void put3(Table3<double>& u, Table3<double>& v, Table3<double>& w, int r, int j, int l, const P3& p) {
    u(r, j, l) = p[0];
    v(r, j, l) = p[1];
    w(r, j, l) = p[2];
}

// Whether the plane of normal nrm through the middle points p1, pg, pn is defined: the three points
// do not lie on one line (to within 1e-9 of the sine of their angle at p1), as they do on a cell
// whose airfoils are flattened to their chords.
bool plane_defined(const P3& p1, const P3& pg, const P3& pn, double ca, double cb, double cc) {
    auto len = [](double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); };
    const double g = len(pg[0] - p1[0], pg[1] - p1[1], pg[2] - p1[2]);
    const double n = len(pn[0] - p1[0], pn[1] - p1[1], pn[2] - p1[2]);
    return len(ca, cb, cc) > 1e-9 * g * n;
}

// Unit vector of a, or of b when a is (nearly) zero against the scale `size` (b is a unit vector).
void unit_or(const P3& a, const P3& b, double size, P3& out) {
    const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    for (int k = 0; k < 3; ++k) out[k] = (l > 1e-12 * size) ? a[k] / l : b[k];
}

// A cell whose middle airfoil lies on a line (its plane undefined) is shaped as a cell without
// balloon: every height 0, the ballooned airfoil equal to the middle one, the normal points 10 cm
// from it along the frame's n. Its frame: origin O at the leading-edge point np6 (without one, n
// and t are taken at point 1 and the local sections stay as they are), t from O towards the last
// point last_point (the first axis when they coincide), n the direction from rib r-1 to rib r at O
// made square to t (the spanwise direction, which an ordinary cell's plane normal roughly follows;
// another axis square to t when the ribs meet there or that direction runs along the chord), m = n
// x t. Every value stays finite.
void shape_flat_cell(int r, int last_point, int np6, Table3<double>& u, Table3<double>& v, Table3<double>& w,
                     const Table2<int>& airpts, Table2<double>& bulge_heights) {
    const int j0 = np6 >= 1 ? np6 : 1;
    P3 o, e, a, b;
    get3(u, v, w, r, j0, midcell3d, o);
    get3(u, v, w, r, last_point, midcell3d, e);
    get3(u, v, w, r, j0, skin3d, a);
    get3(u, v, w, r - 1, j0, skin3d, b);
    const P3 chord = {e[0] - o[0], e[1] - o[1], e[2] - o[2]};
    const double size = std::max({std::fabs(o[0]), std::fabs(o[1]), std::fabs(o[2]), std::fabs(e[0]),
                                  std::fabs(e[1]), std::fabs(e[2]), 1.0});
    const P3 xaxis = {1.0, 0.0, 0.0};
    P3 t;
    unit_or(chord, xaxis, size, t);
    // The spanwise direction square to t, else the axis least along t made square to it.
    auto square_to_t = [&](const P3& dir, P3& out) {
        const double along = dir[0] * t[0] + dir[1] * t[1] + dir[2] * t[2];
        for (int k = 0; k < 3; ++k) out[k] = dir[k] - along * t[k];
    };
    int least = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(t[k]) < std::fabs(t[least])) least = k;
    P3 axis = {0.0, 0.0, 0.0}, fallback, span, n;
    axis[least] = 1.0;
    square_to_t(axis, fallback);
    unit_or(fallback, axis, 1.0, fallback);
    const P3 step = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    square_to_t(step, span);
    unit_or(span, fallback, size, n);
    const P3 m = {n[1] * t[2] - n[2] * t[1], n[2] * t[0] - n[0] * t[2], n[0] * t[1] - n[1] * t[0]};

    for (int j = 1; j <= last_point; ++j) {
        P3 q, nq;
        get3(u, v, w, r, j, midcell3d, q);
        for (int k = 0; k < 3; ++k) nq[k] = q[k] + 10.0 * n[k];
        put3(u, v, w, r, j, normalpts, nq);
        put3(u, v, w, r, j, bulge3d, q);
        bulge_heights(r, j) = 0.0;
    }
    if (np6 < 1) return;  // no leading-edge point: the local sections stay as they are
    const double e1[3] = {n[0], t[0], m[0]};
    const double e2[3] = {n[1], t[1], m[1]};
    const double e3[3] = {n[2], t[2], m[2]};
    to_cell_frame(r, o, e1, e2, e3, u, v, w, airpts);
}

}  // namespace

// Ballooned surface of the cell between ribs jrib-1 and jrib (jrib >= 1). Reads skin3d of rows
// jrib-1 and jrib and devseaml/devseamr of row jrib-1 (the cell's developed panel), points
// 1..last_point = airpts(jrib, 1). Writes row jrib of: midcell3d (the mean of the two ribs),
// bulge_heights (the bulge height from the developed width over the 3D rib distance, where the
// search finds one), normalpts (midcell3d moved 10 cm along the cell-plane normal), bulge3d
// (midcell3d moved by the height across the contour within the cell plane), and the cell-frame
// forms midcellloc and bulgeloc. The cell plane runs through midcell3d points 1, (upper_lip+1)/2
// and upper_lip; the frame origin is the leading-edge point np6. A rib without the points the plane
// needs (last_point < 2 or upper_lip < 1) gets only midcell3d and bulge_heights; one without a
// point at the airfoil's origin (np6 < 1) gets all but the two local sections. A cell whose points
// 1, (upper_lip+1)/2 and upper_lip lie on one line (flattened airfoils) has no plane and is shaped
// without balloon (shape_flat_cell). rib and the shaping-group tables are not read.
void ballooned_cell(int jrib, const Table2<double>& /*rib*/, const Table2<int>& airpts, Table3<double>& u,
                    Table3<double>& v, Table3<double>& w, const Table1<int>& /*nupcut*/,
                    const Table3<int>& /*upper_cut_lines*/, const Table2<double>& /*upval*/,
                    const Table1<int>& /*nlocut*/, const Table3<int>& /*lower_cut_lines*/,
                    const Table2<double>& /*loval*/, Table2<double>& bulge_heights) {
    const int r = jrib;
    const int last_point = airpts(r, 1);
    const int upper_lip = airpts(r, 2);
    const int np6 = airpts(r, 6);

    // Middle airfoil and bulge heights.
    for (int j = 1; j <= last_point; ++j) {
        P3 a, b, m;
        get3(u, v, w, r, j, skin3d, a);
        get3(u, v, w, r - 1, j, skin3d, b);
        for (int k = 0; k < 3; ++k) m[k] = 0.5 * (a[k] + b[k]);
        put3(u, v, w, r, j, midcell3d, m);

        const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double du = u(r - 1, j, devseaml) - u(r - 1, j, devseamr);
        const double dv = v(r - 1, j, devseaml) - v(r - 1, j, devseamr);
        const double len = std::sqrt(du * du + dv * dv);
        double h;
        if (bulge_height(d, len, h)) bulge_heights(r, j) = h;
    }
    if (last_point < 2 || upper_lip < 1) return;

    // Cell plane through the middle points 1, g and upper_lip.
    const int g = (upper_lip + 1) / 2;
    P3 p1, pg, pn;
    get3(u, v, w, r, 1, midcell3d, p1);
    get3(u, v, w, r, g, midcell3d, pg);
    get3(u, v, w, r, upper_lip, midcell3d, pn);
    double ca, cb, cc, cd;
    plane_through_points(p1, pg, pn, ca, cb, cc, cd);
    if (!plane_defined(p1, pg, pn, ca, cb, cc)) {
        shape_flat_cell(r, last_point, np6, u, v, w, airpts, bulge_heights);
        return;
    }

    for (int j = 1; j <= last_point; ++j) {
        P3 m, q;
        get3(u, v, w, r, j, midcell3d, m);
        point_along_direction(m, ca, cb, cc, 10.0, q);
        put3(u, v, w, r, j, normalpts, q);
    }

    // Ballooned airfoil: each middle point moved by its height along the normal of the plane through
    // its contour neighbours and its normal point (one-sided at both ends).
    for (int j = 1; j <= last_point; ++j) {
        int ja = j - 1, jb = j + 1, jn = j;
        if (j == 1) {
            ja = 1;
            jb = 2;
            jn = 1;
        } else if (j == last_point) {
            ja = last_point - 1;
            jb = last_point;
            jn = last_point - 1;
        }
        P3 qa, qb, qn, m, out;
        get3(u, v, w, r, ja, midcell3d, qa);
        get3(u, v, w, r, jb, midcell3d, qb);
        // Repeated contour points: the neighbours widen until they differ, so that a point between
        // two equal ones takes the direction of the contour next to it.
        while (qa[0] == qb[0] && qa[1] == qb[1] && qa[2] == qb[2] && (ja > 1 || jb < last_point)) {
            if (ja > 1) get3(u, v, w, r, --ja, midcell3d, qa);
            else get3(u, v, w, r, ++jb, midcell3d, qb);
        }
        get3(u, v, w, r, jn, normalpts, qn);
        double na, nb, nc, nd;
        plane_through_points(qa, qb, qn, na, nb, nc, nd);
        get3(u, v, w, r, j, midcell3d, m);
        point_along_direction(m, na, nb, nc, bulge_heights(r, j), out);
        put3(u, v, w, r, j, bulge3d, out);
    }

    // Local frame: origin at the leading-edge point, n the cell normal, t towards the last contour
    // point, m = n x t. A contour without a point at the airfoil's origin has no frame: its local
    // sections stay as they are. An intrados that ends back at the leading edge gives t no direction: t then runs to the
    // first point, the extrados end of the same trailing edge; a contour whose two ends both lie
    // at the leading edge is shaped as a cell without balloon.
    if (np6 < 1) return;
    P3 o, f, e, gp;
    get3(u, v, w, r, np6, midcell3d, o);
    point_along_direction(o, ca, cb, cc, 50.0, f);
    auto distance_to_o = [&o](const P3& q) {
        return std::sqrt((q[0] - o[0]) * (q[0] - o[0]) + (q[1] - o[1]) * (q[1] - o[1]) + (q[2] - o[2]) * (q[2] - o[2]));
    };
    auto off_o = [&o](const P3& q, double l) {
        const double size = std::max({std::fabs(o[0]), std::fabs(o[1]), std::fabs(o[2]), std::fabs(q[0]),
                                      std::fabs(q[1]), std::fabs(q[2]), 1.0});
        return l > 1e-12 * size;
    };
    get3(u, v, w, r, last_point, midcell3d, e);
    double el = distance_to_o(e);
    if (!off_o(e, el)) {
        get3(u, v, w, r, 1, midcell3d, e);
        el = distance_to_o(e);
        if (!off_o(e, el)) {
            shape_flat_cell(r, last_point, np6, u, v, w, airpts, bulge_heights);
            return;
        }
    }
    double fa, fb, fc, fd;
    plane_through_points(o, f, e, fa, fb, fc, fd);
    point_along_direction(o, fa, fb, fc, 50.0, gp);
    P3 n, t, m;
    for (int k = 0; k < 3; ++k) {
        n[k] = (f[k] - o[k]) / 50.0;
        t[k] = (e[k] - o[k]) / el;
        m[k] = (gp[k] - o[k]) / 50.0;
    }
    if (np6 < 1) return;  // no leading-edge point: the local sections stay as they are
    const double e1[3] = {n[0], t[0], m[0]};
    const double e2[3] = {n[1], t[1], m[1]};
    const double e3[3] = {n[2], t[2], m[2]};
    to_cell_frame(r, o, e1, e2, e3, u, v, w, airpts);
}

}  // namespace zcp
