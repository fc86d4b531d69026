#include <algorithm>
#include <cmath>

#include "lines/lines.h"
#include "model/numbers.h"

namespace zcp {

// A line of whole-number length from p towards c. The length is truncated toward zero after the
// division by the length of the unit vector just computed; from_distance takes the distance D to c
// (single precision) less len, which is negative when c is nearer than len and then points the line
// away from c.
Pt3 line_towards(const Pt3& p, const Pt3& c, double len, bool from_distance) {
    const double dx = c.x - p.x, dy = c.y - p.y, dz = c.z - p.z;
    const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (dist == 0.0) return p;
    const double ux = dx / dist, uy = dy / dist, uz = dz / dist;
    const double unorm = std::sqrt(ux * ux + uy * uy + uz * uz);
    const double num = from_distance ? f32(dist) - len : len;
    // |u| is 1 up to rounding: a quotient within rounding of a whole number is that number, so a
    // riser of 50 cm does not come out at 49 when |u| lies just above 1.
    double q = num / unorm;
    const double whole = std::nearbyint(q);
    if (std::fabs(q - whole) <= 1e-9 * std::max(1.0, std::fabs(q))) q = whole;
    const int m = trunc_int(q);
    return {p.x + m * ux, p.y + m * uy, p.z + m * uz};
}

}  // namespace zcp
