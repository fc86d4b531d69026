#include "app/stages.h"
#include "wing/wing.h"

namespace zcp {

// Third wing stage: the overview boxes 3-1 (upper view), 4-1 (vault view) and 4-2 (lateral view)
// from the 3D skin points. Sets nosepoint (found on rib 1 before each of the first two views).
void draw_overview_views(Design& d, Sheet& sheet) {
    d.nosepoint = find_nose_point(d);
    draw_upper_view(d, sheet);
    d.nosepoint = find_nose_point(d);
    draw_vault_view(d, sheet);
    draw_lateral_view(d, sheet);
}

}  // namespace zcp
