#pragma once
// The design model: every table and single value of one wing, owned by the run driver for the
// whole run, created once on the heap and passed to every stage by reference. All tables start at
// zero and keep fixed index ranges; access is bounds-checked (see table.h).
#include <string>
#include <vector>

#include "model/columns.h"
#include "model/table.h"

namespace zcp {

// One text per index lo..hi, bounds-checked like the tables.
class TextTable {
public:
    TextTable(const char* name, int lo, int hi, int len)
        : name_(name), lo_(lo), v_(static_cast<std::size_t>(hi - lo + 1), std::string(static_cast<std::size_t>(len), ' ')) {}
    std::string& operator()(int i) { return v_[index(i)]; }
    const std::string& operator()(int i) const { return v_[index(i)]; }

private:
    std::size_t index(int i) const {
        const int k = i - lo_;
        if (k < 0 || k >= static_cast<int>(v_.size()))
            throw_table_index(name_, 1, i, lo_, lo_ + static_cast<int>(v_.size()) - 1);
        return static_cast<std::size_t>(k);
    }
    const char* name_;
    int lo_;
    std::vector<std::string> v_;
};

// The mark table: six columns of 50 rows (rows named in columns.h).
struct MarkTypes {
    Table1<int> plotter_style{"plotter_style", {1}, {50}};
    Table1<double> plotter_size{"plotter_size", {1}, {50}};
    Table1<double> plotter_extra{"plotter_extra", {1}, {50}};
    Table1<int> table_style{"table_style", {1}, {50}};
    Table1<double> table_size{"table_size", {1}, {50}};
    Table1<double> table_extra{"table_extra", {1}, {50}};
};

// Working arrays of the vent piece drawer: the vent piece turned and moved onto the panel piece it
// continues (row = panel, layers seaml..cutr and, at its two ends, the end-band layers; the same
// shape as piece_u/piece_v). Kept apart from the panel plans' arrays; no value passes from one call
// to the next.
struct VentWork {
    Table3<double> placed_u{"placed_u", {0, 0, 0}, {100, 500, 25}};
    Table3<double> placed_v{"placed_v", {0, 0, 0}, {100, 500, 25}};
};

// Capacities of the tables, used by the readers to reject counts over capacity.
constexpr int kMaxRibRow = 100;     // rows 0..100 of every per-rib table
constexpr int kMaxPoints = 500;     // points 1..500 of a rib
constexpr int kMaxLayers = 99;      // layers 1..99 of u, v, w
constexpr int kMaxHoles = 20;       // holes per rib
constexpr int kMaxPlans = 9;        // line plans (plan nplans + 1 holds the brakes)
constexpr int kMaxPaths = 100;      // paths per plan
constexpr int kMaxHvRows = 200;     // rows of section 12
constexpr int kMaxColGroups = 100;  // colour groups, and points per group
constexpr int kMaxXpts = 10;        // additional rib points
constexpr int kMaxMarkRows = 50;    // rows of markstypes
constexpr int kMaxRodSets = 20;     // rod sets, each with up to kMaxRodGroups groups
constexpr int kMaxRodGroups = 100;
constexpr int kMaxMylars = 100;     // mylar groups
constexpr int kMaxShapeGroups = 200;
constexpr int kMaxSkinRows = 101;   // point rows of a skin-tension group
constexpr int kMaxLines = 500;      // distinct lines
constexpr int kMaxCalageSteps = 98; // steps of the calage variation (rows 1..99 of its tables)

struct Design {
    // First of all members: the middle-sized tables below take their storage from it.
    TableArena table_arena;

    double pi = 3.141592653589793;

    // Header.
    std::string brand = std::string(50, ' ');
    std::string model = std::string(50, ' ');
    double sheetscale = 0, wingscale = 0;
    int ncells = 0, nribs = 0;
    double washintip = 0, washinctr = 0, washinspan = 0;
    int washinmode = 0;
    std::string wingtype = "  ";
    int keep_anchor_a = 0;
    int nhalfribs = 0;
    double rib1_planx_f32 = 0;  // single-precision copy of rib 1's planx

