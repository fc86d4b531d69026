#include "geom/geom.h"
#include "panels/panels.h"
#include "panels/rows_in_parallel.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Strips jfirst..jlast of cell i (left rib i, right rib i + 1) laid as one chain from the origin
// with its first base along the first axis.
void lay_chain(Design& d, int i, int jfirst, int jlast) {
    double x0 = 0.0, y0 = 0.0, t = 0.0;
    for (int j = jfirst; j <= jlast; ++j) {
        const double l1[3] = {d.x(i, j), d.y(i, j), d.z(i, j)};
        const double l2[3] = {d.x(i, j + 1), d.y(i, j + 1), d.z(i, j + 1)};
        const double r1[3] = {d.x(i + 1, j), d.y(i + 1, j), d.z(i + 1, j)};
        const double r2[3] = {d.x(i + 1, j + 1), d.y(i + 1, j + 1), d.z(i + 1, j + 1)};
        unfold_quad(l1, l2, r1, r2, i, j, x0, y0, t, d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, d.quad_r1x,
                    d.quad_r1y, d.quad_r2x, d.quad_r2y, true);
    }
}

// The developed lengths of rib `ribrow` over the extrados, the intrados and the inlet, measured on
// the left (right = false) or the right edge of strip row `row`, with the rib's own counts; and its
// widths at the middle of the extrados and of the intrados.
void measure_rib(Design& d, int ribrow, int row, bool right) {
    const int last_point = d.airpts(ribrow, 1), upper_lip = d.airpts(ribrow, 2), lower_lip = d.airpts(ribrow, 5);
    auto len = [&](int j) { return right ? strip_side(d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y, row, j)
                                   : strip_side(d.quad_l1x, d.quad_l1y, d.quad_l2x, d.quad_l2y, row, j); };
    double ext = 0.0, in = 0.0, inl = 0.0;
    for (int j = 1; j <= upper_lip - 1; ++j) ext += len(j);
    for (int j = lower_lip; j <= last_point - 1; ++j) in += len(j);
    for (int j = upper_lip; j <= lower_lip - 1; ++j) inl += len(j);
    d.rib(ribrow, edgelenext) = ext;
    d.rib(ribrow, edgelenint) = in;
    d.rib(ribrow, edgeleninl) = inl;
    // A rib without contour points has no middle point and keeps widths of 0.
    const int je = upper_lip / 2, ji = (last_point + lower_lip) / 2;
    d.rib(ribrow, cellwidthe) = (je >= 1) ? strip_side(d.quad_l1x, d.quad_l1y, d.quad_r1x, d.quad_r1y, row, je) : 0.0;
    d.rib(ribrow, cellwidthi) = (ji >= 1 && last_point >= 1) ? strip_side(d.quad_l1x, d.quad_l1y, d.quad_r1x,
          d.quad_r1y, row, ji) : 0.0;
}

// The intrados chain's first strip of row i, kept in lower_lip_strip before the inlet chain's last
// strip takes its column lower_lip.
void keep_lower_lip_strip(Design& d, int i) {
    const int lower_lip = d.airpts(i, 5);
    if (lower_lip < 1 || !rib_has_points(d, i)) return;
    d.lower_lip_strip(i, 1) = d.quad_l1x(i, lower_lip);
    d.lower_lip_strip(i, 2) = d.quad_l1y(i, lower_lip);
    d.lower_lip_strip(i, 3) = d.quad_l2x(i, lower_lip);
    d.lower_lip_strip(i, 4) = d.quad_l2y(i, lower_lip);
    d.lower_lip_strip(i, 5) = d.quad_r1x(i, lower_lip);
    d.lower_lip_strip(i, 6) = d.quad_r1y(i, lower_lip);
    d.lower_lip_strip(i, 7) = d.quad_r2x(i, lower_lip);
    d.lower_lip_strip(i, 8) = d.quad_r2y(i, lower_lip);
}

}  // namespace

// Lays every cell i = 0..m-1 flat in three chains of strips: the extrados (strips 1..upper_lip-1),
// the intrados (lower_lip..last_point-1) and the inlet (upper_lip..lower_lip), each from its own
// origin. The inlet chain's last strip takes column lower_lip of the intrados chain's first strip,
// which is first kept in lower_lip_strip (and put back once the inlet is tensioned). Then the
// developed edge lengths of every rib over the three zones and the cell widths at the middle of the
// extrados and the intrados: ribs 0..m-1 on the left edge of their cell, the tip rib m on the right
// edge of cell m - 1.
//
// A cell reads the 3D points of its two ribs and writes only its own row of the strip tables, of
// lower_lip_strip and of the rib's lengths, so the cells are laid on several cores; the tip rib's row
// follows once the last cell is laid.
void develop_strips(Design& d) {
    const int m = d.nhalfribs;
    d.sewcm = d.sewext / 10.0;
    compute_rows_in_parallel(0, m - 1, [&](int i) {
        // A cell whose left rib has no contour points has no strips.
        const bool strips = rib_has_points(d, i);
        if (strips) {
            const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
            lay_chain(d, i, 1, upper_lip - 1);
            lay_chain(d, i, lower_lip, last_point - 1);
        }
        keep_lower_lip_strip(d, i);
        if (strips) lay_chain(d, i, d.airpts(i, 2), d.airpts(i, 5));
        measure_rib(d, i, i, false);
    });
    keep_lower_lip_strip(d, m);
    if (m >= 1) measure_rib(d, m, m - 1, true);
}

}  // namespace zcp
