#include <string>

#include "lines/lines.h"
#include "model/errors.h"
#include "model/numbers.h"

namespace zcp {

namespace {

Pt3 upper_end(const Design& d, int row, int order) {
    return {d.x2line(row, order), d.y2line(row, order), d.z2line(row, order)};
}

// Order number of the parent of the line (level, order): every path of the plans searched that
// meets the line at its level position sets last_parent_order of its plan to the order of its line
// one position lower; the parent is the line of the plan of line n at that order (the last path
// found wins). A line whose paths have no line one level lower ends the run.
int parent_order(Design& d, const LineSet& set, int p, int level, int order) {
    const int k = level;
    for (int q = set.plan_lo; q <= set.plan_hi; ++q)
        for (int o = 1; o <= d.nlpaths(q); ++o)
            if (d.line_matrix(q, o, 2 * k) == level && d.line_matrix(q, o,
                              2 * k + 1) == order) d.last_parent_order(q) = d.line_matrix(q, o, 2 * k - 1);
    const int parent = trunc_int(d.last_parent_order(p));
    // The message names the first path of the plan that holds the line.
    int path = 1;
    while (path < d.nlpaths(p) && !(d.line_matrix(p, path, 2 * k) == level && d.line_matrix(p, path,
                                                  2 * k + 1) == order)) ++path;
    if (parent < 1 || parent > kMaxPaths)
        throw InputError("zephyrcanopus.txt:" + std::to_string(d.path_line(p, path)) + ": " + std::string(p > d.nplans ? "section 10: brake" : "section 09: plan " + std::to_string(p)) +
                         " line of level " + std::to_string(level) + ", order " + std::to_string(order) +
                         ": its paths have no line at level " + std::to_string(level - 1) + " to hang from");
    return parent;
}

}  // namespace

// The lines of the set level by level, so that every parent stands before its children. A level-1
// line (riser, or first brake level) starts at set.start with length len1; a level-2 line starts at
// the top of its plan's level-1 line of order 1 (or of its parent's, search_level2); a level-3 or
// level-4 line at the top of its parent. A line ends on its anchor when it is the last level of its
// path; otherwise it heads for the centroid of its anchors: a level-2 line with the length left by
// the distance to the centroid less the ramification length of its path (ramif column 2 of row
// ramif3 or ramif4), the level-3 line of a 4-level path with the difference of the two ramification
// lengths of row ramif4. The reader lets through paths of one to four levels only, each line at the
// position of its level.
void place_lines(Design& d, const LineSet& set) {
    for (int level = 1; level <= 4; ++level) {
        for (int n = set.first; n <= set.last; ++n) {
            if (d.linelist(n, 2) != level) continue;
            const int p = d.linelist(n, 1), order = d.linelist(n, 3), levels = d.linelist(n, 5);
            const Pt3 c{d.xcent(n), d.ycent(n), d.zcent(n)};
            const Pt3& anchor = set.anchor.at(static_cast<std::size_t>(n - set.first));
            Pt3 lo, up;
            if (level == 1) {
                lo = set.start;
                up = line_towards(lo, c, set.len1, false);
            } else if (level == 2) {
                lo = upper_end(d, p, set.search_level2 ? parent_order(d, set, p, 2, order) : 1);
                if (levels == 2)
                    up = anchor;
                else if (levels == 3)
                    up = line_towards(lo, c, d.ramif(set.ramif3, 2), true);
                else if (levels == 4)
                    up = line_towards(lo, c, d.ramif(set.ramif4, 2), true);
                else
                    continue;
            } else if (level == 3) {
                if (levels != 3 && levels != 4) continue;
                lo = upper_end(d, p + 10, parent_order(d, set, p, 3, order));
                if (levels == 3)
                    up = anchor;
                else
                    up = line_towards(lo, c, d.ramif(set.ramif4, 2) - d.ramif(set.ramif4, 3), false);
            } else {
                if (levels != 4) continue;
                lo = upper_end(d, p + 20, parent_order(d, set, p, 4, order));
                up = anchor;
            }
            d.xlend(n, 1) = lo.x;
            d.ylend(n, 1) = lo.y;
            d.zlend(n, 1) = lo.z;
            d.xlend(n, 2) = up.x;
            d.ylend(n, 2) = up.y;
            d.zlend(n, 2) = up.z;
            const int row = p + 10 * (level - 1);
            d.x1line(row, order) = lo.x;
            d.y1line(row, order) = lo.y;
            d.z1line(row, order) = lo.z;
            d.x2line(row, order) = up.x;
            d.y2line(row, order) = up.y;
            d.z2line(row, order) = up.z;
        }
    }
}

}  // namespace zcp
