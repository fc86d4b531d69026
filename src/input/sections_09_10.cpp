#include <sstream>
#include <vector>

#include "input/geometry.h"
#include "lines/lines.h"

namespace zcp {

namespace {

// Line plans A to E: the elastic coefficients, the 2D and 3D colours and the front-view boxes of
// the lines are kept for five plans, the brakes come after them.
constexpr int kMaxLinePlans = 5;
// Order numbers name the columns of the line tables.
constexpr int kMaxLineOrder = 100;

std::string plan_name(int p) { return std::string("plan ") + static_cast<char>('A' + p - 1); }

// A path in the messages: "plan B, path 3", or "brake path 3" for the brakes (plan nplans + 1).
std::string path_name(const Design& d, int p, int k) {
    if (p > d.nplans) return "brake path " + std::to_string(k);
    return plan_name(p) + ", path " + std::to_string(k);
}

std::string line_name(int level, int order) {
    return "line " + std::to_string(level) + " of order " + std::to_string(order);
}

std::string number_text(double v) {
    std::ostringstream o;
    o.precision(15);
    o << v;
    return o.str();
}

// Ends the run at a path's line: "section 09: plan B, path 3: <what>".
struct PathError {
    const FreeReader& r;
    const Design& d;
    int p;
    const std::vector<int>& lines;  // line of each path in the file, by path

