#pragma once
// Panel plans: the ballooned mid-cell airfoils with the shaping lengths of every cell (box 1-8),
// and the extrados (boxes 1-3, 1-5) and intrados (boxes 2-3, 2-5) panels, whole or in the pieces
// of the 3D-shaping cuts. One routine (or one small family) per source file of this folder; the
// stage draw_panel_plans is in app/stages.h.
//
// Panel i is the cell between ribs i and i + 1; its settings (vent type, shaping group, mini-rib)
// sit on rib i + 1 and its shaping lengths on row i + 1 of shaping_lengths. A stored piece point
// (X, Y) is plotted at (x0 + X, y0 - Y) from the piece's origin; the cutting-table copy lies 2520
// sheetscale further right.
#include "detail/panel_details.h"
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Origins of panel p: x in boxes 1-3 and 2-3 (p panelpitch formed in single precision, plus 1970
// sheetscale), y of the extrados row (500 sheetscale) and of the intrados row (one box row lower),
// and the offset of the cutting-table copies.
double panel_x0(const Design& d, int p);
inline double extrados_y0(const Design& d) { return 500.0 * d.sheetscale; }
inline double intrados_y0(const Design& d) { return 500.0 * d.sheetscale + 890.9500122070313 * d.sheetscale; }
inline double panel_copy_dx(const Design& d) { return 2520.0 * d.sheetscale; }

// Whether panel p is drawn: p within first_panel..m-1 (panel 0 of a wing without a centre cell is not)
// and its left rib has contour points.
bool panel_exists(const Design& d, int p);

// A 3D-shaping cut of a panel: the airfoil point of the cut and the shaping_lengths column of its ease.
struct ShapeCut {
    int point = 0;
    int easecol = 0;
};

// The extrados cuts of panel i that can be drawn, in order along the panel: those of its group
// (shapeupcuts 1 or 2) whose point lies within 2..airpts(i,2) - 1, a second cut only beyond the
// first. Returns their number (0, 1 or 2) and fills cuts[0..n-1].
int extrados_cuts(const Design& d, int i, ShapeCut (&cuts)[2]);
// The intrados cut of panel i when its group has one (shapelocut 1) within airpts(i,5) + 1 ..
// airpts(i,1) - 1; returns whether there is one.
bool intrados_cut(const Design& d, int i, ShapeCut& cut);

// The sheet y of the origin of the piece of panel i that holds the edge segment from airfoil point
// seg to seg + 1, on the extrados (surface 1: piece k, k - 1 the number of cuts at or before seg,
// lies (k - 1) piecegap higher than the first) or the intrados (surface 2: beyond the cut, the
// trailing-edge piece, piecegap higher than the lip piece). A mark set on a panel's edges moves
// with the piece that holds it; on an uncut panel this is the panel row's origin.
double piece_y0(const Design& d, int i, int surface, int seg);

// Copies points first..last of layers seaml..cutr of row i of (xs, ys) into piece_u/piece_v row i,
// renumbered from 1; returns the number of points copied.
int copy_piece(Design& d, int i, const Table3<double>& xs, const Table3<double>& ys, int first, int last);

// What the drawing of one panel hands back to the design. The panels of a surface are drawn several
// at a time, each into a stream and marks of its own, and these are stored in panel order
// (draw_panels_in_order): the mark radius draw_plotter_mark hands back (it starts as the marksize
// the design had before the panels), and the segments of the last anchors marked on the panel's
// edges.
struct PanelMarks {
    double mark_radius = 0.0;
    AnchorSegment anchors[2];
};

// The drawers of the pieces of one panel i, surface surface (1 extrados, 2 intrados), every piece
// living in piece_u/piece_v row i: its origin x0 (y given per piece), the cutting-table offset dx,
// the side allowance side_allow_mm of the surface and the lip and trailing-edge allowances of its
// vent piece. The marks' radius goes to keep.
struct PanelDrawer {
    Design& d;
    Sheet& s;
    PanelMarks& keep;
    int i, surface, vent_type;
    double x0, dx;
    double side_allow_mm, lip_allow_mm, te_allow_mm;

    // Edge lengths of piece p (points 1..n).
    void lengths(int p, int n) const;
    // Equidistant marks of piece p, starting at sl / sr on the left / right seam edge.
    void marks(int p, int n, double yp, double sl, double sr) const;
    // End bands (allowances wlast at point n, wfirst at point 1) and the outline by mode in the plan
    // box and by mode + 4 in the cutting-table box.
    void outline(int n, double yp, double wlast, double wfirst, int mode) const;
    // The closing arc at point k in both boxes, with the ease held in shaping_lengths.
    void arcs(int k, double yp, double& ease, int side) const;
    // The vent piece of the panel in both boxes.
    void vent(double yp) const;
};

// Skin points, developed seam edges by airfoil point, the ballooned cells (ballooned_cell) and the
// shaping lengths and eases of every cell (shaping_zone_lengths): rows 0..nhalfribs of skin3d,
// devseaml/devseamr, the mid-cell layers, bulge_heights and shaping_lengths. Draws nothing.
void shape_cells(Design& d);

// Box 1-8: the middle (colour 7) and ballooned (colour 4) airfoil of every cell in its local plane,
// the inlet-lip ticks, the cell number and the cut lines of its shaping group.
void draw_midcell_airfoils(Design& d, Sheet& s);

// The mini-rib of panel i drawn as a line from the trailing edge into the panel, with its end
// marks (surface 1 the extrados, 2 the intrados), from the origin (x0, y0) with the row shift t added
// to every plotted y; nothing when the cell has no mini-rib. The plotter marks' radius goes to
// mark_radius.
void draw_minirib_line(const Design& d, Sheet& s, int i, int surface, double x0, double y0, double t,
                       double& mark_radius);

// Panels first_panel..m-1 drawn by draw(d, s, i, keep) several at a time, each into its own stream
// and marks, their records reaching s in panel order. In panel order too, marksize takes the radius
// of each panel that drew a plotter mark (draw_plotter_mark always hands back the one radius of the
// mark table, so a radius other than the marksize before the panels says the panel drew one, and
// one equal to it changes nothing), and segremain/seglength of ribs i and i + 1 the anchor segments
// it set.
void draw_panels_in_order(Design& d, Sheet& s, void (*draw)(Design&, Sheet&, int, PanelMarks&));

// The extrados panels of boxes 1-3 and 1-5, and the intrados panels of boxes 2-3 and 2-5 (nothing
// for "ss" wings). Write piece_u/piece_v, seam_len_left/seam_len_right,
// mark_carry_left/mark_carry_right (surface 1 and 2), the vent_table columns of the vent pieces
// and, through the marks, marksize (the intrados anchor marks also segremain and seglength of rib);
// the arcs may set a tiny ease of shaping_lengths to 1e-5. Panel i writes only row i of these
// tables (the ease: row i + 1 of shaping_lengths) and reads the rows of no other panel, so the
// panels are drawn several at a time; marksize and the anchor segments are stored in panel order.
void draw_extrados_panels(Design& d, Sheet& s);
void draw_intrados_panels(Design& d, Sheet& s);

}  // namespace zcp
