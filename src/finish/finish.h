#pragma once
// Finishing of the two drawings: the texts of the plan sheet.
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// The texts of the plan sheet: the header, the 32 box titles with the data of box 1-1, the edge
// names of the panel boxes, the rods list, the line lists, and the general notes, units, sewing
// widths and number legend of box 4-7. Sets firstline of the plans that follow the last line plan.
void write_sheet_texts(Design& d, Sheet& sheet);

}  // namespace zcp
