/*
 * Turns one type-5 row into up to three 121-point strips: the intrados of rib i between its two
 * ends, and the extrados of ribs i - 1 and i + 1 between the points where slanted end lines meet
 * it. Front ends are found on anchor row 1 and rear ends on a rib's last anchor row, where the
 * strip is resampled. The ends wait in Design under the bits of diag_kept, so the row of anchor 1
 * has to come first. full_diagonal_curves_3d reads the finished curves and must run afterwards.
 */
#include <cmath>

#include "geom/geom.h"
#include "internal/full_diagonal.h"
#include "internal/internal_ribs.h"

namespace zcp {

namespace {

double contour_u(const Design& d, int h, int j) { return d.u(h, j, ribcontour); }
double contour_v(const Design& d, int h, int j) { return d.v(h, j, ribcontour); }

double contour_gap(const Design& d, int h, int j1, int j2) {
    const double du = contour_u(d, h, j2) - contour_u(d, h, j1), dv = contour_v(d, h, j2) - contour_v(d, h, j1);
    return std::sqrt(du * du + dv * dv);
}

double gap_to(const Design& d, int h, int j, double x, double y) {
    const double du = x - contour_u(d, h, j), dv = y - contour_v(d, h, j);
    return std::sqrt(du * du + dv * dv);
}

bool kept(const Design& d, int h, int bit) { return (d.diag_kept(h) & bit) != 0; }
// Clearing matters as much as setting: an end line that misses the extrados drops its bit, so a
// point left by an earlier row cannot close a strip.
void keep(Design& d, int h, int bit, bool set) { d.diag_kept(h) = set ? (d.diag_kept(h) | bit) : (d.diag_kept(h) & ~bit); }

bool is_last_anchor(const Design& d, int h, int a) { return static_cast<double>(a) == d.rib(h, nanchors); }

// Resamples the n points of resample_in_x/resample_in_y to the 121 points of curve uc/vc(h, a, ·).
void resample_strip(Design& d, int n, int h, int a, Table3<double>& uc, Table3<double>& vc) {
    redistribute_points(d.resample_in_x, d.resample_in_y, d.resample_out_x, d.resample_out_y, n, kDiagonalPoints);
    for (int p = 1; p <= kDiagonalPoints; ++p) {
        uc(h, a, p) = d.resample_out_x(p);
        vc(h, a, p) = d.resample_out_y(p);
    }
}

// Control points 2, 3, 4 of rib h at anchor row a: the anchor and c10 before and after it, on the
// intrados (segments kept in control_seg when keepseg).
void intrados_span(Design& d, int k, int h, int a, double c10, bool keepseg) {
    foot_stations(d, h, a, d.u(h, a, anchor2d), c10);
    for (int s = 2; s <= 4; ++s) intrados_station(d, k, h, a, s, keepseg);
}

// The intrados strip of rib i from diag_front to diag_rear through the contour points between them.
bool middle_strip(Design& d, int i, int a) {
    if (!kept(d, i, kept_front) || !kept(d, i, kept_rear)) return false;
    // Two ends plus the contour points between them: with the front in segment 40 and the rear in
    // segment 45, points 41 to 45 lie between and n is 7. Ends in the same segment give n = 2, a
    // straight strip; a rear end in an earlier segment gives less and no strip.
    const int n = d.diag_rear_seg(i) - d.diag_front_seg(i) + 2;
    if (n < 2) return false;
    d.resample_in_x(1) = d.diag_front_x(i);
    d.resample_in_y(1) = d.diag_front_y(i);
    for (int j = d.diag_front_seg(i) + 1; j <= d.diag_rear_seg(i); ++j) {
        d.resample_in_x(j - d.diag_front_seg(i) + 1) = contour_u(d, i, j);
        d.resample_in_y(j - d.diag_front_seg(i) + 1) = contour_v(d, i, j);
    }
    d.resample_in_x(n) = d.diag_rear_x(i);
    d.resample_in_y(n) = d.diag_rear_y(i);
    resample_strip(d, n, i, a, d.attach_u2, d.attach_v2);
    return true;
}

// The extrados strip of neighbour h from diag_top_front back along the extrados to diag_top_rear.
bool extrados_strip(Design& d, int h, int a, Table3<double>& uc, Table3<double>& vc) {
    if (!kept(d, h, kept_top_front) || !kept(d, h, kept_top_rear)) return false;
    // These indices name the second point of a segment, and j grows towards the leading edge. With
    // front 30 and rear 12 the points between are 29 down to 12, so n is 18 + 2 = 20.
    const int n = d.diag_top_front_seg(h) - d.diag_top_rear_seg(h) + 2;
    if (n < 2) return false;
    d.resample_in_x(1) = d.diag_top_front_x(h);
    d.resample_in_y(1) = d.diag_top_front_y(h);
    int m = 1;
    for (int j = d.diag_top_front_seg(h) - 1; j >= d.diag_top_rear_seg(h); --j) {
        ++m;
        d.resample_in_x(m) = contour_u(d, h, j);
        d.resample_in_y(m) = contour_v(d, h, j);
    }
    d.resample_in_x(n) = d.diag_top_rear_x(h);
    d.resample_in_y(n) = d.diag_top_rear_y(h);
    resample_strip(d, n, h, a, uc, vc);
    return true;
}

// Control points, end lines and strip of neighbour h (i - 1 or i + 1) on row k.
bool neighbour_strip(Design& d, int k, int h, int a, double c10, Table3<double>& uc, Table3<double>& vc) {
    if (a > d.rib(h, nanchors)) return false;  // anchor row a is none of h's anchors
    intrados_span(d, k, h, a, c10, false);
    for (int s = 9; s <= 11; ++s) {  // the same stations on the extrados
        d.control_u(h, a, s) = d.control_u(h, a, s - 7);
        extrados_station(d, k, h, a, s, true);
    }
    double lx[2], ly[2], xi = 0, yi = 0;
    int jn = 0;
    if (a == 1) {
        diagonal_end_line(d.control_u(h, 1, 2), d.control_v(h, 1, 2), d.hvribs(k, 7), -1.0, d.pi, lx, ly);
        // The strict extrados_station left the second point of the segment above the anchor in
        // control_seg, so the search covers only the segments ahead of that one.
        const bool met = diagonal_end_on_extrados(d, h, d.control_seg(h, 1, 10), lx, ly, xi, yi, jn);
        if (met) {
            d.diag_top_front_x(h) = xi;
            d.diag_top_front_y(h) = yi;
            d.diag_top_front_seg(h) = jn;
        }
        keep(d, h, kept_top_front, met);
    }
    // Rows before the neighbour's last anchor leave only control points and, on row 1, the front
    // end.
    if (!is_last_anchor(d, h, a)) return false;
    diagonal_end_line(d.control_u(h, a, 4), d.control_v(h, a, 4), d.hvribs(k, 8), 1.0, d.pi, lx, ly);
    const bool met = diagonal_end_on_extrados(d, h, 1, lx, ly, xi, yi, jn);
    keep(d, h, kept_top_rear, met);
    if (met) {
        d.diag_top_rear_x(h) = xi;
        d.diag_top_rear_y(h) = yi;
        d.diag_top_rear_seg(h) = jn;
        double s = 0.0;
        // Arc length from contour point 1: for jn = 12 the whole segments up to point 11 are
        // summed, then the part from 11 to the meeting point.
        for (int g = 1; g <= jn - 2; ++g) s += contour_gap(d, h, g, g + 1);
        d.rib(h, diag_arc_extrados) = s + gap_to(d, h, jn - 1, xi, yi);
    }
    return extrados_strip(d, h, a, uc, vc);
}

}  // namespace

void diagonal_end_line(double x, double y, double angdeg, double dx, double pi, double (&lx)[2], double (&ly)[2]) {
    const double ang = angdeg * pi / 180.0;
    lx[0] = x;
    ly[0] = y;
    // Near 90 degrees the tangent grows without bound, so the second point is put straight above.
    // Otherwise 45 degrees with dx = -1 gives (x - 1, y + 1), a line rising towards the leading
    // edge.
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
        const double sx[2] = {contour_u(d, h, j), contour_u(d, h, j + 1)};
        const double sy[2] = {contour_v(d, h, j), contour_v(d, h, j + 1)};
        double x = 0, y = 0;
        intersect_lines(lx, ly, sx, sy, x, y);
        // The half-open range gives a shared contour point to one segment: at x = 50 the segment
        // from 52 to 50 refuses it and the one from 50 to 48 takes it. When several segments
        // match, the last wins.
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
    r.i = hv_column_int(d, k, 3);
    r.a = hv_column_int(d, k, 4);
    const int i = r.i, a = r.a;
    const double c10 = d.hvribs(k, 10);

    intrados_span(d, k, i, a, c10, true);
    if (a == 1) {
        d.diag_front_x(i) = d.control_u(i, 1, 2);
        d.diag_front_y(i) = d.control_v(i, 1, 2);
        d.diag_front_seg(i) = d.control_seg(i, 1, 2);
        keep(d, i, kept_front, true);
    }
    if (is_last_anchor(d, i, a)) {
        const double xr = d.control_u(i, a, 4), yr = d.control_v(i, a, 4);
        const int j4 = d.control_seg(i, a, 4);
        d.diag_rear_x(i) = xr;
        d.diag_rear_y(i) = yr;
        d.diag_rear_seg(i) = j4;
        keep(d, i, kept_rear, true);
        double s = 0.0;
        // Arc length from the trailing edge: with airpts(i, 1) = 100 and j4 = 90, segments 99-100
        // down to 91-92 are summed, then the part from point 91 to the rear end.
        for (int g = d.airpts(i, 1); g >= j4 + 2; --g) s += contour_gap(d, i, g - 1, g);
        d.rib(i, diag_arc_intrados) = s + gap_to(d, i, j4 + 1, xr, yr);
        r.middle = middle_strip(d, i, a);
    }
    r.left = neighbour_strip(d, k, i - 1, a, c10, d.attach_u1, d.attach_v1);
    r.right = neighbour_strip(d, k, i + 1, a, c10, d.attach_u3, d.attach_v3);
    return r;
}

void full_diagonal_curves_3d(Design& d, const DiagonalRow& r) {
    const int i = r.i, a = r.a;
    curve_to_3d(d, i - 1, a, kDiagonalPoints, d.attach_u1, d.attach_v1);
    // Stored under rib i, not i - 1, so the three curves of a row share one index.
    store_curve(d, i - 1, kDiagonalPoints, d.attach3d_x1, d.attach3d_y1, d.attach3d_z1, i, a);
    curve_to_3d(d, i, a, kDiagonalPoints, d.attach_u2, d.attach_v2);
    store_curve(d, i, kDiagonalPoints, d.attach3d_x2, d.attach3d_y2, d.attach3d_z2, i, a);
    if (!r.right) return;
    curve_to_3d(d, i + 1, a, kDiagonalPoints, d.attach_u3, d.attach_v3);
    store_curve(d, i + 1, kDiagonalPoints, d.attach3d_x3, d.attach3d_y3, d.attach3d_z3, i, a);
}

}  // namespace zcp
