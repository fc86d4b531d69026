#include "app/stages.h"
#include "panels/panels.h"

namespace zcp {

// Lays every cell flat and builds its final panel edges: the strips, the extrados tension, the nose
// matching (ndif a point count) or stretching (ndif = 1000) with the extrados lip passes, the
// extrados and inlet edges stored, the intrados tension with its stretching and passes, and the
// intrados edges stored. Nothing is drawn.
void develop_panels(Design& d) {
    const bool stretching = d.ndif == 1000;
    if (!stretching) check_adjustment_seam(d);
    develop_strips(d);
    extrados_tension(d);
    if (stretching)
        stretch_extrados_nose(d);
    else
        match_nose(d);
    extrados_lip_passes(d);
    inlet_edges(d);
    intrados_tension(d);
    if (stretching) stretch_intrados_nose(d);
    intrados_lip_passes(d);
    store_intrados_edges(d);
}

}  // namespace zcp
