#include "internal/full_diagonal.h"
#include "internal/internal_ribs.h"

namespace zcp {

// Row k of type 5. Every row finds its control points and the strip ends it keeps; the row whose
// anchor row is the last anchor of rib i and of rib i - 1 goes on: the strips in 3D, then (when it
// is also the last anchor of rib i + 1) the two halves in box 2-6 with their 3D rungs, then the
// marks on the rib plans. A full diagonal rib whose strips are not all built (no earlier row of
// anchor row 1, an end line that meets no extrados segment) draws nothing.
void build_full_diagonal_rib(Design& d, Sheet& sheet, Model3d& model, int row) {
    const DiagonalRow r = full_diagonal_strips(d, row);
    const int i = r.i, a = r.a;
    if (static_cast<double>(a) != d.rib(i, nanchors) || static_cast<double>(a) != d.rib(i - 1, nanchors)) return;
    if (!r.left || !r.middle) return;
    full_diagonal_curves_3d(d, r);
    const bool halves = static_cast<double>(a) == d.rib(i + 1, nanchors);
    if (halves) {
        if (!r.right) return;
        draw_full_diagonal_halves(d, sheet, model, row, r);
    }
    draw_full_diagonal_rib_marks(d, sheet, row, r, halves);
}

}  // namespace zcp
