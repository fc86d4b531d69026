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
        unfold_quad(l1, l2, r1, r2, i, j, x0, y0, t, d.pl1x, d.pl1y, d.pl2x, d.pl2y, d.pr1x, d.pr1y, d.pr2x,
                    d.pr2y, true);
    }
}

// The developed lengths of rib `ribrow` over the extrados, the intrados and the inlet, measured on
// the left (right = false) or the right edge of strip row `row`, with the rib's own counts; and its
// widths at the middle of the extrados and of the intrados.
void measure_rib(Design& d, int ribrow, int row, bool right) {
    const int np1 = d.airpts(ribrow, 1), np2 = d.airpts(ribrow, 2), np5 = d.airpts(ribrow, 5);
    auto len = [&](int j) { return right ? strip_side(d.pr1x, d.pr1y, d.pr2x, d.pr2y, row, j)
                                   : strip_side(d.pl1x, d.pl1y, d.pl2x, d.pl2y, row, j); };
    double ext = 0.0, in = 0.0, inl = 0.0;
    for (int j = 1; j <= np2 - 1; ++j) ext += len(j);
    for (int j = np5; j <= np1 - 1; ++j) in += len(j);
    for (int j = np2; j <= np5 - 1; ++j) inl += len(j);
    d.rib(ribrow, edgelenext) = ext;
    d.rib(ribrow, edgelenint) = in;
    d.rib(ribrow, edgeleninl) = inl;
    // A rib without contour points has no middle point and keeps widths of 0.
    const int je = np2 / 2, ji = (np1 + np5) / 2;
    d.rib(ribrow, cellwidthe) = (je >= 1) ? strip_side(d.pl1x, d.pl1y, d.pr1x, d.pr1y, row, je) : 0.0;
    d.rib(ribrow, cellwidthi) = (ji >= 1 && np1 >= 1) ? strip_side(d.pl1x, d.pl1y, d.pr1x, d.pr1y, row, ji) : 0.0;
}

// The intrados chain's first strip of row i, kept in stripnp5 before the inlet chain's last strip
// takes its column np5.
void keep_np5_strip(Design& d, int i) {
    const int np5 = d.airpts(i, 5);
    if (np5 < 1 || !rib_has_points(d, i)) return;
    d.stripnp5(i, 1) = d.pl1x(i, np5);
    d.stripnp5(i, 2) = d.pl1y(i, np5);
    d.stripnp5(i, 3) = d.pl2x(i, np5);
    d.stripnp5(i, 4) = d.pl2y(i, np5);
    d.stripnp5(i, 5) = d.pr1x(i, np5);
    d.stripnp5(i, 6) = d.pr1y(i, np5);
    d.stripnp5(i, 7) = d.pr2x(i, np5);
    d.stripnp5(i, 8) = d.pr2y(i, np5);
}

}  // namespace

// Lays every cell i = 0..m-1 flat in three chains of strips: the extrados (strips 1..np2-1), the
// intrados (np5..np1-1) and the inlet (np2..np5), each from its own origin. The inlet chain's last
// strip takes column np5 of the intrados chain's first strip, which is first kept in stripnp5 (and
// put back once the inlet is tensioned). Then the developed edge lengths of every rib over the
// three zones and the cell widths at the middle of the extrados and the intrados: ribs 0..m-1 on
// the left edge of their cell, the tip rib m on the right edge of cell m - 1.
//
// A cell reads the 3D points of its two ribs and writes only its own row of the strip tables, of
// stripnp5 and of the rib's lengths, so the cells are laid on several cores; the tip rib's row
// follows once the last cell is laid.
void develop_strips(Design& d) {
    const int m = d.nhalfribs;
    d.sewcm = d.sewext / 10.0;
    compute_rows_in_parallel(0, m - 1, [&](int i) {
        // A cell whose left rib has no contour points has no strips.
        const bool strips = rib_has_points(d, i);
        if (strips) {
            const int np1 = d.airpts(i, 1), np2 = d.airpts(i, 2), np5 = d.airpts(i, 5);
            lay_chain(d, i, 1, np2 - 1);
            lay_chain(d, i, np5, np1 - 1);
        }
        keep_np5_strip(d, i);
        if (strips) lay_chain(d, i, d.airpts(i, 2), d.airpts(i, 5));
        measure_rib(d, i, i, false);
    });
    keep_np5_strip(d, m);
    if (m >= 1) measure_rib(d, m, m - 1, true);
}

}  // namespace zcp
