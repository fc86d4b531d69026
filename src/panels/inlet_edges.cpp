#include <algorithm>
#include <cmath>
#include <vector>

#include "geom/geom.h"
#include "model/numbers.h"
#include "panels/panels.h"
#include "panels/rows_in_parallel.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Linear width law of one inlet edge: y1 at the upper lip, y2 at the edge's inlet length x2; an
// inlet of no length keeps y1.
struct InletLaw {
    double y1, y2, x2;
    double at(double s) const { return (x2 == 0.0) ? y1 : y1 + s * (y2 - y1) / x2; }
};

// The law of the edge sewn to rib `ribrow` in cell i. Section 05: row 1's extrados width at the
// upper lip and its intrados width at the lower lip. Section 31: the first row's extrados width and
// the last row's intrados width of the rib's table (no width where the rib has no rows). Any other
// stmode: no extra width.
InletLaw inlet_law(const Design& d, int i, int ribrow) {
    const double we = d.rib(i, cellwidthe), wi = d.rib(i, cellwidthi);
    InletLaw law{0.0, 0.0, d.rib(ribrow, edgeleninl)};
    if (d.stmode == 0) {
        law.y1 = d.skintens(1, 2) * we / 100.0;
        law.y2 = d.skintens(1, 4) * wi / 100.0;
    } else if (d.stmode == 1) {
        const int n = d.stnpts(ribrow);
        law.y1 = d.skinnew(ribrow, 1, 2) * we / 100.0;
        law.y2 = (n >= 1) ? d.skinnew(ribrow, n, 4) * wi / 100.0 : 0.0;
    }
    return law;
}

// Left inlet edge of cell i: running length from the upper lip, widths (0 where the law gives
// 0.001 cm or less), seam and cut points at the start of each inlet strip on the outward normal;
// the two lip points again with the normal (-sin t, cos t) of their strip.
void left_inlet_edge(Design& d, int i, const InletLaw& law, double allow) {
    const int upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
    d.u(i, upper_lip, tensionl) = 0.0;
    for (int j = upper_lip; j <= lower_lip; ++j)
        d.u(i, j + 1, tensionl) = d.u(i, j, tensionl) + strip_side(d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, i,
            j);
    d.v(i, upper_lip, tensionl) = law.y1;
    const double floor = static_cast<double>(0.001f);
    for (int j = upper_lip; j <= lower_lip; ++j) {
        const double w = law.at(d.u(i, j + 1, tensionl));
        d.v(i, j + 1, tensionl) = (w <= floor) ? 0.0 : w;
    }
    // A strip of no length (a repeated airfoil point) takes its nearest neighbour's direction.
    auto live = [&](int j) { return live_strip(d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, i, j, upper_lip, lower_lip); };
    for (int j = upper_lip; j <= lower_lip; ++j) {
        const int k = live(j);
        const SideDir sd = side_dir(d.quad_l2x(i, k) - d.quad_l1x(i, k), d.quad_l2y(i, k) - d.quad_l1y(i, k), -1);
        place_seam_point(d, i, j, seaml, cutl, d.quad_l1x(i, j), d.quad_l1y(i, j), d.v(i, j, tensionl), sd.sx * sd.sina,
                         sd.sy * sd.cosa, allow);
    }
    for (int j : {upper_lip, lower_lip}) {
        const int k = live(j);
        const double t = abs_slope_angle(d.quad_l2x(i, k) - d.quad_l1x(i, k), d.quad_l2y(i, k) - d.quad_l1y(i, k));
        place_seam_point(d, i, j, seaml, cutl, d.quad_l1x(i, j), d.quad_l1y(i, j), d.v(i, j, tensionl), -std::sin(t),
                         std::cos(t), allow);
    }
}

// Right inlet edge of cell i: widths without a lower bound, each point from the end of the strip
// before it on the normal (sin t, -cos t), the upper lip point from the start of its own strip.
void right_inlet_edge(Design& d, int i, const InletLaw& law, double allow) {
    const int upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
    d.u(i, upper_lip, tensionr) = 0.0;
    for (int j = upper_lip; j <= lower_lip - 1; ++j)
        d.u(i, j + 1, tensionr) = d.u(i, j, tensionr) + strip_side(d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y, i,
            j);
    d.v(i, upper_lip, tensionr) = law.y1;
    for (int j = upper_lip; j <= lower_lip - 1; ++j) d.v(i, j + 1, tensionr) = law.at(d.u(i, j + 1, tensionr));
    // A strip of no length (a repeated airfoil point) takes its nearest neighbour's direction.
    auto live = [&](int j) { return live_strip(d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y, i, j, upper_lip, std::max(upper_lip, lower_lip - 1)); };
    for (int j = upper_lip; j <= lower_lip - 1; ++j) {
        const int k = live(j);
        const double t = abs_slope_angle(d.quad_r2x(i, k) - d.quad_r1x(i, k), d.quad_r2y(i, k) - d.quad_r1y(i, k));
        place_seam_point(d, i, j + 1, seamr, cutr, d.quad_r2x(i, j), d.quad_r2y(i, j), d.v(i, j + 1, tensionr),
                         std::sin(t), -std::cos(t), allow);
    }
    const int k = live(upper_lip);
    const double t = abs_slope_angle(d.quad_r2x(i, k) - d.quad_r1x(i, k), d.quad_r2y(i, k) - d.quad_r1y(i, k));
    place_seam_point(d, i, upper_lip, seamr, cutr, d.quad_r1x(i, upper_lip), d.quad_r1y(i, upper_lip),
                     d.v(i, upper_lip, tensionr), std::sin(t), -std::cos(t), allow);
}

