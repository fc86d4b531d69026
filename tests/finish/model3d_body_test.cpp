// The body of the 3D model on a tiny wing whose skin points are set directly: the LINE records
// written, their order, colours and mirrors.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "finish/finish.h"
#include "model/columns.h"

namespace zcp {
namespace {

struct Line3 {
    double a[3], b[3];
    int colour;
};

// The LINE entities of a model, read back from its records.
std::vector<Line3> lines_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> l;
    for (std::string s; std::getline(in, s);) l.push_back(s);
    std::vector<Line3> out;
    for (std::size_t k = 0; k + 21 < l.size(); ++k) {
        if (l[k] != "LINE") continue;
        Line3 e{};
        for (int c = 0; c < 3; ++c) {
            e.a[c] = std::stod(l[k + 6 + 2 * c]);
            e.b[c] = std::stod(l[k + 12 + 2 * c]);
        }
        e.colour = std::stoi(l[k + 20]);
        out.push_back(e);
        k += 21;
    }
    return out;
}

// m half ribs of 6 points: extrados 1..3 (upper_lip = 3), inlet 3..4 (inlet_count = 2, lower_lip =
// 4), intrados 4..6; point (i, j) at x = 100 i, y = 10 j, z = i + j / 10; row 0 the mirror of rib
// 1. Surface colours 1, 2, 3; plan colours 11.. and brake colour 16 set apart.
std::unique_ptr<Design> tiny_wing(int m, const char* type = "ds") {
    auto d = std::make_unique<Design>();
    d->nhalfribs = m;
    d->wingtype = type;
    for (int i = 0; i <= m; ++i) {
        d->airpts(i, 1) = 6, d->airpts(i, 2) = 3, d->airpts(i, 3) = 2, d->airpts(i, 5) = 4;
        for (int j = 1; j <= 6; ++j) {
            d->x(i, j) = i == 0 ? -100.0 : 100.0 * i;
            d->y(i, j) = 10.0 * j;
            d->z(i, j) = (i == 0 ? 1 : i) + j / 10.0;
        }
        d->rib(i, inletopen) = 1;
    }
    for (int k = 1; k <= 3; ++k) d->surf3dcol(k) = k;
    for (int k = 1; k <= 16; ++k) d->colours(k) = 100 + k;
    return d;
}

std::vector<Line3> body(const Design& d) {
    Model3d m;
    write_model3d_body(d, m);
    return lines_of(m.str());
}

bool same(const Line3& e, double x1, double y1, double z1, double x2, double y2, double z2, int c) {
    return e.a[0] == x1 && e.a[1] == y1 && e.a[2] == z1 && e.b[0] == x2 && e.b[1] == y2 && e.b[2] == z2 &&
           e.colour == c;
}

// Without spanwise lines: per rib 5 contour segments, each with its mirror; 2 (m-1) trailing-edge
// lines and the centre segment once; 2 m upper and 2 m lower inlet edges.
TEST(Model3dBody, CountsOrderAndMirrorsOfTheWingLines) {
    const auto d = tiny_wing(3);
    const std::vector<Line3> l = body(*d);
    ASSERT_EQ(l.size(), 3u * 10 + 2 * 2 + 1 + 12);
    // Rib 1: extrados point 1 to 2, then its mirror; the inlet and the intrados follow in their colours.
    EXPECT_TRUE(same(l[0], 100, 10, 1.1, 100, 20, 1.2, 1));
    EXPECT_TRUE(same(l[1], -100, 10, 1.1, -100, 20, 1.2, 1));
    EXPECT_TRUE(same(l[4], 100, 30, 1.3, 100, 40, 1.4, 2));
    EXPECT_TRUE(same(l[6], 100, 40, 1.4, 100, 50, 1.5, 3));
    // Trailing edge: rib 1 to rib 2 and mirror, rib 2 to 3 and mirror, then the centre once.
    EXPECT_TRUE(same(l[30], 100, 10, 1.1, 200, 10, 2.1, 1));
    EXPECT_TRUE(same(l[34], 100, 10, 1.1, -100, 10, 1.1, 1));
    // Inlet edges: first every upper lip (rib 1's from row 0), then every lower lip.
    EXPECT_TRUE(same(l[35], -100, 30, 1.3, 100, 30, 1.3, 2));
    EXPECT_TRUE(same(l[36], 100, 30, 1.3, -100, 30, 1.3, 2)) << "the mirror of rib 1's edge lies on it";
    EXPECT_TRUE(same(l[41], -100, 40, 1.4, 100, 40, 1.4, 2)) << "the lower lips after all upper lips";
    EXPECT_TRUE(same(l[43], 100, 40, 1.4, 200, 40, 2.4, 2));
}

// span3don per surface adds the lines from rib i-1 (row 0 for rib 1) at the points of that surface.
TEST(Model3dBody, SpanwiseLinesBySurface) {
    struct Case {
        int on[3];
        std::size_t extra;  // per rib, mirrors included
    } cases[] = {{{1, 0, 0}, 4}, {{0, 1, 0}, 2}, {{0, 0, 1}, 4}, {{1, 1, 1}, 10}};
    for (const Case& c : cases) {
        auto d = tiny_wing(2);
        for (int k = 1; k <= 3; ++k) d->span3don(k) = c.on[k - 1];
        EXPECT_EQ(body(*d).size(), 2u * (10 + c.extra) + 3 + 8) << c.on[0] << c.on[1] << c.on[2];
    }
    auto d = tiny_wing(2);
    d->span3don(1) = 1;
    const std::vector<Line3> l = body(*d);
    EXPECT_TRUE(same(l[4], -100, 10, 1.1, 100, 10, 1.1, 1)) << "rib 1's spanwise lines start on its mirror";
}

// stmode 0 follows inletopen (0: upper lip in colour 9 and no lower lip; 4: lower lip in colour 9);
// stmode 1 the cell's venttype; another stmode draws no inlet edge. In the tiny wing the upper lip
// (point 3) lies at y = 30 and the lower lip (point 4) at y = 40 on every rib.
TEST(Model3dBody, InletEdgesByStmode) {
    struct Edge {
        int colour;
        double y1, y2;  // on rib 1, on rib 2
    };
    const Edge U{2, 30, 30}, L{2, 40, 40};
    struct Case {
        int stmode;
        double value;             // inletopen (stmode 0) or venttype (stmode 1) of rib 2
        std::vector<Edge> edges;  // of cell 2, in order (each written with its mirror)
    } cases[] = {
        {0, 1, {U, L}},  {0, 0, {{9, 30, 30}}}, {0, 4, {{9, 40, 40}}}, {0, 2, {}},
        {1, 0, {U, L}},  {1, 1, {L}},           {1, -1, {U}},          {1, -2, {U, {2, 40, 30}}},
        {1, -3, {U, {2, 30, 40}}}, {1, 5, {}},  {2, 1, {}},
    };
    for (const Case& c : cases) {
        auto d = tiny_wing(2);
        d->stmode = c.stmode;
        d->rib(1, inletopen) = 7;  // rib 1 draws no edge by inletopen ...
        d->rib(1, venttype) = 9;   // ... nor by venttype
        d->rib(2, c.stmode == 1 ? venttype : inletopen) = c.value;
        const std::vector<Line3> l = body(*d);
        ASSERT_EQ(l.size(), 2u * 10 + 3 + 2 * c.edges.size()) << c.stmode << " " << c.value;
        for (std::size_t k = 0; k < c.edges.size(); ++k) {
            const Edge& want = c.edges[k];
            const double z1 = 1 + want.y1 / 100, z2 = 2 + want.y2 / 100;
            EXPECT_TRUE(same(l[23 + 2 * k], 100, want.y1, z1, 200, want.y2, z2, want.colour))
                << c.stmode << " " << c.value << " edge " << k;
            EXPECT_TRUE(same(l[24 + 2 * k], -100, want.y1, z1, -200, want.y2, z2, want.colour))
                << c.stmode << " " << c.value << " mirror of edge " << k;
        }
    }
}

// A parachute closes each inlet with one straight line from the upper to the lower lip, with no
// inlet point chain and no spanwise inlet lines; a rib without airfoil points draws nothing and no
// line joins it.
TEST(Model3dBody, ParachuteInletAndRibsWithoutPoints) {
    // Ribs of 7 points whose inlet runs over points 3, 4 and 5 (inlet_count = 3, lower_lip = 5).
    auto long_inlet = [](const char* type) {
        auto d = tiny_wing(2, type);
        d->stmode = 2;
        d->span3don(2) = 1;
        for (int i = 0; i <= 2; ++i) {
            d->airpts(i, 1) = 7, d->airpts(i, 3) = 3, d->airpts(i, 5) = 5;
            d->x(i, 7) = d->x(i, 6), d->y(i, 7) = 70.0, d->z(i, 7) = d->z(i, 6) + 0.1;
        }
        return d;
    };
    std::vector<Line3> l = body(*long_inlet("pc"));
    ASSERT_EQ(l.size(), 2u * (2 + 1 + 2) * 2 + 3);
    EXPECT_TRUE(same(l[4], 100, 30, 1.3, 100, 50, 1.5, 2)) << "the straight closure of rib 1";
    EXPECT_TRUE(same(l[5], -100, 30, 1.3, -100, 50, 1.5, 2)) << "and its mirror";
    EXPECT_TRUE(same(l[6], 100, 50, 1.5, 100, 60, 1.6, 3)) << "then the intrados";
    // A double-surface wing of the same ribs draws the inlet chain and its spanwise lines.
    EXPECT_EQ(body(*long_inlet("ds")).size(), 2u * (2 + 2 + 2 + 2) * 2 + 3);
    auto d = tiny_wing(3);
    d->stmode = 2;
    d->airpts(3, 1) = d->airpts(3, 2) = d->airpts(3, 3) = d->airpts(3, 5) = 0;
    l = body(*d);
    EXPECT_EQ(l.size(), 2u * 10 + 3) << "ribs 1 and 2 with the trailing edge between them";
}

// Every distinct line from its lower to its upper end: suspension lines in their plan's colour,
// brake lines in colour 16, each with its mirror.
TEST(Model3dBody, SuspensionAndBrakeLines) {
    auto d = tiny_wing(1);
    d->stmode = 2;
    d->nmainlines = 1;
    d->nlines = 2;
    d->linelist(1, 1) = 2, d->linelist(1, 2) = 3, d->linelist(1, 3) = 7;  // plan 2, level 3, order 7
    d->linelist(2, 1) = 3, d->linelist(2, 2) = 1, d->linelist(2, 3) = 4;  // the brake plan
    d->x1line(22, 7) = 1, d->y1line(22, 7) = 2, d->z1line(22, 7) = 3;
    d->x2line(22, 7) = 4, d->y2line(22, 7) = 5, d->z2line(22, 7) = 6;
    d->x1line(3, 4) = 7, d->x2line(3, 4) = 8;
    const std::vector<Line3> l = body(*d);
    ASSERT_EQ(l.size(), 10u + 1 + 4);
    EXPECT_TRUE(same(l[11], 1, 2, 3, 4, 5, 6, 112));
    EXPECT_TRUE(same(l[12], -1, 2, 3, -4, 5, 6, 112));
    EXPECT_TRUE(same(l[13], 7, 0, 0, 8, 0, 0, 116));
    EXPECT_TRUE(same(l[14], -7, 0, 0, -8, 0, 0, 116));
}

// A type-1 row draws its 21 rungs and the 20 segments of both edges, each mirrored copy first; a
// row with rib 0 draws only on a wing with a centre cell (else the section-12 loop skipped it and
// its store is empty); rows of other types draw nothing here.
TEST(Model3dBody, TypeOneStrips) {
    for (const bool centre_cell : {false, true}) {
        auto d = tiny_wing(1);
        d->stmode = 2;
        d->rib1_planx_f32 = centre_cell ? 50.0 : 0.0;
        d->nhv = 3;
        d->hvribs(1, 2) = 1, d->hvribs(1, 3) = 1, d->hvribs(1, 4) = 2;
        d->hvribs(2, 2) = 1, d->hvribs(2, 3) = 0, d->hvribs(2, 4) = 1;
        d->hvribs(3, 2) = 2, d->hvribs(3, 3) = 1, d->hvribs(3, 4) = 1;
        for (int p = 1; p <= 21; ++p) {
            d->type1_own_x(1, p, 2) = 10, d->type1_own_y(1, p, 2) = p, d->type1_own_z(1, p, 2) = 1;
            d->type1_next_x(1, p, 2) = 20, d->type1_next_y(1, p, 2) = p, d->type1_next_z(1, p, 2) = 2;
        }
        const std::vector<Line3> l = body(*d);
        ASSERT_EQ(l.size(), 11u + (centre_cell ? 2 : 1) * (2 * 21 + 4 * 20)) << centre_cell;
        EXPECT_TRUE(same(l[11], -20, 1, 2, -10, 1, 1, 2));
        EXPECT_TRUE(same(l[12], 20, 1, 2, 10, 1, 1, 2));
        EXPECT_TRUE(same(l[13], -10, 1, 1, -10, 2, 1, 2));
        EXPECT_TRUE(same(l[14], -20, 1, 2, -20, 2, 2, 2));
        EXPECT_TRUE(same(l[15], 10, 1, 1, 10, 2, 1, 2));
        EXPECT_TRUE(same(l[16], 20, 1, 2, 20, 2, 2, 2));
        EXPECT_TRUE(same(l[11 + 122 - 1], 20, 21, 2, 10, 21, 1, 2)) << "the last rung ends the strip";
    }
}

// The curves of section 29 over their rib range, mirrored unless the row says not to; a
// single-surface wing's curves stop at the last inlet point.
TEST(Model3dBody, SectionCurves) {
    for (const char* type : {"ds", "ss"}) {
        auto d = tiny_wing(3, type);
        d->stmode = 2;
        d->curve3d(1, 1) = 1, d->curve3d(1, 2) = 2, d->curve3d(1, 3) = 3, d->curve3d(1, 4) = 0;
        d->curve3d(2, 1) = 1, d->curve3d(2, 2) = 3, d->curve3d(2, 3) = 9, d->curve3d(2, 4) = 1;
        d->curve3d(3, 1) = 1, d->curve3d(3, 2) = 1, d->curve3d(3, 3) = 3;  // rows 3 to 5 draw nothing
        for (int j = 1; j <= 6; ++j) d->u(3, j, bulge3d) = j;
        const std::vector<Line3> l = body(*d);
        const std::size_t n = std::string(type) == "ss" ? 3 : 5;
        const std::size_t wing = 3u * 10 + 5;
        ASSERT_EQ(l.size(), wing + 2 * 2 * n + n) << type;
        EXPECT_EQ(l[wing].colour, 7);
        EXPECT_EQ(l.back().colour, 4);
        EXPECT_TRUE(same(l.back(), static_cast<double>(n), 0, 0, n + 1.0, 0, 0, 4)) << "not mirrored";
    }
}

// Where both curves cover the same ribs they go rib by rib: each cell's mid-cell curve, then its
// ballooned curve, before the next cell's.
TEST(Model3dBody, SectionCurvesRibByRib) {
    auto d = tiny_wing(2);
    d->stmode = 2;
    for (int row : {1, 2}) d->curve3d(row, 1) = 1, d->curve3d(row, 2) = 1, d->curve3d(row, 3) = 2;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 6; ++j) d->u(i, j, midcell3d) = 10 * i + j, d->u(i, j, bulge3d) = 100 * i + j;
    const std::vector<Line3> l = body(*d);
    const std::size_t wing = 2u * 10 + 3;
    ASSERT_EQ(l.size(), wing + 2 * 2 * 10);
    // Per cell: 5 mid-cell segments, then 5 ballooned ones, each with its mirror.
    for (int i = 1; i <= 2; ++i)
        for (int k = 0; k < 20; ++k) {
            const Line3& e = l[wing + 20 * (i - 1) + k];
            const bool mid = k < 10;
            const double x1 = (mid ? 10 * i : 100 * i) + 1 + (k % 10) / 2;
            EXPECT_EQ(e.colour, mid ? 7 : 4) << i << " " << k;
            EXPECT_EQ(e.a[0], k % 2 == 0 ? x1 : -x1) << i << " " << k;
        }
}

}  // namespace
}  // namespace zcp
