#include "dxf/dxf.h"

#include <cmath>

namespace zcp {

// Number n drawn as a dot pattern of `point` marks from (x, y) along the reading direction a
// (radians; a step t moves the sheet point by (t cos a, -t sin a)), pitch p, colour icolor: a square
// of four dots per ten, a V of three dots for a five, one dot per unit, in that order and without
// gaps. The across offset (sin a, cos a) is the reading direction turned a quarter clockwise on the
// drawing. n <= 0 draws nothing. Changes nothing but the sheet.
void draw_dot_number(Sheet& s, const MarkTypes& mt, int n, double x, double y, double a, double p, int icolor) {
    if (n <= 0) return;
    // The two quotients are formed in single precision; the products in 64 bits, so that a count
    // near the 32-bit limit cannot overflow.
    const long long num = n;
    const long long tens = static_cast<long long>(std::trunc(static_cast<float>(num) / 10.0f));
    const long long fives = static_cast<long long>(std::trunc(static_cast<float>(num - 10 * tens) / 5.0f));
    const long long units = num - 10 * tens - 5 * fives;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    // A dot at `along` pitches-distance along the row and `across` across it.
    auto dot = [&](double along, double across) {
        point(s, mt, x + along * ca + across * sa, y - along * sa + across * ca, icolor);
    };
    double t = 0.0;
    for (long long k = 0; k < tens; ++k) {
        dot(t, 0.0);
        dot(t, p);
        t += p;
        dot(t, 0.0);
        dot(t, p);
        t += p;
    }
    for (long long k = 0; k < fives; ++k) {
        dot(t, 0.0);
        dot(t + 0.5 * p, p);
        t += p;
        dot(t, 0.0);
        t += p;
    }
    for (long long k = 0; k < units; ++k) {
        dot(t, 0.0);
        t += p;
    }
}

}  // namespace zcp
