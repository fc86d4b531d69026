#include "app/stages.h"
#include "ribs/ribs.h"

namespace zcp {

// The rib plans, run once after the rib point chain. First loop over ribs 1..nhalfribs, each at
// its place in the rib grid: the rib numbers (boxes 1-2, 2-2, 1-4), the mini-rib of the cell on
// the rib's inner side, the outline (boxes 1-2 and 2-2), the holes (box 1-2, colour 3), the rods
// and the nose mylar. Second loop: box 1-4 proper (cut line, closures, holes). Writes minilenext,
// minilenint, mribjup, mribjlo, the "pc" straight-bottom points of ribcut and the rod tables.
// A rib without points draws nothing.
void draw_rib_plans(Design& d, Sheet& sheet) {
    for (int i = 1; i <= d.nhalfribs; ++i) {
        const RibSlot slot = rib_slot(d, i);
        if (!rib_has_points(d, i)) continue;
        draw_rib_numbers(d, sheet, i, slot);
        draw_minirib(d, sheet, i, slot);
        draw_rib_outline(d, sheet, i, slot);
        draw_rib_holes(d, sheet, i, slot.x0, slot.y0, 3);
        draw_rib_rods(d, sheet, i, slot.x0, slot.y0);
    }
    for (int i = 1; i <= d.nhalfribs; ++i) {
        const RibSlot slot = rib_slot(d, i);
        const double x0 = 2530.0 * d.sheetscale + 700.0 * d.sheetscale + slot.colx;
        draw_rib_cut_copy(d, sheet, i, x0, slot.y0);
    }
}

}  // namespace zcp
