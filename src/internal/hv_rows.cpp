/*
 * Answers which ribs exist and which type-1 rows are skipped, both resting on the same centre-cell
 * test, and raises the error that names a wrong row.
 */
#include "internal/internal_ribs.h"
#include "model/errors.h"
#include "model/numbers.h"

namespace zcp {

int hv_column_int(const Design& d, int k, int c) { return trunc_int(d.hvribs(k, c)); }

// With rib 1 at 0.005 there is no centre cell, and hv_rib_exists then refuses row 0.
bool has_centre_cell(const Design& d) { return static_cast<float>(d.rib1_planx_f32) > 0.01f; }

bool hv_rib_exists(const Design& d, int r) {
    if (r == 0) return has_centre_cell(d);
    return r >= 1 && r <= d.nhalfribs;
}

// Built when column 3 > 0 or when the wing has a centre cell.
bool type1_row_skipped(const Design& d, int k) { return !(d.hvribs(k, 3) > 0.0) && !has_centre_cell(d); }

void hv_row_error(const Design& d, int k, const std::string& what) {
    throw InputError("zephyrcanopus.txt:" + std::to_string(d.hv_row_line(k)) + ": section 12, row " + std::to_string(k) +
                     ": " + what);
}

}  // namespace zcp
