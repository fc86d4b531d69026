#include <cmath>

#include "internal/internal_ribs.h"
#include "internal/vh_vrib.h"
#include "model/numbers.h"

namespace zcp {

// Edge marks and numbers of strip row h (see vh_vrib.h). On each edge, with N the angle of its
// chord, o the outward offset and e the direction along the edge: the two end marks at the first
// and the last edge point moved by markinset along o and by 2 markinset along -e (first) or +e
// (last), each coordinate held in single precision; the number position starts from the chord's
// middle moved by markinset along o (single precision). The left edge's outward offset is
// (-sin N, -cos N), the right edge's (sin N', cos N'); e = (cos N, -sin N).
void strip_edge_marks(Sheet& s, const Design& d, int h, double x0, double y0, int nleft, double along_left,
                      int nright1, int nright2, double along_right) {
    const MarkTypes& mt = d.markstypes;
    const double w = d.markinset;
    const double sa = d.sewvrib;
    const double q = static_cast<double>(0.3f);
    const double pitch = static_cast<double>(0.1f) * mt.table_extra(mkvribnum);
    const double noise = edge_noise_length(d, h, 21);

    // Left edge: chord pl1_1 .. pl2_20, end marks at pl1_1 and pl1_21.
    {
        const double ax = d.quad_l1x(h, 1), ay = d.quad_l1y(h, 1), bx = d.quad_l2x(h, 20), by = d.quad_l2y(h, 20);
        const double n = edge_angle(ax, ay, bx, by, 0.0, noise);
        const double sn = std::sin(n), cn = std::cos(n);
        const double ox = -sn, oy = -cn, ex = cn, ey = -sn;
        upper_edge_marks(s, d, x0, y0, ax, ay, d.quad_l1x(h, 21), d.quad_l1y(h, 21), ox, oy, ex, ey, false);
        const double mx = f32(0.5 * (ax + bx) + w * ox);
        const double my = f32(0.5 * (ay + by) + w * oy);
        draw_dot_number(s, mt, nleft, x0 + (mx + along_left * ex - q * sa * sn),
                        y0 + (my + along_left * ey - q * sa * cn), n, pitch, 7);
    }
    // Right edge: chord pr1_1 .. pr2_20, end marks at pr1_1 and pr1_21.
    {
        const double ax = d.quad_r1x(h, 1), ay = d.quad_r1y(h, 1), bx = d.quad_r2x(h, 20), by = d.quad_r2y(h, 20);
        const double n = edge_angle(ax, ay, bx, by, 0.0, noise);
        const double sn = std::sin(n), cn = std::cos(n);
        const double ox = sn, oy = cn, ex = cn, ey = -sn;
        upper_edge_marks(s, d, x0, y0, ax, ay, d.quad_r1x(h, 21), d.quad_r1y(h, 21), ox, oy, ex, ey, false);
        const double mx = f32(0.5 * (ax + bx) + w * ox);
        const double my = f32(0.5 * (ay + by) + w * oy);
        draw_dot_number(s, mt, nright1, x0 + (mx + along_right * ex + q * sa * ox),
                        y0 + (my + along_right * ey + q * sa * oy), n, pitch, 7);
        draw_dot_number(s, mt, nright2, x0 + (mx - along_right * ex + q * sa * ox),
                        y0 + (my - along_right * ey + q * sa * oy), n, pitch, 7);
    }
}

}  // namespace zcp
