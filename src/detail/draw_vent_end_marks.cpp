#include "detail/mark_inset.h"
#include "detail/panel_details.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

// End marks of a vent piece, row ipanel of piece_u/piece_v (layers seaml, seamr only read). Inputs:
// the mark points k1 (seaml) and k2 (seamr), the origin, the inset inset_cm (cm), the drawing kind
// copy_kind and the vent type vent_type, which also picks the reference segment of the inset:
// k-1..k for type 1, k..k+1 for types -1, -2, -3. Draws, left mark first: types 1 and -1 both
// marks, -2 the seamr mark, -3 the seaml mark; copy_kind 1 as plotter marks of colour 4
// (mark_radius receives the mark radius), copy_kind 2 as point marks of colour 7. Any other
// copy_kind or vent_type draws nothing. A mark whose point or reference neighbour is not a point
// 1..500 of the table is left out.
void draw_vent_end_marks(Sheet& s, const MarkTypes& mt, int ipanel, int k1, int k2, const Table3<double>& piece_u,
                         const Table3<double>& piece_v, double x0, double y0, double& mark_radius, double inset_cm,
                         int copy_kind, int vent_type) {
    if (copy_kind != 1 && copy_kind != 2) return;
    if (vent_type != 1 && vent_type != -1 && vent_type != -2 && vent_type != -3) return;
    const int hi = piece_u.hi(1);
    const auto mark = [&](int layer, int k) {
        const int ka = vent_type == 1 ? k - 1 : k;  // reference segment from ka to kb
        const int kb = ka + 1;
        if (ka < 1 || kb > hi) return;
        double xm = 0, ym = 0;
        mark_inset(piece_u(ipanel, k, layer), piece_v(ipanel, k, layer),
                   piece_u(ipanel, kb, layer) - piece_u(ipanel, ka, layer),
                   piece_v(ipanel, kb, layer) - piece_v(ipanel, ka, layer), inset_cm, layer == seaml, xm, ym);
        if (copy_kind == 1)
            draw_plotter_mark(s, mt, x0 + xm, y0 - ym, mark_radius, 4);
        else
            point(s, mt, x0 + xm, y0 - ym, 7);
    };
    if (vent_type != -2) mark(seaml, k1);
    if (vent_type != -3) mark(seamr, k2);
}

}  // namespace zcp
