#pragma once
// Rib plans: every rib drawn flat at full size in box 1-2 (sewing line, cut line, connectors), its
// washin view in box 2-2 and its cutting-table copy in box 1-4; the mini-ribs between ribs; holes,
// rods and nose mylars; the anchor and inlet points on each rib with their marks; and the
// equidistant marks along the ribs. One routine (or one small family) per source file of this
// folder; the stages (draw_rib_plans, place_rib_anchors, draw_rib_anchor_marks, draw_rib_marks)
// are in app/stages.h.
//
// A stored rib point (X, Y) (cm, y up) is plotted at (x0 + X, y0 - Y) from a box origin (x0, y0).
#include "dxf/dxf.h"
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Box 1-2 origin of rib i (1..nhalfribs) in the rib grid: six ribs per column, column
// c = int((i - 1) / 6.0) (single-precision division), row r = i - 1 - 6c; x0 = 700 sheetscale +
// c ribpitchx, y0 = 100 sheetscale + r ribpitchy, each product formed in single precision.
struct RibSlot {
    int col = 0, row = 0;
    double x0 = 0, y0 = 0;   // box 1-2 origin
    double colx = 0;         // single-precision product col * ribpitchx
};
RibSlot rib_slot(const Design& d, int i);

// Offsets of the copies: box 1-4 (cutting table) to the right, box 2-2 (washin) below.
inline double ribcopy_dx(const Design& d) { return 2530.0 * d.sheetscale; }
inline double washin_dy(const Design& d) { return 890.9500122070313 * d.sheetscale; }
// The intrados and the "pc" inlet closure of the washin view stand 0.1 sheetscale higher.
inline double washin_dy_low(const Design& d) { return 890.8499755859375 * d.sheetscale; }

// Read access to one layer of one row of the point tables u/v (a rib's contour, cut line, ...).
struct RibLayer {
    const Design& d;
    int row;
    int layer;
    double u(int j) const { return d.u(row, j, layer); }
    double v(int j) const { return d.v(row, j, layer); }
};

// Whether rib i has a contour to draw (at least two points).
inline bool rib_has_points(const Design& d, int i) { return d.airpts(i, 1) >= 2; }

// One segment between stored points (xa, ya) and (xb, yb) plotted from the origin (x0, y0).
inline void rib_segment(Sheet& s, double x0, double y0, double xa, double ya, double xb, double yb, int icolor) {
    line(s, x0 + xa, y0 - ya, x0 + xb, y0 - yb, icolor);
}

// The rib number i three times: box 1-2, box 2-2 and box 1-4 (text height plotter_extra of mkribnum).
void draw_rib_numbers(const Design& d, Sheet& s, int i, const RibSlot& slot);

// The mini-rib of cell i-1, built on the contour of rib i-1 and drawn half a grid row above rib i
// in boxes 1-2 and 1-4, when minirib(i) > 1, minirib(i) != 100 and the wing is not "ss". Writes rib
// columns minilenext and minilenint and minirib_end_upper(i), minirib_end_lower(i) of rib i; draws
// nothing and writes nothing when either end finds no contour segment. Returns whether it was
// drawn.
bool draw_minirib(Design& d, Sheet& s, int i, const RibSlot& slot);

// The outline of rib i: sewing line (colour 1), cut line (colour 3) and connectors (colour 5) in
// box 1-2 and the washin view in box 2-2; for "pc" the straight bottom across the inlet.
void draw_rib_outline(const Design& d, Sheet& s, int i, const RibSlot& slot);

// "pc" straight bottom of rib i: the cut edge parallel to the lip chord P(upper_lip)-P(lower_lip)
// at the seam allowance, met by the neighbouring cut segments. pc_straight_bottom stores the four
// corner points upper_lip+1, upper_lip+2, lower_lip-2, lower_lip-1 into ribcut (only those that lie
// strictly between the lips); draw_pc_straight_bottom draws the straight cut edge and its corner
// joins in colour 3 from the origin (x0, y0) when thickpct(i) != 0. Neither reads a cut point that
// storing changes, so the drawing is the same before or after the store.
void pc_straight_bottom(Design& d, int i);
void draw_pc_straight_bottom(const Design& d, Sheet& s, int i, double x0, double y0);

// Lightening holes of rib i (elliptic type 1, triangular type 3) from the origin (x0, y0).
void draw_rib_holes(const Design& d, Sheet& s, int i, double x0, double y0, int icolor);

// The 22 points (point 22 = point 1) of a triangular hole with rounded corners, in stored
// coordinates: corner P0 = (px, py), sides a (along the turned chord, negative = mirrored) and b
// (straight up), corner radius r, turn ang (radians); all lengths in cm. Returns false (and writes
// nothing) when a = 0.
bool triangular_hole_points(double px, double py, double a, double b, double r, double ang, double pi,
                            double (&hx)[23], double (&hy)[23]);

// Nylon rods (type-1 sets, then type-2 sets) of every group that holds rib i, and its nose mylar,
// from the rib's box 1-2 origin. Works with hand-over tables of its own; writes rodgroup(i),
// rodlength(i), row i of contour_rod_pts and arc_rod_pts and rod_lengths(i, set, group, 2), so ribs
// can be drawn at the same time.
void draw_rib_rods(Design& d, Sheet& s, int i, double x0, double y0);

// Box 1-4 proper for rib i: dot-code number, cut outline, trailing-edge closures, holes (colour 1).
void draw_rib_cut_copy(const Design& d, Sheet& s, int i, double x0, double y0);

// The anchors k = 1..6 of rows 0..nhalfribs and the inlet ends (points 7, 8) of ribs 1..nhalfribs
// on the contour: anchor2d points and anchor_seg_upper, anchor_seg_lower, each row from its own
// contour.
void place_anchor_points(Design& d);

// Anchor ticks and marks (k = 1..min(nanchors, 5)), inlet-lip ticks and marks and the extra rib
// points of section 17 on rib i.
void draw_anchor_marks(const Design& d, Sheet& s, int i, const RibSlot& slot);

// Equidistant marks of rib i: the trailing-edge mark, then every markdist along the extrados and
// (for "ds" and "pc") the intrados from the trailing edge, at most 60 per surface.
// draw_plotter_mark sets marksize (that of a rib with points).
void draw_equidistant_marks(const Design& d, Sheet& s, int i, const RibSlot& slot, double& marksize);

}  // namespace zcp
