#include <cmath>

#include "model/numbers.h"
#include "panels/panels.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Single-precision length of the polyline of one seam edge between points ja < jb.
double nose_length(const Design& d, int row, int layer, int ja, int jb) {
    double n = 0.0;
    for (int j = ja; j < jb; ++j) {
        const double du = d.u(row, j + 1, layer) - d.u(row, j, layer);
        const double dv = d.v(row, j + 1, layer) - d.v(row, j, layer);
        n = f32(n + std::sqrt(du * du + dv * dv));
    }
    return n;
}

// Factor that gives a nose part of length n the extra length add, in single precision; a nose part
// of no length is left as it is.
double stretch_factor(double n, double add) { return (n == 0.0) ? 1.0 : f32((n + add) / n); }

// Last j in jfirst..jlast-1 whose running length along the edge from jfirst to j + 1 is below
// `limit`; `none` when even the first segment reaches it.
int last_below(const Design& d, int row, int layer, int jfirst, int jlast, double limit, int none) {
    int found = none;
    double len = 0.0;
    for (int j = jfirst; j <= jlast - 1; ++j) {
        const double du = d.u(row, j + 1, layer) - d.u(row, j, layer);
        const double dv = d.v(row, j + 1, layer) - d.v(row, j, layer);
        len += std::sqrt(du * du + dv * dv);
        if (len < limit) found = j;
    }
    return found;
}

// Point `to` = 2 P(at) - P(from) on one seam edge: the edge extended by its end segment.
void extend_edge(Design& d, int row, int layer, int to, int at, int from) {
    d.u(row, to, layer) = 2.0 * d.u(row, at, layer) - d.u(row, from, layer);
    d.v(row, to, layer) = 2.0 * d.v(row, at, layer) - d.v(row, from, layer);
}

// Lengths of the panel edges sewn to rib i (right edge of cell i - 1, left edge of cell i) and of
// its contour over points ja..jb, into the three columns named, with the lengths each panel edge is
// to gain (nose_match_scale times the rib's excess).
void seam_lengths(Design& d, int i, int ja, int jb, int cl, int cr, int cc, int addl, int addr) {
    d.rib(i, cl) = edge_length(d.u, d.v, i - 1, seamr, ja, jb);
    d.rib(i, cc) = edge_length(d.u, d.v, i, ribcontour, ja, jb);
    d.rib(i, cr) = edge_length(d.u, d.v, i, seaml, ja, jb);
    d.rib(i, addl) = d.nose_match_scale * (d.rib(i, cc) - d.rib(i, cl));
    d.rib(i, addr) = d.nose_match_scale * (d.rib(i, cc) - d.rib(i, cr));
}

// Row 0 is the mirror of rib 1: its left and right panel edges are rib 1's right and left ones.
void mirror_lengths(Design& d, int cl, int cr, int cc, int addl, int addr) {
    d.rib(0, cl) = d.rib(1, cr);
    d.rib(0, cc) = d.rib(1, cc);
    d.rib(0, cr) = d.rib(1, cl);
    d.rib(0, addl) = d.nose_match_scale * (d.rib(1, cc) - d.rib(1, cr));
    d.rib(0, addr) = d.nose_match_scale * (d.rib(1, cc) - d.rib(1, cl));
}

}  // namespace

