#include <algorithm>
#include <cmath>

#include "dxf/dxf.h"
#include "dxf/in_order.h"
#include "geom/geom.h"
#include "model/columns.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"

namespace zcp {

namespace {

// The middle and the ballooned airfoil of a cell in its local frame (v, w), points 1..airpts(i, 1).
struct LocalSections {
    double mv[kMaxPoints + 1], mw[kMaxPoints + 1], bv[kMaxPoints + 1], bw[kMaxPoints + 1];
};

// The cells of box 1-8 drawn from the origin (x0, y0): a local point (v, w) of row i is plotted at
// (x0 + v, y0 - w).
struct CellView {
    Sheet& s;
    const Design& d;
    int i;
    double x0, y0;
    double px(int j, int l) const { return x0 + d.v(i, j, l); }
    double py(int j, int l) const { return y0 - d.w(i, j, l); }
    // Segments jfirst..jlast (segment j joins points j and j + 1) of the middle airfoil, then of the
    // ballooned one, segment by segment, from the points as read by local_sections.
    void segments(const LocalSections& ls, int jfirst, int jlast) const {
        for (int j = jfirst; j <= jlast; ++j) {
            line(s, x0 + ls.mv[j], y0 - ls.mw[j], x0 + ls.mv[j + 1], y0 - ls.mw[j + 1], 7);
            line(s, x0 + ls.bv[j], y0 - ls.bw[j], x0 + ls.bv[j + 1], y0 - ls.bw[j + 1], 4);
        }
    }
    // The 4-unit tick at point b of the middle airfoil, across the direction of its points ja..jb;
    // when the two points are the same, across the nearest segment of the contour that has a length.
    void tick(int b, int ja, int jb) const {
        if (!live_chord(d.v, d.w, i, midcellloc, d.airpts(i, 1), ja, jb)) return;
        const double a = std::atan((d.w(i, jb, midcellloc) - d.w(i, ja, midcellloc)) /
                                   (d.v(i, jb, midcellloc) - d.v(i, ja, midcellloc))) +
                         d.pi;
        const double x = px(b, midcellloc), y = py(b, midcellloc);
        line(s, x, y, x - 4.0 * std::sin(a), y - 4.0 * std::cos(a), 1);
    }
    // A cut line at point k from the middle to the ballooned airfoil; left out for a point the
    // cell does not have.
    void cut(int k, int icolor) const {
        if (k < 1 || k > d.airpts(i, 1)) return;
        line(s, px(k, midcellloc), py(k, midcellloc), px(k, bulgeloc), py(k, bulgeloc), icolor);
    }
};

// Whether the local sections of cell i were built and hold finite values: a contour without a point
// at the airfoil's origin has none, and one whose extrados points 1, middle and last lie on one line
// (a flattened airfoil) has no cell plane to build them in. The points are read into ls on the way,
// for the drawing.
bool local_sections(const Design& d, int i, LocalSections& ls) {
    if (d.airpts(i, 6) < 1) return false;
    for (int j = 1; j <= d.airpts(i, 1); ++j) {
        ls.mv[j] = d.v(i, j, midcellloc);
        ls.mw[j] = d.w(i, j, midcellloc);
        ls.bv[j] = d.v(i, j, bulgeloc);
        ls.bw[j] = d.w(i, j, bulgeloc);
        if (!std::isfinite(ls.mv[j]) || !std::isfinite(ls.mw[j]) || !std::isfinite(ls.bv[j]) ||
            !std::isfinite(ls.bw[j]))
            return false;
    }
    return true;
}

// Cell i of box 1-8: its airfoils from the origin (x0, y0).
void draw_midcell(const Design& d, Sheet& s, int i, double x0, double y0) {
    const bool ss = d.wingtype == "ss";
    const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
    if (last_point < 2) return;
    const CellView c{s, d, i, x0, y0};
    LocalSections ls;
    const bool local = local_sections(d, i, ls);

    if (local && upper_lip >= 2) c.tick(upper_lip, upper_lip - 1, upper_lip);
    if (local && lower_lip >= 2 && lower_lip + 1 <= last_point) c.tick(lower_lip, lower_lip - 1, lower_lip + 1);
    draw_dot_number(s, d.markstypes, i, x0 + 0.89 * d.rib(i, chord), y0 - 1.0, 0.0,
                    static_cast<double>(0.1f) * d.markstypes.table_extra(mkribnum), 4);
    const double th = d.markstypes.plotter_extra(mkribnum);
    draw_int_text(s, x0 - 16.0 - 84.0 * th / 7.0, y0, th, 0.0, i, 7);
    if (!local) return;

    if (!ss) {
        c.segments(ls, 1, last_point - 1);
    } else {
        c.segments(ls, 1, upper_lip - 1);
        if (d.rib(i, venttype) == 1.0)
            c.segments(ls, std::max(upper_lip - 1, 1), std::min(lower_lip, last_point) - 1);
    }

    const int g = trunc_int(d.rib(i, shapegroup));
    if (g == 0) return;
    const int nup = d.shapeupcuts(g);
    if (nup == 1 || nup == 2) {
        c.cut(d.upper_cut_lines(1, 2, g), 3);
        c.cut(d.upper_cut_lines(1, 3, g), 6);
        if (nup == 2) c.cut(d.upper_cut_lines(2, 3, g), 2);
    }
    if (!ss && d.shapelocut(g) == 1) {
        c.cut(d.lower_cut_lines(1, 2, g), 32);
        c.cut(d.lower_cut_lines(1, 3, g), 5);
    }
}

}  // namespace

// Box 1-8, cells 1..m in the rib grid (six per column, 7560 sheetscale right of box 1-2's grid).
// Per cell: the upper and lower inlet-lip ticks, the cell number as dots (colour 4) and as text
// (colour 7), the two airfoils segment by segment (for "ss" the extrados, and the inlet when the
// cell's vent type is 1), and the cut lines of the group of rib i: extrados cut zones at
// upper_cut_lines(1,2) colour 3, upper_cut_lines(1,3) colour 6, upper_cut_lines(2,3) colour 2;
// except for "ss", the intrados cut at lower_cut_lines(1,2) colour 32 and lower_cut_lines(1,3)
// colour 5. A cell whose local airfoils could not be built (no contour point at the airfoil's
// origin, no cell plane) gets its number only; one without points, nothing. Cell i sits in grid
// column (i - 1) / 6 (divided in single precision, truncated) and row i - 1 less six columns. The
// cells only read the design and are drawn several at a time.
void draw_midcell_airfoils(Design& d, Sheet& s) {
    const double gridx = 700.0 * d.sheetscale, gridy = 100.0 * d.sheetscale;
    draw_in_order(s, 1, d.nhalfribs, [&d, gridx, gridy](int i, Sheet& cs) {
        const int col = static_cast<int>(static_cast<float>(i - 1) / 6.0f);
        const int row = (i - 1) - 6 * col;
        const double x0 = f32(col * d.ribpitchx) + 7560.0 * d.sheetscale + gridx;
        const double y0 = f32(row * d.ribpitchy) + gridy;
        draw_midcell(d, cs, i, x0, y0);
    });
}

}  // namespace zcp
