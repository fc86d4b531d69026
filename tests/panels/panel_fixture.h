#pragma once
// Hand-made wings for the panel-development tests: every rib the same plane contour in the
// chordwise-vertical plane, the ribs side by side at a fixed spacing (rib 0 the mirror of rib 1), so
// that every cell develops into a rectangle.
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "model/design.h"

namespace zcp::paneltest {

// Contour point j of n: an extrados from the trailing edge (100, 0) over the nose to (0, 0) on the
// points 1..upper_lip, a straight inlet down to (0, -3) over inlet_count points, an intrados back
// to (100, 0).
inline void contour_point(int j, int last_point, int upper_lip, int inlet_count, double& y, double& z) {
    const int lower_lip = upper_lip + inlet_count - 1;
    const double pi = 3.141592653589793;
    if (j <= upper_lip) {
        const double s = static_cast<double>(j - 1) / (upper_lip - 1);  // 0 at the trailing edge
        y = 100.0 * (1.0 - s);
        z = 8.0 * std::sin(pi * s);
    } else if (j <= lower_lip) {
        y = 0.0;
        z = -3.0 * static_cast<double>(j - upper_lip) / (inlet_count - 1);
    } else {
        const double s = static_cast<double>(j - lower_lip) / (last_point - lower_lip);
        y = 100.0 * s;
        z = -3.0 * (1.0 - s);
    }
}

// m cells of spacing `width`; each rib last_point points (upper_lip extrados, inlet_count inlet).
// Rib i lies at x = (i - 0.5) width, so rib 0 mirrors rib 1 and cell 0 is a centre cell.
inline std::unique_ptr<Design> rect_wing(int m, int last_point, int upper_lip, int inlet_count, double width = 20.0) {
    auto d = std::make_unique<Design>();
    d->nhalfribs = m;
    d->wingtype = "ds";
    d->rib1_planx_f32 = 0.5 * width;
    d->sewext = 10.0;
    d->sewint = 8.0;
    d->nose_match_pts = 1000;
    for (int i = 0; i <= m; ++i) {
        d->airpts(i, 1) = last_point;
        d->airpts(i, 2) = upper_lip;
        d->airpts(i, 3) = inlet_count;
        d->airpts(i, 4) = last_point - (upper_lip + inlet_count - 1) + 1;
        d->airpts(i, 5) = upper_lip + inlet_count - 1;
        for (int j = 1; j <= last_point; ++j) {
            double y = 0, z = 0;
            contour_point(j, last_point, upper_lip, inlet_count, y, z);
            d->x(i, j) = (i - 0.5) * width;
            d->y(i, j) = y;
            d->z(i, j) = z;
            d->u(i, j, ribcontour) = y;
            d->v(i, j, ribcontour) = z;
        }
    }
    return d;
}

// The skin-tension table of section 05 used by the tests (breakpoint and width per cent, extrados
// then intrados), rows 1 (at the lip) to 6 (at the trailing edge).
inline void set_skintens(Design& d) {
    const double t[6][4] = {{0, 1.6, 0, 0.6},   {4, 1.3, 10, 0.4}, {12, 1.0, 30, 0.2},
                            {25, 0.7, 60, 0.1}, {50, 0.4, 85, 0.05}, {100, 0, 100, 0}};
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) d.skintens(r, c) = t[r - 1][c - 1];
}

inline double gap(const Design& d, int i, int j, int la, int lb) {
    const double du = d.u(i, j, la) - d.u(i, j, lb), dv = d.v(i, j, la) - d.v(i, j, lb);
    return std::sqrt(du * du + dv * dv);
}

// Whether the closed polygon p (its last corner joined to its first) crosses itself: two of its
// sides that share no corner cross each other (touching does not count).
inline bool crosses_itself(const std::vector<std::array<double, 2>>& p) {
    const std::size_t n = p.size();
    auto side = [](const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
        const double o = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        return (o > 0.0) - (o < 0.0);
    };
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 2; b < n; ++b) {
            if (a == 0 && b == n - 1) continue;  // the closing side meets the first one
            const auto &p1 = p[a], &p2 = p[(a + 1) % n], &q1 = p[b], &q2 = p[(b + 1) % n];
            if (side(p1, p2, q1) * side(p1, p2, q2) < 0 && side(q1, q2, p1) * side(q1, q2, p2) < 0) return true;
        }
    return false;
}

}  // namespace zcp::paneltest
