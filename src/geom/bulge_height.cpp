#include <algorithm>
#include <cmath>

#include "geom/geom.h"

namespace zcp {

namespace {

constexpr int kLastCandidate = 300;  // candidates 0..300
constexpr int kMaxWalk = 3;          // candidates the predicted first may be off by before the search takes over

// Sagitta of the circular arc of length len over the chord d < len, solved directly: the half
// angle theta in (0, pi) with sin(theta) / theta = d / len (found by halving the interval, the
// ratio falling steadily over it), then R (1 - cos theta) with R = len / (2 theta). Serves the
// deep arcs, up to and beyond the half circle.
double arc_sagitta(double d, double len) {
    const double q = d / len;
    double lo = 0.0, hi = 3.141592653589793;
    for (int k = 0; k < 100; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (std::sin(mid) / mid > q)
            lo = mid;
        else
            hi = mid;
    }
    const double theta = 0.5 * (lo + hi);
    return len / (theta + theta) * (1.0 - std::cos(theta));
}

// The 301 candidate arcs of length len over the chord d at one contour point: candidate k puts the
// arc's centre at the distance c_k = ((k + 1e-5) / 300) s 4 from the chord, s from d and len, and
// passes when the arc of half angle theta = atan(d / (2 c_k)) and radius r = len / (2 theta) spans
// at least the chord: 2 r sin(theta) >= d. The c and r of the candidate that passed last are kept.
struct BulgeCandidates {
    double d, len, s;
    bool apart;  // len and d differ by more than 1e-9 of the larger
    double c = 0.0, r = 0.0;

    BulgeCandidates(double d_, double len_) : d(d_), len(len_) {
        const double bb = 0.5 * std::sqrt(std::fabs(len * len - d * d));
        const double aa = len * d / (8.0 * bb + 1e-5);
        s = aa - bb;
        apart = std::fabs(len - d) > 1e-9 * std::max(std::fabs(len), std::fabs(d));
    }

