#include <algorithm>

#include "model/numbers.h"
#include "wing/wing.h"

namespace zcp {

namespace {

// Rounds to single precision through a stored float. The two rib-grid pitches are rounded side by
// side into neighbouring fields, a pattern that GCC 12 at -O2 vectorises and then loses the
// rounding of; going through memory keeps each rounding.
double stored_single(double x) {
    volatile float f = static_cast<float>(x);
    return static_cast<double>(f);
}

}  // namespace

// Mean planform spacing of the ribs of the inner half (ribs 1 to int(m/2), m = nhalfribs), the
// count divided by in single precision. A half wing of 3 ribs or fewer has no inner-half spacing:
// it takes the mean spacing of all its ribs, and a single rib the width of the centre cell.
double mean_rib_spacing(const Design& d) {
    const int m = d.nhalfribs;
    int last = m / 2;
    if (last - 1 < 1) last = m;
    if (last < 2) return 2.0 * d.rib(1, planx);
    double sum = 0.0;
    for (int h = 2; h <= last; ++h) sum = sum + (d.rib(h, planx) - d.rib(h - 1, planx));
    return sum / static_cast<double>(static_cast<float>(last - 1));
}

// Layout pitches from ribspacing, wingscale, sewext and the chords: ribpitchx, ribpitchy (rib
// grid, single precision), panelpitch (panels, single precision) and piecegap (cut panel pieces,
// from the chords of ribs m - 2 and 1; a half wing of 2 ribs or fewer uses row 0, rib 1's mirror).
void set_layout_pitches(Design& d) {
    d.ribpitchx = stored_single(350.0 * d.wingscale);
    d.ribpitchy = stored_single(90.0 * d.wingscale);
    d.panelpitch = f32((static_cast<double>(1.7f) * d.ribspacing + 0.2 * d.sewext) * static_cast<double>(0.9f));
    const int inner = std::max(d.nhalfribs - 2, 0);
    d.piecegap = 0.5 * (d.rib(inner, chord) + d.rib(1, chord)) * d.wingscale * 0.2;
}

}  // namespace zcp
