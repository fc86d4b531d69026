#include <algorithm>
#include <cmath>
#include <vector>

#include "model/numbers.h"
#include "panels/panels.h"

namespace zcp {

namespace {

// Ratio of the panel's length to the rib's, in single precision; a rib part of no length is left as
// it is.
double stretch_ratio(double panel, double rib) { return (rib == 0.0) ? 1.0 : f32(panel / rib); }

void set_point(Design& d, int i, int j, int layer, double u, double v) {
    d.u(i, j, layer) = u;
    d.v(i, j, layer) = v;
}

// Scales one side of midrib2d of row i by r about its point jfix, towards jend (either sense). Every
// segment is taken first, in the sense of rising point numbers: its length L, a = |atan(dv/du)|
// (pi/2 when du = 0) and the signs sx, sy of du, dv (+1 when positive, else -1). The points are then
// laid again from jfix: the next point is the point before plus r L (sx cos a, sy sin a) when the
// walk rises, minus it when it falls.
void stretch_side(Design& d, int i, int jfix, int jend, double r) {
    struct Seg {
        double len, a, sx, sy;
    };
    const int step = (jend >= jfix) ? 1 : -1;
    const int n = (jend - jfix) * step;
    if (n <= 0) return;
    std::vector<Seg> segs(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int j = jfix + k * step, lo = std::min(j, j + step);
        const double du = d.u(i, lo + 1, midrib2d) - d.u(i, lo, midrib2d);
        const double dv = d.v(i, lo + 1, midrib2d) - d.v(i, lo, midrib2d);
        segs[static_cast<std::size_t>(k)] = {std::sqrt(du * du + dv * dv), abs_slope_angle(du, dv), du > 0.0 ? 1.0 : -1.0,
                                             dv > 0.0 ? 1.0 : -1.0};
    }
    for (int k = 0; k < n; ++k) {
        const int j = jfix + k * step;
        const Seg& g = segs[static_cast<std::size_t>(k)];
        const double rl = r * g.len;
        d.u(i, j + step, midrib2d) = d.u(i, j, midrib2d) + step * (rl * (g.sx * std::cos(g.a)));
        d.v(i, j + step, midrib2d) = d.v(i, j, midrib2d) + step * (rl * (g.sy * std::sin(g.a)));
    }
}

}  // namespace

// Builds row i's middle rib (the cell between ribs i - 1 and i), with the point counts of rib i:
// 1. midrib2d from the inner rib's airfoil in per cent, scaled to the mean chord, its thickness by
//    the ratio of the mean relative thickness to the inner rib's (1 when the inner rib has none);
//    panelmid, the mean of the panel's two seam edges; the extrados and intrados lengths of both.
// 2. The extrados scaled about point 1 and the intrados about the lower trailing edge, segment by
//    segment, so that their lengths become the panel's (the ratios in single precision).
// 3. The inlet reshaped: "ds" with three inlet points the middle one halfway between the lips, with
//    more the two after the upper lip on the thirds of the line between the upper lip and the third
//    inlet point; "pc" every inlet point evenly on the line between the lips.
// 4. midribcut: every point set out by the rib allowance sewrib / 10 across the mean direction of
//    its two segments (turned by pi where the outline turns back under the nose), outward above
//    the chord line and below it; the leading-edge point straight forward.
void build_middle_rib(Design& d, int i) {
    const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), inlet_count = d.airpts(i,
                                    3), lower_lip = d.airpts(i, 5);
    const int r = i - 1;
    const double c = d.rib(r, chord) + d.rib(i, chord);
    const double t1 = d.rib(r, thickpct), t2 = d.rib(i, thickpct);
    const double tr = (t1 == 0.0) ? 1.0 : 0.5 * (t1 + t2) / t1;
    for (int j = 1; j <= last_point; ++j) {
        set_point(d, i, j, midrib2d, 0.5 * d.u(r, j, airfoilpct) * c / 100.0, tr * d.v(r, j, airfoilpct) * 0.5 * c / 100.0);
        set_point(d, i, j, panelmid, 0.5 * (d.u(r, j, seaml) + d.u(r, j, seamr)),
                  0.5 * (d.v(r, j, seaml) + d.v(r, j, seamr)));
    }
    d.rib(i, midrib_len_ext) = edge_length(d.u, d.v, i, midrib2d, 1, upper_lip);
    d.rib(i, midline_len_ext) = edge_length(d.u, d.v, i, panelmid, 1, upper_lip);
    d.rib(i, midrib_len_int) = edge_length(d.u, d.v, i, midrib2d, lower_lip, last_point);
    d.rib(i, midline_len_int) = edge_length(d.u, d.v, i, panelmid, lower_lip, last_point);

    stretch_side(d, i, 1, upper_lip, stretch_ratio(d.rib(i, midline_len_ext), d.rib(i, midrib_len_ext)));
    stretch_side(d, i, last_point, lower_lip, stretch_ratio(d.rib(i, midline_len_int), d.rib(i, midrib_len_int)));

    auto pu = [&](int j) { return d.u(i, j, midrib2d); };
    auto pv = [&](int j) { return d.v(i, j, midrib2d); };
    if (d.wingtype == "ds") {
        if (inlet_count == 3) {
            set_point(d, i, upper_lip + 1, midrib2d, (pu(upper_lip) + pu(upper_lip + 2)) / 2.0,
                      (pv(upper_lip) + pv(upper_lip + 2)) / 2.0);
        } else if (inlet_count > 3) {
            const double au = pu(upper_lip), av = pv(upper_lip), bu = pu(upper_lip + 3), bv = pv(upper_lip + 3);
            set_point(d, i, upper_lip + 1, midrib2d, (2.0 * au + bu) / 3.0, (2.0 * av + bv) / 3.0);
            set_point(d, i, upper_lip + 2, midrib2d, (2.0 * bu + au) / 3.0, (2.0 * bv + av) / 3.0);
        }
    } else if (d.wingtype == "pc" && inlet_count >= 2) {
        const double du = (pu(lower_lip) - pu(upper_lip)) / (inlet_count - 1), dv = (pv(lower_lip) - pv(upper_lip)) / (inlet_count - 1);
        for (int j = upper_lip; j <= lower_lip - 1; ++j) set_point(d, i, j + 1, midrib2d, pu(j) + du, pv(j) + dv);
    }

    const double s = d.sewrib / 10.0;
    d.sewcm = s;
    auto seg_angle = [&](int ja, int jb) { return slope_atan(pu(jb) - pu(ja), pv(jb) - pv(ja)); };
    auto set_out = [&](int j, double a, bool upper) {
        if (upper)
            set_point(d, i, j, midribcut, pu(j) - s * std::sin(a), pv(j) + s * std::cos(a));
        else
            set_point(d, i, j, midribcut, pu(j) + s * std::sin(a), pv(j) - s * std::cos(a));
    };
    for (int j = 2; j <= last_point - 1; ++j) {
        const double a1 = seg_angle(j, j + 1), a2 = seg_angle(j - 1, j);
        double a = (a1 + a2) / 2.0;
        if (a1 < 0.0 && a2 > 0.0 && j >= upper_lip) a += d.pi;
        set_out(j, a, pv(j) >= 0.0);
        if (d.u(i, j, ribcontour) == 0.0) set_point(d, i, j, midribcut, pu(j) - s, pv(j));
    }
    if (last_point >= 2) {
        set_out(1, seg_angle(1, 2), pv(1) >= 0.0);
        set_out(last_point, seg_angle(last_point - 1, last_point), !(pv(last_point) <= 0.0));
    }
}

}  // namespace zcp
