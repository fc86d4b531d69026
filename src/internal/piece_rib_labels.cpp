#include "internal/vh_vrib.h"

namespace zcp {

// The two rib labels of a developed piece: integer texts of height typm3 of mkvribnum, angle 0,
// colour 7, at y = y0 - 10 and x = 83 sheetscale + x0 - hvdx - 120 (typm3 / 10), the second one
// `width` further in x.
void piece_rib_labels(Sheet& s, const Design& d, double x0, double y0, int n1, int n2, double width) {
    const double th = d.markstypes.typm3(mkvribnum);
    const double x = 83.0 * d.sheetscale + x0 - d.hvdx - 120.0 * (th / 10.0);
    itxt(s, x, y0 - 10.0, th, 0.0, n1, 7);
    itxt(s, x + width, y0 - 10.0, th, 0.0, n2, 7);
}

}  // namespace zcp
