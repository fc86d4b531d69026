#include <cmath>

#include "lines/lines.h"
#include "model/numbers.h"

namespace zcp {

namespace {

// Anchor j of row h from its rib-plane point anchor2d to 3D: turned by the washin about the pivot
// and then lowered by vertoffset (anchwashin), rolled (anchrolled) and placed on the vault
// (anchor3d).
void anchor_to_3d(Design& d, int h, int j) {
    const double a = d.rib(h, washin) * d.pi / 180.0;
    const double b = d.rib(h, rollangle) * d.pi / 180.0;
    const double e = d.rib(h, chord) * d.rib(h, washpivot) / 100.0;
    const double u = d.u(h, j, anchor2d), v = d.v(h, j, anchor2d);
    const double uw = e + (u - e) * std::cos(a) + v * std::sin(a);
    const double vw = v * std::cos(a) + (e - u) * std::sin(a) - d.rib(h, vertoffset);
    d.u(h, j, anchwashin) = uw;
    d.v(h, j, anchwashin) = vw;
    const double ur = uw, vr = vw * std::cos(b), wr = -vw * std::sin(b);
    d.u(h, j, anchrolled) = ur;
    d.v(h, j, anchrolled) = vr;
    d.w(h, j, anchrolled) = wr;
    d.u(h, j, anchor3d) = d.rib(h, vaultx) - wr;
    d.v(h, j, anchor3d) = ur + d.rib(h, planyle);
    d.w(h, j, anchor3d) = d.rib(h, vaultz) - vr;
}

}  // namespace

// Line anchors j = 1..nanchors of ribs 1..nhalfribs in 3D, row 0 the mirror of rib 1 (its 3D point
// only, x negated). Brake anchors (j = 6) of rows 0..nhalfribs, row 0 from its own columns, then
// moved by the brake distribution at the rib's span position q = 100 planx / planx(tip) (single
// precision): the displacement d goes along the rib's rolled vertical, x up by d sin(roll) and z
// down by d cos(roll) (each single precision); a row outside the table keeps the offsets of the row
// before it (row 0 none). Single-surface wings then move each line anchor onto the skin, the mean
// of the extrados points anchor_seg_upper - 1 and anchor_seg_upper of its rib, keeping the airfoil
// position in anchor3dorg; row-A anchors stay there when keep_anchor_a is 1, and so do all anchors
// of a rib without a mini-rib (minirib 0). A rib whose anchor meets no extrados segment
// (anchor_seg_upper 0) keeps that anchor where it is.
void place_anchors_3d(Design& d) {
    const int m = d.nhalfribs;
    for (int h = 1; h <= m; ++h)
        for (int j = 1; j <= line_anchors(d, h); ++j) anchor_to_3d(d, h, j);
    for (int j = 1; j <= line_anchors(d, 1); ++j) {
        d.u(0, j, anchor3d) = -d.u(1, j, anchor3d);
        d.v(0, j, anchor3d) = d.v(1, j, anchor3d);
        d.w(0, j, anchor3d) = d.w(1, j, anchor3d);
    }

    double dx = 0.0, dz = 0.0;
    for (int h = 0; h <= m; ++h) {
        anchor_to_3d(d, h, 6);
        const double q = f32(100.0 * d.rib(h, planx) / d.rib(m, planx));
        double disp = 0.0;
        if (brake_displacement(d.brkdist, q, disp)) {
            const double b = d.rib(h, rollangle) * d.pi / 180.0;
            dx = f32(disp * std::sin(b));
            dz = f32(disp * std::cos(b));
        }
        d.u(h, 6, anchor3d) = d.u(h, 6, anchor3d) + dx;
        d.w(h, 6, anchor3d) = d.w(h, 6, anchor3d) - dz;
    }

    if (d.wingtype != "ss") return;
    for (int h = 0; h <= m; ++h) {
        for (int j = 1; j <= line_anchors(d, h); ++j) {
            d.u(h, j, anchor3dorg) = d.u(h, j, anchor3d);
            d.v(h, j, anchor3dorg) = d.v(h, j, anchor3d);
            d.w(h, j, anchor3dorg) = d.w(h, j, anchor3d);
            const int i = trunc_int(d.anchor_seg_upper(h, j));
            if (i >= 2 && i <= d.airpts(h, 1)) {
                d.u(h, j, anchor3d) = (d.x(h, i - 1) + d.x(h, i)) / 2.0;
                d.v(h, j, anchor3d) = (d.y(h, i - 1) + d.y(h, i)) / 2.0;
                d.w(h, j, anchor3d) = (d.z(h, i - 1) + d.z(h, i)) / 2.0;
            }
            if ((d.keep_anchor_a == 1 && j == 1) || d.rib(h, minirib) == 0.0) {
                d.u(h, j, anchor3d) = d.u(h, j, anchor3dorg);
                d.v(h, j, anchor3d) = d.v(h, j, anchor3dorg);
                d.w(h, j, anchor3d) = d.w(h, j, anchor3dorg);
            }
        }
    }
}

}  // namespace zcp
