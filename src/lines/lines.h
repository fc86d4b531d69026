#pragma once
// Trim, suspension lines and brake lines. The trim estimate and its figure (box 2-1); the line
// matrix of sections 09 and 10 turned into distinct lines; the anchors in 3D with the brake
// distribution and their loads; every line's 3D ends, length, elastic elongation and cutting
// length; the single-surface anchor tabs in the 3D model; the front views of the line plans
// (boxes 3-2 to 3-5) and of the brakes, and the brake distribution (box 4-3). One routine (or one
// small family) per source file of this folder; the two stages (estimate_trim, build_lines) are in
// app/stages.h.
//
// Line ends are kept by row plan + 10 (level - 1) and column order in x1line..z2line; a line's
// level number is the position in its paths where it is met (1 the riser, up to 4).
#include <algorithm>
#include <vector>

#include "dxf/sheet.h"
#include "model/design.h"
#include "model/numbers.h"

namespace zcp {

struct Pt3 {
    double x = 0, y = 0, z = 0;
};

// Number of line anchors of row h: int(nanchors), at most the five rows A to E.
inline int line_anchors(const Design& d, int h) { return std::min(trunc_int(d.rib(h, nanchors)), 5); }

// ---------------------------------------------------------------- trim

// The hanging point calagex and the centre of pressure cpx along rib 1's chord from its leading
// edge, the wing's height totheight above the karabiner (cm), and the trim angle's sine
// (cpx - calagex) / totheight (NaN for 0 / 0), from section 08 and rib 1: what the reader checks
// and what compute_trim takes the trim angle from.
struct TrimGeometry {
    double calagex, cpx, totheight, sine;
};
TrimGeometry trim_geometry(const Design& d);

// The trim values of section 08 and rib 1: calagex, totheight, cpx, trim_angle, glideangle, aoa and
// the karabiner point karax, karay, karaz. When the centre of pressure lies farther from the hanging
// point than the wing's height above the karabiner (which the reader refuses), the trim angle is
// taken as +-90 degrees; with no height and no distance it is 0.
void compute_trim(Design& d);
// Box 2-1: rib 1's contour, its chord, the hanging line, the resultant, the trim and airflow lines
// (each ending 10 km off the chord at most), the labels and the six value rows.
void draw_trim_figure(const Design& d, Sheet& s);

// ---------------------------------------------------------------- distinct lines

// A run of consecutive paths first..last of one plan that meet the same line (level, order) at
// level position k: the run gives the line one row of linelist.
struct LineRun {
    int k = 0, level = 0, order = 0, first = 0, last = 0;
};
// Calls fn(run) for every run of plan p, by level position 1..4 and then by path: a path without a
// line at k (level or order 0) ends the run before it and belongs to none.
template <class Fn>
void for_each_line_run(const Design& d, int p, Fn&& fn) {
    const int npaths = d.nlpaths(p);
    for (int k = 1; k <= 4; ++k) {
        LineRun run;
        run.k = k;
        for (int b = 1; b <= npaths + 1; ++b) {
            const int level = b <= npaths ? d.line_matrix(p, b, 2 * k) : 0;
            const int order = b <= npaths ? d.line_matrix(p, b, 2 * k + 1) : 0;
            const bool line = level != 0 && order != 0;
            if (run.first != 0 && line && level == run.level && order == run.order) {
                run.last = b;
                continue;
            }
            if (run.first != 0) fn(static_cast<const LineRun&>(run));
            run.first = run.last = line ? b : 0;
            run.level = level;
            run.order = order;
        }
    }
}

// State of the distinct-line scan that runs over the plans one after another: the row counter and
// the path each row of linelist was recorded from (index = row).
struct LineScan {
    int n = 0;
    std::vector<int> frompath = std::vector<int>(kMaxLines + 1, 0);
};
// Appends the distinct lines of plan p to linelist, by level position 1..4 and then by path: each
// run of consecutive paths through the same line gives one row, recorded from the run's last path,
// with the run's length as its share count. The same line met again after other paths gives a
// second row (the reader refuses such plans). Paths have at most four levels.
void list_distinct_lines(Design& d, int p, LineScan& scan);

// Whether path b of plan p meets the line (level, order) at one of its level positions 1..4.
bool path_meets_line(const Design& d, int p, int b, int level, int order);

// ---------------------------------------------------------------- anchors and loads

// Anchors in 3D: anchwashin, anchrolled, anchor3d of ribs 1..nhalfribs (row 0 the mirror of rib 1),
// the brake anchors of rows 0..nhalfribs shifted by the brake distribution, and for "ss" wings the
// move onto the skin (anchor3dorg keeps the airfoil position).
void place_anchors_3d(Design& d);
// Displacement d (cm) of the brake distribution at q (% of the half span); false when q lies on no
// interval of the table.
bool brake_displacement(const Table2<double>& brkdist, double q, double& disp);
// Loads of the anchors (anchload) from totload, loadshare and the ribs' chord times relweight.
void anchor_loads(Design& d);
// lineload and the centroid xcent, ycent, zcent of suspension lines 1..nmainlines.
void line_loads_and_centroids(Design& d);

// ---------------------------------------------------------------- line geometry

// The upper end of a line from p towards c: unit vector u towards c, length m the whole number
// int(len / |u|), or int((D - len) / |u|) with D the distance to c in single precision when
// from_distance is set. A centroid on p gives a line of length 0.
Pt3 line_towards(const Pt3& p, const Pt3& c, double len, bool from_distance);

// One family of lines placed level by level (the suspension lines, or the brake lines).
struct LineSet {
    int first = 1, last = 0;        // rows of linelist
    int plan_lo = 1, plan_hi = 0;   // plans searched for the parent of a line
    Pt3 start;                      // lower end of the level-1 lines
    double len1 = 0;                // length of the level-1 lines
    int ramif3 = 1, ramif4 = 2;     // ramif rows of the 3-level and 4-level paths
    bool search_level2 = false;     // level-2 lines search their parent (else hang from order 1)
    std::vector<Pt3> anchor;        // upper end of a last-level line, by row - first
};
// Places the lines of the set: ends in xlend..zlend and x1line..z2line.
void place_lines(Design& d, const LineSet& set);
// Single-surface wings: line_front_angle, anchor_rib_roll and tab_tilt of every last-level
// suspension line.
void tab_angles(Design& d);
// Single-surface anchor tabs: writes every tab of a 3- or 4-level path's last line into the 3D model
// and moves the anchor (anchor3d) to the tab's apex.
void anchor_tabs(Design& d, Model3d& m);
// linelen of rows first..last from x1line..z2line; with elastic, the elongation elong under the
// line's load and the cutting length linecut (the 3D length without elastic). "ss" last-level
// suspension lines end on anchor3d.
void line_lengths(Design& d, int first, int last, bool elastic);
// Origin of the front view of plan p's lines on the plan sheet: x at 1100 sheetscale + (p - 1) 1260
// sheetscale (one box per plan), y at 1800 sheetscale for the suspension lines (boxes 3-2 to 3-5)
// and 2690.95 sheetscale for the brake lines (box 4-5). The line labels stand in the same views.
inline double line_view_x(const Design& d, int p) {
    return 1100.0 * d.sheetscale + static_cast<double>(static_cast<float>(p - 1)) * 1260.0 * d.sheetscale;
}
inline double line_view_y(const Design& d, bool brakes) {
    return (brakes ? static_cast<double>(2690.95f) : 1800.0) * d.sheetscale;
}
// Front view of rows first..last of linelist from the origin of its view, z down the sheet;
// colour colours(plan), or colours(6) for the brake lines.
void draw_line_front_view(const Design& d, Sheet& s, int first, int last, bool brakes);

// ---------------------------------------------------------------- brakes

// The brake lines: distinct lines of plan nplans + 1 after the suspension lines (nlines), each
// path's anchor between its two ribs (brkpoint), centroids, placement from the top of the last
// plan's riser and lengths.
void build_brake_lines(Design& d);
// Box 4-3: the brake distribution over the half span.
void draw_brake_distribution(const Design& d, Sheet& s);

}  // namespace zcp
