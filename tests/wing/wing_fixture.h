#pragma once
// Helpers for the wing tests: a design with a simple planform filled in directly, airfoil files
// written into a scratch folder that is the working directory while a test runs, and the LINE
// and TEXT entities of a sheet read back with y in program coordinates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "../dxf/dxf_text.h"
#include "model/design.h"

namespace zcp::test {

// A design of m half ribs: rib h at planx = spacing (h - 1) + x1, leading edge 0, trailing edge
// chord, vault following planx at height 0, washin and roll 0, pivot 25 %, wing type "ds",
// scales 1.
inline std::unique_ptr<Design> planform(int m, double spacing = 100.0, double chordlen = 200.0, double x1 = 0.0) {
    auto d = std::make_unique<Design>();
    d->nhalfribs = m;
    d->ncells = 2 * (m - 1);
    d->sheetscale = 1.0;
    d->wingscale = 1.0;
    d->wingtype = "ds";
    for (int h = 1; h <= m; ++h) {
        d->rib(h, ribnum) = h;
        d->rib(h, planx) = x1 + spacing * (h - 1);
        d->rib(h, planyle) = 0.0;
        d->rib(h, planyte) = chordlen;
        d->rib(h, chord) = chordlen;
        d->rib(h, vaultx) = h == 1 && x1 == 0.0 ? 0.01 : d->rib(h, planx);
        d->rib(h, washpivot) = 25.0;
        d->rib(h, thickfactor) = 1.0;
    }
    for (int c = 1; c <= 100; ++c) d->rib(0, c) = d->rib(1, c);
    d->rib(0, planx) = -d->rib(1, planx);
    d->rib(0, vaultx) = -d->rib(1, vaultx);
    d->rib1_planx_f32 = static_cast<float>(d->rib(1, planx));
    return d;
}

// Sets a rib's airfoil file name in its 50-character field.
inline void set_airfoil_name(Design& d, int i, const std::string& name) {
    std::string f = name;
    f.resize(50, ' ');
    d.airfname(i) = f;
}

// A scratch folder made the working directory for the lifetime of the object.
class ScratchDir {
public:
    ScratchDir() : old_(std::filesystem::current_path()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("zcp-wing-") + info->test_suite_name() + "-" + info->name() + "-" +
                std::to_string(static_cast<long>(::getpid())));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    ~ScratchDir() {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path old_, dir_;
};

// An airfoil file: title, the four counts, then one "x y" line per point.
inline std::string airfoil_text(int upper_lip, int inlet_count, int np4,
                                const std::vector<std::pair<double, double>>& pts) {
    std::string s = "test airfoil\n" + std::to_string(pts.size()) + "\n" + std::to_string(upper_lip) + "\n" +
                    std::to_string(inlet_count) + "\n" + std::to_string(np4) + "\n";
    for (const auto& p : pts) s += std::to_string(p.first) + " " + std::to_string(p.second) + "\n";
    return s;
}

// A LINE entity read back: ends in program coordinates (y un-negated) and colour.
struct Seg {
    double x1, y1, x2, y2;
    int color;
};

inline std::vector<Seg> lines_of(const std::string& dxf) {
    std::vector<Seg> out;
    for (const auto& e : parse_entities(dxf))
        if (e.name == "LINE")
            out.push_back({e.num(10), -e.num(20), e.num(11), -e.num(21), static_cast<int>(e.num(62))});
    return out;
}

inline int count_colour(const std::vector<Seg>& v, int color) {
    int n = 0;
    for (const auto& s : v) n += s.color == color;
    return n;
}

// Whether a segment with these ends (either direction) and colour is among the lines, to the
// precision of the records (F14.4).
inline bool has_line(const std::vector<Seg>& v, double x1, double y1, double x2, double y2, int color) {
    auto near = [](double a, double b) { return std::abs(a - b) < 6e-5; };
    for (const auto& s : v) {
        if (s.color != color) continue;
        if (near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) return true;
        if (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1)) return true;
    }
    return false;
}

}  // namespace zcp::test
