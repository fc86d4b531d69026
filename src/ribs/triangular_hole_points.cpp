#include <cmath>

#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

// Outline of a triangular hole with rounded corners, in stored coordinates (y up). Inputs: the
// corner P0 = (px, py), the side a from P0 along the direction ang (a < 0 mirrors the triangle in
// x), the side b from P0 straight up, the corner radius r, pi. The third side c is held in single
// precision. Each corner is rounded by a circle of radius r whose centre lies on the corner's
// bisector at r / sin(corner / 2); the outline is three arcs of 7 points (round P0, P1, P2, each
// from one side's tangent point to the next; the angle steps of the second and third arc in
// single precision). Outputs hx, hy points 1..22 (point 22 repeats point 1). a = 0 gives no hole.
bool triangular_hole_points(double px, double py, double a, double b, double r, double ang, double pi,
                            double (&hx)[23], double (&hy)[23]) {
    if (a == 0.0) return false;
    const double sg = a / std::fabs(a);
    a = std::fabs(a);

    const double p1x = px + sg * a * std::cos(ang);
    const double p1y = py + a * std::sin(ang);
    const double p2x = px;
    const double p2y = py + b;
    const double g = pi / 2.0 - ang;
    const double c = f32(std::sqrt(a * a + b * b - 2.0 * a * b * std::cos(g)));
    const double al = std::acos((b * b + c * c - a * a) / (2.0 * b * c));
    const double be = std::acos((a * a + c * c - b * b) / (2.0 * a * c));

    const double q0x = px + sg * std::cos(g / 2.0 + ang) * r / std::sin(g / 2.0);
    const double q0y = py + std::sin(g / 2.0 + ang) * r / std::sin(g / 2.0);
    const double q1x = p1x + -sg * std::cos(be / 2.0 - ang) * r / std::sin(be / 2.0);
    const double q1y = p1y + std::sin(be / 2.0 - ang) * r / std::sin(be / 2.0);
    const double q2x = p2x + sg * std::sin(al / 2.0) * r / std::sin(al / 2.0);
    const double q2y = p2y + -std::cos(al / 2.0) * r / std::sin(al / 2.0);

    const double step1 = (pi - g) / 6.0;
    const double step2 = f32((pi - be) / 6.0);
    const double step3 = f32((pi - al) / 6.0);
    for (int k = 0; k < 7; ++k) {
        const double t1 = k * step1;
        hx[1 + k] = q0x - sg * r * std::cos(t1);
        hy[1 + k] = q0y - r * std::sin(t1);
        const double t2 = ang + k * step2;
        hx[8 + k] = q1x + sg * r * std::sin(t2);
        hy[8 + k] = q1y - r * std::cos(t2);
        const double t3 = al + k * step3;
        hx[15 + k] = q2x + sg * r * std::cos(t3);
        hy[15 + k] = q2y + r * std::sin(t3);
    }
    hx[22] = hx[1];
    hy[22] = hy[1];
    hx[0] = hy[0] = 0.0;
    return true;
}

}  // namespace zcp
