#pragma once
// Fixtures of the panel-piece drawer tests: pieces written into curve tables shaped like
// piece_u/piece_v, a mark table with one-entity marks, and the entities of a sheet read back in
// sheet coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../dxf/dxf_text.h"
#include "dxf/sheet.h"
#include "model/columns.h"
#include "model/design.h"

namespace zcp::test {

// One entity of the sheet: its name, layer, colour, and first and second points with y back in
// sheet coordinates (growing down, as the drawers pass them).
struct Ent {
    std::string name, layer;
    int colour = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline std::vector<Ent> entities(const Sheet& s) {
    std::vector<Ent> out;
    for (const auto& e : parse_entities(s.str())) {
        Ent r;
        r.name = e.name;
        r.layer = e.value(8) ? *e.value(8) : "";
        r.colour = static_cast<int>(e.num(62));
        r.x1 = e.num(10);
        r.y1 = -e.num(20);
        if (e.value(11)) {
            r.x2 = e.num(11);
            r.y2 = -e.num(21);
        }
        out.push_back(r);
    }
    return out;
}

inline int count(const std::vector<Ent>& es, const std::string& name, int colour = -1) {
    int n = 0;
    for (const auto& e : es)
        if (e.name == name && (colour < 0 || e.colour == colour)) ++n;
    return n;
}

// Expects the entity to be a LINE of the colour from (x1, y1) to (x2, y2), sheet coordinates, to the
// 4 decimals the records hold (or to tol, for points that carry single precision).
inline void expect_line(const Ent& e, double x1, double y1, double x2, double y2, int colour, const char* what,
                        double tol = 6e-5) {
    EXPECT_EQ(e.name, "LINE") << what;
    EXPECT_NEAR(e.x1, x1, tol) << what;
    EXPECT_NEAR(e.y1, y1, tol) << what;
    EXPECT_NEAR(e.x2, x2, tol) << what;
    EXPECT_NEAR(e.y2, y2, tol) << what;
    EXPECT_EQ(e.colour, colour) << what;
}

// Mark table whose plotter mark is one CIRCLE (style 2, radius 0.1 plotter_size) and whose
// cutting-table mark is one POINT (style 1), so that every mark is one entity.
inline std::unique_ptr<MarkTypes> one_entity_marks() {
    auto mt = std::make_unique<MarkTypes>();
    mt->plotter_style(mkpoints) = 2;
    mt->plotter_size(mkpoints) = 5.0;
    mt->table_style(mkpoints) = 1;
    mt->table_size(mkpoints) = 5.0;
    return mt;
}

// Writes point k of layers seaml, seamr, cutl, cutr of row i: the seam edges at x = xl and xr, the
// cut edges 1 further out, all at height y.
inline void put_strip_point(Table3<double>& u, Table3<double>& v, int i, int k, double xl, double xr, double y) {
    const double xs[4] = {xl, xr, xl - 1.0, xr + 1.0};
    for (int m = 0; m < 4; ++m) {
        u(i, k, seaml + m) = xs[m];
        v(i, k, seaml + m) = y;
    }
}

// A straight strip of n points from y = 0 to y = len, seams at x = 0 and 10, cuts at -1 and 11.
inline void put_strip(Table3<double>& u, Table3<double>& v, int i, int n, double len) {
    for (int k = 1; k <= n; ++k) put_strip_point(u, v, i, k, 0.0, 10.0, len * (k - 1) / (n - 1));
}

}  // namespace zcp::test
