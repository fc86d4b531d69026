#pragma once
// Finishing of the two drawings: the body of the 3D model and the texts of the plan sheet.
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// The body of the 3D model, written after the report: the ribs, the trailing edge, the inlet
// edges, the suspension and brake lines, the type-1 internal-rib strips and the curves of section 29,
// each line followed by its mirror across the centre plane. Reads the design; writes only the model.
void write_model3d_body(const Design& d, Model3d& model);
// The body in its three parts, one after the other, for a run that draws some of them early:
// the ribs, the trailing edge and the inlet edges, which read only the rib points, the airfoil
// point counts and section settings read with the geometry;
void write_model3d_ribs(const Design& d, Model3d& model);
// the suspension and brake lines and the type-1 strips, which read the lines and the internal ribs;
void write_model3d_lines(const Design& d, Model3d& model);
// the curves of section 29, which read the shaped cells.
void write_model3d_section_curves(const Design& d, Model3d& model);

// The texts of the plan sheet, written after the 3D model is closed: the header, the 32 box titles
// with the data of box 1-1, the edge names of the panel boxes, the rods list, the line lists, and
// the general notes, units, sewing widths and number legend of box 4-7. Sets firstline of the plan
// after the last line plan to the first brake line.
void write_sheet_texts(Design& d, Sheet& sheet);

}  // namespace zcp
