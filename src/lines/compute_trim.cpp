#include <cmath>

#include "lines/lines.h"

namespace zcp {

// Trim of the wing under the pilot from section 08 and rib 1 (cm and degrees): the hanging point
// calagex and the centre of pressure cpx from the leading edge, the height totheight of the wing
// above the karabiner, the trim angle trim_angle = asin((cpx - calagex) / totheight), the glide angle
// atan(1 / glideratio) (90 degrees for a glide ratio of 0) and the angle of attack aoa, and the
// karabiner point of the stored half. The reader refuses a wing whose sine does not lie strictly
// within -1..1 (the centre of pressure as far from the hanging point as the height, or farther);
// for values set otherwise a sine beyond +-1 is held at +-1, and 0 / 0 (no height, no distance)
// gives 0, so the figure and the report get a trim angle instead of NaN.
TrimGeometry trim_geometry(const Design& d) {
    const double c1 = d.rib(1, chord);
    TrimGeometry t{};
    t.calagex = c1 * d.calageperc / 100.0;
    t.cpx = c1 * d.cpperc / 100.0;
    t.totheight = d.riserlen + d.lineheight;
    t.sine = (t.cpx - t.calagex) / t.totheight;
    return t;
}

void compute_trim(Design& d) {
    const TrimGeometry t = trim_geometry(d);
    d.calagex = t.calagex;
    d.totheight = t.totheight;
    d.cpx = t.cpx;
    double sine = t.sine;
    if (std::isnan(sine)) sine = 0.0;
    if (sine > 1.0) sine = 1.0;
    if (sine < -1.0) sine = -1.0;
    d.trim_angle = (180.0 / d.pi) * std::asin(sine);
    d.glideangle = (180.0 / d.pi) * std::atan(1.0 / d.glideratio);
    d.aoa = d.glideangle - d.trim_angle;
    d.karax = d.karadist / 2.0;
    d.karay = d.calagex + d.rib(1, planyle);
    d.karaz = d.totheight;
}

}  // namespace zcp
