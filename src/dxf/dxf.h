#pragma once
// DXF writers and drawing primitives. Every writer takes the stream it writes to as its first
// argument; program coordinates have y growing down the sheet and the 2D writers write y negated.
#include <string_view>

#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Header of a DXF file up to the opening of its ENTITIES section (the last "0" opens the first
// entity), and the trailer that closes the entity list and the file.
void write_dxf_header(DxfStream& s);
void write_dxf_trailer(DxfStream& s);

// One LINE on layer "default" of the plan sheet.
void line(Sheet& s, double x1, double y1, double x2, double y2, int icolor);
// One LINE of the 3D model, coordinates not negated.
void line3d(Model3d& m, double x1, double y1, double z1, double x2, double y2, double z2, int icolor);
// TEXT entities: a 50-character text (a shorter one filled up with trailing blanks, a longer one
// cut), an integer right-aligned in 12 columns.
void draw_text(Sheet& s, double x, double y, double height, double angle, std::string_view text, int icolor);
void draw_int_text(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor);
// The same TEXT record with the integer in 2 columns (outside -9..99 in the columns it needs).
void draw_two_digit_text(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor);

// Point marks in the style of row mkpoints of the mark table.
void point(Sheet& s, const MarkTypes& mt, double xp, double yp, int icolor);
// Plotter mark: sets mark_radius to 0.1 plotter_size(1) at every call and draws with that size (yp
// by value).
void draw_plotter_mark(Sheet& s, const MarkTypes& mt, double xp, double yp, double& mark_radius, int icolor);

// Triangle mark with apex (x, y), size h, turned by a (radians), on layer "triangles".
void draw_triangle_mark(Sheet& s, double x, double y, double h, double a, int icolor);
// Ellipse as 39 line segments; angr in radians.
void ellipse(Sheet& s, double xc, double yc, double sa, double sb, double angr, int icolor);
// Dashed segment (layer "segment101") and vent line (layer "vents").
void draw_dashed_segment(Sheet& s, double x1, double y1, double x2, double y2, int icolor);
void draw_vent_line(Sheet& s, double x1, double y1, double x2, double y2, int icolor);

// Numbers drawn as dot patterns: at a point along direction a, along a segment of a panel, along
// the closing arc of a panel piece at point arc_point.
void draw_dot_number(Sheet& s, const MarkTypes& mt, int n, double x, double y, double a, double p, int icolor);
void draw_panel_number(Sheet& s, const MarkTypes& mt, int ipanel, int iside, double x1, double y1, double x2, double y2,
                       double dum, double x0, double y0, double sheetscale);
void draw_arc_panel_number(Sheet& s, const MarkTypes& mt, int ipanel, int idir, int arc_point,
                           const Table3<double>& piece_u, const Table3<double>& piece_v, double& sag, int arc_side,
                           double x0, double y0, int copy_kind, double sheetscale);

// Writers with a named layer: the layer is a 50-character field, a shorter name filled up with
// trailing blanks. `draw_layer_circle` and `circle` write the same CIRCLE record,
// `draw_layer_point` a POINT record.
void draw_layer_circle(Sheet& s, double xp, double yp, double radius, std::string_view layer, int icolor);
void circle(Sheet& s, double xp, double yp, double radius, std::string_view layer, int icolor);
void draw_layer_point(Sheet& s, double xp, double yp, std::string_view layer, int icolor);
// Polyline on layer "0" through points 1 to nv of xv/yv, written unchanged (y not negated).
void draw_polyline(Sheet& s, const Table1<double>& xv, const Table1<double>& yv, int nv, int icolor);

// Sagitta guard of a closing arc: a sag below 1e-6 (signed test) becomes 1e-5. Draws nothing and
// reads no other argument.
void clamp_arc_sagitta(int ipanel, int arc_point, const Table3<double>& piece_u, const Table3<double>& piece_v,
                       double& sag, int arc_side, double dum7, double dum8, int copy_kind);

}  // namespace zcp
