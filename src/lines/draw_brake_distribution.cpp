#include <string>

#include "dxf/dxf.h"
#include "format/record.h"
#include "lines/lines.h"
#include "model/numbers.h"

namespace zcp {

// Box 4-3, origin (H, I) = (2150, 2800) sheetscale: the title texts, the half span as a base line
// (colour 4) at one cm per cm of planx, and for each of the five points of the brake distribution a
// bar up by its displacement at s = planx(tip) / 100 per % of the half span (colour 1), labelled
// below with its position and above with its displacement (F6.2); the tops of the bars joined in the
// brake colour colours(6).
void draw_brake_distribution(const Design& d, Sheet& sh) {
    const double h0 = 2150.0 * d.sheetscale, i0 = 2800.0 * d.sheetscale;
    const double tipx = d.rib(d.nhalfribs, planx);
    const double s = f32(tipx / 100.0);
    draw_text(sh, h0, i0 - 100.0 * d.sheetscale, 10.0, 0.0, "BRAKE_DISTRIBUTION", 7);
    draw_text(sh, h0, i0 - 80.0 * d.sheetscale, 10.0, 0.0, "CENTER", 7);
    draw_text(sh, h0 + f32(100.0 * s), i0 - 80.0 * d.sheetscale, 10.0, 0.0, "WING_TIP", 7);
    line(sh, h0, i0, h0 + tipx, i0, 4);
    for (int o = 1; o <= 5; ++o) {
        const double x = h0 + s * d.brkdist(o, 1);
        line(sh, x, i0, x, i0 - d.brkdist(o, 2), 1);
        std::string value;
        put_f(value, d.brkdist(o, 1), 6, 2);
        draw_text(sh, x - 20.0, i0 + 30.0 * d.sheetscale, 10.0, 0.0, value, 7);
        value.clear();
        put_f(value, d.brkdist(o, 2), 6, 2);
        draw_text(sh, x - 20.0, i0 - 50.0 * d.sheetscale, 10.0, 0.0, value, 7);
    }
    for (int o = 1; o <= 4; ++o)
        line(sh, h0 + s * d.brkdist(o, 1), i0 - d.brkdist(o, 2), h0 + s * d.brkdist(o + 1, 1),
             i0 - d.brkdist(o + 1, 2), d.colours(6));
}

}  // namespace zcp
