#include "dxf/dxf.h"
#include "dxf/records.h"

namespace zcp {

// POINT at (xp, yp) on a named layer: the layer is a 50-character field (a shorter name is filled
// up with trailing blanks), position F12.2 with y negated, thickness 0, colour I3.
void draw_layer_point(Sheet& s, double xp, double yp, std::string_view layer, int icolor) {
    char name[50];
    put_fixed_text(name, layer, 50);
    put_point_record(s, std::string_view(name, sizeof name), xp, -yp, icolor);
}

}  // namespace zcp
