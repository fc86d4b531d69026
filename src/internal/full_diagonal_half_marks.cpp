#include <algorithm>
#include <cmath>

#include "dxf/dxf.h"
#include "geom/geom.h"
#include "internal/full_diagonal.h"
#include "model/numbers.h"

namespace zcp {

namespace {

constexpr int kMaxDiagonalAnchors = 5;

// One edge of a developed half: station p at (x(h, p), y(h, p)).
struct Edge {
    const Table2<double>& tx;
    const Table2<double>& ty;
    int h;
    double x(int p) const { return tx(h, p); }
    double y(int p) const { return ty(h, p); }
};

// The point of edge e at the length t from its rear end (station 121), walking the segments from
// station 121 to station 2 (the segment from station 2 to station 1 is not searched); the running
// length is held in single precision. Returns whether a segment covers t, with the point and the
// angle of that segment in [0, pi).
bool point_from_rear(const Edge& e, double t, double pi, double& mx, double& my, double& ang) {
    double r = 0.0;
    for (int b = kDiagonalPoints; b >= 3; --b) {
        const double dx = e.x(b - 1) - e.x(b), dy = e.y(b - 1) - e.y(b);
        const double l = std::sqrt(dx * dx + dy * dy);
        const double rn = f32(r + l);
        if (r <= t && t < rn) {
            mx = e.x(b) + dx * (t - r) / l;
            my = e.y(b) + dy * (t - r) / l;
            ang = -std::atan((e.y(b) - e.y(b - 1)) / (e.x(b) - e.x(b - 1)));
            if (ang < 0.0) ang += pi;
            return true;
        }
        r = rn;
    }
    return false;
}

// The x at height y on the line through (x1, y1) and (x2, y2); an upright segment gives its x.
double x_at_height(double x1, double y1, double x2, double y2, double y) {
    if (x2 == x1) return x1;
    const double sl = (y2 - y1) / (x2 - x1);
    const double m = y1 - sl * x1;
    return (y - m) / sl;
}

// Equidistant marks of edge e at k markdist from the trailing edge of the rib it is sewn to; base
// is that length at the rear end of the edge, len the edge's developed length; the mark is set off
// by markinset along side (sx sin N, sy cos N).
void edge_marks(Sheet& s, const Design& d, const Edge& e, double base, double len, double sx, double sy, double x0,
                double y0) {
    const double w = d.markinset;
    for (int k = 1; k <= 60; ++k) {
        const double t = f32(k * d.markdist);
        if (!(base <= t && t <= base + len)) continue;
        double mx, my, ang;
        if (!point_from_rear(e, t - base, d.pi, mx, my, ang)) continue;
        const double X = f32(mx + sx * w * std::sin(ang)), Y = f32(my + sy * w * std::cos(ang));
        point(s, d.markstypes, x0 + X, y0 + Y, 3);
    }
}

}  // namespace

void draw_diagonal_piece_marks(Sheet& sheet, const Design& d, int k, int h, bool right, double x0, double y0,
                               double lenp, double lenq, int icolor) {
    const int i = right ? h : h + 1;
    const Edge P{d.quad_l1x, d.quad_l1y, h};
    const Edge Q{d.quad_r1x, d.quad_r1y, h};
    const Edge& E = right ? P : Q;  // sewn to the intrados of rib i
    const Edge& O = right ? Q : P;  // sewn to the extrados of the neighbour
    const double lenE = right ? lenp : lenq, lenO = right ? lenq : lenp;
    const double arcO = d.rib(right ? i + 1 : i - 1, diag_arc_extrados);
    const double arcE = d.rib(i, diag_arc_intrados);
    // Sides of the insets: (-sin, +cos) on P, (+sin, -cos) on Q.
    const double eo = right ? 1.0 : -1.0, ee = -eo;

    edge_marks(sheet, d, O, arcO, lenO, eo, -eo, x0, y0);
    edge_marks(sheet, d, E, arcE, lenE, ee, -ee, x0, y0);

    // Anchor marks: three dots, the first in the allowance, the next two 1 cm apart into the piece.
    const int na = std::min(trunc_int(d.rib(i, nanchors)), kMaxDiagonalAnchors);
    double ax[kMaxDiagonalAnchors + 1], ay[kMaxDiagonalAnchors + 1];
    bool found[kMaxDiagonalAnchors + 1] = {};
    const double step = right ? 1.0 : -1.0;
    for (int K = 1; K <= na; ++K) {
        const double t = d.rib(i, anchsi1 + K - 1) - arcE;
        double ang;
        found[K] = point_from_rear(E, t, d.pi, ax[K], ay[K], ang);
        if (!found[K]) continue;
        const double X = f32(ax[K] + ee * d.markinset * std::sin(ang));
        const double Y = f32(ay[K] - ee * d.markinset * std::cos(ang));
        for (int n = 0; n < 3; ++n) point(sheet, d.markstypes, x0 + X + n * step, y0 + Y, 30);
    }

    // Cut-outs between anchors K and K + 1.
    const double c9 = d.hvribs(k, 9), c10 = d.hvribs(k, 10);
    auto seg = [&](double xa, double ya, double xb, double yb) {
        line(sheet, x0 + xa, y0 + ya, x0 + xb, y0 + yb, icolor);
    };
    for (int K = 1; K < na; ++K) {
        if (!found[K] || !found[K + 1]) continue;
        const double s0x = (ax[K] + ax[K + 1]) / 2, s0y = (ay[K] + ay[K + 1]) / 2;
        const double y1 = ay[K] + c10;
        double s5x = 0, s6x = 0, s1x = 0;
        bool has5 = false, has1 = false;
        for (int b = 1; b < kDiagonalPoints; ++b) {
            if (O.y(b) <= s0y && s0y < O.y(b + 1)) {
                s5x = x_at_height(O.x(b), O.y(b), O.x(b + 1), O.y(b + 1), s0y);
                const double dx = f32(right ? s5x - s0x : s0x - s5x);
                const double q = f32(dx * c9 / 100);
                s6x = right ? s0x + q : s0x - q;
                has5 = true;
            }
            if (E.y(b) <= y1 && y1 < E.y(b + 1)) {
                s1x = x_at_height(E.x(b), E.y(b), E.x(b + 1), E.y(b + 1), y1);
                has1 = true;
            }
        }
        // A scallop starting level with its apex (c10 half the anchor gap) has no parabola: no
        // cut-out, like a scallop whose ends are not found.
        if (!has5 || !has1 || y1 == s0y) continue;
        const double kappa = (s1x - s6x) / ((y1 - s0y) * (y1 - s0y));
        auto xpar = [&](double y) { return f32(s6x + kappa * ((y - s0y) * (y - s0y))); };

        double s2x = 0, s2y = 0;
        bool has2 = false;
        for (int b = 1; b < kDiagonalPoints; ++b) {
            if (!(s0y <= E.y(b) && E.y(b) < ay[K + 1])) continue;
            const double cx[2] = {xpar(E.y(b)), xpar(E.y(b + 1))}, cy[2] = {E.y(b), E.y(b + 1)};
            const double ex[2] = {E.x(b), E.x(b + 1)};
            // A vertical parabola chord beside a vertical edge segment (a scallop of no depth on a
            // straight edge) runs along it and crosses it nowhere.
            if (std::fabs(cx[1] - cx[0]) <= 0.0001 && ex[1] == ex[0]) continue;
            double xi, yi;
            intersect_lines(cx, cy, ex, cy, xi, yi);
            if (E.y(b) <= yi && yi < E.y(b + 1)) {
                s2x = xi;
                s2y = yi;
                has2 = true;
            }
        }
        if (!has2) continue;
        int b1 = 0, b2 = 0;
        for (int b = 1; b < kDiagonalPoints; ++b) {
            if (E.y(b) <= y1 && y1 < E.y(b + 1)) b1 = b + 1;
            if (E.y(b) <= s2y && s2y < E.y(b + 1)) b2 = b;
        }

        if (c9 <= 100) {
            seg(s1x, y1, xpar(E.y(b1)), E.y(b1));
            for (int b = b1; b <= b2 - 1; ++b) seg(xpar(E.y(b)), E.y(b), xpar(E.y(b + 1)), E.y(b + 1));
            seg(s2x, s2y, xpar(E.y(b2)), E.y(b2));
        } else {
            const double s7x = (s0x + s5x) / 2;
            const double ea = 0.5 * (1 - 2 * (c9 - 100) / 100) * (right ? s5x - s0x : s0x - s5x);
            const double eb = 0.5 * (s2y - y1 - 2 * c10);
            const double dphi = 2 * d.pi / 100;
            for (int n = 0; n < 100; ++n) {
                const double p1 = n * dphi, p2 = p1 + dphi;
                seg(s7x + ea * std::cos(p1), s0y + eb * std::sin(p1), s7x + ea * std::cos(p2), s0y + eb * std::sin(p2));
            }
        }
    }
}

}  // namespace zcp
