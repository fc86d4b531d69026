#include <cmath>

#include "dxf/dxf.h"
#include "geom/geom.h"
#include "internal/full_diagonal.h"
#include "internal/internal_ribs.h"
#include "model/numbers.h"

namespace zcp {

namespace {


// What the drawing of one half needs: its row in the development tables, its rib numbers, its
// switch and colour, and whether it is the right half.
struct Half {
    int h;
    int n1, n2;
    bool drawn;
    int icolor;
    bool right;
};

double dist(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// Cut lines of half row h at the rib allowance dcut (cm), from the origin (x0, y0): each point
// moved perpendicular to the edge segment that starts there, the left one towards decreasing x of
// edge P, the right one towards increasing x of edge Q; point 120 takes the angles of segment 120
// as computed, the last point those angles held in single precision. Writes row h of
// cut_left_x..cut_right_y, points 1..121.
void diagonal_cut_lines(Design& d, int h, double x0, double y0, double dcut) {
    const double noise = edge_noise_length(d, h, kDiagonalPoints);
    double ul = edge_angle(d.quad_l1x(h, 1), d.quad_l1y(h, 1), d.quad_l1x(h, kDiagonalPoints),
                           d.quad_l1y(h, kDiagonalPoints), 0.0, noise);
    double ur = edge_angle(d.quad_r1x(h, 1), d.quad_r1y(h, 1), d.quad_r1x(h, kDiagonalPoints),
                           d.quad_r1y(h, kDiagonalPoints), 0.0, noise);
    for (int p = 1; p <= kDiagonalPoints; ++p) {
        if (p < kDiagonalPoints) {
            ul = edge_angle(d.quad_l1x(h, p), d.quad_l1y(h, p), d.quad_l2x(h, p), d.quad_l2y(h, p), ul, noise);
            ur = edge_angle(d.quad_r1x(h, p), d.quad_r1y(h, p), d.quad_r2x(h, p), d.quad_r2y(h, p), ur, noise);
        } else {
            ul = f32(ul);
            ur = f32(ur);
        }
        d.cut_left_x(h, p) = x0 + d.quad_l1x(h, p) - dcut * std::sin(ul);
        d.cut_left_y(h, p) = y0 + d.quad_l1y(h, p) - dcut * std::cos(ul);
        d.cut_right_x(h, p) = x0 + d.quad_r1x(h, p) + dcut * std::sin(ur);
        d.cut_right_y(h, p) = y0 + d.quad_r1y(h, p) + dcut * std::cos(ur);
    }
}

// Draws half hf of row k from the origin (x0, y0) in box 2-6: its edges and end rungs, its cut
// lines with their closures, its width and rib numbers, its marks and cut-outs, then its 3D rungs.
void draw_half(Design& d, Sheet& s, Model3d& m, int k, const DiagonalRow& r, const Half& hf, double x0,
               double y0) {
    const int h = hf.h, c = hf.icolor;
    auto P = [&](int p, double& x, double& y) {
        x = d.quad_l1x(h, p);
        y = d.quad_l1y(h, p);
    };
    auto Q = [&](int p, double& x, double& y) {
        x = d.quad_r1x(h, p);
        y = d.quad_r1y(h, p);
    };
    auto seg = [&](double xa, double ya, double xb, double yb) { line(s, x0 + xa, y0 + ya, x0 + xb, y0 + yb, c); };
    double pa, pb, qa, qb, pc, pd, qc, qd;

    // Edges, then the front and rear rungs.
    for (int p = 1; p < kDiagonalPoints; ++p) {
        P(p, pa, pb);
        P(p + 1, pc, pd);
        seg(pa, pb, pc, pd);
        Q(p, qa, qb);
        Q(p + 1, qc, qd);
        seg(qa, qb, qc, qd);
    }
    P(1, pa, pb);
    Q(1, qa, qb);
    seg(pa, pb, qa, qb);
    P(kDiagonalPoints, pc, pd);
    Q(kDiagonalPoints, qc, qd);
    seg(pc, pd, qc, qd);

    // Cut lines at the rib allowance, then the closures at both ends.
    diagonal_cut_lines(d, h, x0, y0, 0.10000000149011612 * d.sewrib);
    for (int p = 1; p < kDiagonalPoints; ++p) {
        line(s, d.cut_left_x(h, p), d.cut_left_y(h, p), d.cut_left_x(h, p + 1), d.cut_left_y(h, p + 1), c);
        line(s, d.cut_right_x(h, p), d.cut_right_y(h, p), d.cut_right_x(h, p + 1), d.cut_right_y(h, p + 1), c);
    }
    line(s, d.cut_left_x(h, 1), d.cut_left_y(h, 1), x0 + pa, y0 + pb, c);
    line(s, d.cut_right_x(h, 1), d.cut_right_y(h, 1), x0 + qa, y0 + qb, c);
    line(s, d.cut_left_x(h, kDiagonalPoints), d.cut_left_y(h, kDiagonalPoints), x0 + pc, y0 + pd, c);
    line(s, d.cut_right_x(h, kDiagonalPoints), d.cut_right_y(h, kDiagonalPoints), x0 + qc, y0 + qd, c);

    double lenp = 0.0, lenq = 0.0;
    for (int p = 1; p < kDiagonalPoints; ++p) {
        lenp += dist(d.quad_l1x(h, p), d.quad_l1y(h, p), d.quad_l1x(h, p + 1), d.quad_l1y(h, p + 1));
        lenq += dist(d.quad_r1x(h, p), d.quad_r1y(h, p), d.quad_r1x(h, p + 1), d.quad_r1y(h, p + 1));
    }

    // Width at the front and the rib numbers as texts, then as dot codes on the front rung, set
    // off into the allowance.
    piece_width_and_labels(s, d, k, h, x0, y0, hf.n1, hf.n2);
    double nang = -std::atan((pb - qb) / (pa - qa));
    if (nang < 0.0) nang += d.pi;
    const double e = 0.20000000298023224 * d.sewrib * (hf.right ? 1.0 : -1.0);
    const double pitch = 0.10000000149011612 * d.markstypes.table_extra(mkvribnum);
    const double w8 = 0.800000011920929, w2 = 0.20000000298023224;
    const double xa = f32(w8 * pa + w2 * qa + e * std::sin(nang)), ya = f32(w8 * pb + w2 * qb + e * std::cos(nang));
    const double xb = f32(w2 * pa + w8 * qa + e * std::sin(nang)), yb = f32(w2 * pb + w8 * qb + e * std::cos(nang));
    draw_dot_number(s, d.markstypes, hf.n1, x0 + xa, y0 + ya, nang, pitch, 7);
    draw_dot_number(s, d.markstypes, hf.n2, x0 + xb, y0 + yb, nang, pitch, 7);

    draw_diagonal_piece_marks(s, d, k, h, hf.right, x0, y0, lenp, lenq, c);
    rungs_3d(m, d, r.i, hf.right ? r.i + 1 : r.i - 1, kDiagonalPoints, c);
}

}  // namespace

double develop_diagonal_half(Design& d, int h, double yshift) {
    flatten_strip(h, kDiagonalPoints, d.turned_x, d.turned_y, d.turned_z, d.quad_l1x, d.quad_l1y, d.quad_l2x,
                  d.quad_l2y, d.quad_r1x, d.quad_r1y, d.quad_r2x, d.quad_r2y);
    const double t = std::atan((d.quad_r1x(h, kDiagonalPoints) - d.quad_r1x(h, 1)) / (d.quad_r1y(h,
                                           kDiagonalPoints) - d.quad_r1y(h, 1)));
    const double deg = 180.0 * t / d.pi;
    const double theta = deg * d.pi / 180.0;
    const double c = f32(std::cos(theta)), s = std::sin(theta);
    Table2<double>* xs[4] = {&d.quad_l1x, &d.quad_l2x, &d.quad_r1x, &d.quad_r2x};
    Table2<double>* ys[4] = {&d.quad_l1y, &d.quad_l2y, &d.quad_r1y, &d.quad_r2y};
    for (int t4 = 0; t4 < 4; ++t4) {
        Table2<double>& tx = *xs[t4];
        Table2<double>& ty = *ys[t4];
        for (int p = 1; p <= kDiagonalPoints; ++p) {
            const double x = tx(h, p), y = ty(h, p);
            tx(h, p) = c * x - s * y;
            ty(h, p) = c * y + s * x + yshift;
        }
    }
    return theta;
}

void draw_full_diagonal_halves(Design& d, Sheet& sheet, Model3d& model, int k, const DiagonalRow& r) {
    const int i = r.i, a = r.a;
    const double figy0 = a * d.hvdy + 800.0 * d.sheetscale - 500.0;
    const double xstep = (i - 1) * (d.hvdx * 1.600000023841858);

    // Left half: the extrados strip of rib i - 1 (P) against the intrados strip of rib i (Q).
    const double thetal = develop_diagonal_half(d, i - 1, 0.0);
    const double xl = xstep + 5820.0 * d.sheetscale - 150.0;
    const double l1 = f32(dist(d.quad_l1x(i - 1, 1), d.quad_l1y(i - 1, 1), d.quad_r1x(i - 1, 1), d.quad_r1y(i - 1, 1)));
    const Half left{i - 1, i - 1, i, d.hvribs(k, 5) == 1.0, 5, false};
    if (left.drawn) draw_half(d, sheet, model, k, r, left, xl, figy0);

    // Right half: the intrados strip of rib i (P) against the extrados strip of rib i + 1 (Q),
    // placed beside the left half whether or not that one is drawn.
    develop_diagonal_half(d, i, f32(l1 * std::sin(thetal)));
    const double xr = 5820.0 * d.sheetscale + xstep + f32(1.5 * l1) - 150.0;
    const Half right{i, i, i + 1, d.hvribs(k, 6) == 1.0, 1, true};
    if (right.drawn) draw_half(d, sheet, model, k, r, right, xr, figy0);
}

}  // namespace zcp
