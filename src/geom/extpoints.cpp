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

void end_band(int i, Table3<double>& xcv, Table3<double>& ycv, int npts, int e, int nb, double side, double wcm,
              double wllat, int c1, int c2, int icorner) {
    const double px = xcv(i, e, seaml), py = ycv(i, e, seaml);
    const double qx = xcv(i, e, seamr), qy = ycv(i, e, seamr);
    const double theta = std::atan((qy - py) / (qx - px));
    const double nx = -std::sin(theta), ny = std::cos(theta);  // unit normal, Y component >= 0
    const double ox = 0.5 * (px + qx) - 0.5 * (xcv(i, nb, seaml) + xcv(i, nb, seamr));
    const double oy = 0.5 * (py + qy) - 0.5 * (ycv(i, nb, seaml) + ycv(i, nb, seamr));
    const double outward = nx * ox + ny * oy;
    const double w = (outward > 0.0 ? 1.0 : outward < 0.0 ? -1.0 : side) * wcm;
    const double blx = px + w * nx, bly = py + w * ny;
    const double brx = qx + w * nx, bry = qy + w * ny;
    xcv(i, e, endbandl) = blx;
    ycv(i, e, endbandl) = bly;
    xcv(i, e, endbandr) = brx;
    ycv(i, e, endbandr) = bry;
    if (icorner == 1) {
        const double xa[2] = {blx, brx}, ya[2] = {bly, bry};
        // The end segment of a cut edge, or, where it gives the band line no corner (a repeated
        // airfoil point at the piece's end leaves it without length, or lying along the end), the
        // nearest segment of the edge that does.
        const double bx = brx - blx, by = bry - bly;
        auto end_segment = [&](int layer, double (&x)[2], double (&y)[2]) {
            int a = c1, b = c2;
            auto no_corner = [&] {
                const double sx = xcv(i, b, layer) - xcv(i, a, layer), sy = ycv(i, b, layer) - ycv(i, a, layer);
                if (std::fabs(sx) < kSamePoint && std::fabs(sy) < kSamePoint) return true;
                return std::fabs(bx * sy - by * sx) < kParallel * std::sqrt((bx * bx + by * by) * (sx * sx + sy * sy));
            };
            while (no_corner() && (e == 1 ? b < npts : a > 1)) (e == 1 ? ++b : --a);
            x[0] = xcv(i, a, layer), x[1] = xcv(i, b, layer);
            y[0] = ycv(i, a, layer), y[1] = ycv(i, b, layer);
        };
        double xl[2], yl[2], xr[2], yr[2];
        end_segment(cutl, xl, yl);
        end_segment(cutr, xr, yr);
        xrxs(xa, ya, xl, yl, xcv(i, e, endcornl), ycv(i, e, endcornl));
        xrxs(xa, ya, xr, yr, xcv(i, e, endcornr), ycv(i, e, endcornr));
    } else {
        const double dx = std::cos(theta), dy = std::sin(theta);  // along the end line towards +X
        xcv(i, e, endcornl) = blx - wllat * dx;
        ycv(i, e, endcornl) = bly - wllat * dy;
        xcv(i, e, endcornr) = brx + wllat * dx;
        ycv(i, e, endcornr) = bry + wllat * dy;
    }
}

}  // namespace

// End allowance bands of a panel piece. Inputs: row ipanel of xcv/ycv, points 1..npts (npts >= 2)
// of the seam edges (seaml, seamr) and, in corner mode 1, of the cut edges (cutl, cutr); the end
// allowances wendn (at point npts) and wend1 (at point 1) and the lateral allowance wlat, in mm.
// Writes layers endbandl, endbandr (the seam end points moved out across the end, away from the
// piece) and endcornl, endcornr (the band's outer corners: on the cut edges in mode 1, 0.1 wlat beyond the band ends
// along the band line in mode 2) at points 1 and npts only; the upper end is done first. Any other
// icorner, and a piece of fewer than two points, writes nothing.
void extpoints(int ipanel, Table3<double>& xcv, Table3<double>& ycv, int npts, double wlat, double wendn,
               double wend1, int icorner) {
    if (icorner != 1 && icorner != 2) return;
    if (npts < 2) return;  // a piece without two points (a rib without points) has no ends
    const double tenth = static_cast<double>(0.1f);
    const double wllat = wlat * tenth;
    end_band(ipanel, xcv, ycv, npts, npts, npts - 1, 1.0, wendn * tenth, wllat, npts - 1, npts, icorner);
    end_band(ipanel, xcv, ycv, npts, 1, 2, -1.0, wend1 * tenth, wllat, 1, 2, icorner);
}

}  // namespace zcp
