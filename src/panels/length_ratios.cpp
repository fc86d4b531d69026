#include "app/stages.h"
#include "panels/panels.h"
#include "panels/rows_in_parallel.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Edge over contour length; 0 where the contour has no length.
double ratio(double edge, double contour) { return (contour == 0.0) ? 0.0 : edge / contour; }

}  // namespace

// For every rib 1..m the lengths over the extrados and the intrados of the seam edge of the panel on
// its left (seamr of cell i - 1), of its contour and of the seam edge of the panel on its right
// (seaml of cell i; the tip rib's carries no meaning); for every cell 0..m-1 the contour lengths of
// its two ribs, the lengths of its two seam edges and their ratios, with the counts of its left rib. A rib without
// contour points keeps its columns.
//
// Each rib's and each cell's lengths are measured into its own row from the edges alone, so the rows
// are measured on several cores: row i takes rib i's lengths (i >= 1) and cell i's (i <= m - 1).
void compute_length_ratios(Design& d) {
    const int m = d.nhalfribs;
    const Table3<double>& u = d.u;
    const Table3<double>& v = d.v;
    compute_rows_in_parallel(0, m, [&](int i) {
        if (!rib_has_points(d, i)) return;
        const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
        if (i >= 1) {
            d.rib(i, lenpanlext) = edge_length(u, v, i - 1, seamr, 1, upper_lip);
            d.rib(i, lenribext) = edge_length(u, v, i, ribcontour, 1, upper_lip);
            d.rib(i, lenpanrext) = edge_length(u, v, i, seaml, 1, upper_lip);
            d.rib(i, lenpanlint) = edge_length(u, v, i - 1, seamr, lower_lip, last_point);
            d.rib(i, lenribint) = edge_length(u, v, i, ribcontour, lower_lip, last_point);
            d.rib(i, lenpanrint) = edge_length(u, v, i, seaml, lower_lip, last_point);
        }
        if (i <= m - 1) {
            // Rib i's own contour and its right panel's left seam edge were measured just above
            // when it has a left panel: the same sums again.
            const bool measured = i >= 1;
            d.rib(i, left_rib_len_ext) = measured ? d.rib(i, lenribext) : edge_length(u, v, i, ribcontour, 1, upper_lip);
            d.rib(i, left_edge_len_ext) = measured ? d.rib(i, lenpanrext) : edge_length(u, v, i, seaml, 1, upper_lip);
            d.rib(i, right_rib_len_ext) = edge_length(u, v, i + 1, ribcontour, 1, upper_lip);
            d.rib(i, right_edge_len_ext) = edge_length(u, v, i, seamr, 1, upper_lip);
            d.rib(i, left_ratio_ext) = ratio(d.rib(i, left_edge_len_ext), d.rib(i, left_rib_len_ext));
            d.rib(i, right_ratio_ext) = ratio(d.rib(i, right_edge_len_ext), d.rib(i, right_rib_len_ext));
            d.rib(i, left_rib_len_int) =
                measured ? d.rib(i, lenribint) : edge_length(u, v, i, ribcontour, lower_lip, last_point);
            d.rib(i, left_edge_len_int) =
                measured ? d.rib(i, lenpanrint) : edge_length(u, v, i, seaml, lower_lip, last_point);
            d.rib(i, right_rib_len_int) = edge_length(u, v, i + 1, ribcontour, lower_lip, last_point);
            d.rib(i, right_edge_len_int) = edge_length(u, v, i, seamr, lower_lip, last_point);
            d.rib(i, left_ratio_int) = ratio(d.rib(i, left_edge_len_int), d.rib(i, left_rib_len_int));
            d.rib(i, right_ratio_int) = ratio(d.rib(i, right_edge_len_int), d.rib(i, right_rib_len_int));
        }
    });
}

}  // namespace zcp