// Stretching mode, extrados. The nose part of an edge starts where the share skintens(3, 1) of the
// edge's length, counted from the upper lip, begins (nose_limit_left on the left panel's right
// edge, nose_limit_right on the right panel's left edge; the whole edge when its first segment
// already reaches into it). Both seam edges sewn to each rib keep their segment directions there
// and are scaled so that they gain nose_match_scale times the rib's excess length, then extended by
// their last segment past the lip.
void stretch_extrados_nose(Design& d) {
    const int m = d.nhalfribs;
    for (int i = 1; i <= m; ++i) {
        if (!rib_has_points(d, i)) continue;
        seam_lengths(d, i, 1, d.airpts(i, 2), lenpanlext, lenpanrext, lenribext, addlenlext, addlenrext);
    }
    mirror_lengths(d, lenpanlext, lenpanrext, lenribext, addlenlext, addlenrext);

    const double p = d.skintens(3, 1);
    for (int i = 1; i <= m; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int upper_lip = d.airpts(i, 2);
        const double ll = d.rib(i, lenpanlext), lr = d.rib(i, lenpanrext);
        d.nose_limit_left(i) = last_below(d, i - 1, seamr, 1, upper_lip, ll - p * ll / 100.0, 1);
        d.nose_limit_right(i) = last_below(d, i, seaml, 1, upper_lip, lr - p * lr / 100.0, 1);
    }
    d.nose_limit_left(0) = d.nose_limit_left(1);
    d.nose_limit_right(0) = d.nose_limit_right(1);

    for (int i = 1; i <= m; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int upper_lip = d.airpts(i, 2);
        const double f = stretch_factor(nose_length(d, i - 1, seamr, d.nose_limit_left(i), upper_lip),
                                        d.rib(i, addlenlext));
        rebuild_edge(d.u, d.v, i - 1, seamr, d.nose_limit_left(i), upper_lip, f, 0.0);
        if (upper_lip >= 2) extend_edge(d, i - 1, seamr, upper_lip + 1, upper_lip, upper_lip - 1);
    }
    for (int i = 0; i <= m - 1; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int upper_lip = d.airpts(i, 2);
        const double f = stretch_factor(nose_length(d, i, seaml, d.nose_limit_right(i), upper_lip),
                                        d.rib(i, addlenrext));
        rebuild_edge(d.u, d.v, i, seaml, d.nose_limit_right(i), upper_lip, f, 0.0);
        if (upper_lip >= 2) extend_edge(d, i, seaml, upper_lip + 1, upper_lip, upper_lip - 1);
    }
}

// Stretching mode, intrados. The nose part runs from the lower lip lower_lip to nose_limit_left
// (nose_limit_right), the last point within the share skintens(3, 3) of the edge's length from the
// lip (none when the first segment already passes it). The left panel's right edge is scaled over
// its nose part from nose_limit_left towards the lip; the right panel's left edge has its nose
// length summed to nose_limit_right and is scaled over the segments from nose_limit_left towards
// the lip, then extended by its first segment before the lip.
void stretch_intrados_nose(Design& d) {
    const int m = d.nhalfribs;
    for (int i = 1; i <= m; ++i) {
        if (!rib_has_points(d, i)) continue;
        seam_lengths(d, i, d.airpts(i, 5), d.airpts(i, 1), lenpanlint, lenpanrint, lenribint, addlenlint,
                     addlenrint);
    }
    mirror_lengths(d, lenpanlint, lenpanrint, lenribint, addlenlint, addlenrint);
    if (m >= 1) d.rib(m, lenpanrint) = d.rib(m, lenribint);

    const double p = d.skintens(3, 3);
    for (int i = 1; i <= m; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int last_point = d.airpts(i, 1), lower_lip = d.airpts(i, 5);
        d.nose_limit_left(i) = last_below(d, i - 1, seamr, lower_lip, last_point, p * d.rib(i, lenpanlint) / 100.0,
                                          lower_lip);
        d.nose_limit_right(i) = last_below(d, i, seaml, lower_lip, last_point, p * d.rib(i, lenpanrint) / 100.0,
                                           lower_lip);
    }
    d.nose_limit_left(0) = d.nose_limit_left(1);
    d.nose_limit_right(0) = d.nose_limit_right(1);

    for (int i = 1; i <= m; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int lower_lip = d.airpts(i, 5);
        const double f = stretch_factor(nose_length(d, i - 1, seamr, lower_lip, d.nose_limit_left(i)),
                                        d.rib(i, addlenlint));
        rebuild_edge(d.u, d.v, i - 1, seamr, d.nose_limit_left(i), lower_lip, f, 0.0);
    }
    for (int i = 0; i <= m - 1; ++i) {
        if (!rib_has_points(d, i)) continue;
        const int lower_lip = d.airpts(i, 5);
        const double f = stretch_factor(nose_length(d, i, seaml, lower_lip, d.nose_limit_right(i)),
                                        d.rib(i, addlenrint));
        rebuild_edge(d.u, d.v, i, seaml, d.nose_limit_left(i), lower_lip, f, 0.0);
        if (lower_lip >= 2) extend_edge(d, i, seaml, lower_lip - 1, lower_lip, lower_lip + 1);
    }
}

}  // namespace zcp
