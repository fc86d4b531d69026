#include "app/stages.h"
#include "panels/panel_plans.h"

namespace zcp {

void shape_ballooned_cells(Design& d) {
    if (d.shapemode == 1) shape_cells(d);
}

// The mid-cell airfoils of box 1-8 when shapemode is 1, then the extrados panels and, except for
// "ss" wings, the intrados panels.
void draw_panel_plans(Design& d, Sheet& sheet) {
    if (d.shapemode == 1) draw_midcell_airfoils(d, sheet);
    draw_extrados_panels(d, sheet);
    if (d.wingtype != "ss") draw_intrados_panels(d, sheet);
}

}  // namespace zcp
