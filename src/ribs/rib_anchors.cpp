#include "app/stages.h"
#include "dxf/in_order.h"
#include "ribs/ribs.h"

namespace zcp {

// Places the anchor, brake and inlet points of every rib on its contour (anchor2d,
// anchor_seg_upper, anchor_seg_lower).
void place_rib_anchors(Design& d) { place_anchor_points(d); }

// Marks the anchors, the inlet lips and the extra rib points on the rib plans of boxes 1-2 and
// 1-4, rib by rib on the rib grid (the marks only read the design: on several cores).
void draw_rib_anchor_marks(Design& d, Sheet& sheet) {
    draw_in_order(sheet, 1, d.nhalfribs, [&d](int i, Sheet& s) { draw_anchor_marks(d, s, i, rib_slot(d, i)); });
}

}  // namespace zcp
