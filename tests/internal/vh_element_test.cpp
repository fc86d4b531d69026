#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../ribs/rib_fixture.h"
#include "app/stages.h"
#include "input/freereader.h"
#include "input/geometry.h"
#include "vrib_fixture.h"
#include "internal/vh_vrib.h"

namespace zcp {
namespace {

using hvtest::diamond;
using ribtest::lines_of;
using ribtest::marks_of;

// Four ribs; sewvrib 10 mm, which the loop turns into 1 cm.
std::unique_ptr<Design> four_ribs() { return hvtest::vrib_wing(4, 10.0); }

// Type-4 row on rib c = 2, anchor row 1: foot half-width 10, upper half-width 15, height 50, no tilt.
void vh_row(Design& d, double left, double right, double extra_l = 0, double extra_r = 0) {
    hvtest::set_row(d, 1, {4, 2, 1, left, right, 10, 15, 50, 90});
    d.hvribs(1, 15) = extra_l;
    d.hvribs(1, 16) = extra_r;
}

struct Counts {
    std::map<int, int> lines3d, piece_lines, plan_lines, plan_marks, piece_marks;
    std::vector<int> order3d;  // colours of the 3D lines in the order written
    int labels = 0;
};

// What a run of the section-12 loop drew, by colour: 3D lines, lines and marks of the pieces (box
// 2-4 lies below y = 700 on the sheet) and of the rib plans (above it), and the piece labels.
Counts run_loop(Design& d) {
    Sheet sheet;
    Model3d model;
    build_internal_ribs(d, sheet, model);
    Counts c;
    for (const auto& e : test::parse_entities(model.str()))
        if (e.name == "LINE") {
            ++c.lines3d[static_cast<int>(e.num(62))];
            c.order3d.push_back(static_cast<int>(e.num(62)));
        }
    for (const auto& l : lines_of(sheet.str())) ++(l.y1 > 700 ? c.piece_lines : c.plan_lines)[l.colour];
    for (const auto& m : marks_of(sheet.str())) ++(m.y > 700 ? c.piece_marks : c.plan_marks)[m.colour];
    for (const auto& e : test::parse_entities(sheet.str()))
        if (e.name == "TEXT") ++c.labels;
    return c;
}

// Columns 5 and 6 switch the left and right diagonal pieces, their 3D lines and their rib-plan
// marks; the central piece, its 3D lines and the upper line on rib c are always there.
TEST(VhElement, SwitchesChooseThePiecesTheirLinesAndMarks) {
    for (int l = 0; l <= 1; ++l) {
        for (int r = 0; r <= 1; ++r) {
            SCOPED_TRACE("left " + std::to_string(l) + " right " + std::to_string(r));
            auto d = four_ribs();
            vh_row(*d, l, r);
            Counts c = run_loop(*d);
            // 21 lines and their mirrors per joined pair: feet to upper lines 3 and 1, centre 2.
            EXPECT_EQ(c.lines3d[3], 42 * l);
            EXPECT_EQ(c.lines3d[2], 42);
            EXPECT_EQ(c.lines3d[1], 42 * r);
            // Point by point: foot to upper line, centre, upper line to foot, each with its mirror.
            if (l && r) {
                const int per_point[3] = {3, 2, 1};
                ASSERT_EQ(c.order3d.size(), 126u);
                for (std::size_t n = 0; n < 126; ++n) EXPECT_EQ(c.order3d[n], per_point[n % 6 / 2]) << n;
            }
            // A drawn piece: 2 end rungs, 20 allowance lines per edge, 4 closures; 2 labels.
            EXPECT_EQ(c.piece_lines[3], 46 * l);
            EXPECT_EQ(c.piece_lines[30], 46);
            EXPECT_EQ(c.piece_lines[1], 46 * r);
            EXPECT_EQ(c.labels, 2 * (1 + l + r));
            EXPECT_EQ(c.piece_marks[1], 4 * (1 + l + r));  // two end marks per edge
            // Rib plans, each line and mark in box 1-2 and in box 1-4.
            EXPECT_EQ(c.plan_lines[3], 2 * l);       // foot on rib c - 1
            EXPECT_EQ(c.plan_lines[30], 2 + 2 * r);  // upper lines on ribs c and c + 1
            EXPECT_EQ(c.plan_lines[1], 2 * r);       // foot on rib c + 2
            // Foot marks 3, 1, 1 at both ends; upper-line end marks 1 and 30, crossed on c + 1.
            EXPECT_EQ(c.plan_marks[3], 4 * (l + r));
            EXPECT_EQ(c.plan_marks[1], 8 * (l + r) + 2 + 2 * r);
            EXPECT_EQ(c.plan_marks[30], 2 + 2 * r);
            // Both diagonal pieces are developed whether drawn or not.
            EXPECT_GT(d->quad_r1x(1, 1), 0.0);
            EXPECT_GT(d->quad_r1x(3, 1), 0.0);
            // Column 15 ends with the central piece's width at station 21.
            EXPECT_DOUBLE_EQ(d->hvribs(1, 15),
                             std::hypot(d->cut_right_x(2, 21) - d->cut_left_x(2, 21), d->cut_right_y(2, 21) - d->cut_left_y(2, 21)));
        }
    }
}

// The feet take the half-width f plus the extra of column 15 on rib c - 1 and of column 16 on rib
// c + 2; the upper lines keep g on both inner ribs. The stores hold each curve under its own rib.
TEST(VhElement, FootWidthsOnTheOuterRibs) {
    struct Case {
        double extra_l, extra_r;
    } cases[] = {{0, 0}, {2, -3}};
    for (const Case& k : cases) {
        auto d = four_ribs();
        vh_row(*d, 1, 1, k.extra_l, k.extra_r);
        Sheet sheet;
        Model3d model;
        build_vh_element(*d, sheet, model, 1);
        EXPECT_DOUBLE_EQ(d->attach_u2(1, 1, 1), 50.0 - (10.0 + k.extra_l));
        EXPECT_NEAR(d->attach_u2(1, 1, 21), 50.0 + 10.0 + k.extra_l, 1e-5);
        EXPECT_DOUBLE_EQ(d->attach_u4(4, 1, 1), 50.0 - (10.0 + k.extra_r));
        EXPECT_NEAR(d->attach_u4(4, 1, 21), 50.0 + 10.0 + k.extra_r, 1e-5);
        for (int r : {2, 3}) {
            EXPECT_DOUBLE_EQ(d->control_u(r, 1, 6), 35.0);
            EXPECT_DOUBLE_EQ(d->control_u(r, 1, 8), 65.0);
        }
        // Ribs lie flat at x = 10 i: a store's point is its rib-plane point (x, -y) in the rib's plane.
        EXPECT_DOUBLE_EQ(d->vh3d_x2(1, 1, 1), 10.0);
        EXPECT_DOUBLE_EQ(d->vh3d_y2(1, 1, 1), d->attach_u2(1, 1, 1));
        EXPECT_DOUBLE_EQ(d->vh3d_z2(1, 1, 1), -d->attach_v2(1, 1, 1));
        EXPECT_DOUBLE_EQ(d->vh3d_x1(2, 21, 1), 20.0);
        EXPECT_DOUBLE_EQ(d->vh3d_x3(3, 11, 1), 30.0);
        EXPECT_DOUBLE_EQ(d->vh3d_y4(4, 21, 1), d->attach_u4(4, 1, 21));
        // The foot segment on rib c - 1's plan spans the widened foot (box 1-2 at x 700).
        const auto segs = lines_of(sheet.str());
        const double ya = 100.0 - d->control_v(1, 1, 2), yb = 100.0 - d->control_v(1, 1, 4);
        EXPECT_TRUE(ribtest::has_segment(segs, 700.0 + 40.0 - k.extra_l, ya, 700.0 + 60.0 + k.extra_l, yb, 3));
    }
}

// The numbers of each piece, in the order left, right, central: its left rib h on the left edge at
// 0.3 f along it from the chord's middle, then h + 1 and the anchor row on the right edge at k g
// either side of its middle (k 0.5 for the left and central pieces, 0.2 for the right one), each
// markinset + 0.3 s outside its edge. A number n <= 4 is n dots in a row from its position.
TEST(VhElement, NumbersOfEachPieceByItsEdges) {
    auto d = four_ribs();  // allowance 1 cm, markinset 0.5
    vh_row(*d, 1, 1);      // c = 2, anchor row 1, f = 10, g = 15
    Sheet sheet;
    Model3d model;
    build_internal_ribs(*d, sheet, model);
    std::vector<ribtest::Mark> dots;
    for (const auto& m : marks_of(sheet.str()))
        if (m.colour == 7) dots.push_back(m);
    ASSERT_EQ(dots.size(), 4u + 8u + 6u);
    const double q = static_cast<double>(0.3f), k2 = static_cast<double>(0.2f), w = 0.5, sa = 1.0;
    struct Piece {
        int h;
        double k;
    } pieces[] = {{1, 0.5}, {3, k2}, {2, 0.5}};
    std::size_t next = 0;
    for (const Piece& pc : pieces) {
        SCOPED_TRACE("piece " + std::to_string(pc.h));
        const double x0 = pc.h * 60.0 + 3300.0, y0 = 150.0 + 800.0;
        // Along and across one edge (chord a..b) of a dot, from the chord's middle; outward left or right.
        auto place = [&](const ribtest::Mark& m, double ax, double ay, double bx, double by, bool left, double& along,
                         double& across) {
            const double n = edge_angle(ax, ay, bx, by, 0.0, 0.0);
            const double ex = std::cos(n), ey = -std::sin(n);
            const double ox = left ? -std::sin(n) : std::sin(n), oy = left ? -std::cos(n) : std::cos(n);
            const double rx = m.x - x0 - 0.5 * (ax + bx), ry = m.y - y0 - 0.5 * (ay + by);
            along = rx * ex + ry * ey;
            across = rx * ox + ry * oy;
        };
        const int h = pc.h;
        const int counts[3] = {h, h + 1, 1};
        const double want_along[3] = {q * 10.0, pc.k * 15.0, -pc.k * 15.0};
        for (int n = 0; n < 3; ++n) {
            const bool left = n == 0;
            double along = 0, across = 0;
            if (left) {
                place(dots[next], d->quad_l1x(h, 1), d->quad_l1y(h, 1), d->quad_l2x(h, 20), d->quad_l2y(h, 20), true,
                      along, across);
            } else {
                place(dots[next], d->quad_r1x(h, 1), d->quad_r1y(h, 1), d->quad_r2x(h, 20), d->quad_r2y(h, 20), false,
                      along, across);
            }
            EXPECT_NEAR(along, want_along[n], 0.006) << "number " << n;
            EXPECT_NEAR(across, w + q * sa, 0.006) << "number " << n;
            next += static_cast<std::size_t>(counts[n]);
        }
    }
    EXPECT_EQ(next, dots.size());
}

// On the rib plans the ribs come in the order c - 1, c, c + 1, c + 2; the upper-line end marks
// stand markinset above their (here level) line, their colours crossed between the inner ribs:
// rib c colour 1 at control point 6 and 30 at 8, rib c + 1 the reverse. Each mark is written in
// box 1-2, then in box 1-4 (2530 further in x).
TEST(VhElement, RibPlanMarksInRibOrderWithCrossedColours) {
    auto d = four_ribs();
    vh_row(*d, 1, 1);
    Sheet sheet;
    Model3d model;
    build_internal_ribs(*d, sheet, model);
    std::vector<ribtest::Mark> m;
    for (const auto& k : marks_of(sheet.str()))
        if (k.y < 700) m.push_back(k);
    ASSERT_EQ(m.size(), 12u + 4u + 4u + 12u);
    const int foot[12] = {3, 1, 1, 3, 1, 1, 3, 1, 1, 3, 1, 1};
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(m[n].colour, foot[n]) << n;
        EXPECT_EQ(m[20 + n].colour, foot[n]) << n;
        EXPECT_NEAR(m[n].y, 100.0, 5.0) << n;         // rib 1 (c - 1), grid row 0
        EXPECT_NEAR(m[20 + n].y, 370.0, 5.0) << n;    // rib 4 (c + 2), grid row 3
    }
    // Height 50 % at x = 35 and 65 of the seven-point contour: y = -2.4 + 0.5 (3.5 + 2.4) = 0.55.
    struct Want {
        double x, y;
        int colour;
    } want[8] = {
        {735, 190 - 1.05, 1},  {735 + 2530, 190 - 1.05, 1},  {765, 190 - 1.05, 30}, {765 + 2530, 190 - 1.05, 30},
        {735, 280 - 1.05, 30}, {735 + 2530, 280 - 1.05, 30}, {765, 280 - 1.05, 1},  {765 + 2530, 280 - 1.05, 1},
    };
    for (int n = 0; n < 8; ++n) {
        EXPECT_NEAR(m[12 + n].x, want[n].x, 0.006) << n;
        EXPECT_NEAR(m[12 + n].y, want[n].y, 0.006) << n;
        EXPECT_EQ(m[12 + n].colour, want[n].colour) << n;
    }
}

// A foot or an upper line of no width shrinks a piece edge to one point: its allowance lines and
// closures stay finite (at the allowance from that point), and no record of the plans holds NaN.
TEST(VhElement, EdgeOfNoWidthKeepsThePlansFinite) {
    for (int col : {7, 8}) {
        SCOPED_TRACE("column " + std::to_string(col) + " = 0");
        auto d = four_ribs();
        vh_row(*d, 1, 1);
        d->hvribs(1, col) = 0.0;
        Sheet sheet;
        Model3d model;
        build_internal_ribs(*d, sheet, model);
        for (const auto& e : test::parse_entities(sheet.str())) {
            for (int code : {10, 20, 11, 21}) {
                if (!e.value(code)) continue;
                EXPECT_TRUE(std::isfinite(e.num(code))) << e.name << " group " << code;
            }
        }
        EXPECT_TRUE(std::isfinite(d->hvribs(1, 15)));
        // The left piece (rib 1, origin 3360, 950): with no foot its left edge is the point pl1_1.
        if (col == 7) {
            int n = 0;
            for (const auto& l : lines_of(sheet.str())) {
                const double r1 = std::hypot(l.x1 - 3360.0, l.y1 - 950.0), r2 = std::hypot(l.x2 - 3360.0, l.y2 - 950.0);
                if (l.colour != 3 || l.y1 < 700 || r1 > 1.001 || r2 > 1.001) continue;
                ++n;
                EXPECT_NEAR(r1, 1.0, 1e-3);  // each starts at the allowance from the point
            }
            EXPECT_EQ(n, 20 + 2);  // its 20 allowance lines and two closures
        }
    }
}

// The example wing with the one section-12 row given, read and run through the stages the internal
// ribs build on (mark values, rib contours, anchors), with the example's folder as the working
// directory while its airfoil files are read.
std::unique_ptr<Design> example_with_row(const std::string& row) {
    const std::filesystem::path dir = std::filesystem::path(ZCP_SOURCE_DIR) / "examples" / "wing";
    std::stringstream text;
    text << std::ifstream(dir / "zephyrcanopus.txt").rdbuf();
    std::string geo = text.str();
    const std::string head = "* 12. H V and VH ribs\n*********************************\n";
    const std::size_t from = geo.find(head) + head.size();
    const std::size_t to = geo.find("*********************************\n* 15. Extrados colors");
    if (from < head.size() || to == std::string::npos) return nullptr;
    geo.replace(from, to - from, "1\n55.0 150.0\n1 " + row + "\n");
    auto d = std::make_unique<Design>();
    std::ostringstream con;
    Sheet sheet;
    {
        const hvtest::InFolder in(dir);
        FreeReader reader("zephyrcanopus.txt", geo);
        read_geometry(reader, *d, con);
        draw_area_and_box11(*d, sheet, con);
        build_rib_points(*d);
    }
    place_rib_anchors(*d);
    draw_rib_anchor_marks(*d, sheet);
    return d;
}

// An upper line of half-width 0 on the example (rib c = 5, anchor row 2, foot 6) is laid flat as an
// edge of rounding noise (1e-15 to 1e-6 cm long), not as one point. Each such edge is drawn as the
// point it is, with the fallback direction 0: its end marks 2 markinset either side of the point
// and markinset off it across the end rung, its 20 allowance lines and two closures at the
// allowance straight across from the point; not along the direction the noise happens to take.
TEST(VhElement, UpperLineOfNoWidthOnTheExampleIsDrawnAsItsPoint) {
    auto d = example_with_row("4 5 2 1 1 6 0 85 90");
    ASSERT_TRUE(d);
    Sheet sheet;
    Model3d model;
    build_internal_ribs(*d, sheet, model);
    const double w = d->markinset, sa = d->sewvrib;
    const auto lines = lines_of(sheet.str());
    const auto marks = marks_of(sheet.str());
    const struct {
        int h, colour;
        bool right;  // which edge of the piece is the upper line
    } edges[] = {{4, 3, true}, {6, 1, false}, {5, 30, false}, {5, 30, true}};
    for (const auto& e : edges) {
        SCOPED_TRACE("piece " + std::to_string(e.h) + (e.right ? " right edge" : " left edge"));
        const Table2<double>& x1 = e.right ? d->quad_r1x : d->quad_l1x;
        const Table2<double>& y1 = e.right ? d->quad_r1y : d->quad_l1y;
        const Table2<double>& x2 = e.right ? d->quad_r2x : d->quad_l2x;
        const Table2<double>& y2 = e.right ? d->quad_r2y : d->quad_l2y;
        // The edge as laid: rounding noise around its first point (up to 1e-6 cm), no more.
        for (int p = 1; p <= 21; ++p) {
            EXPECT_NEAR(x1(e.h, p), x1(e.h, 1), 1e-5) << p;
            EXPECT_NEAR(y1(e.h, p), y1(e.h, 1), 1e-5) << p;
            if (p == 21) continue;
            EXPECT_NEAR(x2(e.h, p), x1(e.h, 1), 1e-5) << p;
            EXPECT_NEAR(y2(e.h, p), y1(e.h, 1), 1e-5) << p;
        }
        double x0 = 0, y0 = 0;
        piece_origin(*d, e.h, 2, x0, y0);
        const double X = x0 + x1(e.h, 1), Y = y0 + y1(e.h, 1);
        const double side = e.right ? 1.0 : -1.0;  // the marks' side of the point, in sheet y
        for (const double along : {-2 * w, 2 * w}) {
            int n = 0;
            for (const auto& m : marks)
                n += m.colour == 1 && std::abs(m.x - (X + along)) < 0.006 && std::abs(m.y - (Y + side * w)) < 0.006;
            EXPECT_EQ(n, 1) << "end mark at " << along;
        }
        const double ty = Y - side * sa;  // the allowance, across the end rung
        int ticks = 0;
        for (const auto& l : lines)
            ticks += l.colour == e.colour && std::abs(l.x1 - X) < 1e-3 && std::abs(l.y1 - ty) < 1e-3 &&
                     std::abs(l.x2 - X) < 1e-3 && std::abs(l.y2 - ty) < 1e-3;
        EXPECT_EQ(ticks, 20);
        EXPECT_TRUE(ribtest::has_segment(lines, X, ty, X, Y, e.colour));
    }
}

// The allowance lines of a developed piece: each edge segment offset by s along the turned absolute
// slope angle, (-sin U, cos U) on the left and (sin V, -cos V) on the right, so that a segment
// leaning to the other side takes the same formula (not its perpendicular). The cut-line points at
// station 21 take the opposite y offsets; the returned width is their distance.
TEST(VhElement, AllowanceLinesAsDrawnForBothSlopes) {
    struct Case {
        double lx, ly, rx, ry;  // step of the left and right edge per station
    } cases[] = {{0.5, 1.0, -0.25, 1.0}, {-0.5, 1.0, 0.25, 1.0}};
    for (const Case& k : cases) {
        auto d = four_ribs();
        d->sewvrib = 2.0;
        const int h = 5;
        for (int p = 1; p <= 20; ++p) {
            d->quad_l1x(h, p) = (p - 1) * k.lx, d->quad_l1y(h, p) = (p - 1) * k.ly;
            d->quad_l2x(h, p) = p * k.lx, d->quad_l2y(h, p) = p * k.ly;
            d->quad_r1x(h, p) = 30 + (p - 1) * k.rx, d->quad_r1y(h, p) = (p - 1) * k.ry;
            d->quad_r2x(h, p) = 30 + p * k.rx, d->quad_r2y(h, p) = p * k.ry;
        }
        Sheet sheet;
        const double x0 = 1000, y0 = 2000;
        const double width = vh_allowance_lines(sheet, *d, h, x0, y0, 30);
        const double u = std::fabs(std::atan(k.ly / k.lx)), v = std::fabs(std::atan(k.ry / k.rx));
        const double lox = -2.0 * std::sin(u), loy = 2.0 * std::cos(u);
        const double rox = 2.0 * std::sin(v), roy = -2.0 * std::cos(v);
        const auto segs = lines_of(sheet.str());
        ASSERT_EQ(segs.size(), 44u);
        auto at = [&](const ribtest::Seg& s, double xa, double ya, double xb, double yb) {
            EXPECT_NEAR(s.x1, xa, 1e-4);
            EXPECT_NEAR(s.y1, ya, 1e-4);
            EXPECT_NEAR(s.x2, xb, 1e-4);
            EXPECT_NEAR(s.y2, yb, 1e-4);
            EXPECT_EQ(s.colour, 30);
        };
        // Strip 1: left line, right line, then the two closures back to the edge points.
        at(segs[0], x0 + lox, y0 + loy, x0 + k.lx + lox, y0 + k.ly + loy);
        at(segs[1], x0 + 30 + rox, y0 + roy, x0 + 30 + k.rx + rox, y0 + k.ry + roy);
        at(segs[2], x0 + lox, y0 + loy, x0, y0);
        at(segs[3], x0 + 30 + rox, y0 + roy, x0 + 30, y0);
        // Strip 20 ends with the closures at pl2_20 and pr2_20.
        at(segs[42], x0 + 20 * k.lx + lox, y0 + 20 * k.ly + loy, x0 + 20 * k.lx, y0 + 20 * k.ly);
        at(segs[43], x0 + 30 + 20 * k.rx + rox, y0 + 20 * k.ry + roy, x0 + 30 + 20 * k.rx, y0 + 20 * k.ry);
        EXPECT_DOUBLE_EQ(d->cut_left_x(h, 21), x0 + 20 * k.lx - 2.0 * std::sin(u));
        EXPECT_DOUBLE_EQ(d->cut_left_y(h, 21), y0 + 20 * k.ly - 2.0 * std::cos(u));
        EXPECT_DOUBLE_EQ(d->cut_right_x(h, 21), x0 + 30 + 20 * k.rx + 2.0 * std::sin(v));
        EXPECT_DOUBLE_EQ(d->cut_right_y(h, 21), y0 + 20 * k.ry + 2.0 * std::cos(v));
        EXPECT_DOUBLE_EQ(width,
                         std::hypot(d->cut_right_x(h, 21) - d->cut_left_x(h, 21), d->cut_right_y(h, 21) - d->cut_left_y(h, 21)));
    }
}

// End marks and numbers on a piece with upright edges (left x = 0, right x = 30, stations 0..20):
// the marks markinset outside each edge and 2 markinset in from its ends, the left number from the
// middle along the edge towards station 1 and 0.3 s further out, the right numbers either side of
// the middle. A number's first dot stands at its start.
TEST(PieceEdgeMarks, EndMarksAndNumbersOnBothEdges) {
    auto d = four_ribs();
    d->sewvrib = 1.0;
    const int h = 5;
    for (int p = 1; p <= 21; ++p) {
        d->quad_l1x(h, p) = 0, d->quad_l1y(h, p) = p - 1.0;
        d->quad_l2x(h, p) = 0, d->quad_l2y(h, p) = p;
        d->quad_r1x(h, p) = 30, d->quad_r1y(h, p) = p - 1.0;
        d->quad_r2x(h, p) = 30, d->quad_r2y(h, p) = p;
    }
    d->quad_l1y(h, 21) = 20, d->quad_r1y(h, 21) = 20;
    Sheet sheet;
    const double x0 = 1000, y0 = 2000, w = 0.5, q = static_cast<double>(0.3f);
    strip_edge_marks(sheet, *d, h, x0, y0, 1, 3.0, 2, 3, 4.0);
    const auto m = marks_of(sheet.str());
    ASSERT_EQ(m.size(), 2u + 1u + 2u + 2u + 3u);
    struct Want {
        double x, y;
        int colour;
    } want[] = {
        {-w, 2 * w, 1},                 // P1
        {-w, 20 - 2 * w, 1},            // P3
        {-w - q, 10 - 3.0, 7},          // number 1 on the left edge
        {30 + w, 2 * w, 1},             // Q1
        {30 + w, 20 - 2 * w, 1},        // Q3
        {30 + w + q, 10 - 4.0, 7},      // number 2, towards station 1
        {30 + w + q, 10 + 4.0, 7},      // number 3, towards station 21 (its first dot)
    };
    const std::size_t at[] = {0, 1, 2, 3, 4, 5, 7};
    for (std::size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE("mark " + std::to_string(k));
        EXPECT_NEAR(m[at[k]].x, x0 + want[k].x, 0.006);
        EXPECT_NEAR(m[at[k]].y, y0 + want[k].y, 0.006);
        EXPECT_EQ(m[at[k]].colour, want[k].colour);
    }
}

}  // namespace
}  // namespace zcp
