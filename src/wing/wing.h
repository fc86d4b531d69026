#pragma once
// Wing geometry and its overview drawings: the values derived before any drawing, the half-wing
// area, box 1-1 and the box grid, the airfoil files and the rib point chain, and the upper, vault
// and lateral views. One routine (or one small family) per source file of this folder.
#include <string>
#include <string_view>

#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// --- Derived values, box 1-1 and the grid (first wing stage) ---

// Text heights of the notes box and the mark settings adjusted once before any mark is drawn.
void set_text_heights(Design& d);
void adjust_mark_settings(Design& d);

// Half-wing area in cm2 by trapezoidal strips; the planform centroid in % of rib 1's chord.
double half_wing_area(const Design& d, double& centroidpc);
// The console area line for the whole wing (ends with LF).
std::string area_line(std::string_view wingtype, double half_area);

// Mean spacing of the inner half's ribs; layout pitches of the rib grid and the panels, and the
// gap between the pieces of a cut panel.
double mean_rib_spacing(const Design& d);
void set_layout_pitches(Design& d);

// Vertical airfoil offsets of ribs 1..nhalfribs scaled by wingscale; distances of the line
// anchors from the leading edge for rows 0..nhalfribs.
void scale_vertical_offsets(Design& d);
void anchor_distances(Design& d);

// Box 1-1: planform of both halves and the vault below it.
void draw_box11(Design& d, Sheet& s);
void draw_box11_inlets(const Design& d, Sheet& s);
void draw_brake_anchors(Design& d, Sheet& s);
void draw_box11_colour_marks(const Design& d, Sheet& s);
// The frames of the 8 by 4 box grid.
void draw_box_frames(const Design& d, Sheet& s);

// --- Airfoil files and the rib point chain (second wing stage) ---

// Whether an airfoil file name (trailing blanks ignored) ends in "txt", case-sensitively.
bool is_airfoil_name(std::string_view name);
// Reads the airfoil file of every rib whose name ends in "txt".
void read_airfoil_files(Design& d);
// Field 2 of the first extrados cut line of each 3D-shaping group from its last rib.
void replace_first_cut_points(Design& d);
// Contour, twisted and rolled contour, and 3D points of rib i (1..nhalfribs); whether the rib has
// a point at the airfoil's origin (airpts(i, 6)).
bool rib_point_chain(Design& d, int i);
// Row 0 as the mirror of rib 1, and mirx/miry/mirz.
void mirror_rib1(Design& d);
// The line anchors of row i on its intrados.
void intrados_anchors(Design& d, int i);
// The cut outline (layer ribcut) of row i.
void rib_cut_outline(Design& d, int i);
// Thickness of row i; top and bottom carry over from the previous row.
void rib_thickness(Design& d, int i, double& top, double& bottom);

// --- Overview views (third wing stage) ---

// The leading-edge point of rib 1 used by the upper and vault views.
int find_nose_point(const Design& d);
void draw_upper_view(const Design& d, Sheet& s);    // box 3-1
void draw_vault_view(const Design& d, Sheet& s);    // box 4-1
void draw_lateral_view(const Design& d, Sheet& s);  // box 4-2

}  // namespace zcp
