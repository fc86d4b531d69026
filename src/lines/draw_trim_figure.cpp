#include <cmath>
#include <string>

#include "dxf/dxf.h"
#include "format/record.h"
#include "lines/lines.h"

namespace zcp {

namespace {

// A line of the figure from the centre of pressure (x0 + cpx, y0) to 100 cm ahead of the leading
// edge, dy below the chord there. A line so steep that its end there lies more than 10 km off the
// chord (an angle of attack of 90 degrees: a glide ratio of 0 with the centre of pressure at the
// karabiner, whose tangent is 1.6e16) ends 10 km off the chord on the same line instead.
void line_ahead_of_chord(Sheet& s, double x0, double y0, double cpx, double dy, int icolor) {
    if (std::fabs(dy) <= kMaxMeasure) {
        line(s, x0 + cpx, y0, x0 - 100.0, y0 + dy, icolor);
        return;
    }
    const double share = kMaxMeasure / std::fabs(dy);
    line(s, x0 + cpx, y0, x0 + cpx - share * (cpx + 100.0), y0 + share * dy, icolor);
}

}  // namespace

// Box 2-1, the central rib seen from the side with the trim: origin (0, 900 sheetscale), y down
// the sheet. Rib 1's contour (colour 1), its chord (8), the hanging line from the karabiner's
// chordwise position down by its height (1), the resultant from the centre of pressure to the
// karabiner (3), the trim line (4) and the airflow line (5) from the centre of pressure to 100 cm
// ahead of the leading edge (or 10 km off the chord, for a line steeper than that); the texts
// "pilot", "C", "Cp" and six rows of a label and an F5.2 value.
void draw_trim_figure(const Design& d, Sheet& s) {
    const double x0 = 0.0, y0 = 900.0 * d.sheetscale;
    for (int j = 1; j <= d.airpts(1, 1) - 1; ++j)
        line(s, x0 + d.u(1, j, ribcontour), y0 - d.v(1, j, ribcontour), x0 + d.u(1, j + 1, ribcontour),
             y0 - d.v(1, j + 1, ribcontour), 1);
    line(s, x0, y0, x0 + d.rib(1, chord), y0, 8);
    line(s, x0 + d.karay, y0, x0 + d.karay, y0 + d.karaz, 1);
    line(s, x0 + d.cpx, y0, x0 + d.karay, y0 + d.karaz, 3);
    line_ahead_of_chord(s, x0, y0, d.cpx, -std::tan(d.trim_angle * d.pi / 180.0) * (d.cpx + 100.0), 4);
    line_ahead_of_chord(s, x0, y0, d.cpx, std::tan(d.aoa * d.pi / 180.0) * (d.cpx + 100.0), 5);

    draw_text(s, x0 + d.karay + 20.0, y0 + d.karaz, 10.0, 0.0, "pilot", 7);
    draw_text(s, x0 + d.karay, y0 - 10.0, 10.0, 0.0, "C", 7);
    draw_text(s, x0 + d.cpx, y0 - 10.0, 10.0, 0.0, "Cp", 7);
    const struct {
        double dy;
        const char* label;
        double value;
    } rows[] = {{60.0, "calage= ", d.calageperc},        {80.0, "center pressure= ", d.cpperc},
                {100.0, "glide ratio= ", d.glideratio},  {120.0, "glide angle= ", d.glideangle},
                {140.0, "angle of attack= ", d.aoa},     {160.0, "assiette= ", d.trim_angle}};
    for (const auto& r : rows) {
        std::string value;
        put_f(value, r.value, 5, 2);
        draw_text(s, x0 - 220.0 * d.sheetscale, y0 + r.dy, 10.0, 0.0, r.label, 7);
        draw_text(s, x0 - 50.0 * d.sheetscale, y0 + r.dy, 10.0, 0.0, value, 7);
    }
}

}  // namespace zcp
