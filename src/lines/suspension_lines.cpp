#include "app/stages.h"
#include "lines/lines.h"

namespace zcp {

// The line set of the wing: the distinct suspension lines of plans 1..nplans with their anchors,
// loads and centroids; their geometry from the karabiner up; on single-surface wings the tab angles
// and the anchor tabs; their lengths, elongations and cutting lengths and the front views of the
// plans (boxes 3-2 to 3-5); then the brake lines, their front view and box 4-3.
void build_lines(Design& d, Sheet& sheet, Model3d& model) {
    LineScan scan;
    for (int p = 1; p <= d.nplans; ++p) list_distinct_lines(d, p, scan);
    d.nmainlines = scan.n;
    d.nlines = scan.n;
    place_anchors_3d(d);
    anchor_loads(d);
    line_loads_and_centroids(d);

    LineSet set;
    set.first = 1;
    set.last = d.nmainlines;
    set.plan_lo = 1;
    set.plan_hi = d.nplans;
    set.start = {d.karax, d.karay, d.karaz};
    set.len1 = d.riserlen;
    set.ramif3 = 1;
    set.ramif4 = 2;
    for (int n = 1; n <= d.nmainlines; ++n) {
        const int r = d.linelist(n, 7), a = d.linelist(n, 6);
        set.anchor.push_back({d.u(r, a, anchor3d), d.v(r, a, anchor3d), d.w(r, a, anchor3d)});
    }
    place_lines(d, set);
    if (d.wingtype == "ss") {
        tab_angles(d);
        anchor_tabs(d, model);
    }
    line_lengths(d, 1, d.nmainlines, true);
    draw_line_front_view(d, sheet, 1, d.nmainlines, false);

    build_brake_lines(d);
    draw_line_front_view(d, sheet, d.nmainlines + 1, d.nlines, true);
    draw_brake_distribution(d, sheet);
}

}  // namespace zcp
