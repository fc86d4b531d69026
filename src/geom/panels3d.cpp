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

// Sagitta of the circular arc of length len over the chord d < len, solved directly: the half
// angle theta in (0, pi) with sin(theta) / theta = d / len (found by halving the interval, the
// ratio falling steadily over it), then R (1 - cos theta) with R = len / (2 theta). Serves the
// deep arcs, up to and beyond the half circle.
double arc_sagitta(double d, double len) {
    const double q = d / len;
    double lo = 0.0, hi = 3.141592653589793;
    for (int k = 0; k < 100; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (std::sin(mid) / mid > q)
            lo = mid;
        else
            hi = mid;
    }
    const double theta = 0.5 * (lo + hi);
    return len / (theta + theta) * (1.0 - std::cos(theta));
}

// Bulge height of the cloth at one contour point: the height over the chord d of the circular arc
// of length len found by stepping the centre distance through 301 candidates; 0 when the two
// differ by 0.01 or less. The candidates cover the arcs up to about 1.235 times as long as their
// chord; beyond, none passes or the one that passes gives the arc's height with the wrong sign,
// and the height is solved directly. Returns false (height not set) when the cloth is not wider
// than the chord by more than 0.01 and no candidate passes.
//
// The test a candidate passes, len sin(theta) / theta >= d, grows with the candidate's number, so
// the first candidate that passes is found by halving the range. Where len and d agree to within
// 1e-9 the computed test may waver from one candidate to the next in its last bits, and every
// candidate is tried in turn as the search would otherwise not meet the same first one.
bool bulge_height(double d, double len, double& h) {
    const double bb = 0.5 * std::sqrt(std::fabs(len * len - d * d));
    const double aa = len * d / (8.0 * bb + 1e-5);
    const double s = aa - bb;
    double c = 0.0, r = 0.0;
    auto passes = [&](int k) {
        c = ((k + 1e-5) / 300.0) * s * 4.0;
        const double theta = std::atan(0.5 * d / c);
        r = len / (theta + theta);
        return std::sin(theta) * (r + r) >= d;
    };
    int first = -1;
    if (std::fabs(len - d) > 1e-9 * std::max(std::fabs(len), std::fabs(d)) && passes(300)) {
        if (passes(0)) {
            first = 0;
        } else {
            int lo = 0, hi = 300;  // the candidate lo fails, hi passes
            while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                if (passes(mid))
                    hi = mid;
                else
                    lo = mid;
            }
            first = hi;
        }
    } else {
        for (int k = 0; k <= 300; ++k)
            if (passes(k)) {
                first = k;
                break;
            }
    }
    if (first >= 0) {
        passes(first);
        h = r - c;
        if (std::fabs(len - d) <= static_cast<double>(0.01f)) h = 0.0;
        if (!(h < 0.0)) return true;
    }
    if (!(len - d > static_cast<double>(0.01f))) return false;
    h = arc_sagitta(d, len);
    return true;
}

}  // namespace

