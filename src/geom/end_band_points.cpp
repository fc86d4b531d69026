#include <cmath>

#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

namespace {

// Band points and outer corners of one end e of piece row i. The band line lies at the distance
// wcm from the seam end line, on the side away from the piece: away from its neighbouring point nb
// (the middle of its seam points). On a piece that runs up the sheet that is above the line at the
// upper end (side +1) and below it at the lower end (side -1); a piece whose edges turned past a
// quarter turn (at a wing tip) has its end facing elsewhere, and the band follows. side decides
// when the neighbour lies on the end line itself. (c1, c2) are the points of the cut-edge end
// segment met by the band line in corner mode 1.
// Two cut-edge points closer than this (cm) on both axes are one point; a cut-edge segment within
// this sine of the band line's direction lies along it.
constexpr double kSamePoint = 1e-6;
constexpr double kParallel = 0.01;

void end_band(int i, Table3<double>& piece_u, Table3<double>& piece_v, int npts, int e, int nb, double side, double wcm,
              double wllat, int c1, int c2, int icorner) {
    const double px = piece_u(i, e, seaml), py = piece_v(i, e, seaml);
    const double qx = piece_u(i, e, seamr), qy = piece_v(i, e, seamr);
    const double theta = std::atan((qy - py) / (qx - px));
    const double nx = -std::sin(theta), ny = std::cos(theta);  // unit normal, Y component >= 0
    const double ox = 0.5 * (px + qx) - 0.5 * (piece_u(i, nb, seaml) + piece_u(i, nb, seamr));
    const double oy = 0.5 * (py + qy) - 0.5 * (piece_v(i, nb, seaml) + piece_v(i, nb, seamr));
    const double outward = nx * ox + ny * oy;
    const double w = (outward > 0.0 ? 1.0 : outward < 0.0 ? -1.0 : side) * wcm;
    const double blx = px + w * nx, bly = py + w * ny;
    const double brx = qx + w * nx, bry = qy + w * ny;
    piece_u(i, e, endbandl) = blx;
    piece_v(i, e, endbandl) = bly;
    piece_u(i, e, endbandr) = brx;
    piece_v(i, e, endbandr) = bry;
    if (icorner == 1) {
        const double xa[2] = {blx, brx}, ya[2] = {bly, bry};
        // The end segment of a cut edge, or, where it gives the band line no corner (a repeated
        // airfoil point at the piece's end leaves it without length, or lying along the end), the
        // nearest segment of the edge that does.
        const double bx = brx - blx, by = bry - bly;
        auto end_segment = [&](int layer, double (&x)[2], double (&y)[2]) {
            int a = c1, b = c2;
            auto no_corner = [&] {
                const double sx = piece_u(i, b, layer) - piece_u(i, a, layer), sy = piece_v(i, b, layer) - piece_v(i, a,
                                          layer);
                if (std::fabs(sx) < kSamePoint && std::fabs(sy) < kSamePoint) return true;
                return std::fabs(bx * sy - by * sx) < kParallel * std::sqrt((bx * bx + by * by) * (sx * sx + sy * sy));
            };
            while (no_corner() && (e == 1 ? b < npts : a > 1)) (e == 1 ? ++b : --a);
            x[0] = piece_u(i, a, layer), x[1] = piece_u(i, b, layer);
            y[0] = piece_v(i, a, layer), y[1] = piece_v(i, b, layer);
        };
        double xl[2], yl[2], xr[2], yr[2];
        end_segment(cutl, xl, yl);
        end_segment(cutr, xr, yr);
        intersect_lines(xa, ya, xl, yl, piece_u(i, e, endcornl), piece_v(i, e, endcornl));
        intersect_lines(xa, ya, xr, yr, piece_u(i, e, endcornr), piece_v(i, e, endcornr));
    } else {
        const double dx = std::cos(theta), dy = std::sin(theta);  // along the end line towards +X
        piece_u(i, e, endcornl) = blx - wllat * dx;
        piece_v(i, e, endcornl) = bly - wllat * dy;
        piece_u(i, e, endcornr) = brx + wllat * dx;
        piece_v(i, e, endcornr) = bry + wllat * dy;
    }
}

}  // namespace

// End allowance bands of a panel piece. Inputs: row ipanel of piece_u/piece_v, points 1..npts (npts
// >= 2) of the seam edges (seaml, seamr) and, in corner mode 1, of the cut edges (cutl, cutr); the
// end allowances end_allow_last_mm (at point npts) and end_allow_first_mm (at point 1) and the
// lateral allowance side_allow_mm, in mm. Writes layers endbandl, endbandr (the seam end points
// moved out across the end, away from the piece) and endcornl, endcornr (the band's outer corners:
// on the cut edges in mode 1, 0.1 side_allow_mm beyond the band ends along the band line in mode 2)
// at points 1 and npts only; the upper end is done first. Any other icorner, and a piece of fewer
// than two points, writes nothing.
void end_band_points(int ipanel, Table3<double>& piece_u, Table3<double>& piece_v, int npts, double side_allow_mm,
                     double end_allow_last_mm, double end_allow_first_mm, int icorner) {
    if (icorner != 1 && icorner != 2) return;
    if (npts < 2) return;  // a piece without two points (a rib without points) has no ends
    const double tenth = static_cast<double>(0.1f);
    const double wllat = side_allow_mm * tenth;
    end_band(ipanel, piece_u, piece_v, npts, npts, npts - 1, 1.0, end_allow_last_mm * tenth, wllat, npts - 1, npts,
             icorner);
    end_band(ipanel, piece_u, piece_v, npts, 1, 2, -1.0, end_allow_first_mm * tenth, wllat, 1, 2, icorner);
}

}  // namespace zcp
