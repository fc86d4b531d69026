#pragma once
// Tiny hand-made wings for the internal-rib tests: ribs with a seven-point contour filled
// directly, anchors placed by hand, and the records of an in-memory sheet read back.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../dxf/dxf_text.h"
#include "app/stages.h"
#include "internal/internal_ribs.h"
#include "model/errors.h"

namespace zcp::hvtest {

struct Pt {
    double x, y;
};

// Trailing edge (100, 0), extrados over (50, 5) to the nose (0, 0) = point 3 (the last extrados
// point), intrados back through (25, -2), (50, -3), (75, -2) to (100, 0).
inline std::vector<Pt> diamond() { return {{100, 0}, {50, 5}, {0, 0}, {25, -2}, {50, -3}, {75, -2}, {100, 0}}; }

// A design with sheetscale 1, point marks as POINT records and the number mark sizes set; no ribs.
inline std::unique_ptr<Design> blank() {
    auto d = std::make_unique<Design>();
    d->wingtype = "ds";
    d->sheetscale = 1.0;
    d->wingscale = 1.0;
    d->markstypes.table_style(mkpoints) = 1;
    d->markstypes.plotter_extra(mkvribnum) = 5.0;
    d->markstypes.table_extra(mkvribnum) = 10.0;
    return d;
}

// Rib row i with the given contour (upper_lip = last extrados point), chord 100, placed flat in the
// plane x = vx of the wing (no washin, no roll), and its anchors at the given x on the intrados.
inline void set_rib(Design& d, int i, const std::vector<Pt>& pts, int upper_lip, double vx,
                    std::vector<double> anchors) {
    d.airpts(i, 1) = static_cast<int>(pts.size());
    d.airpts(i, 2) = upper_lip;
    d.rib(i, chord) = 100.0;
    d.rib(i, washpivot) = 25.0;
    d.rib(i, vaultx) = vx;
    for (std::size_t j = 0; j < pts.size(); ++j) {
        d.u(i, static_cast<int>(j) + 1, ribcontour) = pts[j].x;
        d.v(i, static_cast<int>(j) + 1, ribcontour) = pts[j].y;
    }
    d.rib(i, nanchors) = static_cast<double>(anchors.size());
    for (std::size_t a = 0; a < anchors.size(); ++a) {
        const int k = static_cast<int>(a) + 1;
        double y = 0;
        int j = 0;
        intrados_scan(d, i, anchors[a], y, j);
        d.u(i, k, anchor2d) = anchors[a];
        d.v(i, k, anchor2d) = y;
    }
}

// Sets row k of hvribs from its columns 2, 3, ... (column 1 = k).
inline void set_row(Design& d, int k, std::vector<double> cols) {
    d.hvribs(k, 1) = k;
    for (std::size_t c = 0; c < cols.size(); ++c) d.hvribs(k, static_cast<int>(c) + 2) = cols[c];
    if (d.nhv < k) d.nhv = k;
}

// The working directory set to a folder for the life of the guard (where a wing's airfoil files are
// read), and set back after.
struct InFolder {
    std::filesystem::path old = std::filesystem::current_path();
    explicit InFolder(const std::filesystem::path& p) { std::filesystem::current_path(p); }
    ~InFolder() { std::filesystem::current_path(old); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
};

// Runs the section-12 loop over the rows of d, rows 1 and 2 read from lines 301 and 302 of the
// geometry file, and expects it to end with the error "what" before anything is drawn on the sheet
// or in the 3D model.
inline void expect_row_error(Design& d, const std::string& what) {
    for (int k = 1; k <= 2; ++k) d.hv_row_line(k) = 300 + k;
    Sheet s;
    Model3d m;
    try {
        build_internal_ribs(d, s, m);
        ADD_FAILURE() << "no error";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()), what);
    }
    EXPECT_TRUE(s.str().empty());
    EXPECT_TRUE(m.str().empty());
}

}  // namespace zcp::hvtest
