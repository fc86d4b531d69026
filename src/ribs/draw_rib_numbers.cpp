#include "ribs/ribs.h"

namespace zcp {

// The rib number i as text (height h = plotter_extra of mkribnum, colour 7) in box 1-2 and box 2-2,
// 19 to the right of the rib's origin less 84 (h / 7), and in box 1-4, 16 to the left of its origin
// less 84 (h / 7). Changes nothing but the sheet.
void draw_rib_numbers(const Design& d, Sheet& s, int i, const RibSlot& slot) {
    const double h = d.markstypes.plotter_extra(mkribnum);
    const double xl = slot.x0 + 19.0 - 84.0 * (h / 7.0);
    draw_int_text(s, xl, slot.y0, h, 0.0, i, 7);
    draw_int_text(s, xl, slot.y0 + washin_dy(d), h, 0.0, i, 7);
    draw_int_text(s, slot.x0 + ribcopy_dx(d) - 16.0 - 84.0 * (h / 7.0), slot.y0, h, 0.0, i, 7);
}

}  // namespace zcp
