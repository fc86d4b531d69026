#include "app/stages.h"
#include "internal/internal_ribs.h"

namespace zcp {

// The section-12 loop. The internal-rib seam allowance turns from mm into cm for the rest of the
// run; every row is checked before any is built, so a wrong row ends the run before box 2-4 is
// drawn. Each row then runs the block of its type, tried in the order 1, 2, 3, 5, 4, 6; a row of
// another type, or a skipped type-1 row, builds nothing.
void build_internal_ribs(Design& d, Sheet& sheet, Model3d& model) {
    d.sewvrib = d.sewvrib / 10.0;
    for (int k = 1; k <= d.nhv; ++k) check_hv_row(d, k);
    for (int k = 1; k <= d.nhv; ++k) {
        const double t = d.hvribs(k, 2);
        if (t == 1.0) {
            if (!type1_row_skipped(d, k)) build_type1_strip(d, sheet, k);
        } else if (t == 2.0) {
            build_type2_vrib(d, sheet, model, k);
        } else if (t == 3.0) {
            build_type3_vrib(d, sheet, model, k);
        } else if (t == 5.0) {
            build_full_diagonal_rib(d, sheet, model, k);
        } else if (t == 4.0) {
            build_vh_element(d, sheet, model, k);
        } else if (t == 6.0) {
            build_type6_vrib(d, sheet, model, k);
        }
    }
}

}  // namespace zcp
