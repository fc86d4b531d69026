#pragma once
// Finishing of the two drawings: the body of the 3D model and the texts of the plan sheet.
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// The texts of the plan sheet, written after the 3D model is closed: the header, the 32 box titles
// with the data of box 1-1, the edge names of the panel boxes, the rods list, the line lists, and
// the general notes, units, sewing widths and number legend of box 4-7. Sets firstline of the plan
// after the last line plan to the first brake line.
void write_sheet_texts(Design& d, Sheet& sheet);

}  // namespace zcp