// Ballooned surface of the cell between ribs jrib-1 and jrib (jrib >= 1). Reads skin3d of rows
// jrib-1 and jrib and devseaml/devseamr of row jrib-1 (the cell's developed panel), points
// 1..np1 = airpts(jrib, 1). Writes row jrib of: midcell3d (the mean of the two ribs), hautok (the
// bulge height from the developed width over the 3D rib distance, where the search finds one),
// normalpts (midcell3d moved 10 cm along the cell-plane normal), bulge3d (midcell3d moved by the
// height across the contour within the cell plane), and the cell-frame forms midcellloc and
// bulgeloc. The cell plane runs through midcell3d points 1, (np2+1)/2 and np2; the frame origin is
// the leading-edge point np6. A rib without the points the plane needs (np1 < 2 or np2 < 1) gets
// only midcell3d and hautok; one without a point at the airfoil's origin (np6 < 1) gets all but
// the two local sections. rib and the shaping-group tables are not read.
void panels3d(int jrib, const Table2<double>& /*rib*/, const Table2<int>& airpts, Table3<double>& u,
              Table3<double>& v, Table3<double>& w, const Table1<int>& /*nupcut*/, const Table3<int>& /*iupp*/,
              const Table2<double>& /*upval*/, const Table1<int>& /*nlocut*/, const Table3<int>& /*ilow*/,
              const Table2<double>& /*loval*/, Table2<double>& hautok) {
    const int r = jrib;
    const int np1 = airpts(r, 1);
    const int np2 = airpts(r, 2);
    const int np6 = airpts(r, 6);

    // Middle airfoil and bulge heights.
    for (int j = 1; j <= np1; ++j) {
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
        if (bulge_height(d, len, h)) hautok(r, j) = h;
    }
    if (np1 < 2 || np2 < 1) return;

    // Cell plane through the middle points 1, g and np2.
    const int g = (np2 + 1) / 2;
    P3 p1, pg, pn;
    get3(u, v, w, r, 1, midcell3d, p1);
    get3(u, v, w, r, g, midcell3d, pg);
    get3(u, v, w, r, np2, midcell3d, pn);
    double ca, cb, cc, cd;
    planeby123(p1, pg, pn, ca, cb, cc, cd);

    for (int j = 1; j <= np1; ++j) {
        P3 m, q;
        get3(u, v, w, r, j, midcell3d, m);
        pointp3d(m, ca, cb, cc, 10.0, q);
        put3(u, v, w, r, j, normalpts, q);
    }

    // Ballooned airfoil: each middle point moved by its height along the normal of the plane through
    // its contour neighbours and its normal point (one-sided at both ends).
    for (int j = 1; j <= np1; ++j) {
        int ja = j - 1, jb = j + 1, jn = j;
        if (j == 1) {
            ja = 1;
            jb = 2;
            jn = 1;
        } else if (j == np1) {
            ja = np1 - 1;
            jb = np1;
            jn = np1 - 1;
        }
        P3 qa, qb, qn, m, out;
        get3(u, v, w, r, ja, midcell3d, qa);
        get3(u, v, w, r, jb, midcell3d, qb);
        // Repeated contour points: the neighbours widen until they differ, so that a point between
        // two equal ones takes the direction of the contour next to it.
        while (qa[0] == qb[0] && qa[1] == qb[1] && qa[2] == qb[2] && (ja > 1 || jb < np1)) {
            if (ja > 1) get3(u, v, w, r, --ja, midcell3d, qa);
            else get3(u, v, w, r, ++jb, midcell3d, qb);
        }
        get3(u, v, w, r, jn, normalpts, qn);
        double na, nb, nc, nd;
        planeby123(qa, qb, qn, na, nb, nc, nd);
        get3(u, v, w, r, j, midcell3d, m);
        pointp3d(m, na, nb, nc, hautok(r, j), out);
        put3(u, v, w, r, j, bulge3d, out);
    }

    // Local frame: origin at the leading-edge point, n the cell normal, t towards the last contour
    // point, m = n x t. A contour without a point at the airfoil's origin has no frame: its local
    // sections stay as they are.
    if (np6 < 1) return;
    P3 o, f, e, gp;
    get3(u, v, w, r, np6, midcell3d, o);
    pointp3d(o, ca, cb, cc, 50.0, f);
    get3(u, v, w, r, np1, midcell3d, e);
    double fa, fb, fc, fd;
    planeby123(o, f, e, fa, fb, fc, fd);
    pointp3d(o, fa, fb, fc, 50.0, gp);
    const double el = std::sqrt((e[0] - o[0]) * (e[0] - o[0]) + (e[1] - o[1]) * (e[1] - o[1]) +
                                (e[2] - o[2]) * (e[2] - o[2]));
    P3 n, t, m;
    for (int k = 0; k < 3; ++k) {
        n[k] = (f[k] - o[k]) / 50.0;
        t[k] = (e[k] - o[k]) / el;
        m[k] = (gp[k] - o[k]) / 50.0;
    }
    const double e1[3] = {n[0], t[0], m[0]};
    const double e2[3] = {n[1], t[1], m[1]};
    const double e3[3] = {n[2], t[2], m[2]};
    glo2loc(r, o, e1, e2, e3, u, v, w, airpts);
}

}  // namespace zcp
