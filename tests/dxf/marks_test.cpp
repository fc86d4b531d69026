// Point marks, dot-pattern numbers and the sagitta guards: what the marks look like on the sheet
// and what the writers hand back to their callers.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "dxf/dxf.h"
#include "dxf_text.h"

namespace zcp {
namespace {

using test::parse_entities;
using test::split_lines;

// Mark rows for the tests: mkpoints with the given plotter and cutting-table styles and sizes,
// mk_panel_number with start fraction, inset (mm) and pitch (mm).
struct Marks {
    MarkTypes mt;
    Marks(int plotter_style, double plotter_size, int table_style, double table_size) {
        mt.plotter_style(mkpoints) = plotter_style;
        mt.plotter_size(mkpoints) = plotter_size;
        mt.table_style(mkpoints) = table_style;
        mt.table_size(mkpoints) = table_size;
    }
    Marks& roman(double fraction, double inset_mm, double pitch_mm) {
        mt.plotter_size(mk_panel_number) = fraction;
        mt.plotter_extra(mk_panel_number) = inset_mm;
        mt.table_extra(mk_panel_number) = pitch_mm;
        return *this;
    }
};

// Sheet positions (x, y growing down) of the dots a stream holds.
std::vector<std::pair<double, double>> dots(const Sheet& s) {
    std::vector<std::pair<double, double>> out;
    for (const auto& e : parse_entities(s.str())) out.emplace_back(e.num(10), -e.num(20));
    return out;
}

TEST(DxfDrawPlotterMark, CrossInOctagonWithSinglePrecisionCorners) {
    Marks m(1, 1e6, 0, 0);  // r = 100000.0015: large enough to show the single-precision corners
    Sheet s;
    double mark_radius = -1;
    draw_plotter_mark(s, m.mt, 0, 0, mark_radius, 4);
    EXPECT_EQ(mark_radius, static_cast<double>(0.1f) * 1e6);
    const auto e = parse_entities(s.str());
    ASSERT_EQ(e.size(), 10u);
    for (const auto& rec : e) {
        EXPECT_EQ(rec.name, "LINE");
        EXPECT_EQ(*rec.value(8), "default");
        EXPECT_EQ(*rec.value(62), "  4");
    }
    const char* want[3][4] = {{"  -100000.0015", "       -0.0000", "   100000.0015", "       -0.0000"},
                              {"        0.0000", "  -100000.0015", "        0.0000", "   100000.0015"},
                              {"   100000.0000", "       -0.0000", "    70710.6797", "    70710.6797"}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(*e[k].value(10), want[k][0]) << k;
        EXPECT_EQ(*e[k].value(20), want[k][1]) << k;
        EXPECT_EQ(*e[k].value(11), want[k][2]) << k;
        EXPECT_EQ(*e[k].value(21), want[k][3]) << k;
    }
    // The eight edges join and close on corner 0.
    for (int k = 3; k < 10; ++k) {
        EXPECT_EQ(*e[k].value(10), *e[k - 1].value(11));
        EXPECT_EQ(*e[k].value(20), *e[k - 1].value(21));
    }
    EXPECT_EQ(*e[9].value(11), *e[2].value(10));
    EXPECT_EQ(*e[9].value(21), *e[2].value(20));
}

TEST(DxfDrawPlotterMark, RadiusIsWrittenBackWhateverTheStyle) {
    struct Case {
        int style;
        double size;
        std::size_t records;
        const char* first;
    } cases[] = {{1, 5, 10, "LINE"}, {2, 5, 1, "CIRCLE"}, {0, 5, 0, ""}, {3, 5, 0, ""}, {0, 0, 0, ""}};
    for (const auto& c : cases) {
        Marks m(c.style, c.size, 1, 9);
        Sheet s;
        double mark_radius = 123.0;
        draw_plotter_mark(s, m.mt, 10, 20, mark_radius, 1);
        EXPECT_EQ(mark_radius, static_cast<double>(0.1f) * c.size) << c.style;
        const auto e = parse_entities(s.str());
        ASSERT_EQ(e.size(), c.records) << c.style;
        if (!e.empty()) {
            EXPECT_EQ(e[0].name, c.first);
        }
    }
    Marks m(2, 5, 2, 2.5);  // both marks of one point as circles: radii 0.1 plotter_size and 0.1 table_size
    Sheet s;
    double mark_radius = 0;
    draw_plotter_mark(s, m.mt, 10, 0, mark_radius, 1);
    point(s, m.mt, 10 + 2520, 0, 7);
    const auto l = split_lines(s.str());
    EXPECT_EQ(l[2], "mcircles");
    EXPECT_EQ(l[8], "       -0.00");
    EXPECT_EQ(l[10], "       0.500");
    EXPECT_EQ(l[14 + 6], "     2530.00");
    EXPECT_EQ(l[14 + 10], "       0.250");
}

TEST(DxfDrawDotNumber, DotLayouts) {
    struct Case {
        int n;
        std::vector<std::pair<double, double>> want;  // (along, across) in pitches
    } cases[] = {
        {0, {}},
        {-3, {}},
        {1, {{0, 0}}},
        {4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {5, {{0, 0}, {0.5, 1}, {1, 0}}},
        {9, {{0, 0}, {0.5, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {10, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {15, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2.5, 1}, {3, 0}}},
        {17, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2.5, 1}, {3, 0}, {4, 0}, {5, 0}}},
        {25, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4.5, 1}, {5, 0}}},
        {27, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4.5, 1}, {5, 0}, {6, 0},
              {7, 0}}},
    };
    Marks m(0, 0, 1, 0);
    for (const auto& c : cases) {
        Sheet s;
        draw_dot_number(s, m.mt, c.n, 100, 200, 0.0, 2.0, 7);
        const auto got = dots(s);
        ASSERT_EQ(got.size(), c.want.size()) << c.n;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].first, 100 + 2 * c.want[k].first, 0.006) << c.n << " dot " << k;
            EXPECT_NEAR(got[k].second, 200 + 2 * c.want[k].second, 0.006) << c.n << " dot " << k;
        }
    }
}

