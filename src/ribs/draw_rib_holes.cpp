#include "model/numbers.h"
#include "ribs/ribs.h"

namespace zcp {

// Lightening holes t = 1..int(holecount(i, 1)) of rib i from the origin (x0, y0), in colour icolor.
// Reads holes and chord(i); positions and sizes are % of the chord, holey up positive. Type 1: an
// ellipse centred at the hole's point, semi-axes holesizea along and holesizeb across the chord,
// turned by holeangle (degrees). Type 3: a triangle with rounded corners (triangular_hole_points)
// drawn as 21 segments. Other types draw nothing here.
void draw_rib_holes(const Design& d, Sheet& s, int i, double x0, double y0, int icolor) {
    const int n = static_cast<int>(d.holes(i, 1, holecount));
    const double ch = d.rib(i, chord);
    for (int t = 1; t <= n; ++t) {
        const int type = trunc_int(d.holes(i, t, holetype));
        const double hx = ch * d.holes(i, t, holex) / 100.0;
        const double hy = ch * d.holes(i, t, holey) / 100.0;
        const double ang = d.holes(i, t, holeangle) * d.pi / 180.0;
        if (type == 1) {
            ellipse(s, x0 + hx, y0 - hy, ch * d.holes(i, t, holesizea) / 100.0, ch * d.holes(i, t, holesizeb) / 100.0,
                    ang, icolor);
        } else if (type == 3) {
            double px[23], py[23];
            if (!triangular_hole_points(hx, hy, ch * d.holes(i, t, holesizea) / 100.0,
                                        ch * d.holes(i, t, holesizeb) / 100.0, ch * d.holes(i, t, holeround) / 100.0,
                                        ang, d.pi, px, py))
                continue;
            for (int k = 1; k <= 21; ++k) rib_segment(s, x0, y0, px[k], py[k], px[k + 1], py[k + 1], icolor);
        }
    }
}

}  // namespace zcp
