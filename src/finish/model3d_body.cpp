#include <cmath>

#include "dxf/dxf.h"
#include "dxf/in_order.h"
#include "finish/finish.h"
#include "internal/internal_ribs.h"

namespace zcp {

namespace {

// The 3D model's line writer: a line in cm, and the same line mirrored across the centre plane
// (both x negated).
struct Wire {
    const Design& d;
    Model3d& m;

    void line(double x1, double y1, double z1, double x2, double y2, double z2, int c) const {
        line3d(m, x1, y1, z1, x2, y2, z2, c);
    }
    void mirror(double x1, double y1, double z1, double x2, double y2, double z2, int c) const {
        line3d(m, -x1, y1, z1, -x2, y2, z2, c);
    }
    // The line, then its mirror.
    void both(double x1, double y1, double z1, double x2, double y2, double z2, int c) const {
        line(x1, y1, z1, x2, y2, z2, c);
        mirror(x1, y1, z1, x2, y2, z2, c);
    }
    // Skin point (i1, j1) to skin point (i2, j2), then its mirror.
    void points(int i1, int j1, int i2, int j2, int c) const {
        both(d.x(i1, j1), d.y(i1, j1), d.z(i1, j1), d.x(i2, j2), d.y(i2, j2), d.z(i2, j2), c);
    }
};

// A rib that has airfoil points (row 0, the mirror of rib 1, has rib 1's counts).
bool has_points(const Design& d, int i) { return d.airpts(i, 1) >= 1; }

// Step 1: every rib's contour by surface, with the spanwise lines to the rib before it (row 0 for
// rib 1) where span3don asks for them; the point counts are those of rib i for both ribs.
void draw_rib(const Wire& w, int i) {
    const Design& d = w.d;
    if (!has_points(d, i)) return;
    const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
    const bool span = has_points(d, i - 1);
    const int cext = d.surf3dcol(1), cinl = d.surf3dcol(2), cint = d.surf3dcol(3);
    for (int j = 1; j <= upper_lip - 1; ++j) w.points(i, j, i, j + 1, cext);
    if (d.span3don(1) == 1 && span)
        for (int j = 1; j <= upper_lip - 1; ++j) w.points(i - 1, j, i, j, cext);
    if (d.wingtype == "ds" || d.wingtype == "ss") {
        for (int j = upper_lip; j <= lower_lip - 1; ++j) w.points(i, j, i, j + 1, cinl);
        if (d.span3don(2) == 1 && span)
            for (int j = upper_lip; j <= lower_lip - 1; ++j) w.points(i - 1, j, i, j, cinl);
    } else if (d.wingtype == "pc") {
        w.points(i, upper_lip, i, lower_lip, cinl);
    }
    for (int j = lower_lip; j <= last_point - 1; ++j) w.points(i, j, i, j + 1, cint);
    if (d.span3don(3) == 1 && span)
        for (int j = lower_lip; j <= last_point - 1; ++j) w.points(i - 1, j, i, j, cint);
}

// Step 2: the trailing edge from rib to rib, then once across the centre.
void draw_trailing_edge(const Wire& w) {
    const Design& d = w.d;
    const int c = d.surf3dcol(1);
    for (int i = 1; i <= d.nhalfribs - 1; ++i)
        if (has_points(d, i) && has_points(d, i + 1)) w.points(i, 1, i + 1, 1, c);
    if (d.nhalfribs >= 1 && has_points(d, 1)) w.line(d.x(1, 1), d.y(1, 1), d.z(1, 1), -d.x(1, 1), d.y(1, 1), d.z(1, 1), c);
}

// Step 3: the inlet edges between ribs i-1 and i at the upper lip U (point upper_lip) and the lower
// lip L (point lower_lip) of rib i: by inletopen for stmode 0 (a closed cell's upper lip in colour
// 9, its lower lip in colour 9 only for the value 4), by the cell's venttype for stmode 1.
void draw_inlet_edges(const Wire& w) {
    const Design& d = w.d;
    const int c = d.surf3dcol(2);
    auto cell = [&](int i) { return has_points(d, i) && has_points(d, i - 1); };
    auto upper = [&](int i, int col) { w.points(i - 1, d.airpts(i, 2), i, d.airpts(i, 2), col); };
    auto lower = [&](int i, int col) { w.points(i - 1, d.airpts(i, 5), i, d.airpts(i, 5), col); };
    if (d.stmode == 0) {
        for (int i = 1; i <= d.nhalfribs; ++i) {
            if (!cell(i)) continue;
            const double open = std::trunc(d.rib(i, inletopen));
            if (open == 1.0) upper(i, c);
            if (open == 0.0) upper(i, 9);
        }
        for (int i = 1; i <= d.nhalfribs; ++i) {
            if (!cell(i)) continue;
            const double open = std::trunc(d.rib(i, inletopen));
            if (open == 1.0) lower(i, c);
            if (open == 4.0) lower(i, 9);
        }
    } else if (d.stmode == 1) {
        for (int i = 1; i <= d.nhalfribs; ++i) {
            if (!cell(i)) continue;
            const int upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
            const double t = d.rib(i, venttype);
            if (t == 0.0) {
                upper(i, c);
                lower(i, c);
            } else if (t == 1.0) {
                lower(i, c);
            } else if (t == -1.0) {
                upper(i, c);
            } else if (t == -2.0) {
                upper(i, c);
                w.points(i - 1, lower_lip, i, upper_lip, c);
            } else if (t == -3.0) {
                upper(i, c);
                w.points(i - 1, upper_lip, i, lower_lip, c);
            }
        }
    }
}

// Steps 4 and 5: every distinct line from its lower to its upper end, the suspension lines in the
// colour of their plan, the brake lines in colour 16.
void draw_lines(const Wire& w) {
    const Design& d = w.d;
    for (int n = 1; n <= d.nlines; ++n) {
        const int p = d.linelist(n, 1), l = d.linelist(n, 2), o = d.linelist(n, 3);
        const int row = p + 10 * (l - 1);
        const int c = n <= d.nmainlines ? d.colours(p + 10) : d.colours(16);
        const double x1 = d.x1line(row, o), y1 = d.y1line(row, o), z1 = d.z1line(row, o);
        const double x2 = d.x2line(row, o), y2 = d.y2line(row, o), z2 = d.z2line(row, o);
        w.both(x1, y1, z1, x2, y2, z2, c);
    }
}

// Step 6: the type-1 strips of section 12, from their store under (rib, anchor row): the 21 rungs
// from the edge on rib i + 1 (curve 3) to the edge on rib i (curve 2) and the 20 segments of each
// edge, in colour 2, each mirrored copy before its line. A row that the section-12 loop skipped
// left no store and adds nothing.
void draw_type1_strips(const Wire& w) {
    const Design& d = w.d;
    for (int k = 1; k <= d.nhv; ++k) {
        if (d.hvribs(k, 2) != 1.0 || type1_row_skipped(d, k)) continue;
        const int i = hv_column_int(d, k, 3), a = hv_column_int(d, k, 4);
        auto mirror_then_line = [&](double x1, double y1, double z1, double x2, double y2, double z2) {
            w.mirror(x1, y1, z1, x2, y2, z2, 2);
            w.line(x1, y1, z1, x2, y2, z2, 2);
        };
        for (int p = 1; p <= 21; ++p) {
            mirror_then_line(d.type1_next_x(i, p, a), d.type1_next_y(i, p, a), d.type1_next_z(i, p, a),
                             d.type1_own_x(i, p, a), d.type1_own_y(i, p, a), d.type1_own_z(i, p, a));
            if (p > 20) continue;
            const double c2[6] = {d.type1_own_x(i, p, a), d.type1_own_y(i, p, a), d.type1_own_z(i, p, a),
                                  d.type1_own_x(i, p + 1, a), d.type1_own_y(i, p + 1, a), d.type1_own_z(i, p + 1, a)};
            const double c3[6] = {d.type1_next_x(i, p, a), d.type1_next_y(i, p, a), d.type1_next_z(i, p, a),
                                  d.type1_next_x(i, p + 1, a), d.type1_next_y(i, p + 1, a), d.type1_next_z(i, p + 1, a)};
            w.mirror(c2[0], c2[1], c2[2], c2[3], c2[4], c2[5], 2);
            w.mirror(c3[0], c3[1], c3[2], c3[3], c3[4], c3[5], 2);
            w.line(c2[0], c2[1], c2[2], c2[3], c2[4], c2[5], 2);
            w.line(c3[0], c3[1], c3[2], c3[3], c3[4], c3[5], 2);
        }
    }
}

// Step 7: rib by rib, the mid-cell curve (row 1 of curve3d, layer midcell3d, colour 7) and then
// the ballooned curve (row 2, layer bulge3d, colour 4) of the cell, each where its row is on and
// the rib lies in the row's range, mirrored unless the row keeps it off the mirrored half; a
// single-surface wing's curves stop at the last inlet point.
void draw_section_curves(const Wire& w, int i) {
    const Design& d = w.d;
    struct Curve {
        int row, layer, colour;
    };
    const Curve curves[2] = {{1, midcell3d, 7}, {2, bulge3d, 4}};
    if (!has_points(d, i)) return;
    const int n = d.wingtype == "ss" ? d.airpts(i, 5) - 1 : d.airpts(i, 1) - 1;
    for (const Curve& cv : curves) {
        if (d.curve3d(cv.row, 1) != 1 || i < d.curve3d(cv.row, 2) || i > d.curve3d(cv.row, 3)) continue;
        const bool mirrored = d.curve3d(cv.row, 4) == 0;
        for (int j = 1; j <= n; ++j) {
            const double x1 = d.u(i, j, cv.layer), y1 = d.v(i, j, cv.layer), z1 = d.w(i, j, cv.layer);
            const double x2 = d.u(i, j + 1, cv.layer), y2 = d.v(i, j + 1, cv.layer), z2 = d.w(i, j + 1, cv.layer);
            w.line(x1, y1, z1, x2, y2, z2, cv.colour);
            if (mirrored) w.mirror(x1, y1, z1, x2, y2, z2, cv.colour);
        }
    }
}

}  // namespace

void write_model3d_ribs(const Design& d, Model3d& model) {
    const Wire w{d, model};
    // The ribs, half of the model, are drawn rib by rib on several cores.
    draw_in_order(model, 1, d.nhalfribs, [&d](int i, Model3d& m) { draw_rib(Wire{d, m}, i); });
    draw_trailing_edge(w);
    draw_inlet_edges(w);
}

void write_model3d_lines(const Design& d, Model3d& model) {
    const Wire w{d, model};
    draw_lines(w);
    draw_type1_strips(w);
}

void write_model3d_section_curves(const Design& d, Model3d& model) {
    // The other half of the model, drawn rib by rib on several cores.
    draw_in_order(model, 1, d.nhalfribs, [&d](int i, Model3d& m) { draw_section_curves(Wire{d, m}, i); });
}

void write_model3d_body(const Design& d, Model3d& model) {
    write_model3d_ribs(d, model);
    write_model3d_lines(d, model);
    write_model3d_section_curves(d, model);
}

}  // namespace zcp