TEST(DxfDrawDotNumber, TurnedRowAndDotStyle) {
    // Reading up the drawing (a = pi/2): along moves -y on the sheet, across moves +x.
    Marks m(0, 0, 2, 3);
    Sheet s;
    draw_dot_number(s, m.mt, 10, 0, 0, 1.5707963267948966, 1.0, 30);
    const auto e = parse_entities(s.str());
    ASSERT_EQ(e.size(), 4u);
    const double want[4][2] = {{0, 0}, {1, 0}, {0, -1}, {1, -1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(e[k].name, "CIRCLE");
        EXPECT_NEAR(e[k].num(10), want[k][0], 0.006);
        EXPECT_NEAR(-e[k].num(20), want[k][1], 0.006);
        EXPECT_EQ(*e[k].value(62), " 30");
    }
}

TEST(DxfDrawPanelNumber, StartBesideTheSegmentAndTheCopy) {
    struct Case {
        int ipanel, iside;
        double x1, y1, x2, y2, fraction, inset_mm;
        std::vector<std::pair<double, double>> want;  // dots of the first copy, sheet coordinates
    } cases[] = {
        {0, 1, 3, 4, 13, 4, 0.0, 0.0, {{103, 204}}},                  // exactly at (x0 + x1, y0 + y1)
        {0, 1, 3, 4, 13, 4, 0.0, 10.0, {{104, 205}}},                 // g along and g across
        {9, 1, 3, 4, 13, 4, 0.5, 0.0, {{108, 204}, {108, 205}, {109, 204}, {109, 205}}},
        {1, -1, 13, 4, 3, 4, 0.5, 0.0, {{108, 204}, {107, 204}}},     // reads toward end 2, -x
        // A segment that runs against its side (the end of a piece turned past a quarter turn)
        // still reads from end 1 toward end 2, along the segment.
        {1, 1, 13, 4, 3, 4, 0.5, 0.0, {{108, 204}, {107, 204}}},
        {9, -1, 3, 4, 13, 4, 0.5, 0.0, {{108, 204}, {108, 205}, {109, 204}, {109, 205}}},
    };
    for (const auto& c : cases) {
        Marks m(0, 0, 1, 0);
        m.roman(c.fraction, c.inset_mm, 10.0);
        Sheet s;
        draw_panel_number(s, m.mt, c.ipanel, c.iside, c.x1, c.y1, c.x2, c.y2, 1.0, 100, 200, 0.5);
        const auto got = dots(s);
        ASSERT_EQ(got.size(), 2 * c.want.size());
        const std::size_t n = c.want.size();
        for (std::size_t k = 0; k < n; ++k) {
            EXPECT_NEAR(got[k].first, c.want[k].first, 0.006) << k;
            EXPECT_NEAR(got[k].second, c.want[k].second, 0.006) << k;
            EXPECT_NEAR(got[n + k].first, c.want[k].first + 1260, 0.006) << k;
            EXPECT_EQ(got[n + k].second, got[k].second);
        }
    }
}

// A panel piece whose seam points at `arc_point` form the chord A-B of the closing arc.
struct Piece {
    Table3<double> piece_u{"piece_u", {0, 1, 1}, {3, 4, 12}};
    Table3<double> piece_v{"piece_v", {0, 1, 1}, {3, 4, 12}};
    Piece(int ipanel, int arc_point, double xa, double ya, double xb, double yb) {
        piece_u(ipanel, arc_point, seaml) = xa, piece_v(ipanel, arc_point, seaml) = ya;
        piece_u(ipanel, arc_point, seamr) = xb, piece_v(ipanel, arc_point, seamr) = yb;
    }
};

// The stored position (X, Y) of the first dot of each copy drawn by draw_arc_panel_number at origin
// (x0, y0).
std::vector<std::pair<double, double>> arc_start(const Marks& m, const Piece& p, int idir, double& sag,
                                                 int arc_side) {
    Sheet s;
    draw_arc_panel_number(s, m.mt, 0, idir, 2, p.piece_u, p.piece_v, sag, arc_side, 50, 60, 1, 0.5);
    std::vector<std::pair<double, double>> out;
    for (const auto& d : dots(s)) out.emplace_back(d.first - 50, 60 - d.second);
    return out;
}

TEST(DxfDrawArcPanelNumber, StartAlongTheArc) {
    const Piece p(0, 2, 0, 0, 10, 0);
    struct Case {
        int idir;
        double fraction, sag;
        int arc_side;
        double x, y, tol;  // expected stored start
    } cases[] = {
        {1, 0.0, 2, 1, 0, 0, 0.006},         // fraction 0: the number starts at A
        {-1, 0.0, 2, 1, 10, 0, 0.006},       // walked from B
        {1, 0.5, 2, 1, 5, 2, 0.6},           // near the apex, bulging to +Y
        {1, 0.5, 2, -1, 5, -2, 0.6},         // the other side
        {1, 0.5, -2, 1, 5, -2, 0.6},         // a negative sagitta turns the side
        {1, 0.5, 10, 1, 5, 2.5, 0.6},        // |sag| > h: the shorter arc, sagitta h^2/|sag|
    };
    for (const auto& c : cases) {
        Marks m(0, 0, 1, 0);
        m.roman(c.fraction, 0, 10);
        double sag = c.sag;
        const auto st = arc_start(m, p, c.idir, sag, c.arc_side);
        ASSERT_EQ(st.size(), 2u);
        EXPECT_NEAR(st[0].first, c.x, c.tol) << c.idir << " " << c.fraction << " " << c.sag;
        EXPECT_NEAR(st[0].second, c.y, c.tol) << c.idir << " " << c.fraction << " " << c.sag;
        if (c.fraction == 0.5) {
            EXPECT_GT(std::fabs(st[0].second), 0.95 * std::fabs(c.y));
        }
        EXPECT_NEAR(st[1].first, st[0].first + 1260, 0.006);  // the copy, 2520 sheetscale to the right
        EXPECT_EQ(st[1].second, st[0].second);
        EXPECT_EQ(sag, c.sag);
    }
}

TEST(DxfDrawArcPanelNumber, LastWindowAndInset) {
    const Piece p(0, 2, 0, 0, 10, 0);
    Marks m(0, 0, 1, 0);
    m.roman(1.5, 0, 10);  // a share beyond the arc uses the window Q18..Q20
    double sag = 2;
    auto st = arc_start(m, p, 1, sag, 1);
    // Q18 lies on the arc's circle (centre (5, -5.25), radius 7.25), two twentieths from B.
    const double r = std::hypot(st[0].first - 5, st[0].second + 5.25);
    EXPECT_NEAR(r, 7.25, 0.01);
    EXPECT_GT(st[0].first, 8.5);
    EXPECT_LT(st[0].first, 9.5);

    m.roman(0.0, 10, 10);  // inset 1 cm at A
    st = arc_start(m, p, 1, sag, 1);
    EXPECT_NEAR(std::hypot(st[0].first, st[0].second), 1.0, 0.01);
}

TEST(DxfDrawArcPanelNumber, NearVerticalChordStillEndsOnB) {
    // Within 0.01 of vertical the slope gives no turn; the arc is turned so that it ends on B.
    for (double xb : {0.0, 0.005, -0.005}) {
        const Piece p(0, 2, 0, 0, xb, 10);
        Marks m(0, 0, 1, 0);
        m.roman(0.0, 0, 10);
        double sag = 1;
        const auto st = arc_start(m, p, -1, sag, 1);
        EXPECT_NEAR(st[0].first, xb, 0.006) << xb;
        EXPECT_NEAR(st[0].second, 10, 0.006) << xb;
    }
}

TEST(DxfDrawArcPanelNumber, HalfCircleStaysOnTheSheet) {
    // With the sagitta equal to half the chord the arc is a half circle; R^2 - h^2 may round to a
    // value just below zero, which must not turn the number's position into NaN.
    Marks m(0, 0, 1, 0);
    m.roman(0.5, 1, 10);
    for (double len = 1; len < 40; len += 0.77) {
        const Piece p(0, 2, 0, 0, len, 0.1 * len);
        double sag = 0.5 * std::sqrt(len * len + 0.01 * len * len);
        const auto st = arc_start(m, p, 1, sag, 1);
        ASSERT_EQ(st.size(), 2u);
        EXPECT_TRUE(std::isfinite(st[0].first) && std::isfinite(st[0].second)) << len;
    }
}

TEST(DxfSagittaGuards, DrawArcPanelNumberTestsTheMagnitudeClampArcSagittaTheSignedValue) {
    const Piece p(0, 2, 0, 0, 10, 0);
    Marks m(0, 0, 1, 0);
    struct Case {
        double in, draw_arc_panel_number, clamp_arc_sagitta;
    } cases[] = {{0.5, 0.5, 0.5},        {1e-6, 1e-6, 1e-6},   {5e-7, 1e-5, 1e-5}, {0.0, 1e-5, 1e-5},
                 {-5e-7, 1e-5, 1e-5},    {-0.5, -0.5, 1e-5},   {-1e-6, -1e-6, 1e-5}};
    for (const auto& c : cases) {
        double a = c.in, b = c.in;
        arc_start(m, p, 1, a, 1);
        clamp_arc_sagitta(0, 2, p.piece_u, p.piece_v, b, 1, 0.0, 0.0, 1);
        EXPECT_EQ(a, c.draw_arc_panel_number) << c.in;
        EXPECT_EQ(b, c.clamp_arc_sagitta) << c.in;
    }
}

}  // namespace
}  // namespace zcp
