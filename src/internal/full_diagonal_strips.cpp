#include <cmath>

#include "geom/geom.h"
#include "internal/full_diagonal.h"
#include "internal/internal_ribs.h"

namespace zcp {

namespace {

double cu(const Design& d, int h, int j) { return d.u(h, j, ribcontour); }
double cv(const Design& d, int h, int j) { return d.v(h, j, ribcontour); }

double contour_gap(const Design& d, int h, int j1, int j2) {
    const double du = cu(d, h, j2) - cu(d, h, j1), dv = cv(d, h, j2) - cv(d, h, j1);
    return std::sqrt(du * du + dv * dv);
}

double gap_to(const Design& d, int h, int j, double x, double y) {
    const double du = x - cu(d, h, j), dv = y - cv(d, h, j);
    return std::sqrt(du * du + dv * dv);
}

bool kept(const Design& d, int h, int bit) { return (d.dgset(h) & bit) != 0; }
void keep(Design& d, int h, int bit, bool set) { d.dgset(h) = set ? (d.dgset(h) | bit) : (d.dgset(h) & ~bit); }

bool is_last_anchor(const Design& d, int h, int a) { return static_cast<double>(a) == d.rib(h, nanchors); }

// Resamples the n points of xlin1/ylin1 to the 121 points of curve uc/vc(h, a, ·).
void resample_strip(Design& d, int n, int h, int a, Table3<double>& uc, Table3<double>& vc) {
    vredis(d.xlin1, d.ylin1, d.xlin3, d.ylin3, n, kDiagonalPoints);
    for (int p = 1; p <= kDiagonalPoints; ++p) {
        uc(h, a, p) = d.xlin3(p);
        vc(h, a, p) = d.ylin3(p);
    }
}

// Control points 2, 3, 4 of rib h at anchor row a: the anchor and c10 before and after it, on the
// intrados (segments kept in jcon when keepseg).
void intrados_span(Design& d, int k, int h, int a, double c10, bool keepseg) {
    foot_stations(d, h, a, d.u(h, a, anchor2d), c10);
    for (int s = 2; s <= 4; ++s) intrados_station(d, k, h, a, s, keepseg);
}

// The intrados strip of rib i from dgfront to dgrear through the contour points between them.
bool middle_strip(Design& d, int i, int a) {
    if (!kept(d, i, dgkfront) || !kept(d, i, dgkrear)) return false;
    const int n = d.jcon4(i) - d.jcon2(i) + 2;
    if (n < 2) return false;
    d.xlin1(1) = d.dgfrontx(i);
    d.ylin1(1) = d.dgfronty(i);
    for (int j = d.jcon2(i) + 1; j <= d.jcon4(i); ++j) {
        d.xlin1(j - d.jcon2(i) + 1) = cu(d, i, j);
        d.ylin1(j - d.jcon2(i) + 1) = cv(d, i, j);
    }
    d.xlin1(n) = d.dgrearx(i);
    d.ylin1(n) = d.dgreary(i);
    resample_strip(d, n, i, a, d.ucnt2, d.vcnt2);
    return true;
}

// The extrados strip of neighbour h from dgtopfront back along the extrados to dgtoprear.
bool extrados_strip(Design& d, int h, int a, Table3<double>& uc, Table3<double>& vc) {
    if (!kept(d, h, dgktopfront) || !kept(d, h, dgktoprear)) return false;
    const int n = d.jcon9(h) - d.jcon11(h) + 2;
    if (n < 2) return false;
    d.xlin1(1) = d.dgtopfrontx(h);
    d.ylin1(1) = d.dgtopfronty(h);
    int m = 1;
    for (int j = d.jcon9(h) - 1; j >= d.jcon11(h); --j) {
        ++m;
        d.xlin1(m) = cu(d, h, j);
        d.ylin1(m) = cv(d, h, j);
    }
    d.xlin1(n) = d.dgtoprearx(h);
    d.ylin1(n) = d.dgtopreary(h);
    resample_strip(d, n, h, a, uc, vc);
    return true;
}

// Control points, end lines and strip of neighbour h (i - 1 or i + 1) on row k.
bool neighbour_strip(Design& d, int k, int h, int a, double c10, Table3<double>& uc, Table3<double>& vc) {
    if (a > d.rib(h, nanchors)) return false;  // anchor row a is none of h's anchors
    intrados_span(d, k, h, a, c10, false);
    for (int s = 9; s <= 11; ++s) {  // the same stations on the extrados
        d.ucnt(h, a, s) = d.ucnt(h, a, s - 7);
        extrados_station(d, k, h, a, s, true);
    }
    double lx[2], ly[2], xi = 0, yi = 0;
    int jn = 0;
    if (a == 1) {
        diagonal_end_line(d.ucnt(h, 1, 2), d.vcnt(h, 1, 2), d.hvribs(k, 7), -1.0, d.pi, lx, ly);
        const bool met = diagonal_end_on_extrados(d, h, d.jcon(h, 1, 10), lx, ly, xi, yi, jn);
        if (met) {
            d.dgtopfrontx(h) = xi;
            d.dgtopfronty(h) = yi;
            d.jcon9(h) = jn;
        }
        keep(d, h, dgktopfront, met);
    }
    if (!is_last_anchor(d, h, a)) return false;
    diagonal_end_line(d.ucnt(h, a, 4), d.vcnt(h, a, 4), d.hvribs(k, 8), 1.0, d.pi, lx, ly);
    const bool met = diagonal_end_on_extrados(d, h, 1, lx, ly, xi, yi, jn);
    keep(d, h, dgktoprear, met);
    if (met) {
        d.dgtoprearx(h) = xi;
        d.dgtopreary(h) = yi;
        d.jcon11(h) = jn;
        double s = 0.0;
        for (int g = 1; g <= jn - 2; ++g) s += contour_gap(d, h, g, g + 1);
        d.rib(h, dgarcrear) = s + gap_to(d, h, jn - 1, xi, yi);
    }
    return extrados_strip(d, h, a, uc, vc);
}

}  // namespace

void diagonal_end_line(double x, double y, double angdeg, double dx, double pi, double (&lx)[2], double (&ly)[2]) {
    const double ang = angdeg * pi / 180.0;
    lx[0] = x;
    ly[0] = y;
    if (std::fabs(std::cos(ang)) < 1e-4) {
        lx[1] = x;
        ly[1] = y + 1.0;
    } else {
        lx[1] = x + dx;
        ly[1] = y + std::tan(ang);
    }
}

bool diagonal_end_on_extrados(const Design& d, int h, int jfirst, const double (&lx)[2], const double (&ly)[2],
                              double& xi, double& yi, int& jnext) {
    bool met = false;
    const int e = d.airpts(h, 2);
    for (int j = jfirst; j <= e; ++j) {
        const double sx[2] = {cu(d, h, j), cu(d, h, j + 1)};
        const double sy[2] = {cv(d, h, j), cv(d, h, j + 1)};
        double x = 0, y = 0;
        xrxs(lx, ly, sx, sy, x, y);
        if (sx[0] >= x && x > sx[1] && sy[1] >= 0.0) {
            xi = x;
            yi = y;
            jnext = j + 1;
            met = true;
        }
    }
    return met;
}

DiagonalRow full_diagonal_strips(Design& d, int k) {
    DiagonalRow r;
    r.i = hv_int(d, k, 3);
    r.a = hv_int(d, k, 4);
    const int i = r.i, a = r.a;
    const double c10 = d.hvribs(k, 10);

    intrados_span(d, k, i, a, c10, true);
    if (a == 1) {
        d.dgfrontx(i) = d.ucnt(i, 1, 2);
        d.dgfronty(i) = d.vcnt(i, 1, 2);
        d.jcon2(i) = d.jcon(i, 1, 2);
        keep(d, i, dgkfront, true);
    }
    if (is_last_anchor(d, i, a)) {
        const double xr = d.ucnt(i, a, 4), yr = d.vcnt(i, a, 4);
        const int j4 = d.jcon(i, a, 4);
        d.dgrearx(i) = xr;
        d.dgreary(i) = yr;
        d.jcon4(i) = j4;
        keep(d, i, dgkrear, true);
        double s = 0.0;
        for (int g = d.airpts(i, 1); g >= j4 + 2; --g) s += contour_gap(d, i, g - 1, g);
        d.rib(i, dgarcend) = s + gap_to(d, i, j4 + 1, xr, yr);
        r.middle = middle_strip(d, i, a);
    }
    r.left = neighbour_strip(d, k, i - 1, a, c10, d.ucnt1, d.vcnt1);
    r.right = neighbour_strip(d, k, i + 1, a, c10, d.ucnt3, d.vcnt3);
    return r;
}

void full_diagonal_curves_3d(Design& d, const DiagonalRow& r) {
    const int i = r.i, a = r.a;
    curve_to_3d(d, i - 1, a, kDiagonalPoints, d.ucnt1, d.vcnt1);
    store_curve(d, i - 1, kDiagonalPoints, d.rx1, d.ry1, d.rz1, i, a);
    curve_to_3d(d, i, a, kDiagonalPoints, d.ucnt2, d.vcnt2);
    store_curve(d, i, kDiagonalPoints, d.rx2, d.ry2, d.rz2, i, a);
    if (!r.right) return;
    curve_to_3d(d, i + 1, a, kDiagonalPoints, d.ucnt3, d.vcnt3);
    store_curve(d, i + 1, kDiagonalPoints, d.rx3, d.ry3, d.rz3, i, a);
}

}  // namespace zcp
