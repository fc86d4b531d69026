#include "ribs/ribs.h"

namespace zcp {

// Place of rib i (1..) in the rib grid. Reads sheetscale, ribpitchx, ribpitchy; returns the grid
// column and row and the box 1-2 origin. The grid steps after each rib as col = int(i / 6.0) (in
// single precision), row = i - 6 col, so rib i sits where rib i-1 left it; the pitch products are
// formed in single precision and then added in double precision.
RibSlot rib_slot(const Design& d, int i) {
    RibSlot r;
    const int prev = i - 1;
    r.col = static_cast<int>(static_cast<float>(prev) / 6.0f);
    r.row = prev - 6 * r.col;
    r.colx = static_cast<double>(static_cast<float>(r.col) * static_cast<float>(d.ribpitchx));
    const double rowy = static_cast<double>(static_cast<float>(r.row) * static_cast<float>(d.ribpitchy));
    r.x0 = 700.0 * d.sheetscale + r.colx;
    r.y0 = 100.0 * d.sheetscale + rowy;
    return r;
}

}  // namespace zcp
