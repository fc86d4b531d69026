#pragma once
// DXF writers and drawing primitives. Every writer takes the stream it writes to as its first
// argument; program coordinates have y growing down the sheet and the 2D writers write y negated.
#include <string_view>

#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Header of a DXF file up to the opening of its ENTITIES section (the last "0" opens the first
// entity), and the trailer that closes the entity list and the file.
void dxfinit(DxfStream& s);
void dxfend(DxfStream& s);

// One LINE on layer "default" of the plan sheet.
void line(Sheet& s, double x1, double y1, double x2, double y2, int icolor);
// One LINE of the 3D model, coordinates not negated.
void line3d(Model3d& m, double x1, double y1, double z1, double x2, double y2, double z2, int icolor);
// TEXT entities: a 50-character text (a shorter one filled up with trailing blanks, a longer one
// cut), an integer right-aligned in 12 columns.
void txt(Sheet& s, double x, double y, double height, double angle, std::string_view text, int icolor);
void itxt(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor);
// The same TEXT record with the integer in 2 columns (outside -9..99 in the columns it needs).
void itxt2(Sheet& s, double xp, double yp, double theight, double tangle, int ival, int icolor);

// Point marks in the style of row mkpoints of the mark table.
void point(Sheet& s, const MarkTypes& mt, double xp, double yp, int icolor);
// Plotter mark: sets rmark to 0.1 typm2(1) at every call and draws with that size (yp by value).
void pointg(Sheet& s, const MarkTypes& mt, double xp, double yp, double& rmark, int icolor);

// Triangle mark with apex (x, y), size h, turned by a (radians), on layer "triangles".
void mtriangle(Sheet& s, double x, double y, double h, double a, int icolor);
// Ellipse as 39 line segments; angr in radians.
void ellipse(Sheet& s, double xc, double yc, double sa, double sb, double angr, int icolor);
// Dashed segment (layer "segment101") and vent line (layer "vents").
void segment101(Sheet& s, double x1, double y1, double x2, double y2, int icolor);
void linevent(Sheet& s, double x1, double y1, double x2, double y2, int icolor);

// Numbers drawn as dot patterns: at a point along direction a, along a segment of a panel, along
// the closing arc of a panel piece at point karc.
void romano(Sheet& s, const MarkTypes& mt, int n, double x, double y, double a, double p, int icolor);
void romanop(Sheet& s, const MarkTypes& mt, int ipanel, int iside, double x1, double y1, double x2, double y2,
             double dum, double x0, double y0, double sheetscale);
void romanoparc(Sheet& s, const MarkTypes& mt, int ipanel, int idir, int karc, const Table3<double>& xcv,
                const Table3<double>& ycv, double& sag, int iarcside, double x0, double y0, int icopy,
                double sheetscale);

// Writers with a named layer: the layer is a 50-character field, a shorter name filled up with
// trailing blanks. `poinc` and `circle` write the same CIRCLE record, `poinl` a POINT record.
void poinc(Sheet& s, double xp, double yp, double radius, std::string_view layer, int icolor);
void circle(Sheet& s, double xp, double yp, double radius, std::string_view layer, int icolor);
void poinl(Sheet& s, double xp, double yp, std::string_view layer, int icolor);
// Polyline on layer "0" through points 1 to nv of xv/yv, written unchanged (y not negated).
void poly2d(Sheet& s, const Table1<double>& xv, const Table1<double>& yv, int nv, int icolor);

// Sagitta guard of a closing arc: a sag below 1e-6 (signed test) becomes 1e-5. Draws nothing and
// reads no other argument.
void arc3parc(int ipanel, int karc, const Table3<double>& xcv, const Table3<double>& ycv, double& sag,
              int iarcside, double dum7, double dum8, int icopy);

}  // namespace zcp
