#include <cmath>
#include <string>

#include "model/errors.h"
#include "panels/panels.h"
#include "ribs/ribs.h"

namespace zcp {

// The adjustment seam runs over the last nose_match_pts extrados segments of every rib it touches
// (ribs 0 to m - 1, row 0 taking rib 1's counts), so nose_match_pts must lie between 0 and
// upper_lip - 1 of each of them.
void check_adjustment_seam(const Design& d) {
    for (int i = 1; i <= d.nhalfribs - 1; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int upper_lip = d.airpts(i, 2);
        if (d.nose_match_pts < 0 || d.nose_match_pts >= upper_lip)
            throw InputError("zephyrcanopus.txt:" + std::to_string(d.adjustment_seam_line) + ": section 05: ndif " + std::to_string(d.nose_match_pts) +
                             " does not fit the extrados of rib " + std::to_string(i) + " (np2 = " +
                             std::to_string(upper_lip) + "): the adjustment seam needs 0 to " + std::to_string(upper_lip - 1) +
                             " points, or 1000 for the stretching mode");
    }
}

// Matching mode. For every inner rib i = 1..m-1 the nose difference is the difference of the
// lengths of the two cut edges sewn to it over the last nose_match_pts segments before the upper
// lip, times nose_match_scale (0 runs as 0.01 and stays so). The lip corner of the left panel's
// right seam edge is aimed at the point T that keeps the panel width at the lip and lies nosedif
// from the corner; the last nose_match_pts segments move towards it along a cubic ramp (the first
// point fixed, the corner moved by the full nosedif), and the cut edge there is rebuilt sewcm
// outside the seam edge. Left edges and the tip cell's right edge stay as they are.
//
// Degenerate cases stay finite: a lip width too small for the turn takes the nearest possible turn
// (the cosine is held to -1..1), a lip corner at its left corner or a target on the corner gives
// the direction 0, a zero nose chord moves no point, and the first point of a seam edge (which has
// no segment before it) takes the direction of its first segment for the cut edge.
void match_nose(Design& d) {
    const int m = d.nhalfribs;
    const int nd = d.nose_match_pts;
    if (d.nose_match_scale == 0.0) d.nose_match_scale = static_cast<double>(0.01f);
    const double sc = d.nose_match_scale;

    for (int i = 1; i <= m - 1; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int upper_lip = d.airpts(i, 2);
        d.rib(i, noselenr) = edge_length(d.u, d.v, i, cutl, upper_lip - nd, upper_lip);
        d.rib(i, noselenl) = edge_length(d.u, d.v, i - 1, cutr, upper_lip - nd, upper_lip);
        d.rib(i, nosedif) = sc * (d.rib(i, noselenr) - d.rib(i, noselenl));
    }

    for (int i = 1; i <= m - 1; ++i) {
        if (!rib_has_points(d, i) || !rib_has_points(d, i - 1)) continue;
        const int n = d.airpts(i - 1, 2), n2 = d.airpts(i, 2);
        const double lu = d.u(i - 1, n, seaml), lv = d.v(i - 1, n, seaml);
        const double ru = d.u(i - 1, n, seamr), rv = d.v(i - 1, n, seamr);
        const double lip_allow_mm = std::sqrt((lu - ru) * (lu - ru) + (lv - rv) * (lv - rv));
        const double nds = d.rib(i, nosedif);
        double c = nds / (2.0 * lip_allow_mm);
        if (std::isnan(c)) c = 0.0;
        c = std::fmax(-1.0, std::fmin(1.0, c));
        const double phi = std::acos(c);
        const double bq = (lv - rv) / (ru - lu);
        const double beta = std::isnan(bq) ? 0.0 : std::atan(bq);
        const double alpha = d.pi - phi - beta;
        d.u(i - 1, n2, nosetarget) = d.u(i - 1, n2, seamr) + nds * std::cos(alpha);
        d.v(i - 1, n2, nosetarget) = d.v(i - 1, n2, seamr) + nds * std::sin(alpha);
    }

    for (int i = 1; i <= m - 1; ++i) {
        if (!rib_has_points(d, i) || !rib_has_points(d, i - 1)) continue;
        const int n = d.airpts(i - 1, 2), n2 = d.airpts(i, 2);
        const int j0 = n - nd;
        const int r = i - 1;
        const double ru = d.u(r, n2, seamr), rv = d.v(r, n2, seamr);
        const double dq = (d.v(r, n2, nosetarget) - rv) / (d.u(r, n2, nosetarget) - ru);
        const double delta = std::isnan(dq) ? 0.0 : std::atan(dq);
        const double cu = d.u(r, j0, seamr) - d.u(r, n, seamr), cv = d.v(r, j0, seamr) - d.v(r, n, seamr);
        const double chordlen = std::sqrt(cu * cu + cv * cv);
        d.rib(i, nosechord) = chordlen;
        if (chordlen == 0.0) continue;
        const double nds = d.rib(i, nosedif);
        const double u0 = d.u(r, j0, seamr), v0 = d.v(r, j0, seamr);
        for (int j = j0; j <= n; ++j) {
            const double du = d.u(r, j, seamr) - u0, dv = d.v(r, j, seamr) - v0;
            const double q = std::sqrt(du * du + dv * dv) / chordlen;
            const double move = q * q * q * nds;
            d.u(r, j, seamr) += move * std::cos(delta);
            d.v(r, j, seamr) += move * std::sin(delta);
        }
    }

    for (int i = 0; i <= m - 2; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int upper_lip = d.airpts(i, 2);
        for (int j = upper_lip - nd; j <= upper_lip; ++j) {
            const int ja = (j > 1) ? j - 1 : 1;
            const int jb = (j > 1) ? j : 2;
            const double vang = abs_slope_angle(d.u(i, jb, seamr) - d.u(i, ja, seamr), d.v(i, jb, seamr) - d.v(i, ja, seamr));
            d.u(i, j, cutr) = d.u(i, j, seamr) + d.sewcm * std::sin(vang);
            d.v(i, j, cutr) = d.v(i, j, seamr) + d.sewcm * -std::cos(vang);
        }
    }
}

}  // namespace zcp