    // Per-rib table and point tables.
    Table2<double> rib{"rib", {0, 1}, {kMaxRibRow, 500}};
    TextTable airfname{"airfname", 0, kMaxRibRow, 50};
    Table2<int> airpts{"airpts", {0, 1}, {kMaxRibRow, 6}};
    Table2<double> x{"x", {0, 0}, {kMaxRibRow, kMaxPoints}};
    Table2<double> y{"y", {0, 0}, {kMaxRibRow, kMaxPoints}};
    Table2<double> z{"z", {0, 0}, {kMaxRibRow, kMaxPoints}};
    Table3<double> u{"u", {0, 0, 0}, {kMaxRibRow, kMaxPoints, kMaxLayers}};
    Table3<double> v{"v", {0, 0, 0}, {kMaxRibRow, kMaxPoints, kMaxLayers}};
    Table3<double> w{"w", {0, 0, 0}, {kMaxRibRow, kMaxPoints, kMaxLayers}};

    // Developed panel edges per cell (layers as in u/v: 9..12, end bands 14, 15, 24, 25).
    Table3<double> dev_extrados_u{"dev_extrados_u", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};
    Table3<double> dev_extrados_v{"dev_extrados_v", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};
    Table3<double> dev_inlet_u{"dev_inlet_u", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};
    Table3<double> dev_inlet_v{"dev_inlet_v", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};
    Table3<double> dev_intrados_u{"dev_intrados_u", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};
    Table3<double> dev_intrados_v{"dev_intrados_v", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};
    Table3<double> piece_u{"piece_u", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};
    Table3<double> piece_v{"piece_v", {0, 0, 0}, {kMaxRibRow, kMaxPoints, 25}};

    // Section 04: holes.
    int nholegr = 0;
    Table3<double> holes{"holes", {0, 1, 1}, {kMaxRibRow, kMaxHoles, 9}};
    int midrib_hole_rib = 0, midrib_hole_count = 0;

    // Section 05: skin tension.
    Table2<double> skintens{"skintens", {1, 1}, {6, 4}};
    double vrib1_shift = 0, vrib1_shift_f32 = 0;
    int nose_match_pts = 0;
    double nose_match_scale = 0;

    // Section 06: sewing allowances (mm).
    double sewext = 0, sewextle = 0, sewextte = 0;
    double sewint = 0, sewintle = 0, sewintte = 0;
    double sewrib = 0, sewvrib = 0;

    // Section 07: marks.
    double markdist = 0, marksize = 0, markinset = 0;

    // Section 08: calage.
    double glideratio = 0, cpperc = 0, calageperc = 0, riserlen = 0, lineheight = 0, karadist = 0;

    // Section 09 and 10: line plans and brakes.
    double line_centroid_mode = 0;
    int nplans = 0;
    Table1<int> nlpaths{"nlpaths", {1}, {kMaxPlans + 1}};
    Table3<int> line_matrix{"line_matrix", {1, 1, 1}, {kMaxPlans + 1, kMaxPaths, 20}};
    double brkmainlen = 0;
    Table2<double> brkanchor{"brkanchor", {1, 1}, {kMaxPaths, 3}};
    Table2<double> brkdist{"brkdist", {1, 1}, {5, 2}};

    // Section 11: ramifications.
    Table2<double> ramif{"ramif", {1, 1}, {4, 3}};

    // Section 12: internal ribs.
    int nhv = 0;
    double hvdx = 0, hvdy = 0;
    Table2<double> hvribs{"hvribs", {1, 1}, {kMaxHvRows, 20}};

