#include <algorithm>

#include "geom/geom.h"

namespace zcp {

namespace {

// Dense sample p (1..m(nin-1)+1) of the polyline: each segment split into m single-precision
// steps, an inner input point taken once (as the first sample of the segment it starts).
inline void dense_sample(const Table1<double>& xin, const Table1<double>& yin, int nin, int m, int p, double& xs,
                         double& ys) {
    int s = (p - 1) / m + 1;
    int k = (p - 1) % m;
    if (s == nin) {  // the closing sample of the last segment
        s = nin - 1;
        k = m;
    }
    const float t = static_cast<float>(k) / static_cast<float>(m);
    const float xa = static_cast<float>(xin(s)), xc = static_cast<float>(xin(s + 1));
    const float ya = static_cast<float>(yin(s)), yc = static_cast<float>(yin(s + 1));
    xs = static_cast<double>((xc - xa) * t + xa);
    ys = static_cast<double>((yc - ya) * t + ya);
}

}  // namespace

// Resamples the polyline xin/yin (entries 1..nin) into xout/yout (entries 1..nout only). Each input
// segment counts as ten equal single-precision steps whatever its length; output j takes dense
// sample 1 + (j-1) q + min(j-1, r), q and r the quotient and remainder of the number of steps by
// nout-1, and the last output is the exact last input point. A polyline too short for nout
// distinct samples at ten steps a segment (10(nin-1) < nout-1) gets the least number of equal
// steps per segment that gives at least nout samples, so that no sample is repeated and curves
// resampled side by side stay paired point by point. Two input points: the segment is divided evenly in
// single-precision steps from the exact first point. Degenerate calls get a defined result: one
// input point is repeated nout times, no input point gives nout zeros, nout = 1 gives the last
// input point, nout < 1 writes nothing. The dense samples are computed as they are picked, so the
// call keeps no work storage.
void redistribute_points(const Table1<double>& xin, const Table1<double>& yin, Table1<double>& xout,
                         Table1<double>& yout, int nin, int nout) {
    if (nout < 1) return;
    if (nin < 1) {
        for (int l = 1; l <= nout; ++l) {
            xout(l) = 0.0;
            yout(l) = 0.0;
        }
        return;
    }
    if (nin == 1 || nout == 1) {
        const double xe = xin(nin), ye = yin(nin);
        for (int l = 1; l <= nout; ++l) {
            xout(l) = xe;
            yout(l) = ye;
        }
        return;
    }
    if (nin == 2) {
        const float dx = static_cast<float>((xin(2) - xin(1)) / (nout - 1));
        const float dy = static_cast<float>((yin(2) - yin(1)) / (nout - 1));
        for (int l = 1; l <= nout; ++l) {
            const float fl = static_cast<float>(l - 1);
            xout(l) = xin(1) + static_cast<double>(fl * dx);
            yout(l) = yin(1) + static_cast<double>(fl * dy);
        }
        return;
    }
    int m = 10;  // steps per input segment
    if (m * (nin - 1) < nout - 1) m = (nout - 1 + nin - 2) / (nin - 1);
    const int n = m * (nin - 1);
    const int q = n / (nout - 1);
    const int r = n - q * (nout - 1);
    for (int j = 1; j < nout; ++j) {
        const int p = 1 + (j - 1) * q + std::min(j - 1, r);
        dense_sample(xin, yin, nin, m, p, xout(j), yout(j));
    }
    xout(nout) = xin(nin);
    yout(nout) = yin(nin);
}

}  // namespace zcp
