#include <algorithm>
#include <cmath>

#include "geom/geom.h"
#include "model/columns.h"

namespace zcp {

namespace {

// Length of contour points a..b of row r on layer l, in the (v, w) plane, as a running sum rounded
// to single precision after every segment. The limits are kept within the points the row holds
// (1..np1): a zone that starts at point 0 (cut points left 0) is measured from point 1.
float zone_length(const Table3<double>& v, const Table3<double>& w, int r, int l, int a, int b, int np1) {
    a = std::max(a, 1);
    b = std::min(b, np1);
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

// Writes zone n (points a..b) of row r of zinf: flat and ballooned lengths, the shares of its ends
// and its extra length.
void put_zone(const Table3<double>& v, const Table3<double>& w, int r, int np1, int n, int a, int b, Share share,
              Table2<double>& zinf) {
    const float zf = zone_length(v, w, r, midcellloc, a, b, np1);
    const float zb = zone_length(v, w, r, bulgeloc, a, b, np1);
    const double e = static_cast<double>(zb - zf);
    const int c0 = zonecol(n);
    zinf(r, c0 + zflat) = static_cast<double>(zf);
    zinf(r, c0 + zbulge) = static_cast<double>(zb);
    switch (share) {
        case Share::end:
            zinf(r, c0 + zaddstart) = 0.0;
            zinf(r, c0 + zaddend) = e;
            zinf(r, c0 + zextra) = e;
            break;
        case Share::start:
            zinf(r, c0 + zaddstart) = e;
            zinf(r, c0 + zaddend) = 0.0;
            zinf(r, c0 + zextra) = e;
            break;
        case Share::halves: {
            const double h = e * 0.5;
            zinf(r, c0 + zaddstart) = h;
            zinf(r, c0 + zaddend) = h;
            zinf(r, c0 + zextra) = h + h;
            break;
        }
    }
}

}  // namespace

// Shaping lengths of the cell between ribs jrib-1 and jrib (row jrib of zinf). The group g is the
// integer part of shapegroup of rib jrib (0: no group, no cuts). Zones by point index: extrados zone
// 1 up to cut 1, zone 2 between the two cuts, zone 3 from the last cut to the upper inlet lip np2,
// zone 4 the inlet (np2 to np2+np3-1), intrados zone 5 from the lower lip to the cut and zone 6 after
// it. Each zone's lengths are measured along midcellloc (zflat) and bulgeloc (zbulge) in the (v, w)
// plane; the extra length goes to the end at a cut, or half to each end. The ease at a cut is half
// the sum of the shares beside it times the cut's factor (columns 6, 16, 36). Only the columns the
// group selects are written; u and hautok are not read.
void czinf(int jrib, const Table2<double>& rib, const Table2<int>& airpts, const Table3<double>& /*u*/,
           const Table3<double>& v, const Table3<double>& w, const Table1<int>& nupcut, const Table3<int>& iupp,
           const Table2<double>& upval, const Table1<int>& nlocut, const Table3<int>& ilow,
           const Table2<double>& loval, const Table2<double>& /*hautok*/, Table2<double>& zinf) {
    const int r = jrib;
    const int g = static_cast<int>(rib(r, shapegroup));
    const int np1 = airpts(r, 1);
    const int np2 = airpts(r, 2);
    const int np3 = airpts(r, 3);
    const int nup = (g != 0) ? nupcut(g) : 0;
    const int nlo = (g != 0) ? nlocut(g) : 0;
    auto col = [&](int n, int field) -> double { return zinf(r, zonecol(n) + field); };

    if (nup == 1) {
        put_zone(v, w, r, np1, 1, iupp(1, 2, g), iupp(1, 3, g), Share::end, zinf);
        for (int k = zflat; k <= zaddend; ++k) zinf(r, zonecol(2) + k) = 0.0;
        put_zone(v, w, r, np1, 3, iupp(1, 3, g), np2, Share::start, zinf);
        zinf(r, easecut1) = 0.5 * (col(1, zextra) + col(3, zextra)) * upval(1, g);
    } else if (nup == 2) {
        put_zone(v, w, r, np1, 1, iupp(1, 2, g), iupp(1, 3, g), Share::end, zinf);
        put_zone(v, w, r, np1, 2, iupp(2, 2, g), iupp(2, 3, g), Share::halves, zinf);
        zinf(r, easecut1) = 0.5 * (0.5 * col(2, zextra) + col(1, zextra)) * upval(1, g);
        put_zone(v, w, r, np1, 3, iupp(2, 3, g), np2, Share::start, zinf);
        zinf(r, easecut2) = 0.5 * (0.5 * col(2, zextra) + col(3, zextra)) * upval(2, g);
    }

    put_zone(v, w, r, np1, 4, np2, np2 + np3 - 1, Share::halves, zinf);

    if (nlo == 1) {
        put_zone(v, w, r, np1, 5, np2 + np3 - 1, ilow(1, 2, g), Share::end, zinf);
        put_zone(v, w, r, np1, 6, ilow(1, 2, g), ilow(1, 3, g), Share::start, zinf);
        zinf(r, easecutint) = 0.5 * (col(5, zextra) + col(6, zextra)) * loval(1, g);
    }
}

}  // namespace zcp
