#pragma once
// Fixture of the panel plan tests: a half wing of two ribs whose one panel (panel 1, rib 1 on the
// centre line) has hand-made developed edges, and the reference drawing of a panel written by
// calling the drawers one by one in the order the plans must follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../detail/panel_detail_fixture.h"
#include "../dxf/dxf_text.h"
#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/columns.h"
#include "model/design.h"
#include "model/numbers.h"
#include "panels/panel_plans.h"

namespace zcp::test {

// A slightly tapering strip of n points of row i, from y = 0 to y = len: seams from x = 0 and 10 at
// the first point inwards by 0.2 per point.
inline void put_taper(Table3<double>& u, Table3<double>& v, int i, int n, double len) {
    for (int k = 1; k <= n; ++k)
        put_strip_point(u, v, i, k, 0.2 * (k - 1), 10.0 - 0.2 * (k - 1), len * (k - 1) / (n - 1));
}

// Panel 1 of a half wing of ribs 1 and 2 (rib 1 on the centre line): 12 contour points, extrados
// 1..5 (dev_extrados_u, 40 long), inlet 5..7 (dev_inlet_u, 3 points), intrados 7..12
// (dev_intrados_u, 6 points, 50 long). The u/v layers 9 to 12 of row 1 hold the same edges by
// airfoil point (extrados, then intrados).
inline void wing(Design& d) {
    d.sheetscale = 1.0;
    d.nhalfribs = 2;
    d.rib1_planx_f32 = 0.0;
    d.first_panel = 1;
    d.wingtype = "ds";
    d.panelpitch = f32(150.3);
    d.piecegap = 60.0;
    d.sewext = 10, d.sewextle = 20, d.sewextte = 30;
    d.sewint = 12, d.sewintle = 22, d.sewintte = 32, d.sewrib = 8;
    d.markdist = 7.0;
    d.marksize = 0.5;
    d.markinset = 0.4;
    MarkTypes& mt = d.markstypes;
    mt.plotter_style(mkpoints) = 2;  // plotter marks: one CIRCLE
    mt.plotter_size(mkpoints) = 5.0;
    mt.table_style(mkpoints) = 1;  // cutting-table marks: one POINT
    mt.plotter_size(mk_panel_number) = 0.3;
    mt.plotter_extra(mk_panel_number) = 5.0;
    mt.table_extra(mk_panel_number) = 10.0;
    mt.table_style(mkanchor) = 1;
    mt.plotter_extra(mkribnum) = 3.5;
    mt.table_extra(mkribnum) = 20.0;
    for (int r = 0; r <= 2; ++r) {
        d.airpts(r, 1) = 12;
        d.airpts(r, 2) = 5;
        d.airpts(r, 3) = 3;
        d.airpts(r, 4) = 6;
        d.airpts(r, 5) = 7;
        d.airpts(r, 6) = 6;
    }
    put_taper(d.dev_extrados_u, d.dev_extrados_v, 1, 5, 40.0);
    put_taper(d.dev_inlet_u, d.dev_inlet_v, 1, 3, 8.0);
    put_taper(d.dev_intrados_u, d.dev_intrados_v, 1, 6, 50.0);
    for (int k = 1; k <= 5; ++k)
        for (int l = seaml; l <= cutr; ++l) {
            d.u(1, k, l) = d.dev_extrados_u(1, k, l);
            d.v(1, k, l) = d.dev_extrados_v(1, k, l);
        }
    for (int k = 7; k <= 12; ++k)
        for (int l = seaml; l <= cutr; ++l) {
            d.u(1, k, l) = d.dev_intrados_u(1, k - 6, l);
            d.v(1, k, l) = d.dev_intrados_v(1, k - 6, l);
        }
    d.rib(1, nanchors) = 2;
    d.rib(1, anchsi1) = 12.0;
    d.rib(1, anchsi1 + 1) = 31.0;
    d.rib(2, nanchors) = 1;
    d.rib(2, anchsi1) = 20.0;
}

// The entities of a drawing's text, y back in sheet coordinates.
inline std::vector<Ent> entities_of(const std::string& dxf) {
    Sheet s;
    s.append(dxf);
    return entities(s);
}

// Whether the drawing holds a LINE of the colour from (x1, y1) to (x2, y2) (sheet coordinates, to
// the 4 decimals of the records).
inline bool has_line(const std::string& dxf, double x1, double y1, double x2, double y2, int colour) {
    for (const auto& e : entities_of(dxf))
        if (e.name == "LINE" && e.colour == colour && std::fabs(e.x1 - x1) < 6e-5 && std::fabs(e.y1 - y1) < 6e-5 &&
            std::fabs(e.x2 - x2) < 6e-5 && std::fabs(e.y2 - y2) < 6e-5)
            return true;
    return false;
}

// Line number of the first difference of two texts (0 when equal), to report where a drawing
// departs from its reference.
inline std::size_t first_difference(const std::string& a, const std::string& b) {
    const auto la = split_lines(a), lb = split_lines(b);
    for (std::size_t k = 0; k < la.size() && k < lb.size(); ++k)
        if (la[k] != lb[k]) return k + 1;
    return la.size() == lb.size() ? 0 : std::min(la.size(), lb.size()) + 1;
}

// The drawers called one by one on panel 1 of a second design: the reference a panel plan must
// write record for record.
struct Reference {
    Design& d;
    Sheet s;
    int surface;
    double x0, dx = 2520.0;
    static constexpr int i = 1;
    double side_allow_mm() const { return surface == 1 ? d.sewext : d.sewint; }

