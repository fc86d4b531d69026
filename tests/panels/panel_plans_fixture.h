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

#include "../detail/detail_a_fixture.h"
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
// 1..5 (ufe, 40 long), inlet 5..7 (ufv, 3 points), intrados 7..12 (ufi, 6 points, 50 long). The
// u/v layers 9 to 12 of row 1 hold the same edges by airfoil point (extrados, then intrados).
inline void wing(Design& d) {
    d.sheetscale = 1.0;
    d.nhalfribs = 2;
    d.xrib1 = 0.0;
    d.icell0 = 1;
    d.wingtype = "ds";
    d.panelpitch = f32(150.3);
    d.piecegap = 60.0;
    d.sewext = 10, d.sewextle = 20, d.sewextte = 30;
    d.sewint = 12, d.sewintle = 22, d.sewintte = 32, d.sewrib = 8;
    d.markdist = 7.0;
    d.marksize = 0.5;
    d.markinset = 0.4;
    MarkTypes& mt = d.markstypes;
    mt.typm1(mkpoints) = 2;  // plotter marks: one CIRCLE
    mt.typm2(mkpoints) = 5.0;
    mt.typm4(mkpoints) = 1;  // cutting-table marks: one POINT
    mt.typm2(mkroman) = 0.3;
    mt.typm3(mkroman) = 5.0;
    mt.typm6(mkroman) = 10.0;
    mt.typm4(mkanchor) = 1;
    mt.typm3(mkribnum) = 3.5;
    mt.typm6(mkribnum) = 20.0;
    for (int r = 0; r <= 2; ++r) {
        d.airpts(r, 1) = 12;
        d.airpts(r, 2) = 5;
        d.airpts(r, 3) = 3;
        d.airpts(r, 4) = 6;
        d.airpts(r, 5) = 7;
        d.airpts(r, 6) = 6;
    }
    put_taper(d.ufe, d.vfe, 1, 5, 40.0);
    put_taper(d.ufv, d.vfv, 1, 3, 8.0);
    put_taper(d.ufi, d.vfi, 1, 6, 50.0);
    for (int k = 1; k <= 5; ++k)
        for (int l = seaml; l <= cutr; ++l) {
            d.u(1, k, l) = d.ufe(1, k, l);
            d.v(1, k, l) = d.vfe(1, k, l);
        }
    for (int k = 7; k <= 12; ++k)
        for (int l = seaml; l <= cutr; ++l) {
            d.u(1, k, l) = d.ufi(1, k - 6, l);
            d.v(1, k, l) = d.vfi(1, k - 6, l);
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
    int isurf;
    double x0, dx = 2520.0;
    static constexpr int i = 1;
    double wlat() const { return isurf == 1 ? d.sewext : d.sewint; }

    int piece(const Table3<double>& xs, const Table3<double>& ys, int first, int last) {
        return copy_piece(d, i, xs, ys, first, last);
    }
    void llarlr(int p, int n) { zcp::llarlr(i, isurf, p, n, d.uf, d.vf, d.llarl, d.llarr); }
    void extpoints(int n, double wendn, double wend1) { zcp::extpoints(i, d.uf, d.vf, n, wlat(), wendn, wend1, 1); }
    void dpanelcc(int n, double yp, int mode, double xoff = 0.0) {
        zcp::dpanelcc(s, i, d.uf, d.vf, n, x0 + xoff, yp, mode);
    }
    void xmarksi(int p, int n, double yp, double sl, double sr) {
        zcp::xmarksi(s, d.markstypes, i, isurf, p, n, d.uf, d.vf, sl, sr, d.xfinl, d.xfinr, d.markdist, d.llarl,
                     d.llarr, x0, yp, d.marksize, d.markinset, d.sheetscale);
    }
    void arc3p(int k, double yp, double& ease, int side, int copy) {
        zcp::arc3p(s, i, k, d.uf, d.vf, ease, side, copy == 1 ? x0 : x0 + dx, yp, copy, wlat());
    }
    void romanop_te(int n, double yp) {
        if (isurf == 1)
            zcp::romanop(s, d.markstypes, i, 1, d.uf(i, 1, seaml), d.vf(i, 1, seaml), d.uf(i, 1, seamr),
                         d.vf(i, 1, seamr), 0.0, x0, yp, d.sheetscale);
        else
            zcp::romanop(s, d.markstypes, i, -1, d.uf(i, n, seamr), -d.vf(i, n, seamr), d.uf(i, n, seaml),
                         -d.vf(i, n, seaml), 0.0, x0, yp, d.sheetscale);
    }
    void romanoparc(int k, double yp, double& ease) {
        zcp::romanoparc(s, d.markstypes, i, isurf == 1 ? 1 : -1, k, d.uf, d.vf, ease, isurf == 1 ? -1 : 1, x0, yp,
                        1, d.sheetscale);
    }
    void drwvent(double yp, int copy, int ivent) {
        const double wl = isurf == 1 ? d.sewext : d.sewint;
        const double wn = isurf == 1 ? d.sewextle : d.sewintle;
        const double w1 = isurf == 1 ? d.sewextte : d.sewintte;
        zcp::drwvent(s, d.markstypes, d.ventwork, i, d.airpts, d.ufv, d.vfv, copy == 1 ? x0 : x0 + dx, yp, wl, wn,
                     w1, copy, ivent, d.csi);
    }
    void iam(int p, int n, double yp, double sl, double sr) {
        const Table3<double>& xc = p == 4 ? d.ufv : d.uf;
        const Table3<double>& yc = p == 4 ? d.vfv : d.vf;
        zcp::iam(s, d.markstypes, i, p, n, xc, yc, d.rib, sl, sr, x0, yp, d.markinset, d.sheetscale, d.sewrib);
    }
};

}  // namespace zcp::test
