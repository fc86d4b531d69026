#include "app/stages.h"
#include "detail/panel_details.h"
#include "panels/panel_plans.h"

namespace zcp {

// End marks of every panel piece, when the cells are shaped (shapemode 1): for each panel
// first_panel..m-1 both ends of both seam edges of each piece, at the piece's own origin. The extrados
// pieces run from the trailing edge to the first cut, between the cuts and from the last cut to the
// upper lip, each piecegap higher on the sheet than the one before; the intrados (not on "ss"
// wings) from the lower lip to its cut at the panel's origin and from the cut to the trailing edge
// piecegap higher. A panel without cuts is one piece. The cuts are those the panel plans drew.
void draw_piece_end_marks(Design& d, Sheet& sheet) {
    if (d.shapemode != 1) return;
    for (int p = d.first_panel; p <= d.nhalfribs - 1; ++p) {
        if (d.airpts(p, 1) < 2) continue;
        const double x0 = panel_x0(d, p);
        auto ends = [&](int k1, int k2, double y0) {
            draw_range_end_marks(sheet, d.markstypes, p, k1, k2, d.u, d.v, x0, y0, d.marksize, d.markinset,
                                 d.sheetscale);
        };
        ShapeCut cuts[2];
        const int n = extrados_cuts(d, p, cuts);
        double y0 = extrados_y0(d);
        int k1 = 1;
        for (int c = 0; c < n; ++c) {
            ends(k1, cuts[c].point, y0);
            k1 = cuts[c].point;
            y0 -= d.piecegap;
        }
        ends(k1, d.airpts(p, 2), y0);

        if (d.wingtype == "ss") continue;
        ShapeCut cut;
        const double yi = intrados_y0(d);
        if (intrados_cut(d, p, cut)) {
            ends(d.airpts(p, 5), cut.point, yi);
            ends(cut.point, d.airpts(p, 1), yi - d.piecegap);
        } else {
            ends(d.airpts(p, 5), d.airpts(p, 1), yi);
        }
    }
}

}  // namespace zcp
