#pragma once
// Small hand-made ribs for the rib-plan tests: the contour, cut line and washin layers filled
// directly, and the drawn entities read back from an in-memory sheet.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../dxf/dxf_text.h"
#include "model/design.h"

namespace zcp::ribtest {

struct Pt {
    double x, y;
};

// A design with sheetscale 1, a 350 x 90 rib grid, mark styles that write one entity per mark
// (draw_plotter_mark a circle of radius 0.5, point a POINT) and no ribs yet.
inline std::unique_ptr<Design> blank_design(const char* wingtype = "ds") {
    auto d = std::make_unique<Design>();
    d->wingtype = wingtype;
    d->sheetscale = 1.0;
    d->wingscale = 1.0;
    d->ribpitchx = 350.0;
    d->ribpitchy = 90.0;
    d->markstypes.plotter_style(mkpoints) = 2;
    d->markstypes.plotter_size(mkpoints) = 5.0;
    d->markstypes.table_style(mkpoints) = 1;
    d->markstypes.plotter_extra(mkribnum) = 7.0;
    d->markstypes.table_extra(mkribnum) = 10.0;
    return d;
}

// Sets the contour of row i (ribcontour, and the same points as washinrot), the point counts
// (last_point total, upper_lip last extrados point, inlet_count inlet points) and a cut line 0.5
// outside in y.
inline void set_rib(Design& d, int i, const std::vector<Pt>& pts, int upper_lip, int inlet_count,
                    double chordcm = 100.0) {
    const int last_point = static_cast<int>(pts.size());
    d.airpts(i, 1) = last_point;
    d.airpts(i, 2) = upper_lip;
    d.airpts(i, 3) = inlet_count;
    d.airpts(i, 4) = last_point - (upper_lip + inlet_count - 1);
    d.airpts(i, 5) = upper_lip + inlet_count - 1;
    d.rib(i, chord) = chordcm;
    for (int j = 1; j <= last_point; ++j) {
        const Pt& p = pts[static_cast<std::size_t>(j - 1)];
        d.u(i, j, ribcontour) = p.x;
        d.v(i, j, ribcontour) = p.y;
        d.u(i, j, washinrot) = p.x;
        d.v(i, j, washinrot) = p.y;
        d.u(i, j, ribcut) = p.x;
        d.v(i, j, ribcut) = p.y + (p.y >= 0 ? 0.5 : -0.5);
    }
}

// A drawn segment in sheet coordinates (y down, as the writers receive it).
struct Seg {
    double x1, y1, x2, y2;
    int colour;
};

inline std::vector<Seg> lines_of(const std::string& dxf) {
    std::vector<Seg> out;
    for (const auto& e : test::parse_entities(dxf))
        if (e.name == "LINE")
            out.push_back({e.num(10), -e.num(20), e.num(11), -e.num(21), static_cast<int>(e.num(62))});
    return out;
}

// Marks (POINT or CIRCLE entities) in sheet coordinates.
struct Mark {
    std::string kind;
    double x, y;
    int colour;
};

inline std::vector<Mark> marks_of(const std::string& dxf) {
    std::vector<Mark> out;
    for (const auto& e : test::parse_entities(dxf))
        if (e.name == "POINT" || e.name == "CIRCLE")
            out.push_back({e.name, e.num(10), -e.num(20), static_cast<int>(e.num(62))});
    return out;
}

// Whether a segment of the given colour joins the two sheet points (either direction).
inline bool has_segment(const std::vector<Seg>& segs, double xa, double ya, double xb, double yb, int colour,
                        double tol = 1e-3) {
    auto near = [tol](double a, double b) { return std::abs(a - b) <= tol; };
    for (const auto& s : segs) {
        if (s.colour != colour) continue;
        if (near(s.x1, xa) && near(s.y1, ya) && near(s.x2, xb) && near(s.y2, yb)) return true;
        if (near(s.x1, xb) && near(s.y1, yb) && near(s.x2, xa) && near(s.y2, ya)) return true;
    }
    return false;
}

}  // namespace zcp::ribtest