    bool passes(int k) {
        const double ck = ((k + 1e-5) / 300.0) * s * 4.0;
        const double theta = std::atan(0.5 * d / ck);
        const double rk = len / (theta + theta);
        const bool pass = std::sin(theta) * (rk + rk) >= d;
        if (pass) c = ck, r = rk;
        return pass;
    }
};

// First candidate that passes, -1 when none does, found by search. The test grows with the
// candidate's number, so where len and d are apart and candidate 300 passes, the first is found by
// halving the range (candidate lo failing, hi passing). Where len and d agree to within 1e-9 the
// computed test may waver from one candidate to the next in its last bits, and every candidate is
// tried in turn, as halving would not meet the same first one. The last candidate to pass is the
// one returned (0 right after it passes, hi moves only to a candidate that passes, the scan stops
// at the first), so its c and r are those kept.
int first_by_search(BulgeCandidates& cand) {
    if (cand.apart && cand.passes(kLastCandidate)) {
        if (cand.passes(0)) return 0;
        int lo = 0, hi = kLastCandidate;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            if (cand.passes(mid))
                hi = mid;
            else
                lo = mid;
        }
        return hi;
    }
    for (int k = 0; k <= kLastCandidate; ++k)
        if (cand.passes(k)) return k;
    return -1;
}

// The same first candidate, predicted and then confirmed by two or three tests instead of some
// twelve. The arc of length len over d has the half angle theta* with sin(theta*) / theta* = d / len
// and its centre at c* = (d / 2) cot(theta*) = (len / 2) cos(theta*) / theta* from the chord; the
// candidates from c_k >= c* on pass. theta*^2 = u is started from its series in x = 1 - d / len,
// u = 6 x + 9/5 x^2 + 144/175 x^3 + 78/175 x^4, and bettered by one Newton step on
// x = u/3! - u^2/5! + u^3/7! - ..., which brings it within 1e-9 for the arcs up to 1.28 times their
// chord; cos(theta*) is summed from its series in u. Only the tests decide: from the predicted
// candidate g, the walk goes down while g - 1 passes or up while g fails, to a candidate k that
// passes while k - 1 fails (or to candidate 0 passing). Where the prediction is off by more than
// kMaxWalk candidates, lies beyond candidate 300, or the inputs are outside its range (len and d
// near equal, d not above 0, len not above d, anything not finite, s not above 0: the arcs of more
// than about 1.28 times their chord, whose centres lie on the far side), the search answers.
//
// Why this is the search's answer: where candidate 0 passes, the search returns 0 whether 300
// passes or not. Otherwise it starts with candidate 0 failing and 300 passing and halves while
// keeping one end failing and the other passing, so it returns a k that passes while k - 1 fails.
// Where len and d are apart the computed test is monotone in k: from one candidate to the next
// len sin(theta) / theta grows by more than 5e-4 (len - d), over 5e-13 d at the edge of the
// near-equal band, a hundred times what the few roundings of one test can move it. Only one k
// passes while k - 1 fails, and the walk stops on it.
int first_by_prediction(BulgeCandidates& cand) {
    const double d = cand.d, len = cand.len, s = cand.s;
    const double x = (len - d) / len;
    if (!(cand.apart && d > 0.0 && x > 0.0 && x < 0.25 && s > 0.0 && std::isfinite(len) && std::isfinite(s)))
        return first_by_search(cand);

    // 1 - sin(t) / t = u/3! - u^2/5! + ... in u = t^2, to u^7, and its derivative; cos(t) to u^8.
    constexpr double f1 = 1.0 / 6, f2 = -1.0 / 120, f3 = 1.0 / 5040, f4 = -1.0 / 362880, f5 = 1.0 / 39916800,
                     f6 = -1.0 / 6227020800, f7 = 1.0 / 1307674368000;
    constexpr double g1 = -1.0 / 2, g2 = 1.0 / 24, g3 = -1.0 / 720, g4 = 1.0 / 40320, g5 = -1.0 / 3628800,
                     g6 = 1.0 / 479001600, g7 = -1.0 / 87178291200, g8 = 1.0 / 20922789888000;
    double u = x * (6.0 + x * (9.0 / 5 + x * (144.0 / 175 + x * (78.0 / 175))));
    const double p = u * (f1 + u * (f2 + u * (f3 + u * (f4 + u * (f5 + u * (f6 + u * f7))))));
    const double dp = f1 + u * (2 * f2 + u * (3 * f3 + u * (4 * f4 + u * (5 * f5 + u * (6 * f6 + u * (7 * f7))))));
    u -= (p - x) / dp;
    const double cos_t = 1.0 + u * (g1 + u * (g2 + u * (g3 + u * (g4 + u * (g5 + u * (g6 + u * (g7 + u * g8)))))));
    // k from c_k = c*: ((k + 1e-5) / 300) s 4 = (len / 2) cos(theta*) / theta*.
    const double k_star = 37.5 * len * cos_t / (s * std::sqrt(u)) - 1e-5;
    if (!(k_star <= kLastCandidate)) return first_by_search(cand);

    int k = k_star > 0.0 ? static_cast<int>(std::ceil(k_star)) : 0;
    if (cand.passes(k)) {
        for (int step = 0; step <= kMaxWalk; ++step, --k)
            if (k == 0 || !cand.passes(k - 1)) return k;  // k passed last
    } else {
        for (int step = 0; step < kMaxWalk && k < kLastCandidate; ++step)
            if (cand.passes(++k)) return k;
    }
    return first_by_search(cand);
}

// The bulge height from the first candidate that passes (its c and r kept in cand), as described
// at bulge_height.
bool height_of_first(const BulgeCandidates& cand, int first, double& h) {
    const double d = cand.d, len = cand.len;
    if (first >= 0) {
        h = cand.r - cand.c;
        if (std::fabs(len - d) <= static_cast<double>(0.01f)) h = 0.0;
        if (!(h < 0.0)) return true;
    }
    if (!(len - d > static_cast<double>(0.01f))) return false;
    h = arc_sagitta(d, len);
    return true;
}

}  // namespace

bool bulge_height(double d, double len, double& h) {
    BulgeCandidates cand(d, len);
    // Cloth narrower than the chord by more than 1e-9 of it: no candidate passes, as the computed
    // 2 r sin(theta) has the sign of len and is at most len (1 + a few units in the last place),
    // below d; nothing is set.
    if (cand.apart && d > 0.0 && len < d) return false;
    // Where the cloth is within 0.01 of the chord the height is 0 whichever candidate passes first,
    // and one passes as soon as candidate 300 does.
    if (cand.apart && std::fabs(len - d) <= static_cast<double>(0.01f) && cand.passes(kLastCandidate)) {
        h = 0.0;
        return true;
    }
    return height_of_first(cand, first_by_prediction(cand), h);
}

namespace detail {

bool bulge_height_by_search(double d, double len, double& h) {
    BulgeCandidates cand(d, len);
    return height_of_first(cand, first_by_search(cand), h);
}

}  // namespace detail

}  // namespace zcp
