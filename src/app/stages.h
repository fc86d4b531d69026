#pragma once
// The stages of one run, in the order the run driver calls them. Each reads and writes the design
// model in place and draws into the writers it takes.
#include <ostream>

#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Half-wing area and centroid with the console area line, the adjusted mark values, box 1-1 and
// the frames of the box grid.
void draw_area_and_box11(Design& d, Sheet& sheet, std::ostream& console);
// The airfoil files and every rib's contour and 3D points.
void build_rib_points(Design& d);
// Rib drawings of boxes 1-2, 2-2 and 1-4 with partial ribs, holes, rods and mylars.
void draw_rib_plans(Design& d, Sheet& sheet);
// Overview boxes 3-1, 4-1 and 4-2.
void draw_overview_views(Design& d, Sheet& sheet);
// Development of every cell's panels with skin tension, nose matching and seam allowances.
void develop_panels(Design& d);
// The ballooned cells and their shaping lengths, when shapemode is 1 (the section-29 reader has
// turned modes 0 and 2 into 1).
void shape_ballooned_cells(Design& d);
// Anchor and inlet points of every rib.
void place_rib_anchors(Design& d);
// Mid-cell airfoils (box 1-8, when shapemode is 1) and the extrados and intrados panels.
void draw_panel_plans(Design& d, Sheet& sheet);
// The marks of the anchor and inlet points on the rib drawings.
void draw_rib_anchor_marks(Design& d, Sheet& sheet);
// Middle unloaded ribs of box 1-6 and their marks on the panels.
void draw_middle_ribs(Design& d, Sheet& sheet);
// Trim estimate and box 2-1.
void estimate_trim(Design& d, Sheet& sheet);
// Panel-edge to rib length ratios.
void compute_length_ratios(Design& d);
// Equidistant marks along the ribs.
void draw_rib_marks(Design& d, Sheet& sheet);
// End marks of the panel pieces.
void draw_piece_end_marks(Design& d, Sheet& sheet);
// Suspension lines and brake lines: geometry, lengths, loads, front views, anchor tabs.
void build_lines(Design& d, Sheet& sheet, Model3d& model);
// Colour marks on the panels.
void draw_colour_marks(Design& d, Sheet& sheet);
// The internal ribs of section 12.
void build_internal_ribs(Design& d, Sheet& sheet, Model3d& model);
// The report and the lines list.
void write_report(Design& d, Sheet& sheet, std::ostream& report, std::ostream& lines);
// Body and end of the 3D model, then the texts of the plan sheet and its end; the body only when
// the run has not drawn it already, beside the stages before.
void finish_drawings(Design& d, Sheet& sheet, Model3d& model, bool body_drawn = false);

}  // namespace zcp
