// Whole wings read from their geometry files (changed where a case says so) and run through the
// stages up to their panel plans: every panel of the example lies flat, every colour cross sits on
// the seam line of a drawn piece, and the wings with flattened airfoils keep finite cell tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/stages.h"
#include "dxf/sheet.h"
#include "input/freereader.h"
#include "input/geometry.h"
#include "model/design.h"
#include "panel_fixture.h"
#include "panel_plans_fixture.h"

namespace zcp {
namespace {

const char* const kTip45 = "1\nangle_LE 45.0\nangle_TE -45.0\n";

const std::string kExample = ZCP_SOURCE_DIR "/examples/wing";

// The geometry text of the wing in `folder` with `from` replaced by `to` (nothing when both are
// empty).
std::string wing_text(const std::string& folder, const std::string& from = "", const std::string& to = "") {
    std::ifstream in(folder + "/zephyrcanopus.txt", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    if (!from.empty()) {
        const auto at = text.find(from);
        if (at == std::string::npos) ADD_FAILURE() << folder << " no longer holds: " << from;
        else text.replace(at, from.size(), to);
    }
    return text;
}

// The wing of `text`, its airfoils read from `folder`, developed and its panel plans drawn into
// `plans`.
std::unique_ptr<Design> run_to_panel_plans(const std::string& folder, const std::string& text, Sheet& plans) {
    char here[4096];
    EXPECT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(chdir(folder.c_str()), 0);
    auto d = std::make_unique<Design>();
    std::ostringstream console;
    Sheet other;
    {
        FreeReader geo("zephyrcanopus.txt", text);
        read_geometry(geo, *d, console);
    }
    draw_area_and_box11(*d, other, console);
    build_rib_points(*d);
    EXPECT_EQ(chdir(here), 0);
    draw_rib_plans(*d, other);
    draw_overview_views(*d, other);
    develop_panels(*d);
    shape_ballooned_cells(*d);
    draw_panel_plans(*d, plans);
    return d;
}

// The closed outline of a developed surface of panel i: its left edge `left` from the first point
// to the last, then its right edge back.
std::vector<std::array<double, 2>> outline(const Table3<double>& u, const Table3<double>& v, int i, int n, int left, int right) {
    std::vector<std::array<double, 2>> p;
    for (int k = 1; k <= n; ++k) p.push_back({u(i, k, left), v(i, k, left)});
    for (int k = n; k >= 1; --k) p.push_back({u(i, k, right), v(i, k, right)});
    return p;
}

// With the special tip of 45/-45 degrees and with no special tip, the tip cell's bases turn past a
// quarter turn; every extrados and intrados panel, seam and cut outline alike, still lies flat.
TEST(ExampleWing, EveryPanelOutlineLiesFlat) {
    for (const bool special_tip : {true, false}) {
        Sheet plans;
        auto d = run_to_panel_plans(kExample, special_tip ? wing_text(kExample) : wing_text(kExample, kTip45, "0\n"), plans);
        ASSERT_EQ(d->nhalfribs, 21);
        for (int i = d->first_panel; i <= d->nhalfribs - 1; ++i) {
            const int ne = d->airpts(i, 2), ni = d->airpts(i, 1) - d->airpts(i, 5) + 1;
            for (const auto [l, r] : {std::array<int, 2>{seaml, seamr}, std::array<int, 2>{cutl, cutr}}) {
                EXPECT_FALSE(paneltest::crosses_itself(outline(d->dev_extrados_u, d->dev_extrados_v, i, ne, l, r)))
                    << "extrados of panel " << i << (special_tip ? " (45/-45 tip)" : " (no special tip)");
                EXPECT_FALSE(paneltest::crosses_itself(outline(d->dev_intrados_u, d->dev_intrados_v, i, ni, l, r)))
                    << "intrados of panel " << i << (special_tip ? " (45/-45 tip)" : " (no special tip)");
            }
        }
    }
}

double distance_to_segment(double px, double py, const test::Ent& e) {
    const double dx = e.x2 - e.x1, dy = e.y2 - e.y1, l2 = dx * dx + dy * dy;
    const double t = l2 == 0.0 ? 0.0 : std::fmax(0.0, std::fmin(1.0, ((px - e.x1) * dx + (py - e.y1) * dy) / l2));
    return std::hypot(px - (e.x1 + t * dx), py - (e.y1 + t * dy));
}

// The colour crosses of the example's sections 15 and 16, on its panels drawn in pieces at the
// shaping cuts, each sit on a seam line (colour 1) of the plans; also on the single-surface form
// of the wing.
TEST(ExampleWing, EveryColourCrossSitsOnASeamLine) {
    for (const bool single_surface : {false, true}) {
        Sheet plans, marks;
        auto d = run_to_panel_plans(
            kExample, single_surface ? wing_text(kExample, "\nds 0\n", "\nss 0\n") : wing_text(kExample), plans);
        draw_colour_marks(*d, marks);
        std::vector<test::Ent> seams;
        for (const auto& e : test::entities_of(plans.str()))
            if (e.name == "LINE" && e.colour == 1) seams.push_back(e);
        const auto es = test::entities_of(marks.str());
        int crosses = 0;
        for (std::size_t k = 0; k + 1 < es.size(); k += 2) {
            ASSERT_EQ(es[k].y1, es[k].y2);  // each cross: its horizontal line, then its vertical one
            const double cx = 0.5 * (es[k].x1 + es[k].x2), cy = es[k].y1;
            double nearest = 1e30;
            for (const auto& s : seams) nearest = std::fmin(nearest, distance_to_segment(cx, cy, s));
            EXPECT_LT(nearest, 0.01) << "cross at " << cx << ", " << cy << (single_surface ? " (ss)" : "");
            ++crosses;
        }
        EXPECT_EQ(crosses, single_surface ? 8 : 12);
    }
}

// The fixtures whose airfoils are flattened to their chords (or carry a flat bottom): every cell's
// shaping lengths and every middle, ballooned and local airfoil hold finite numbers.
TEST(FlattenedWings, CellTablesStayFinite) {
    for (const char* name : {"rect-flat", "flat-airfoils", "lines-3plans"}) {
        const std::string folder = std::string(ZCP_SOURCE_DIR "/tests/fixtures/") + name;
        Sheet plans;
        auto d = run_to_panel_plans(folder, wing_text(folder), plans);
        ASSERT_EQ(d->shapemode, 1) << name;
        int bad = 0;
        for (int r = 0; r <= d->nhalfribs; ++r) {
            for (int c = 1; c <= 100; ++c) bad += !std::isfinite(d->shaping_lengths(r, c));
            if (r == 0) continue;
            for (int j = 1; j <= d->airpts(r, 1); ++j) {
                bad += !std::isfinite(d->bulge_heights(r, j));
                for (int l : {midcell3d, bulge3d, normalpts, midcellloc, bulgeloc})
                    for (const Table3<double>* t : {&d->u, &d->v, &d->w}) bad += !std::isfinite((*t)(r, j, l));
            }
        }
        EXPECT_EQ(bad, 0) << name;
        EXPECT_EQ(plans.str().find("NaN"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace zcp