    int piece(const Table3<double>& xs, const Table3<double>& ys, int first, int last) {
        return copy_piece(d, i, xs, ys, first, last);
    }
    void seam_edge_lengths(int p, int n) { zcp::seam_edge_lengths(i, surface, p, n, d.piece_u, d.piece_v, d.seam_len_left, d.seam_len_right); }
    void end_band_points(int n, double end_allow_last_mm, double end_allow_first_mm) { zcp::end_band_points(i, d.piece_u, d.piece_v, n, side_allow_mm(), end_allow_last_mm, end_allow_first_mm, 1); }
    void draw_panel_outline(int n, double yp, int mode, double xoff = 0.0) {
        zcp::draw_panel_outline(s, i, d.piece_u, d.piece_v, n, x0 + xoff, yp, mode);
    }
    void draw_panel_edge_marks(int p, int n, double yp, double sl, double sr) {
        zcp::draw_panel_edge_marks(s, d.markstypes, i, surface, p, n, d.piece_u, d.piece_v, sl, sr, d.mark_carry_left,
                                   d.mark_carry_right, d.markdist, d.seam_len_left, d.seam_len_right, x0, yp,
                                   d.marksize, d.markinset, d.sheetscale);
    }
    void draw_closing_arc(int k, double yp, double& ease, int side, int copy) {
        zcp::draw_closing_arc(s, i, k, d.piece_u, d.piece_v, ease, side, copy == 1 ? x0 : x0 + dx, yp, copy,
                              side_allow_mm());
    }
    void draw_panel_number_te(int n, double yp) {
        if (surface == 1)
            zcp::draw_panel_number(s, d.markstypes, i, 1, d.piece_u(i, 1, seaml), d.piece_v(i, 1, seaml),
                                   d.piece_u(i, 1, seamr), d.piece_v(i, 1, seamr), 0.0, x0, yp, d.sheetscale);
        else
            zcp::draw_panel_number(s, d.markstypes, i, -1, d.piece_u(i, n, seamr), -d.piece_v(i, n, seamr),
                                   d.piece_u(i, n, seaml), -d.piece_v(i, n, seaml), 0.0, x0, yp, d.sheetscale);
    }
    void draw_arc_panel_number(int k, double yp, double& ease) {
        zcp::draw_arc_panel_number(s, d.markstypes, i, surface == 1 ? 1 : -1, k, d.piece_u, d.piece_v, ease,
                                   surface == 1 ? -1 : 1, x0, yp, 1, d.sheetscale);
    }
    void draw_vent_panel(double yp, int copy, int vent_type) {
        const double wl = surface == 1 ? d.sewext : d.sewint;
        const double wn = surface == 1 ? d.sewextle : d.sewintle;
        const double w1 = surface == 1 ? d.sewextte : d.sewintte;
        zcp::draw_vent_panel(s, d.markstypes, d.ventwork, i, d.airpts, d.dev_inlet_u, d.dev_inlet_v,
                             copy == 1 ? x0 : x0 + dx, yp, wl, wn, w1, copy, vent_type, d.vent_table);
    }
    void draw_panel_anchor_marks(int p, int n, double yp, double sl, double sr) {
        const Table3<double>& xc = p == 4 ? d.dev_inlet_u : d.piece_u;
        const Table3<double>& yc = p == 4 ? d.dev_inlet_v : d.piece_v;
        zcp::draw_panel_anchor_marks(s, d.markstypes, i, p, n, xc, yc, d.rib, sl, sr, x0, yp, d.markinset, d.sheetscale,
                                     d.sewrib);
    }
};

}  // namespace zcp::test
