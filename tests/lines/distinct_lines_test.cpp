// The distinct lines of a plan: runs of consecutive paths through the same line share one row.
#include <array>

#include "lines_fixture.h"

namespace zcp {
namespace {

// A path: number of levels, then level and order at positions 1 to 4.
using Path = std::array<int, 9>;
// An expected row: level, order, share count, path it was recorded from.
using Row = std::array<int, 4>;

struct Case {
    const char* what;
    std::vector<Path> paths;
    std::vector<Row> rows;
};

void load_plan(Design& d, int p, const std::vector<Path>& paths) {
    d.nlpaths(p) = static_cast<int>(paths.size());
    for (std::size_t b = 0; b < paths.size(); ++b) {
        const int k = static_cast<int>(b) + 1;
        for (int f = 0; f < 9; ++f) d.line_matrix(p, k, f + 1) = paths[b][static_cast<std::size_t>(f)];
        d.line_matrix(p, k, anchrow) = 1;
        d.line_matrix(p, k, anchrib) = 10 + k;  // names the path in column 7
    }
}

TEST(DistinctLines, ShareCountsAndTheRowsTheyGive) {
    const Case cases[] = {
        {"shared, then different",
         {{3, 1, 1, 2, 1, 3, 1, 0, 0}, {3, 1, 1, 2, 1, 3, 2, 0, 0}, {3, 1, 1, 2, 2, 3, 3, 0, 0}},
         {{1, 1, 3, 3}, {2, 1, 2, 2}, {2, 2, 1, 3}, {3, 1, 1, 1}, {3, 2, 1, 2}, {3, 3, 1, 3}}},
        {"a line met again after another gives a second row",
         {{2, 1, 1, 2, 1, 0, 0, 0, 0}, {2, 1, 1, 2, 2, 0, 0, 0, 0}, {2, 1, 1, 2, 1, 0, 0, 0, 0}},
         {{1, 1, 3, 3}, {2, 1, 1, 1}, {2, 2, 1, 2}, {2, 1, 1, 3}}},
        {"a last path of four levels after one of three",
         {{3, 1, 1, 2, 1, 3, 1, 0, 0}, {4, 1, 1, 2, 1, 3, 2, 4, 1}},
         {{1, 1, 2, 2}, {2, 1, 2, 2}, {3, 1, 1, 1}, {3, 2, 1, 2}, {4, 1, 1, 2}}},
        {"a plan of one path lists its lines",
         {{3, 1, 1, 2, 1, 3, 1, 0, 0}},
         {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}}},
    };
    for (const auto& c : cases) {
        Design d;
        d.nplans = 1;
        load_plan(d, 1, c.paths);
        LineScan scan;
        list_distinct_lines(d, 1, scan);
        ASSERT_EQ(scan.n, static_cast<int>(c.rows.size())) << c.what;
        for (std::size_t n = 1; n <= c.rows.size(); ++n) {
            const Row& r = c.rows[n - 1];
            const int k = static_cast<int>(n);
            EXPECT_EQ(d.linelist(k, 1), 1) << c.what << " row " << n;
            EXPECT_EQ(d.linelist(k, 2), r[0]) << c.what << " row " << n;
            EXPECT_EQ(d.linelist(k, 3), r[1]) << c.what << " row " << n;
            EXPECT_EQ(d.linelist(k, 4), r[2]) << c.what << " row " << n;
            EXPECT_EQ(d.linelist(k, 7), 10 + r[3]) << c.what << " row " << n;
            EXPECT_EQ(d.linelist(k, 5), c.paths[static_cast<std::size_t>(r[3] - 1)][0]) << c.what << " row " << n;
            EXPECT_EQ(scan.frompath[n], r[3]) << c.what << " row " << n;
        }
    }
}

// The rows of the plans follow one another; a single-path plan between two others keeps its lines.
TEST(DistinctLines, PlansFollowOneAnother) {
    Design d;
    d.nplans = 3;
    load_plan(d, 1, {{2, 1, 1, 2, 1, 0, 0, 0, 0}, {2, 1, 1, 2, 2, 0, 0, 0, 0}});
    load_plan(d, 2, {{2, 1, 1, 2, 1, 0, 0, 0, 0}});
    load_plan(d, 3, {{2, 1, 1, 2, 1, 0, 0, 0, 0}, {2, 1, 1, 2, 1, 0, 0, 0, 0}});
    LineScan scan;
    for (int p = 1; p <= 3; ++p) list_distinct_lines(d, p, scan);
    ASSERT_EQ(scan.n, 3 + 2 + 2);
    const int plan[] = {1, 1, 1, 2, 2, 3, 3};
    const int share[] = {2, 1, 1, 1, 1, 2, 2};
    for (int n = 1; n <= scan.n; ++n) {
        EXPECT_EQ(d.linelist(n, 1), plan[n - 1]) << n;
        EXPECT_EQ(d.linelist(n, 4), share[n - 1]) << n;
    }
}

}  // namespace
}  // namespace zcp
