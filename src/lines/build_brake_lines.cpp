#include "lines/lines.h"

namespace zcp {

// The brake lines after the suspension lines. The distinct lines of plan nplans + 1 follow row
// nmainlines up to nlines. Each brake path's anchor lies the
// fraction f of brkanchor of the way from its rib's brake anchor to the next rib's (the tip rib's
// own anchor at the tip), each path from the ribs' own anchors, kept in brkpoint; a path anchored on
// another row than the brake row ends on that anchor. A line heads for the mean of the anchors of
// the paths that meet it (over its share count) and carries no load. The first level hangs from the
// top of the last line plan's riser with the length brkmainlen, the others from their parents,
// with the brake ramification lengths (ramif rows 3 and 4); then the lengths.
void build_brake_lines(Design& d) {
    const int p = d.nplans + 1;
    const int npaths = d.nlpaths(p);
    LineScan scan;
    scan.n = d.nmainlines;
    list_distinct_lines(d, p, scan);
    d.nlines = scan.n;
    if (npaths == 0) return;

    auto path_point = [&](int b) {
        const int r = d.line_matrix(p, b, anchrib), a = d.line_matrix(p, b, anchrow);
        if (a == 6) return Pt3{d.brkpoint(b, 1), d.brkpoint(b, 2), d.brkpoint(b, 3)};
        return Pt3{d.u(r, a, anchor3d), d.v(r, a, anchor3d), d.w(r, a, anchor3d)};
    };
    for (int b = 1; b <= npaths; ++b) {
        const int r = d.line_matrix(p, b, anchrib);
        const double f = d.brkanchor(b, 2);
        Pt3 pt{d.u(r, 6, anchor3d), d.v(r, 6, anchor3d), d.w(r, 6, anchor3d)};
        if (r < d.nhalfribs) {
            pt.x = f * d.u(r + 1, 6, anchor3d) + (1.0 - f) * pt.x;
            pt.y = f * d.v(r + 1, 6, anchor3d) + (1.0 - f) * pt.y;
            pt.z = f * d.w(r + 1, 6, anchor3d) + (1.0 - f) * pt.z;
        }
        d.brkpoint(b, 1) = pt.x;
        d.brkpoint(b, 2) = pt.y;
        d.brkpoint(b, 3) = pt.z;
    }

    LineSet set;
    set.first = d.nmainlines + 1;
    set.last = d.nlines;
    set.plan_lo = set.plan_hi = p;
    set.start = {d.x2line(d.nplans, 1), d.y2line(d.nplans, 1), d.z2line(d.nplans, 1)};
    set.len1 = d.brkmainlen;
    set.ramif3 = 3;
    set.ramif4 = 4;
    set.search_level2 = true;
    for (int n = set.first; n <= set.last; ++n) {
        const int level = d.linelist(n, 2), order = d.linelist(n, 3);
        Pt3 sum;
        for (int b = 1; b <= npaths; ++b) {
            if (!path_meets_line(d, p, b, level, order)) continue;
            const Pt3 pt = path_point(b);
            sum.x += pt.x;
            sum.y += pt.y;
            sum.z += pt.z;
        }
        d.xcent(n) = sum.x / d.linelist(n, 4);
        d.ycent(n) = sum.y / d.linelist(n, 4);
        d.zcent(n) = sum.z / d.linelist(n, 4);
        d.lineload(n) = 0.0;
        set.anchor.push_back(path_point(scan.frompath.at(static_cast<std::size_t>(n))));
    }
    place_lines(d, set);
    line_lengths(d, set.first, set.last, false);
}

}  // namespace zcp
