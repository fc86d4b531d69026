#include "app/stages.h"
#include "dxf/in_order.h"
#include "ribs/ribs.h"

namespace zcp {

// The rib plans, run once after the rib point chain. For "pc" the straight-bottom points of every
// rib's ribcut come first (each rib's own row; the mini-rib of the next rib reads that row). First
// drawing loop over ribs 1..nhalfribs, each at its place in the rib grid: the rib numbers (boxes
// 1-2, 2-2, 1-4), the mini-rib of the cell on the rib's inner side, the outline (boxes 1-2 and
// 2-2), the holes (box 1-2, colour 3), the rods and the nose mylar. Second loop: box 1-4 proper
// (cut line, closures, holes). Writes minilenext, minilenint, minirib_end_upper, minirib_end_lower,
// the "pc" straight-bottom points of ribcut and the rods (rodgroup, rodlength, contour_rod_pts,
// arc_rod_pts, rod_lengths). A rib without points draws nothing.
//
// Each rib writes only its own rows and reads no row another rib of the same loop writes (its rods
// go through hand-over tables of its own), so the ribs are drawn on several cores.
void draw_rib_plans(Design& d, Sheet& sheet) {
    if (d.wingtype == "pc")
        compute_in_parallel(1, d.nhalfribs, [&d](int i) {
            if (rib_has_points(d, i)) pc_straight_bottom(d, i);
        });
    draw_in_order(sheet, 1, d.nhalfribs, [&d](int i, Sheet& s) {
        const RibSlot slot = rib_slot(d, i);
        if (!rib_has_points(d, i)) return;
        draw_rib_numbers(d, s, i, slot);
        draw_minirib(d, s, i, slot);
        draw_rib_outline(d, s, i, slot);
        draw_rib_holes(d, s, i, slot.x0, slot.y0, 3);
        draw_rib_rods(d, s, i, slot.x0, slot.y0);
    });
    draw_in_order(sheet, 1, d.nhalfribs, [&d](int i, Sheet& s) {
        const RibSlot slot = rib_slot(d, i);
        const double x0 = 2530.0 * d.sheetscale + 700.0 * d.sheetscale + slot.colx;
        draw_rib_cut_copy(d, s, i, x0, slot.y0);
    });
}

}  // namespace zcp