    // Sections 15 and 16: extrados and intrados colour marks.
    int ncolext = 0, ncolint = 0;
    Table1<int> colextrib{"colextrib", {1}, {kMaxColGroups}};
    Table1<int> colextn{"colextn", {1}, {kMaxColGroups}};
    Table2<int> colext_tag{"colext_tag", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colext_pct{"colext_pct", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colext_kind{"colext_kind", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table1<int> colintrib{"colintrib", {1}, {kMaxColGroups}};
    Table1<int> colintn{"colintn", {1}, {kMaxColGroups}};
    Table2<int> colint_tag{"colint_tag", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colint_pct{"colint_pct", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colint_kind{"colint_kind", {1, 1}, {kMaxColGroups, kMaxColGroups}};

    // Section 17: additional rib points.
    int nxpts = 0;
    Table1<double> xptx{"xptx", {1}, {kMaxXpts}};
    Table1<double> xpty{"xpty", {1}, {kMaxXpts}};

    // Section 18: loads and elastic corrections.
    double totload = 0;
    Table2<double> loadshare{"loadshare", {1, 1}, {5, 5}};
    Table2<double> elastk{"elastk", {1, 1}, {5, 4}};

    // Section 20: mark types.
    MarkTypes markstypes;

    // Section 21: nylon rods.
    int rod_mode = 0, rod_set_count = 0;
    Table2<int> rod_sets{"rod_sets", {1, 1}, {kMaxRodSets, 3}};
    Table3<int> rod_groups{"rod_groups", {1, 1, 1}, {kMaxRodSets, kMaxRodGroups, 3}};
    Table3<double> rod_extrados_part{"rod_extrados_part", {1, 1, 1}, {kMaxRodSets, kMaxRodGroups, 4}};
    Table3<double> rod_intrados_part{"rod_intrados_part", {1, 1, 1}, {kMaxRodSets, kMaxRodGroups, 4}};
    Table3<double> rod_pocket_widths{"rod_pocket_widths", {1, 1, 1}, {kMaxRodSets, kMaxRodGroups, 4}};
    Table3<double> arc_rod_ends{"arc_rod_ends", {1, 1, 1}, {kMaxRodSets, kMaxRodGroups, 5}};

    // Nylon rods on the ribs: hand-over tables of the shape the rod builders and pocket drawings
    // take (row = group of the current set; the rib plans fill a copy of their own for each rib):
    // intrados and extrados parts of a type-1 rod (columns 1..4 used), pocket widths of a type-1
    // (rodw) and a type-2 (rodw2) rod in mm; the rod polylines of each rib (x in columns 1..n, y in
    // 501..500+n, cm); and the rod lengths rod_lengths(rib, set, group, 2).
    Table2<double> rodlo{"rodlo", {0, 1}, {kMaxRodGroups, 10}};
    Table2<double> rodup{"rodup", {0, 1}, {kMaxRodGroups, 10}};
    Table2<double> rodw{"rodw", {0, 1}, {kMaxRodGroups, 4}};
    Table2<double> rodw2{"rodw2", {0, 1}, {kMaxRodGroups, 4}};
    Table2<double> contour_rod_pts{"contour_rod_pts", {0, 1}, {kMaxRibRow, 5000}};
    Table2<double> arc_rod_pts{"arc_rod_pts", {0, 1}, {kMaxRibRow, 5000}};
    Table<double, 4> rod_lengths{"rod_lengths", {0, 1, 1, 1}, {kMaxRibRow, kMaxRodSets, kMaxRodGroups, 2}};

    // Section 22: nose mylars.
    int mylar_mode = 0, nmylars = 0;
    Table2<int> mylar_groups{"mylar_groups", {1, 1}, {kMaxMylars, 3}};
    Table2<double> mylar_defs{"mylar_defs", {1, 1}, {kMaxMylars, 6}};

    // Section 23.
    int tabreinf = 0;

    // Sections 24 and 25: colours.
    Table1<int> colours{"colours", {1}, {16}};
    Table1<int> span3don{"span3don", {1}, {3}};
    Table1<int> surf3dcol{"surf3dcol", {1}, {3}};

    // Section 26: glue vents; `vent_table` is the per-panel vent table.
    int ventmode = 0;
    Table2<double> vent_table{"vent_table", {0, 1}, {kMaxRibRow, 60}};
    // Vent piece drawer's own working arrays, apart from the panel plans' piece_u/piece_v.
    VentWork ventwork;

    // Section 27: special wing tip (angles in radians).
    int tipflag = 0;
    double tipangle1 = 0, tipangle2 = 0;

    // Section 28: calage variation.
    int calvarflag = 0, nrisers = 0, nspeed = 0, ntrim = 0;
    Table1<double> riserpos{"riserpos", {1}, {6}};
    double speedmax = 0, trimmax = 0;

    // Section 29: 3D shaping.
    int shapemode = 0, nshapegr = 0;
    Table1<int> shapeini{"shapeini", {1}, {kMaxShapeGroups}};
    Table1<int> shapefin{"shapefin", {1}, {kMaxShapeGroups}};
    Table1<int> shapeupcuts{"shapeupcuts", {1}, {kMaxShapeGroups}};
    Table1<int> shapelocut{"shapelocut", {1}, {kMaxShapeGroups}};
    Table3<int> upper_cut_lines{"upper_cut_lines", {1, 1, 1}, {2, 3, kMaxShapeGroups}};
    Table3<int> lower_cut_lines{"lower_cut_lines", {1, 1, 1}, {1, 3, kMaxShapeGroups}};
    Table2<double> shapeupval{"shapeupval", {1, 1}, {2, kMaxShapeGroups}};
    Table2<double> shapeloval{"shapeloval", {1, 1}, {1, kMaxShapeGroups}};
    Table2<int> curve3d{"curve3d", {1, 1}, {5, 4}};

    // Section 30: airfoil modification.
    int thickflag = 0;

    // Section 31: per-rib skin-tension tables.
    int stmode = 0, nstgroups = 0;
    Table1<int> stnpts{"stnpts", {0}, {kMaxRibRow}};
    Table3<double> skinnew{"skinnew", {0, 1, 1}, {kMaxRibRow, kMaxSkinRows, 4}};

    // Geometry kernel tables. Strip corners of a cell laid flat (row = cell, column = quad): first
    // and second left corners quad_l1/quad_l2, first and second right corners quad_r1/quad_r2;
    // written by the panel development and by flatten_strip, read by offset_panel_side and the
    // internal ribs.
    Table2<double> quad_l1x{"quad_l1x", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> quad_l1y{"quad_l1y", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> quad_l2x{"quad_l2x", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> quad_l2y{"quad_l2y", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> quad_r1x{"quad_r1x", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> quad_r1y{"quad_r1y", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> quad_r2x{"quad_r2x", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> quad_r2y{"quad_r2y", {0, 1}, {kMaxRibRow, kMaxPoints}};
    // Seam-edge lengths of the panel pieces (panel, surface 1 extrados / 2 intrados, piece), by
    // seam_edge_lengths.
    Table3<double> seam_len_left{"seam_len_left", {0, 1, 1}, {kMaxRibRow, 3, 100}};
    Table3<double> seam_len_right{"seam_len_right", {0, 1, 1}, {kMaxRibRow, 3, 100}};
    // Equidistant marks of the panel pieces: distance from the end of each seaml / seamr edge to
    // its next mark (same indices as seam_len_left/seam_len_right), written by
    // draw_panel_edge_marks and handed on to the next piece.
    Table3<double> mark_carry_left{"mark_carry_left", {0, 1, 1}, {kMaxRibRow, 3, 100}};
    Table3<double> mark_carry_right{"mark_carry_right", {0, 1, 1}, {kMaxRibRow, 3, 100}};
    // Bulge height of cell r (between ribs r-1 and r) at contour point j, by ballooned_cell.
    Table2<double> bulge_heights{"bulge_heights", {0, 1}, {kMaxRibRow, kMaxPoints}};
    // Shaping lengths and eases of cell r (columns in columns.h, ShapingLengthsCol), by
    // shaping_zone_lengths.
    Table2<double> shaping_lengths{"shaping_lengths", {0, 1}, {kMaxRibRow, 100}};

    // Wing geometry: values derived before box 1-1 and kept for the later drawings. Text heights of
    // the notes box; inlet-lip and anchor mark styles of the rib drawings; centroid of the half
    // wing in % of rib 1's chord; mean inner rib spacing and the layout pitches of the rib grid
    // (single precision), of the panels (single precision) and the gap between cut panel pieces;
    // rib seam allowance in cm; leading-edge point of the overview views (0 until found);
    // 3D points of the mirror of rib 1.
    double titleh = 0, noteh = 0;
    int lipmark = 0, anchmark = 0;
    double centroidpc = 0;
    double ribspacing = 0, ribpitchx = 0, ribpitchy = 0, panelpitch = 0, piecegap = 0;
    double sewcm = 0;
    int nosepoint = 0;
    Table1<double> mirx{"mirx", {1}, {kMaxPoints}};
    Table1<double> miry{"miry", {1}, {kMaxPoints}};
    Table1<double> mirz{"mirz", {1}, {kMaxPoints}};

    // Lines. linelist: the distinct lines (rows 1..nlines: the suspension lines 1..nmainlines, then
    // the brake lines), columns 1 plan, 2 level, 3 order, 4 number of consecutive paths sharing the
    // line, 5 pathlevels, 6 anchrow, 7 anchrib of the path recorded for it; their 3D length, cutting
    // length and load (kg). Line ends by row plan + 10 (level - 1) and column order (cm).
    int nlines = 0, nmainlines = 0;
    Table2<int> linelist{"linelist", {1, 1}, {kMaxLines, 7}};
    Table1<double> linelen{"linelen", {1}, {kMaxLines}};
    Table1<double> linecut{"linecut", {1}, {kMaxLines}};
    Table1<double> lineload{"lineload", {1}, {kMaxLines}};
    Table2<double> x1line{"x1line", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    Table2<double> y1line{"y1line", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    Table2<double> z1line{"z1line", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    Table2<double> x2line{"x2line", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    Table2<double> y2line{"y2line", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    Table2<double> z2line{"z2line", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    // One-side sum of the line lengths (cm, single precision), set with the report.
    double sumlinelen = 0;

    // Rib plans: the contour point of rib i-1 where the extrados (minirib_end_upper) and the
    // intrados (minirib_end_lower) part of the mini-rib drawn at rib i ends (indices held as reals,
    // 0 = no mini-rib); the contour segments holding each rib's anchors k = 1..6 (brake 6):
    // anchor_seg_upper the extrados segment j-1..j, anchor_seg_lower the segment j..j+1 (indices
    // held as reals, 0 = not found).
    Table1<double> minirib_end_upper{"minirib_end_upper", {0}, {kMaxRibRow}};
    Table1<double> minirib_end_lower{"minirib_end_lower", {0}, {kMaxRibRow}};
    Table2<double> anchor_seg_upper{"anchor_seg_upper", {0, 1}, {kMaxRibRow, 10}};
    Table2<double> anchor_seg_lower{"anchor_seg_lower", {0, 1}, {kMaxRibRow, 10}};

    // Panel development: the first cell stored (1 when rib 1 lies on the centre line, else 0); the
    // intrados chain's first strip of each row (quad_l1x, quad_l1y, quad_l2x, quad_l2y, quad_r1x,
    // quad_r1y, quad_r2x, quad_r2y), kept apart while the inlet chain holds its column (each cell
    // keeps the seam and cut points its inlet overwrites for itself); the nose-part indices of the
    // stretching mode on the panel edges sewn to each rib (nose_limit_left on the left panel's
    // right edge, nose_limit_right on the right panel's left edge).
    int first_panel = 0;
    Table2<double> lower_lip_strip{"lower_lip_strip", {0, 1}, {kMaxRibRow, 8}};
    Table1<int> nose_limit_left{"nose_limit_left", {0}, {kMaxRibRow}};
    Table1<int> nose_limit_right{"nose_limit_right", {0}, {kMaxRibRow}};

    // Trim and lines. The trim estimate: hanging point and centre of pressure from the leading edge
    // of rib 1 and the height of the wing above the karabiner (cm), the trim, glide and attack
    // angles (degrees), the karabiner of the stored half in 3D (cm). Per rib and anchor row the
    // load of the anchor (kg). Per line of linelist: the centroid of the anchors it carries, its
    // two ends (column 1 lower, 2 upper, cm) and its elastic elongation (cm). Per plan the order
    // number of the parent line last found. Per brake path its anchor between two ribs (columns x,
    // y, z). Single-surface last-level lines, indexed like x1line: front-view angle of the line
    // (line_front_angle), roll of its anchor rib (anchor_rib_roll) and the tilt of its anchor tab
    // tab_tilt = line_front_angle - anchor_rib_roll (degrees).
    double calagex = 0, totheight = 0, cpx = 0, trim_angle = 0, glideangle = 0, aoa = 0;
    double karax = 0, karay = 0, karaz = 0;
    Table2<double> anchload{"anchload", {0, 1}, {kMaxRibRow, 5}};
    Table1<double> xcent{"xcent", {1}, {kMaxLines}};
    Table1<double> ycent{"ycent", {1}, {kMaxLines}};
    Table1<double> zcent{"zcent", {1}, {kMaxLines}};
    Table2<double> xlend{"xlend", {1, 1}, {kMaxLines, 2}};
    Table2<double> ylend{"ylend", {1, 1}, {kMaxLines, 2}};
    Table2<double> zlend{"zlend", {1, 1}, {kMaxLines, 2}};
    Table1<double> elong{"elong", {1}, {kMaxLines}};
    Table1<double> last_parent_order{"last_parent_order", {1}, {kMaxPlans + 1}};
    Table2<double> brkpoint{"brkpoint", {1, 1}, {kMaxPaths, 3}};
    Table2<double> tab_tilt{"tab_tilt", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    Table2<double> line_front_angle{"line_front_angle", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    Table2<double> anchor_rib_roll{"anchor_rib_roll", {1, 1}, {10 + 10 * 4, kMaxPaths}};
    // Internal ribs of section 12 (src/internal): anchor rows (or type-6 pair slots) 1..8 and
    // attachment curves of up to 121 points.
    static constexpr int kMaxHvAnchor = 8;
    static constexpr int kMaxHvCurve = 121;
    // Control points of each rib and anchor row: stations k = 1..11 (x in control_u, y in
    // control_v) and the contour segments kept for some of them (control_seg).
    Table3<double> control_u{"control_u", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, 11}};
    Table3<double> control_v{"control_v", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, 11}};
    Table3<int> control_seg{"control_seg", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, 11}};
    // Attachment curves in the rib plane (rib, anchor row, point 1..121): curve 1 on the left
    // neighbour, curve 2 on the row's own rib, curve 3 on the right neighbour.
    Table3<double> attach_u1{"attach_u1", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    Table3<double> attach_v1{"attach_v1", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    Table3<double> attach_u2{"attach_u2", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    Table3<double> attach_v2{"attach_v2", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    Table3<double> attach_u3{"attach_u3", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    Table3<double> attach_v3{"attach_v3", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    // 3D points of the curve last turned on each rib row (rib, point), read by flatten_strip.
    Table2<double> turned_x{"turned_x", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> turned_y{"turned_y", {0, 1}, {kMaxRibRow, kMaxPoints}};
    Table2<double> turned_z{"turned_z", {0, 1}, {kMaxRibRow, kMaxPoints}};
    // Type-1 strips for the 3D model (rib i, point 1..21, anchor row a): the edge on rib i
    // (type1_own_x..) and the edge on rib i + 1 (type1_next_x..), both under the row's own rib and
    // anchor row.
    Table3<double> type1_own_x{"type1_own_x", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> type1_own_y{"type1_own_y", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> type1_own_z{"type1_own_z", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> type1_next_x{"type1_next_x", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> type1_next_y{"type1_next_y", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> type1_next_z{"type1_next_z", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    // 3D stores of the curves 1, 2, 3 of the V ribs and diagonal ribs (rib i, point, anchor row).
    Table3<double> attach3d_x1{"attach3d_x1", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_y1{"attach3d_y1", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_z1{"attach3d_z1", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_x2{"attach3d_x2", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_y2{"attach3d_y2", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_z2{"attach3d_z2", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_x3{"attach3d_x3", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_y3{"attach3d_y3", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    Table3<double> attach3d_z3{"attach3d_z3", {0, 1, 1}, {kMaxRibRow, kMaxHvCurve, kMaxHvAnchor}};
    // Cut lines of the developed pieces in sheet coordinates (strip row, point).
    Table2<double> cut_left_x{"cut_left_x", {0, 1}, {kMaxRibRow, kMaxHvCurve}};
    Table2<double> cut_left_y{"cut_left_y", {0, 1}, {kMaxRibRow, kMaxHvCurve}};
    Table2<double> cut_right_x{"cut_right_x", {0, 1}, {kMaxRibRow, kMaxHvCurve}};
    Table2<double> cut_right_y{"cut_right_y", {0, 1}, {kMaxRibRow, kMaxHvCurve}};
    // Polyline handed to redistribute_points and the points it returns.
    Table1<double> resample_in_x{"resample_in_x", {1}, {5000}};
    Table1<double> resample_in_y{"resample_in_y", {1}, {5000}};
    Table1<double> resample_out_x{"resample_out_x", {1}, {kMaxHvCurve}};
    Table1<double> resample_out_y{"resample_out_y", {1}, {kMaxHvCurve}};

    // Full diagonal ribs (section-12 type 5): the strip ends each rib keeps from the row of anchor
    // row 1 to the row of its last anchor row, in the rib plane (cm). On the loaded rib the front
    // (diag_front, contour segment diag_front_seg) and rear (diag_rear, diag_rear_seg) ends of its
    // intrados strip; on a neighbour where the front and rear end lines meet its extrados
    // (diag_top_front, diag_top_rear, single-precision values) with the second point of the
    // extrados segment met (diag_top_front_seg, diag_top_rear_seg). diag_kept tells which of them
    // the rows have set for each rib (bits of DiagonalKept in internal/full_diagonal.h). The arc
    // lengths to the rear ends are rib columns diag_arc_intrados and diag_arc_extrados.
    Table1<double> diag_front_x{"diag_front_x", {0}, {kMaxRibRow}};
    Table1<double> diag_front_y{"diag_front_y", {0}, {kMaxRibRow}};
    Table1<int> diag_front_seg{"diag_front_seg", {0}, {kMaxRibRow}};
    Table1<double> diag_rear_x{"diag_rear_x", {0}, {kMaxRibRow}};
    Table1<double> diag_rear_y{"diag_rear_y", {0}, {kMaxRibRow}};
    Table1<int> diag_rear_seg{"diag_rear_seg", {0}, {kMaxRibRow}};
    Table1<double> diag_top_front_x{"diag_top_front_x", {0}, {kMaxRibRow}};
    Table1<double> diag_top_front_y{"diag_top_front_y", {0}, {kMaxRibRow}};
    Table1<int> diag_top_front_seg{"diag_top_front_seg", {0}, {kMaxRibRow}};
    Table1<double> diag_top_rear_x{"diag_top_rear_x", {0}, {kMaxRibRow}};
    Table1<double> diag_top_rear_y{"diag_top_rear_y", {0}, {kMaxRibRow}};
    Table1<int> diag_top_rear_seg{"diag_top_rear_seg", {0}, {kMaxRibRow}};
    Table1<int> diag_kept{"diag_kept", {0}, {kMaxRibRow}};
    // V+H element (section-12 type 4): the foot on its right outer rib in the rib plane (rib,
    // anchor row, point), and the element's four curves in 3D under their own ribs (rib, point
    // 1..21, anchor row): 1 the upper line on rib c, 2 the foot on rib c - 1, 3 the upper line on
    // rib c + 1, 4 the foot on rib c + 2.
    Table3<double> attach_u4{"attach_u4", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    Table3<double> attach_v4{"attach_v4", {0, 1, 1}, {kMaxRibRow, kMaxHvAnchor, kMaxHvCurve}};
    Table3<double> vh3d_x1{"vh3d_x1", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_y1{"vh3d_y1", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_z1{"vh3d_z1", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_x2{"vh3d_x2", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_y2{"vh3d_y2", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_z2{"vh3d_z2", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_x3{"vh3d_x3", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_y3{"vh3d_y3", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_z3{"vh3d_z3", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_x4{"vh3d_x4", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_y4{"vh3d_y4", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};
    Table3<double> vh3d_z4{"vh3d_z4", {0, 1, 1}, {kMaxRibRow, 21, kMaxHvAnchor}};

    // Report and lines list: the flat area (m2), span (m) and aspect ratio of the whole wing; the
    // label of every line (level digit, letter, two-character number); the first linelist row of
    // line plans A to E and of the brake lines.
    double flatarea = 0, flatspan = 0, flat_aspect_ratio = 0;
    TextTable linelabel{"linelabel", 1, kMaxLines, 4};
    Table1<int> firstline{"firstline", {1}, {6}};
    // Colour marks on the panels: each drawn mark's point on its rib's airfoil (per cent of chord)
    // and its distance from the airfoil segment's reference point, by group and mark, extrados
    // (section 15) and intrados (section 16).
    Table2<double> colext_mark_x{"colext_mark_x", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colext_mark_y{"colext_mark_y", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colext_mark_dist{"colext_mark_dist", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colint_mark_x{"colint_mark_x", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colint_mark_y{"colint_mark_y", {1, 1}, {kMaxColGroups, kMaxColGroups}};
    Table2<double> colint_mark_dist{"colint_mark_dist", {1, 1}, {kMaxColGroups, kMaxColGroups}};

    // Where the input came from, for the messages of the stages that find a fault in it: the line
    // of the geometry file of each rib's anchor row (section 03), of the adjustment seam (section
    // 05), of each path (plan, path; sections 09 and 10) and of each internal rib row (section 12);
    // the line of each of the four counts in each rib's airfoil file.
    Table1<int> anchors_row_line{"anchors_row_line", {0}, {kMaxRibRow}};
    int adjustment_seam_line = 0;
    Table2<int> path_line{"path_line", {1, 1}, {kMaxPlans + 1, kMaxPaths}};
    Table1<int> hv_row_line{"hv_row_line", {1}, {kMaxHvRows}};
    Table2<int> airfoil_count_line{"airfoil_count_line", {0, 1}, {kMaxRibRow, 4}};

    // Sizes the rib rows of the tables that only the stages write (points, developed edges, panel
    // pieces, internal-rib curves) to the wing, rows 0..nhalfribs + 1, once the header has given
    // nhalfribs and before anything is written to them. The tables the readers fill by rib number
    // (a range of section 04, 21 or 29 may name ribs past the wing) keep every row.
    void fit_rows_to_wing();

    // Last of all members: the tables are placed, their arena's used part is made writable.
    TableArenaEnd table_arena_end{table_arena};
};

}  // namespace zcp