    std::string where(int k) const {
        return std::string("section ") + (p > d.nplans ? "10" : "09") + ": " + path_name(d, p, k);
    }
    [[noreturn]] void fail(int k, const std::string& what) const {
        r.fail(lines[static_cast<std::size_t>(k)], where(k) + ": " + what);
    }
    // The anchor path k ends on: a line anchor, or a brake path's place between two brake anchors.
    std::string anchor(int k) const {
        if (p > d.nplans && d.line_matrix(p, k, anchrow) == 6) return "the brake anchor " + number_text(d.brkanchor(k,
                                          3));
        return "anchor row " + std::to_string(d.line_matrix(p, k,
                                                            anchrow)) + " of rib " + std::to_string(d.line_matrix(p, k,
                                                            anchrib));
    }
};

// One path as the line stages place it: 1 to 4 levels; the line met at position k has level k
// and an order number within the line tables, and no line stands past the last level; the anchor
// lies on a rib of the half wing and on one of its anchors (the brake paths also on its brake
// anchor, row 6).
void check_path(const PathError& e, int k) {
    const Design& d = e.d;
    const int p = e.p;
    const int levels = d.line_matrix(p, k, pathlevels);
    for (int pos = 1; pos <= 4; ++pos) {
        const int level = d.line_matrix(p, k, 2 * pos), order = d.line_matrix(p, k, 2 * pos + 1);
        const std::string at = "line level at position " + std::to_string(pos) + " = " + std::to_string(level);
        if (pos <= levels && level != pos)
            e.fail(k, at + ", expected " + std::to_string(pos) + " (the path has " + std::to_string(levels) +
                          " levels)");
        if (pos > levels && level != 0)
            e.fail(k, at + " past the path's " + std::to_string(levels) + " levels, expected 0");
        if (pos <= levels && (order < 1 || order > kMaxLineOrder))
            e.fail(k, "line order at level " + std::to_string(pos) + " = " + std::to_string(order) +
                          " lies outside 1.." + std::to_string(kMaxLineOrder));
    }
    const int rib = d.line_matrix(p, k, anchrib), row = d.line_matrix(p, k, anchrow);
    if (p <= d.nplans && (rib < 1 || rib > d.nhalfribs))
        e.fail(k, "anchor rib = " + std::to_string(rib) + " lies outside the ribs 1.." + std::to_string(d.nhalfribs) +
                      " of the half wing");
    const int anchors = line_anchors(d, rib);
    const bool brake = p > d.nplans && row == 6;
    if (!brake && (row < 1 || row > anchors))
        e.fail(k, "anchor row = " + std::to_string(row) + " lies outside the " + std::to_string(anchors) +
                      " anchors of rib " + std::to_string(rib) + (p > d.nplans ? " (and is not the brake anchor 6)" : ""));
}

// The line-table rows counted so far over the plans, and the path whose line is the first one
// past the tables.
struct LineCount {
    int rows = 0;
    std::string over_where;
    int over_line = 0;
};

// The lines of plan p as the line stages list and place them (one row per run of paths through a
// line). Ends the run at a path's line when a line is met again after paths through other lines
// (it would be listed twice); when the paths of a line hang it from different lines one level lower
// where the placement follows that parent (levels 3 and 4, every level of the brakes); when a line
// is the last of one path's levels and not of another's, or ends on two different anchors. Counts
// the rows into `count`.
void check_plan_lines(const PathError& e, LineCount& count) {
    const Design& d = e.d;
    const int p = e.p;
    const int first_searched = p > d.nplans ? 2 : 3;
    std::vector<char> seen(5 * (kMaxLineOrder + 1), 0);
    for_each_line_run(d, p, [&](const LineRun& run) {
        const std::string line = line_name(run.level, run.order);
        char& met = seen[static_cast<std::size_t>(run.level * (kMaxLineOrder + 1) + run.order)];
        if (met)
            e.fail(run.first, line + " is met again after paths through other lines: the paths through one line "
                                     "must stand next to each other");
        met = 1;
        if (++count.rows == kMaxLines + 1) {
            count.over_where = e.where(run.last);
            count.over_line = e.lines[static_cast<std::size_t>(run.last)];
        }
        const int f = run.first, k = run.k;
        const bool ends_first = d.line_matrix(p, f, pathlevels) == k;
        for (int b = f + 1; b <= run.last; ++b) {
            const int parent = d.line_matrix(p, b, 2 * k - 1), parent_first = d.line_matrix(p, f, 2 * k - 1);
            if (k >= first_searched && parent != parent_first)
                e.fail(b, line + " hangs from " + line_name(k - 1, parent_first) + " in path " + std::to_string(f) +
                              " and from " + line_name(k - 1, parent) + " here");
            const bool ends = d.line_matrix(p, b, pathlevels) == k;
            if (ends != ends_first)
                e.fail(b, line + (ends_first ? " ends on the anchor of path " + std::to_string(f) +
                                                   " and cannot carry this path's lines above it"
                                             : " carries the lines of path " + std::to_string(f) +
                                                   " above it and cannot end on this path's anchor"));
            if (ends && e.anchor(b) != e.anchor(f))
                e.fail(b, line + " ends on " + e.anchor(f) + " in path " + std::to_string(f) + " and cannot end on " +
                              e.anchor(b));
        }
    });
}

// The distinct lines of every plan (and of the brakes) must fit the line tables.
void check_line_count(const FreeReader& r, const LineCount& count, const char* what) {
    if (count.rows > kMaxLines)
        r.fail(count.over_line, count.over_where + ": " + std::to_string(count.rows) + " distinct " + what +
                                    ", more than the " + std::to_string(kMaxLines) + " the line tables hold");
}

// The paths of plan p: each read with its number of levels first, so that a path of more levels
// than are placed is refused before its other items; checked one by one, then together.
void read_paths(FreeReader& r, Design& d, int p, LineCount& count) {
    const int n = d.nlpaths(p);
    const bool brakes = p > d.nplans;
    std::vector<int> lines(static_cast<std::size_t>(n) + 1, 0);
    const PathError e{r, d, p, lines};
    for (int k = 1; k <= n; ++k) {
        lines[static_cast<std::size_t>(k)] = r.line_number();
        d.path_line(p, k) = r.line_number();
        r.begin();
        r.get(d.line_matrix(p, k, pathlevels), "number of levels");
        const int levels = d.line_matrix(p, k, pathlevels);
        if (levels < 1 || levels > 4)
            e.fail(k, "number of levels = " + std::to_string(levels) +
                          " lies outside 1..4 (a path of at most four levels is placed)");
        for (int f = 2; f <= 9; ++f) r.get(d.line_matrix(p, k, f), f % 2 == 0 ? "line level" : "line order");
        r.get(d.line_matrix(p, k, anchrow), "anchor row");
        if (brakes) {
            r.get(d.brkanchor(k, 3), "brake anchor (rib.fraction)");
            // Between rib 1 and the tip rib (whose own brake anchor stands for its whole number).
            const double at = d.brkanchor(k, 3);
            if (!(at >= 1.0 && at <= d.nhalfribs))
                e.fail(k, "brake anchor = " + number_text(d.brkanchor(k, 3)) + " lies outside the ribs 1.." +
                              std::to_string(d.nhalfribs) + " of the half wing");
            const int rib = trunc_int(at);
            d.brkanchor(k, 1) = rib;
            d.brkanchor(k, 2) = d.brkanchor(k, 3) - rib;
            d.line_matrix(p, k, anchrib) = rib;
        } else {
            r.get(d.line_matrix(p, k, anchrib), "anchor rib");
        }
        r.end();
        d.line_matrix(p, k, 10) = d.line_matrix(p, k, 11) = 0;
        check_path(e, k);
    }
    check_plan_lines(e, count);
}

// Every plan of paths has its riser of order 1: the plan's level-2 lines, and the brakes of the
// last plan, hang from its top.
void check_riser(const FreeReader& r, const Design& d, int p, int line) {
    for (int k = 1; k <= d.nlpaths(p); ++k)
        if (d.line_matrix(p, k, 2) == 1 && d.line_matrix(p, k, 3) == 1) return;
    r.fail(line, "section 09: " + plan_name(p) + ": no path has the riser of order 1 (" + line_name(1, 1) +
                     ") that the plan's lines hang from");
}

}  // namespace

// Section 09: the centroid mode, the number of plans and each plan's paths.
void read_line_plans(FreeReader& r, Design& d) {
    r.skip(3);
    d.line_centroid_mode = read_real(r, "line centroid mode");
    d.nplans = read_count(r, "09", "number of line plans", kMaxLinePlans);
    LineCount count;
    for (int p = 1; p <= d.nplans; ++p) {
        const int line = r.line_number();
        d.nlpaths(p) = read_count(r, "09", "number of paths", kMaxPaths);
        read_paths(r, d, p, count);
        if (d.nlpaths(p) > 0) check_riser(r, d, p, line);
    }
    check_line_count(r, count, "lines");
}

// Section 10: the first brake level, the brake paths (plan nplans + 1) and the brake distribution.
// The brake lines hang from the riser of the last line plan, which must have paths.
void read_brakes(FreeReader& r, Design& d) {
    r.skip(3);
    d.brkmainlen = read_real(r, "first brake level length") * d.wingscale;
    const int p = d.nplans + 1;
    const int line = r.line_number();
    d.nlpaths(p) = read_count(r, "10", "number of brake paths", kMaxPaths);
    const std::string paths = std::to_string(d.nlpaths(p)) + " brake paths";
    if (d.nlpaths(p) > 0 && d.nplans == 0)
        r.fail(line, "section 10: " + paths + " but no line plan to hang them from (number of line plans = 0)");
    if (d.nlpaths(p) > 0 && d.nlpaths(d.nplans) == 0)
        r.fail(line, "section 10: " + paths + " hang from the riser of " + plan_name(d.nplans) +
                         ", the last line plan, which has no paths");
    LineCount count;
    for (int q = 1; q <= d.nplans; ++q) for_each_line_run(d, q, [&](const LineRun&) { ++count.rows; });
    read_paths(r, d, p, count);
    check_line_count(r, count, "lines with the brake lines");
    r.skip();
    const int position_line = r.line_number();
    r.begin();
    for (int j = 1; j <= 5; ++j) r.get(d.brkdist(j, 1), "brake position");
    r.end();
    const int displacement_line = r.line_number();
    r.begin();
    for (int j = 1; j <= 5; ++j) r.get(d.brkdist(j, 2), "brake displacement");
    r.end();
    for (int j = 1; j <= 5; ++j) {
        d.brkdist(j, 2) = d.brkdist(j, 2) * d.wingscale;
        const std::string which = " " + std::to_string(j);
        check_real_range(r, position_line, "10", "brake position" + which, d.brkdist(j, 1), -kMaxMeasure, kMaxMeasure,
                         "per cent");
        check_real_range(r, displacement_line, "10", "brake displacement" + which, d.brkdist(j, 2), -kMaxMeasure,
                         kMaxMeasure, "cm, after the wing scale");
    }
}

}  // namespace zcp
