#include <algorithm>
#include <cmath>
#include <vector>

#include "model/numbers.h"
#include "panels/panels.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// The turn that restores the width change e (single precision) over the nose chord D: 0 below
// 0.01 cm, else asin(e / D) in single precision. A nose chord of no length gives no turn and a
// change larger than the chord the largest turn (a quarter turn).
double lip_turn(double e, double chord) {
    const float ef = static_cast<float>(e);
    if (std::fabs(ef) < 0.01f || chord == 0.0) return 0.0;
    const double r = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(ef) / chord));
    return f32(std::asin(r));
}

double point_gap(const Design& d, int row, int ja, int jb) {
    const double du = d.u(row, ja, seaml) - d.u(row, jb, seaml), dv = d.v(row, ja, seaml) - d.v(row, jb, seaml);
    return std::sqrt(du * du + dv * dv);
}

void lip_widths(Design& d, int col, int pointcol) {
    for (int i = 0; i <= d.nhalfribs - 1; ++i)
        if (rib_has_points(d, i)) d.rib(i, col) = seam_gap(d, i, d.airpts(i, pointcol));
}

// Five passes on the panel width at one lip (column `now` measured at point `lip` of each cell,
// `was` its value after the tension). In stretching mode each pass turns, for cells ifirst..m-1,
// the nose part of the left seam edge from point jfix(i) to the lip about jfix(i), by the turn that
// gives back the width change over the nose chord from nose_limit_left(i) to the lip; `sense` sets
// the turn so that the lip corner moves back towards the other edge whichever way the nose segments
// lean. Each pass ends by measuring the width again.
void lip_passes(Design& d, int now, int was, int lipcount, int ifirst, const Table1<int>& jfix, double sense) {
    const int m = d.nhalfribs;
    lip_widths(d, now, lipcount);
    const bool stretching = d.nose_match_pts == 1000;
    for (int pass = 1; pass <= 5; ++pass) {
        if (stretching) {
            for (int i = ifirst; i <= m - 1; ++i) {
                if (!rib_has_points(d, i)) continue;
                const int lip = d.airpts(i, lipcount);
                const double e = f32(d.rib(i, now) - d.rib(i, was));
                const double rho = lip_turn(e, point_gap(d, i, d.nose_limit_left(i), lip));
                rebuild_edge(d.u, d.v, i, seaml, jfix(i), lip, 1.0, sense * rho);
            }
        }
        lip_widths(d, now, lipcount);
    }
}

}  // namespace

// lipwidthe1, the panel width at the upper lip after the nose correction, and the five extrados
// passes on the left seam edges of cells 1..m-1 from nose_limit_right to the upper lip.
void extrados_lip_passes(Design& d) { lip_passes(d, lipwidthe1, lipwidthe0, 2, 1, d.nose_limit_right, -1.0); }

// lipwidthi1 and the five intrados passes on the left seam edges of cells 2..m-1 from
// nose_limit_left to the lower lip.
void intrados_lip_passes(Design& d) { lip_passes(d, lipwidthi1, lipwidthi0, 5, 2, d.nose_limit_left, 1.0); }

// The intrados edges of cells first_panel..m-1, points lower_lip..last_point of layers 9 to 12, as
// points 1.. of dev_intrados_u/dev_intrados_v.
void store_intrados_edges(Design& d) {
    const int m = d.nhalfribs;
    if (m - 1 < d.first_panel) return;
    std::vector<int> from, count;
    for (int i = d.first_panel; i <= m - 1; ++i) {
        const int last_point = d.airpts(i, 1), lower_lip = d.airpts(i, 5);
        from.push_back(lower_lip);
        count.push_back(rib_has_points(d, i) ? std::max(0, last_point - lower_lip + 1) : 0);
    }
    store_edges(d, d.first_panel, m - 1, from, count, d.dev_intrados_u, d.dev_intrados_v);
}

}  // namespace zcp
