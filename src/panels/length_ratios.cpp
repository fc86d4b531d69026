#include <algorithm>
#include <vector>

#include "app/stages.h"
#include "panels/panels.h"
#include "panels/rows_in_parallel.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Edge over contour length; 0 where the contour has no length.
double ratio(double edge, double contour) { return (contour == 0.0) ? 0.0 : edge / contour; }

// The lengths of one row's own edges, over the extrados (points 1..upper_lip) and the intrados
// (lower_lip..last_point) of its counts: its contour and its two seam edges.
struct RowLengths {
    double contour_ext = 0, contour_int = 0, left_ext = 0, left_int = 0, right_ext = 0, right_int = 0;
};

}  // namespace

// For every rib 1..m the lengths over the extrados and the intrados of the seam edge of the panel on
// its left (seamr of cell i - 1), of its contour and of the seam edge of the panel on its right
// (seaml of cell i; the tip rib's carries no meaning); for every cell 0..m-1 the contour lengths of
// its two ribs, the lengths of its two seam edges and their ratios, with the counts of its left rib. A rib without
// contour points keeps its columns.
//
// Each row's own edges are measured once, on several cores; then each rib's and each cell's
// lengths go to its own row, again on several cores: row i takes rib i's lengths (i >= 1) and cell
// i's (i <= m - 1). An edge of a neighbouring row is measured again, with row i's counts, only
// where that row has other counts (it has no points).
void compute_length_ratios(Design& d) {
    const int m = d.nhalfribs;
    const Table3<double>& u = d.u;
    const Table3<double>& v = d.v;
    std::vector<RowLengths> own(static_cast<std::size_t>(std::max(m, 0)) + 1);
    auto same_counts = [&d](int a, int b) {
        return d.airpts(a, 1) == d.airpts(b, 1) && d.airpts(a, 2) == d.airpts(b, 2) && d.airpts(a, 5) == d.airpts(b, 5);
    };
    compute_rows_in_parallel(0, m, [&](int i) {
        if (!rib_has_points(d, i)) return;
        const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
        RowLengths& o = own[static_cast<std::size_t>(i)];
        o.contour_ext = edge_length(u, v, i, ribcontour, 1, upper_lip);
        o.contour_int = edge_length(u, v, i, ribcontour, lower_lip, last_point);
        o.left_ext = edge_length(u, v, i, seaml, 1, upper_lip);
        o.left_int = edge_length(u, v, i, seaml, lower_lip, last_point);
        o.right_ext = edge_length(u, v, i, seamr, 1, upper_lip);
        o.right_int = edge_length(u, v, i, seamr, lower_lip, last_point);
    });
    compute_rows_in_parallel(0, m, [&](int i) {
        if (!rib_has_points(d, i)) return;
        const int last_point = d.airpts(i, 1), upper_lip = d.airpts(i, 2), lower_lip = d.airpts(i, 5);
        const RowLengths& o = own[static_cast<std::size_t>(i)];
        if (i >= 1) {
            const bool left_measured = rib_has_points(d, i - 1) && same_counts(i - 1, i);
            const RowLengths& l = own[static_cast<std::size_t>(i - 1)];
            d.rib(i, lenpanlext) = left_measured ? l.right_ext : edge_length(u, v, i - 1, seamr, 1, upper_lip);
            d.rib(i, lenribext) = o.contour_ext;
            d.rib(i, lenpanrext) = o.left_ext;
            d.rib(i, lenpanlint) =
                left_measured ? l.right_int : edge_length(u, v, i - 1, seamr, lower_lip, last_point);
            d.rib(i, lenribint) = o.contour_int;
            d.rib(i, lenpanrint) = o.left_int;
        }
        if (i <= m - 1) {
            const bool right_measured = rib_has_points(d, i + 1) && same_counts(i + 1, i);
            const RowLengths& r = own[static_cast<std::size_t>(i + 1)];
            d.rib(i, left_rib_len_ext) = o.contour_ext;
            d.rib(i, left_edge_len_ext) = o.left_ext;
            d.rib(i, right_rib_len_ext) =
                right_measured ? r.contour_ext : edge_length(u, v, i + 1, ribcontour, 1, upper_lip);
            d.rib(i, right_edge_len_ext) = o.right_ext;
            d.rib(i, left_ratio_ext) = ratio(d.rib(i, left_edge_len_ext), d.rib(i, left_rib_len_ext));
            d.rib(i, right_ratio_ext) = ratio(d.rib(i, right_edge_len_ext), d.rib(i, right_rib_len_ext));
            d.rib(i, left_rib_len_int) = o.contour_int;
            d.rib(i, left_edge_len_int) = o.left_int;
            d.rib(i, right_rib_len_int) =
                right_measured ? r.contour_int : edge_length(u, v, i + 1, ribcontour, lower_lip, last_point);
            d.rib(i, right_edge_len_int) = o.right_int;
            d.rib(i, left_ratio_int) = ratio(d.rib(i, left_edge_len_int), d.rib(i, left_rib_len_int));
            d.rib(i, right_ratio_int) = ratio(d.rib(i, right_edge_len_int), d.rib(i, right_rib_len_int));
        }
    });
}

}  // namespace zcp