// Cell i's inlet edges, developed in layers 9 to 12 of its row and stored in
// dev_inlet_u/dev_inlet_v. The points of layers 9 to 12 the inlet overwrites within 1..last_point
// (the two lips and the points between them) are kept first and put back.
void develop_inlet(Design& d, int i) {
    const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
    const int jfirst = std::max(1, std::min(upper_lip, lower_lip)), jlast = std::min(last_point,
                                std::max(upper_lip, lower_lip));
    const int layers = cutr - seaml + 1;
    std::vector<double> kept(static_cast<std::size_t>(2 * layers * std::max(0, jlast - jfirst + 1)));
    std::size_t n = 0;
    for (int j = jfirst; j <= jlast; ++j)
        for (int k = seaml; k <= cutr; ++k) {
            kept[n++] = d.u(i, j, k);
            kept[n++] = d.v(i, j, k);
        }

    const double tenth = static_cast<double>(0.1f);
    const double wi = (d.stmode == 1 && d.rib(i + 1, venttype) >= 1.0) ? d.sewext : d.sewint;
    left_inlet_edge(d, i, inlet_law(d, i, i), tenth * wi);
    right_inlet_edge(d, i, inlet_law(d, i, i + 1), tenth * wi);
    for (int b = 1; b <= d.airpts(i, 3); ++b)
        for (int k = seaml; k <= cutr; ++k) {
            d.dev_inlet_u(i, b, k) = d.u(i, upper_lip + b - 1, k);
            d.dev_inlet_v(i, b, k) = d.v(i, upper_lip + b - 1, k);
        }

    n = 0;
    for (int j = jfirst; j <= jlast; ++j)
        for (int k = seaml; k <= cutr; ++k) {
            d.u(i, j, k) = kept[n++];
            d.v(i, j, k) = kept[n++];
        }
}

}  // namespace

void begin_inlet_edges(Design& d) {
    d.first_panel = (static_cast<float>(d.rib1_planx_f32) < 0.01f) ? 1 : 0;
    d.sewcm = d.sewint / 10.0;
}

// Points 1..upper_lip of layers seaml..cutr of each cell with points; a row's inlet changes none
// of them (it puts the upper lip back), so they are stored before any row's inlet.
void store_extrados_edges(Design& d) {
    const int m = d.nhalfribs;
    if (m - 1 < d.first_panel) return;
    std::vector<int> from, count;
    for (int i = d.first_panel; i <= m - 1; ++i) {
        from.push_back(1);
        count.push_back(rib_has_points(d, i) ? std::max(0, d.airpts(i, 2)) : 0);
    }
    store_edges(d, d.first_panel, m - 1, from, count, d.dev_extrados_u, d.dev_extrados_v);
}

void cell_inlet_edges(Design& d, int i) {
    if (i >= d.first_panel && i <= d.nhalfribs - 1 && rib_has_points(d, i)) develop_inlet(d, i);
    const int lower_lip = d.airpts(i, 5);
    if (lower_lip < 1 || !rib_has_points(d, i)) return;
    d.quad_l1x(i, lower_lip) = d.lower_lip_strip(i, 1);
    d.quad_l1y(i, lower_lip) = d.lower_lip_strip(i, 2);
    d.quad_l2x(i, lower_lip) = d.lower_lip_strip(i, 3);
    d.quad_l2y(i, lower_lip) = d.lower_lip_strip(i, 4);
    d.quad_r1x(i, lower_lip) = d.lower_lip_strip(i, 5);
    d.quad_r1y(i, lower_lip) = d.lower_lip_strip(i, 6);
    d.quad_r2x(i, lower_lip) = d.lower_lip_strip(i, 7);
    d.quad_r2y(i, lower_lip) = d.lower_lip_strip(i, 8);
}

// A cell's inlet reads and writes only its own row of the edges and the strips (and reads the
// lengths and the vent of its right rib), so rows 0..m are done on several cores; the points it
// keeps are its own.
void inlet_edges(Design& d) {
    begin_inlet_edges(d);
    store_extrados_edges(d);
    compute_rows_in_parallel(0, d.nhalfribs, [&](int i) { cell_inlet_edges(d, i); });
}

}  // namespace zcp
