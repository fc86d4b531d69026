// Fixed-closure panel outline drawers: every line, its ends, colour and order, on a piece whose
// points encode their layer and index (X = 1000 layer + point, Y = 7 point).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "detail/rods_mylars.h"
#include "dxf/sheet.h"
#include "rod_fixtures.h"

namespace zcp {
namespace {

using Drawer = void (*)(Sheet&, int, const Table3<double>&, const Table3<double>&, int, double, double);

// Row 6 of the two coordinate tables, filled so that a written line end can be traced back to the
// point it came from. Point numbers stop at 500, below the factor 1000, so no two layers share an
// X: layer 14, point 3 is X = 14003, Y = 21.
struct Piece {
    Table3<double> x{"piece_u", {0, 0, 0}, {100, 500, 25}};
    Table3<double> y{"piece_v", {0, 0, 0}, {100, 500, 25}};
    Piece() {
        // These are the layers named in the expected lines below; a drawer that reads another
        // layer cannot produce a matching code.
        for (int layer : {9, 10, 11, 12, 14, 15, 24, 25})
            for (int k = 1; k <= 500; ++k) {
                x(6, k, layer) = 1000.0 * layer + k;
                y(6, k, layer) = 7.0 * k;
            }
    }
};

// The lines a drawer writes, each as "layer.point-layer.point:colour".
std::vector<std::string> drawn(Drawer f, const Piece& p, int npts) {
    Sheet s;
    // Row 6 must stay the row Piece fills, and the zero origin keeps the written coordinates equal
    // to the table values, which the decoding relies on.
    f(s, 6, p.x, p.y, npts, 0.0, 0.0);
    std::vector<std::string> out;
    for (const auto& l : rodtest::lines_of(s.str())) {
        auto code = [](double xw, double yw) {
            // The division drops the point part and the remainder drops the layer part: 14003
            // gives layer 14 and point 3.
            const int layer = static_cast<int>(xw / 1000), k = static_cast<int>(std::lround(xw)) % 1000;
            // The code is built from x alone, so this check catches a line end that pairs the x of
            // one point with the y of another.
            EXPECT_NEAR(yw, 7.0 * k, 1e-9);  // written y = Y - y0 with y0 = 0
            return std::to_string(layer) + "." + std::to_string(k);
        };
        out.push_back(code(l.x1, l.y1) + "-" + code(l.x2, l.y2) + ":" + std::to_string(l.colour));
    }
    return out;
}

// The edge loop for npts points over the given (layer, colour) edges, segment by segment.
std::vector<std::string> edges(const std::vector<std::pair<int, int>>& e, int npts) {
    std::vector<std::string> out;
    // All edges of one segment come before the next segment, and fewer than two points give no
    // edge lines. For kFull and 3 points this makes 8 lines, from 9.1-9.2:1 to 12.2-12.3:3.
    for (int i = 1; i < npts; ++i)
        for (auto [layer, colour] : e)
            out.push_back(std::to_string(layer) + "." + std::to_string(i) + "-" + std::to_string(layer) + "." +
                          std::to_string(i + 1) + ":" + std::to_string(colour));
    return out;
}

std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order of the pairs counts as well as the colours, because the expected lists are compared
// position by position.
const std::vector<std::pair<int, int>> kFull = {{9, 1}, {10, 1}, {11, 3}, {12, 3}};
const std::vector<std::pair<int, int>> kCut = {{11, 3}, {12, 3}};

TEST(FixedOutlines, EveryLineInOrderForThreePoints) {
    const Piece p;
    struct Case {
        const char* name;
        Drawer f;
        std::vector<std::string> want;
    };
    // Closure lines follow the edge lines, with point 1 as the first end and point 3 as the last.
    // draw_outline_closed_last also expects 9.1-10.1 at the first end, so it depends on both end
    // points.
    const Case cases[] = {
        {"draw_outline_closed_both", draw_outline_closed_both,
         cat(edges(kFull, 3),
             {"11.3-9.3:3",   "10.3-12.3:3",  "11.1-9.1:3",   "10.1-12.1:3",  "10.1-15.1:3",
              "10.3-15.3:3",  "9.1-14.1:3",   "9.3-14.3:3",   "14.1-15.1:3",  "14.3-15.3:3",
              "14.1-24.1:3",  "11.1-24.1:3",  "15.1-25.1:3",  "12.1-25.1:3",  "14.3-24.3:3",
              "11.3-24.3:3",  "15.3-25.3:3",  "12.3-25.3:3",  "9.1-10.1:1",   "9.3-10.3:1"})},
        {"draw_outline_closed_last", draw_outline_closed_last,
         cat(edges(kFull, 3), {"11.3-9.3:3", "10.3-12.3:3", "10.3-15.3:3", "9.3-14.3:3", "14.3-15.3:3",
                               "14.3-24.3:3", "11.3-24.3:3", "15.3-25.3:3", "12.3-25.3:3", "9.1-10.1:1",
                               "9.3-10.3:1"})},
        {"draw_outline_closed_first", draw_outline_closed_first,
         cat(edges(kFull, 3), {"11.1-9.1:3", "10.1-12.1:3", "10.1-15.1:3", "9.1-14.1:3", "14.1-15.1:3",
                               "14.1-24.1:3", "11.1-24.1:3", "15.1-25.1:3", "12.1-25.1:3", "9.1-10.1:1"})},
        {"draw_right_edges", draw_right_edges, cat(edges({{10, 1}, {12, 3}}, 3), {"10.1-12.1:3"})},
        {"draw_left_edges", draw_left_edges, cat(edges({{9, 1}, {11, 3}}, 3), {"11.1-9.1:3"})},
        {"draw_cut_closed_both", draw_cut_closed_both,
         cat(edges(kCut, 3), {"14.1-24.1:3", "11.1-24.1:3", "15.1-25.1:3", "12.1-25.1:3", "14.3-24.3:3",
                              "11.3-24.3:3", "15.3-25.3:3", "12.3-25.3:3", "14.1-15.1:3", "14.3-15.3:3"})},
        {"draw_cut_closed_last", draw_cut_closed_last,
         cat(edges(kCut, 3), {"14.3-15.3:3", "14.3-24.3:3", "11.3-24.3:3", "15.3-25.3:3", "12.3-25.3:3"})},
        {"draw_cut_closed_first", draw_cut_closed_first,
         cat(edges(kCut, 3), {"14.1-15.1:3", "14.1-24.1:3", "11.1-24.1:3", "15.1-25.1:3", "12.1-25.1:3"})},
    };
    for (const Case& c : cases) EXPECT_EQ(drawn(c.f, p, 3), c.want) << c.name;
}

// Line counts at the smallest point counts; beyond the tables, or without a point npts for a
// drawer that needs it, nothing is drawn.
TEST(FixedOutlines, LineCountsAtTheLimits) {
    const Piece p;
    struct Case {
        const char* name;
        Drawer f;
        // Expected line counts for 2, 1, 0 and 501 points. The closures stay constant while the
        // edges shrink: draw_outline_closed_both has 4 + 20 = 24 lines at two points and 20 at
        // one.
        int n2, n1, n0, n501;
    };
    const Case cases[] = {
        {"draw_outline_closed_both", draw_outline_closed_both, 24, 20, 0, 0},    {"draw_outline_closed_last", draw_outline_closed_last, 15, 11, 0, 0},
        {"draw_outline_closed_first", draw_outline_closed_first, 14, 10, 10, 0}, {"draw_right_edges", draw_right_edges, 3, 1, 1, 0},
        {"draw_left_edges", draw_left_edges, 3, 1, 1, 0},  {"draw_cut_closed_both", draw_cut_closed_both, 12, 10, 0, 0},
        {"draw_cut_closed_last", draw_cut_closed_last, 7, 5, 0, 0},    {"draw_cut_closed_first", draw_cut_closed_first, 7, 5, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawn(c.f, p, 2).size(), static_cast<std::size_t>(c.n2)) << c.name;
        EXPECT_EQ(drawn(c.f, p, 1).size(), static_cast<std::size_t>(c.n1)) << c.name;
        // Drawers that close only point 1 still write that closure with no points, hence 10, 1, 1
        // and 5; those that use point npts write nothing.
        EXPECT_EQ(drawn(c.f, p, 0).size(), static_cast<std::size_t>(c.n0)) << c.name;
        // One point past the last table index must suppress the whole drawing, including the
        // closure at point 1, not just the segment that would leave the table.
        EXPECT_EQ(drawn(c.f, p, 501).size(), static_cast<std::size_t>(c.n501)) << c.name;
    }
    // With one point draw_cut_closed_both writes the four band corner lines twice, then the band
    // line twice.
    const auto b = drawn(draw_cut_closed_both, p, 1);
    EXPECT_EQ(b[0], b[4]);
    EXPECT_EQ(b[8], "14.1-15.1:3");
    EXPECT_EQ(b[9], b[8]);
}

}  // namespace
}  // namespace zcp
