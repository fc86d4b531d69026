#include <cmath>
#include <string>

#include "detail/rod_segments.h"
#include "detail/rods_mylars.h"
#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/columns.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// Ends of the chamfer across the corner at c of the inner edge: r1 towards a, r2 towards b, the two
// at one distance from c chosen so that r1-r2 is `length` long (to the single precision of the first
// trial's span); a trial span of zero keeps the trial points 1 cm from c.
void chamfer(double cx, double cy, double ax, double ay, double bx, double by, double length, double& r1x,
             double& r1y, double& r2x, double& r2y) {
    double t = 1.0;
    point_at_distance(cx, cy, ax, ay, r1x, r1y, t);
    point_at_distance(cx, cy, bx, by, r2x, r2y, t);
    const double s = f32(std::sqrt(std::pow(r1x - r2x, 2.0) + std::pow(r1y - r2y, 2.0)));
    if (s != 0) {
        t = length / static_cast<double>(100.0f * static_cast<float>(s));
        point_at_distance(cx, cy, ax, ay, r1x, r1y, t);
        point_at_distance(cx, cy, bx, by, r2x, r2y, t);
    }
}

}  // namespace

// Nose mylar of rib jrib. Inputs: ribcontour (layer 3 of u/v) of the rib, its chord and mylargroup,
// row A of mylardef, airpts (point count, upper inlet lip, inlet points), the rib's origin (x0, y0) in
// box 1-2, the sheet scale and the wing type. Output, in this order: the outer edge from the extrados
// end round the nose to the intrados end (box 1-7, colour 10; a "pc" inlet closed by one line in
// colour 3), the rib number (box 1-7), the inner edge E-R1-R2-R3-R4-I on the rib and in box 1-7
// (colour 10), and the end ticks in box 1-4 (colour 2). Nothing is drawn when A is 0 or when an end
// lies where no contour segment brackets it (a rib without points included).
void draw_nose_mylar(Sheet& s, const MarkTypes& mt, int jrib, const Table3<double>& u, const Table3<double>& v,
                     double x0, double y0, const Table2<double>& rib, const Table2<double>& mylardef,
                     const Table2<int>& airpts, double sheetscale, const std::string& wingtype) {
    const double dxm = 6380.0 * sheetscale;
    const double dxr = 2530.0 * sheetscale;
    const int a = group_of(rib(jrib, mylargroup));
    if (a == 0) return;
    const double c = rib(jrib, chord);
    const double xe = (c * mylardef(a, 1)) / 100.0;
    const double xi = (c * mylardef(a, 4)) / 100.0;
    const int npt = airpts(jrib, 1);
    const int nup = airpts(jrib, 2);
    const int nlo = nup + airpts(jrib, 3) - 1;
    auto cu = [&](int k) { return u(jrib, k, ribcontour); };
    auto cv = [&](int k) { return v(jrib, k, ribcontour); };

    int kext = 0, kint = 0;
    double ye = 0, yi = 0;
    for (int k = 1; k <= npt - 1; ++k) {
        if (cu(k) >= xe && xe > cu(k + 1) && cv(k) >= 0) {
            kext = k;
            y_on_line(cu(k + 1), cv(k + 1), cu(k), cv(k), xe, ye);
        }
        if (cu(k) <= xi && xi < cu(k + 1) && k >= nup) {
            kint = k;
            y_on_line(cu(k + 1), cv(k + 1), cu(k), cv(k), xi, yi);
        }
    }
    if (kext == 0 || kint == 0) return;

    const double px = (c * mylardef(a, 2)) / 100.0 + xe, py = ye;
    const double qx = xi, qy = (c * mylardef(a, 5)) / 100.0 + yi;

    // A line between two points of the rib plane, drawn dx to the right of the rib.
    auto piece_line = [&](double xa, double ya, double xb, double yb, int colour) {
        line(s, x0 + xa + dxm, y0 - ya, x0 + xb + dxm, y0 - yb, colour);
    };
    auto contour_lines = [&](int from, int to) {
        for (int k = from; k <= to; ++k) piece_line(cu(k), cv(k), cu(k + 1), cv(k + 1), 10);
    };

    // Outer edge.
    piece_line(xe, ye, cu(kext + 1), cv(kext + 1), 10);
    if (wingtype == "pc") {
        contour_lines(kext + 1, nup - 1);
        piece_line(cu(nup), cv(nup), cu(nlo), cv(nlo), 3);
        contour_lines(nlo, kint - 1);
    } else {
        contour_lines(kext + 1, kint - 1);
    }
    piece_line(xi, yi, cu(kint), cv(kint), 10);

    // Rib number, 1 cm from the middle of P-Q and parallel to it; P = Q gives it the chord's direction.
    const double mx = 0.5 * (qx + px), my = 0.5 * (qy + py);
    double ang = std::atan((qy - py) / (qx - px));
    if (std::isnan(ang)) ang = 0.0;
    const double sx = mx + std::sin(ang), sy = my - std::cos(ang);
    draw_dot_number(s, mt, jrib, x0 + sx + dxm, y0 - sy, ang, 3.0, 7);

    // Inner edge with its two chamfers, on the rib and on the piece.
    double r1x, r1y, r2x, r2y, r3x, r3y, r4x, r4y;
    chamfer(px, py, xe, ye, qx, qy, c * mylardef(a, 3), r1x, r1y, r2x, r2y);
    chamfer(qx, qy, px, py, xi, yi, c * mylardef(a, 6), r3x, r3y, r4x, r4y);
    const double ex[6] = {xe, r1x, r2x, r3x, r4x, xi};
    const double ey[6] = {ye, r1y, r2y, r3y, r4y, yi};
    for (int k = 0; k < 5; ++k) line(s, x0 + ex[k], y0 - ey[k], x0 + ex[k + 1], y0 - ey[k + 1], 10);
    for (int k = 0; k < 5; ++k) piece_line(ex[k], ey[k], ex[k + 1], ey[k + 1], 10);

    // End ticks on the cutting-table copy of the rib, along the two legs.
    const double tick = static_cast<double>(0.7f);
    draw_dashed_segment(s, x0 + xe + dxr, y0 - ye, x0 + (xe + tick) + dxr, y0 - ye, 2);
    draw_dashed_segment(s, x0 + xi + dxr, y0 - yi, x0 + xi + dxr, y0 - (yi + tick), 2);
}

}  // namespace zcp
