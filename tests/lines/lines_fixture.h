#pragma once
// Helpers for the line tests: a design filled in directly, the texts and lines drawn on a sheet
// read back, and a fixture wing run through every stage up to the line set.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../dxf/dxf_text.h"
#include "app/stages.h"
#include "input/freereader.h"
#include "input/geometry.h"
#include "lines/lines.h"
#include "model/design.h"

namespace zcp::linetest {

struct Text {
    double x, y;
    std::string value;
};

// TEXT entities in program coordinates (y down), values without their trailing blanks.
inline std::vector<Text> texts_of(const std::string& dxf) {
    std::vector<Text> out;
    for (const auto& e : test::parse_entities(dxf)) {
        if (e.name != "TEXT") continue;
        std::string v = e.value(1) ? *e.value(1) : "";
        while (!v.empty() && v.back() == ' ') v.pop_back();
        out.push_back({e.num(10), -e.num(20), v});
    }
    return out;
}

struct Seg {
    double x1, y1, z1, x2, y2, z2;
    int colour;
};

// LINE entities; flip_y gives program coordinates of the plan sheet (the 3D model keeps its own).
inline std::vector<Seg> lines_of(const std::string& dxf, bool flip_y) {
    std::vector<Seg> out;
    const double s = flip_y ? -1.0 : 1.0;
    for (const auto& e : test::parse_entities(dxf))
        if (e.name == "LINE")
            out.push_back({e.num(10), s * e.num(20), e.num(30), e.num(11), s * e.num(21), e.num(31),
                           static_cast<int>(e.num(62))});
    return out;
}

// A fixture wing (tests/fixtures/<name>) read and run through every stage up to the lines, with
// the fixture folder as the working directory while its airfoil files are read.
struct FixtureRun {
    std::unique_ptr<Design> d = std::make_unique<Design>();
    Sheet sheet;
    Model3d model;
    std::string console;

    explicit FixtureRun(const std::string& name) {
        const auto old = std::filesystem::current_path();
        std::filesystem::current_path(std::filesystem::path(ZCP_SOURCE_DIR) / "tests" / "fixtures" / name);
        std::ostringstream con;
        {
            FreeReader geo = FreeReader::open("zephyrcanopus.txt");
            read_geometry(geo, *d, con);
        }
        Design& w = *d;
        draw_area_and_box11(w, sheet, con);
        build_rib_points(w);
        draw_rib_plans(w, sheet);
        draw_overview_views(w, sheet);
        develop_panels(w);
        shape_ballooned_cells(w);
        draw_panel_plans(w, sheet);
        place_rib_anchors(w);
        draw_rib_anchor_marks(w, sheet);
        draw_middle_ribs(w, sheet);
        std::filesystem::current_path(old);
        const std::size_t before = sheet.str().size();
        estimate_trim(w, sheet);
        compute_length_ratios(w);
        draw_rib_marks(w, sheet);
        draw_piece_end_marks(w, sheet);
        lines_from = sheet.str().size();
        build_lines(w, sheet, model);
        trim_from = before;
        console = con.str();
    }
    // Where the records of the trim figure and of the line stage start in the sheet's text.
    std::size_t trim_from = 0, lines_from = 0;
    std::string line_records() const { return sheet.str().substr(lines_from); }
};

}  // namespace zcp::linetest
