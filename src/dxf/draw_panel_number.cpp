#include "dxf/dxf.h"
#include "model/columns.h"

#include <cmath>

namespace zcp {

// Number ipanel + 1 of a panel piece beside the segment (x1, y1)-(x2, y2), placed relative to the
// origin (x0, y0) with y added, drawn twice: in the panel box and 2520 sheetscale further right in
// the cutting-table box. iside 1 reads along the slope, -1 turned half a turn, each as long as the
// segment runs that way. The start lies r along the reading direction from end 1 and the inset g
// across it, with s the share plotter_size of row mk_panel_number of the segment length and r =
// sqrt(s^2 + g^2); the pitch is 0.1 table_extra (single 0.1), the inset 0.1 plotter_extra (double
// 0.1), the colour 7. `dum` is not read.
void draw_panel_number(Sheet& s, const MarkTypes& mt, int ipanel, int iside, double x1, double y1, double x2, double y2,
                       double /*dum*/, double x0, double y0, double sheetscale) {
    const double slope = std::atan((y2 - y1) / (x2 - x1));
    // The number reads from end 1 towards end 2: iside 1 when end 2 lies towards +X, -1 when it
    // lies towards -X. A segment that runs the other way (the end of a piece turned past a quarter
    // turn, at a wing tip) takes the other reading, so that the number stays along it.
    const bool against = iside == 1 ? x2 < x1 : x2 > x1;
    const double a = (iside == 1) != against ? -slope : 3.1415927410125732 - slope;
    const double dx12 = x2 - x1;
    const double dy12 = y2 - y1;
    const double share = mt.plotter_size(mk_panel_number) * std::sqrt(dx12 * dx12 + dy12 * dy12);
    const double g = 0.1 * mt.plotter_extra(mk_panel_number);
    const double r = std::sqrt(share * share + g * g);
    const double beta = a + 1.5707963267948966;
    const double dx = r * std::cos(a) - g * std::cos(beta);
    const double dy = g * std::sin(beta) - r * std::sin(a);
    const double xs = (x1 + x0) + dx;
    const double ys = (y1 + dy) + y0;
    const double pitch = static_cast<double>(0.1f) * mt.table_extra(mk_panel_number);
    draw_dot_number(s, mt, ipanel + 1, xs, ys, a, pitch, 7);
    draw_dot_number(s, mt, ipanel + 1, xs + 2520.0 * sheetscale, ys, a, pitch, 7);
}

}  // namespace zcp
