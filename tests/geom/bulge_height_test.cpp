// The bulge height with its predicted first candidate against the plain search of the candidates:
// the same return value and the same height to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "geom/geom.h"

using namespace zcp;

namespace {

uint64_t bits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Both ways of finding the height on (d, len); h starts from a marker so that a height left unset
// is compared too.
void expect_same(double d, double len) {
    double h_fast = -7.0, h_search = -7.0;
    const bool fast = bulge_height(d, len, h_fast);
    const bool search = detail::bulge_height_by_search(d, len, h_search);
    EXPECT_EQ(fast, search) << std::hexfloat << "d=" << d << " len=" << len;
    EXPECT_EQ(bits(h_fast), bits(h_search)) << std::hexfloat << "d=" << d << " len=" << len << " h=" << h_fast
                                            << " search h=" << h_search;
}

double log_uniform(std::mt19937_64& rng, double lo, double hi) {
    return std::pow(10.0, std::uniform_real_distribution<double>(std::log10(lo), std::log10(hi))(rng));
}

}  // namespace

TEST(BulgeHeight, SameAsTheSearchOverRatiosAndScales) {
    std::mt19937_64 rng(20261228);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 40000; ++i) {
        const double d = log_uniform(rng, 1e-3, 1e4);
        double len = d;
        switch (i % 6) {
            case 0:  // d / len from 0.6 to 1 - 1e-12, dense near 1
            case 1:
                len = d / (1.0 - log_uniform(rng, 1e-12, 0.4));
                break;
            case 2:  // d / len uniform over 0.6 .. 1
                len = d / (0.6 + 0.4 * unit(rng));
                break;
            case 3:  // within a few units in the last place to 1e-8 of each other
                len = d * (1.0 + (i % 12 < 6 ? 1 : -1) * log_uniform(rng, 1e-16, 1e-8));
                break;
            case 4:  // narrower than the chord: no candidate passes
                len = d * (1.0 - log_uniform(rng, 1e-12, 0.1));
                break;
            case 5:  // the last candidates and beyond them: 1.2 to 1.35 times the chord
                len = d * (1.2 + 0.15 * unit(rng));
                break;
        }
        expect_same(d, len);
        if (HasFailure()) return;
    }
}

TEST(BulgeHeight, SameAsTheSearchWhereTheFirstCandidateChanges) {
    // Widths a and b one unit in the last place apart where the first candidate to pass changes,
    // and the widths around them: where a prediction is most likely to be off by one.
    auto first_passing = [](double d, double len) {  // the candidates as defined, tried in turn
        const double bb = 0.5 * std::sqrt(std::fabs(len * len - d * d));
        const double s = len * d / (8.0 * bb + 1e-5) - bb;
        for (int k = 0; k <= 300; ++k) {
            const double theta = std::atan(0.5 * d / (((k + 1e-5) / 300.0) * s * 4.0));
            if (std::sin(theta) * (2.0 * (len / (theta + theta))) >= d) return k;
        }
        return -1;
    };
    std::mt19937_64 rng(7);
    int transitions = 0;
    for (int i = 0; i < 400; ++i) {
        const double d = log_uniform(rng, 1e-3, 1e4);
        double a = d / (1.0 - log_uniform(rng, 1e-9, 0.2)), b = a * 1.003;
        const int first_a = first_passing(d, a);
        if (first_a == first_passing(d, b)) continue;
        for (double m = 0.5 * (a + b); m != a && m != b; m = 0.5 * (a + b)) (first_passing(d, m) == first_a ? a : b) = m;
        ++transitions;
        double len = a;
        for (int k = 0; k < 3; ++k) len = std::nextafter(len, 0.0);
        for (int k = 0; k < 7; ++k, len = std::nextafter(len, 2 * len)) expect_same(d, len);
        if (HasFailure()) return;
    }
    EXPECT_GT(transitions, 100);
}

TEST(BulgeHeight, SameAsTheSearchOnEqualAndOddInputs) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0.0, -0.0, 1e-300, 5e-324, 0.01, 0.02, 1.0, -1.0, 19.0, 50.0, 51.0,
                             61.75, 64.0, 100.0, 1e4, 1e300, inf, -inf, nan};
    for (double d : values)
        for (double len : values) expect_same(d, len);
}
