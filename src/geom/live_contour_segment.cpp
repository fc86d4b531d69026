/*
 * Searches outward from an index for the nearest segment or strip whose ends differ, so that
 * repeated points still yield a direction.
 */
#include "geom/geom.h"

namespace zcp {

int live_contour_segment(const Table3<double>& u, const Table3<double>& v, int i, int layer, int n, int k) {
    auto live = [&](int j) {
        // The range test comes first, so probes beyond either end read no point.
        return j >= 1 && j <= n - 1 && (u(i, j + 1, layer) != u(i, j, layer) || v(i, j + 1, layer) != v(i, j, layer));
    };
    if (live(k)) return k;
    for (int s = 1; s < n; ++s) {
        // The higher index wins a tie: from k = 4 with 3 and 5 both live, 5 is returned.
        if (live(k + s)) return k + s;
        if (live(k - s)) return k - s;
    }
    return 0;
}

bool live_chord(const Table3<double>& u, const Table3<double>& v, int i, int layer, int n, int& ja, int& jb) {
    if (u(i, ja, layer) != u(i, jb, layer) || v(i, ja, layer) != v(i, jb, layer)) return true;
    const int k = live_contour_segment(u, v, i, layer, n, ja);
    // No two neighbouring points differ; ja and jb keep their values.
    if (k == 0) return false;
    ja = k;
    jb = k + 1;
    return true;
}

int live_strip(const Table2<double>& x1, const Table2<double>& y1, const Table2<double>& x2,
               const Table2<double>& y2, int i, int k, int klo, int khi) {
    auto live = [&](int j) { return j >= klo && j <= khi && (x2(i, j) != x1(i, j) || y2(i, j) != y1(i, j)); };
    if (live(k)) return k;
    for (int s = 1; s <= khi - klo; ++s) {
        if (live(k + s)) return k + s;
        if (live(k - s)) return k - s;
    }
    // No strip has length: k itself returns, and side_dir still gives zero differences a
    // direction.
    return k;
}

}  // namespace zcp
