#include <algorithm>
#include <cmath>

#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

namespace {

// Length of contour points a..b of row r on layer l, in the (v, w) plane, as a running sum rounded
// to single precision after every segment. The limits are kept within the points the row holds
// (1..last_point): a zone that starts at point 0 (cut points left 0) is measured from point 1.
float zone_length(const Table3<double>& v, const Table3<double>& w, int r, int l, int a, int b, int last_point) {
    a = std::max(a, 1);
    b = std::min(b, last_point);
    float s = 0.0f;
    for (int j = a; j < b; ++j) {
        const double dw = w(r, j, l) - w(r, j + 1, l);
        const double dv = v(r, j, l) - v(r, j + 1, l);
        const double d = std::sqrt(dw * dw + dv * dv);
        s = static_cast<float>(static_cast<double>(s) + d);
    }
    return s;
}

// How a zone shares its extra length between its two ends.
enum class Share { end, halves, start };

// Writes zone n (points a..b) of row r of shaping_lengths: flat and ballooned lengths, the shares
// of its ends and its extra length.
void put_zone(const Table3<double>& v, const Table3<double>& w, int r, int last_point, int n, int a, int b, Share share,
              Table2<double>& shaping_lengths) {
    const float zf = zone_length(v, w, r, midcellloc, a, b, last_point);
    const float zb = zone_length(v, w, r, bulgeloc, a, b, last_point);
    const double e = static_cast<double>(zb - zf);
    const int c0 = zonecol(n);
    shaping_lengths(r, c0 + zflat) = static_cast<double>(zf);
    shaping_lengths(r, c0 + zbulge) = static_cast<double>(zb);
    switch (share) {
        case Share::end:
            shaping_lengths(r, c0 + zaddstart) = 0.0;
            shaping_lengths(r, c0 + zaddend) = e;
            shaping_lengths(r, c0 + zextra) = e;
            break;
        case Share::start:
            shaping_lengths(r, c0 + zaddstart) = e;
            shaping_lengths(r, c0 + zaddend) = 0.0;
            shaping_lengths(r, c0 + zextra) = e;
            break;
        case Share::halves: {
            const double h = e * 0.5;
            shaping_lengths(r, c0 + zaddstart) = h;
            shaping_lengths(r, c0 + zaddend) = h;
            shaping_lengths(r, c0 + zextra) = h + h;
            break;
        }
    }
}

}  // namespace

// Shaping lengths of the cell between ribs jrib-1 and jrib (row jrib of shaping_lengths). The group
// g is the integer part of shapegroup of rib jrib (0: no group, no cuts). Zones by point index:
// extrados zone 1 up to cut 1, zone 2 between the two cuts, zone 3 from the last cut to the upper
// inlet lip upper_lip, zone 4 the inlet (upper_lip to upper_lip+inlet_count-1), intrados zone 5
// from the lower lip to the cut and zone 6 after it. Each zone's lengths are measured along
// midcellloc (zflat) and bulgeloc (zbulge) in the (v, w) plane; the extra length goes to the end at
// a cut, or half to each end. The ease at a cut is half the sum of the shares beside it times the
// cut's factor (columns 6, 16, 36). Only the columns the group selects are written; u and
// bulge_heights are not read.
void shaping_zone_lengths(int jrib, const Table2<double>& rib, const Table2<int>& airpts, const Table3<double>& /*u*/,
                          const Table3<double>& v, const Table3<double>& w, const Table1<int>& nupcut,
                          const Table3<int>& upper_cut_lines, const Table2<double>& upval, const Table1<int>& nlocut,
                          const Table3<int>& lower_cut_lines, const Table2<double>& loval,
                          const Table2<double>& /*bulge_heights*/, Table2<double>& shaping_lengths) {
    const int r = jrib;
    const int g = static_cast<int>(rib(r, shapegroup));
    const int last_point = airpts(r, 1);
    const int upper_lip = airpts(r, 2);
    const int inlet_count = airpts(r, 3);
    const int nup = (g != 0) ? nupcut(g) : 0;
    const int nlo = (g != 0) ? nlocut(g) : 0;
    auto col = [&](int n, int field) -> double { return shaping_lengths(r, zonecol(n) + field); };

    if (nup == 1) {
        put_zone(v, w, r, last_point, 1, upper_cut_lines(1, 2, g), upper_cut_lines(1, 3, g), Share::end,
                 shaping_lengths);
        for (int k = zflat; k <= zaddend; ++k) shaping_lengths(r, zonecol(2) + k) = 0.0;
        put_zone(v, w, r, last_point, 3, upper_cut_lines(1, 3, g), upper_lip, Share::start, shaping_lengths);
        shaping_lengths(r, easecut1) = 0.5 * (col(1, zextra) + col(3, zextra)) * upval(1, g);
    } else if (nup == 2) {
        put_zone(v, w, r, last_point, 1, upper_cut_lines(1, 2, g), upper_cut_lines(1, 3, g), Share::end,
                 shaping_lengths);
        put_zone(v, w, r, last_point, 2, upper_cut_lines(2, 2, g), upper_cut_lines(2, 3, g), Share::halves,
                 shaping_lengths);
        shaping_lengths(r, easecut1) = 0.5 * (0.5 * col(2, zextra) + col(1, zextra)) * upval(1, g);
        put_zone(v, w, r, last_point, 3, upper_cut_lines(2, 3, g), upper_lip, Share::start, shaping_lengths);
        shaping_lengths(r, easecut2) = 0.5 * (0.5 * col(2, zextra) + col(3, zextra)) * upval(2, g);
    }

    put_zone(v, w, r, last_point, 4, upper_lip, upper_lip + inlet_count - 1, Share::halves, shaping_lengths);

    if (nlo == 1) {
        put_zone(v, w, r, last_point, 5, upper_lip + inlet_count - 1, lower_cut_lines(1, 2, g), Share::end,
                 shaping_lengths);
        put_zone(v, w, r, last_point, 6, lower_cut_lines(1, 2, g), lower_cut_lines(1, 3, g), Share::start,
                 shaping_lengths);
        shaping_lengths(r, easecutint) = 0.5 * (col(5, zextra) + col(6, zextra)) * loval(1, g);
    }
}

}  // namespace zcp
