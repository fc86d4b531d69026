#include "dxf/dxf.h"
#include "dxf/records.h"

namespace zcp {

// CIRCLE of the given radius about (xp, yp) on a named layer: the layer is a 50-character field
// (a shorter name is filled up with trailing blanks), centre F12.2 with y negated, radius F12.3
// as given, colour I3. `draw_layer_circle` and `circle` write the same record.
void draw_layer_circle(Sheet& s, double xp, double yp, double radius, std::string_view layer, int icolor) {
    char name[50];
    put_fixed_text(name, layer, 50);
    put_circle_record(s, std::string_view(name, sizeof name), xp, -yp, radius, icolor);
}

void circle(Sheet& s, double xp, double yp, double radius, std::string_view layer, int icolor) {
    draw_layer_circle(s, xp, yp, radius, layer, icolor);
}

}  // namespace zcp
