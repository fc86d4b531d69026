#include <string>

#include "internal/internal_ribs.h"
#include "model/numbers.h"

namespace zcp {

namespace {

std::string fmt(double v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string rib_range(const Design& d) {
    return has_centre_cell(d) ? "ribs 0 to " + std::to_string(d.nhalfribs)
                              : "ribs 1 to " + std::to_string(d.nhalfribs) + ", no centre cell";
}

// Rib r, named by what, must exist.
void need_rib(const Design& d, int k, int r, const std::string& what) {
    if (!hv_rib_exists(d, r))
        hv_row_error(d, k, what + " = " + std::to_string(r) + " is not a rib of the wing (" + rib_range(d) + ")");
}

// Anchor row a (column c) must be one of rib r's anchors.
void need_anchor(const Design& d, int k, int c, int r) {
    const int a = hv_column_int(d, k, c);
    const int n = trunc_int(d.rib(r, nanchors));
    if (a < 1 || a > n || a > Design::kMaxHvAnchor)
        hv_row_error(d, k, "anchor row " + fmt(d.hvribs(k, c)) + " (column " + std::to_string(c) + ") is not an anchor of rib " +
                            std::to_string(r) + " (anchors 1 to " + std::to_string(n) + ")");
}

// The second rib (column c) must be rib i + 1.
void need_next(const Design& d, int k, int c, int i) {
    if (hv_column_int(d, k, c) != i + 1)
        hv_row_error(d, k, "second rib " + fmt(d.hvribs(k, c)) + " (column " + std::to_string(c) + ") must be rib " +
                            std::to_string(i + 1) + ", the neighbour of rib " + std::to_string(i));
}

// The cut-outs of a full diagonal rib (column 9) stay inside their piece: scallops from 0 to 100 %
// deep (0 on the anchor edge, 100 reaching the other edge), elliptic holes above 100 and below 150
// (150 leaves no width). Below 0 the scallop's apex lies outside the anchor edge; from 150 on the
// hole's width turns negative and grows back across both edges.
void need_cutout(const Design& d, int k) {
    const double c9 = d.hvribs(k, 9);
    if (!(c9 >= 0.0 && c9 < 150.0))
        hv_row_error(d, k, "cut-out " + fmt(c9) +
                            " (column 9) must lie from 0 to 100 (scallop depth in %) or above 100 and below 150 "
                            "(elliptic holes), else the cut-outs leave the piece");
}

}  // namespace

// What each type addresses: type 1 ribs i and i + 1 (column 5), anchor rows a on i and b on i + 1;
// types 2 and 3 rib i and the neighbours whose piece is switched on (column 5 = 1: rib i - 1,
// column 6 = 1: rib i + 1), anchor row a on each; type 4 ribs c - 1 to c + 2 with anchor row a on
// each; type 5 ribs i - 1, i, i + 1 with anchor row a on rib i, and cut-outs that stay inside the
// piece (column 9); type 6 rib c and its neighbour c + 1
// (column 8).
void check_hv_row(const Design& d, int k) {
    const double t = d.hvribs(k, 2);
    const int i = hv_column_int(d, k, 3);
    if (t == 1.0) {
        if (type1_row_skipped(d, k)) {
            if (d.hvribs(k, 3) != 0.0) hv_row_error(d, k, "rib " + fmt(d.hvribs(k, 3)) + " (column 3) is not a rib of the wing");
            return;
        }
        need_rib(d, k, i, "rib");
        need_rib(d, k, i + 1, "rib i + 1");
        need_next(d, k, 5, i);
        need_anchor(d, k, 4, i);
        need_anchor(d, k, 6, i + 1);
    } else if (t == 2.0 || t == 3.0) {
        need_rib(d, k, i, "rib");
        need_anchor(d, k, 4, i);
        if (d.hvribs(k, 5) == 1.0) {
            need_rib(d, k, i - 1, "left neighbour rib i - 1");
            need_anchor(d, k, 4, i - 1);
        }
        if (d.hvribs(k, 6) == 1.0) {
            need_rib(d, k, i + 1, "right neighbour rib i + 1");
            need_anchor(d, k, 4, i + 1);
        }
    } else if (t == 4.0) {
        const char* names[4] = {"rib c - 1", "rib", "rib c + 1", "rib c + 2"};
        for (int r = i - 1; r <= i + 2; ++r) need_rib(d, k, r, names[r - i + 1]);
        for (int r = i - 1; r <= i + 2; ++r) need_anchor(d, k, 4, r);
    } else if (t == 5.0) {
        need_rib(d, k, i - 1, "left neighbour rib i - 1");
        need_rib(d, k, i, "rib");
        need_rib(d, k, i + 1, "right neighbour rib i + 1");
        need_anchor(d, k, 4, i);
        need_cutout(d, k);
    } else if (t == 6.0) {
        need_rib(d, k, i, "rib");
        need_rib(d, k, i + 1, "rib c + 1");
        need_next(d, k, 8, i);
    }
}

}  // namespace zcp
