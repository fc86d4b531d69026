// Polyline resampling: the sample-index tables, the two-point division, degenerate input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geom/geom.h"

using namespace zcp;

namespace {

struct Poly {
    Table1<double> x{"xlin", {1}, {5000}};
    Table1<double> y{"ylin", {1}, {5000}};
};

bool is_single(double v) { return static_cast<double>(static_cast<float>(v)) == v; }

// Input points 10 (i-1) apart in x, so dense sample p lies at x = p - 1 (to single precision):
// the output's x tells which sample it took. The last point's y is not a single-precision value.
void spaced_input(Poly& in, int nin) {
    for (int i = 1; i <= nin; ++i) {
        in.x(i) = 10.0 * (i - 1);
        in.y(i) = (i == nin) ? 0.1 : 0.0;
    }
}

void fill(Poly& p, double v) {
    for (int i = 1; i <= 5000; ++i) p.x(i) = p.y(i) = v;
}

}  // namespace

TEST(Vredis, SampleIndexTables) {
    struct Case {
        int nin, nout;
        int (*pick)(int j);  // dense sample taken by output j < nout
    } cases[] = {
        // N = 70, q = 3, r = 10: ten steps of four samples, then ten of three.
        {8, 21, [](int j) { return j <= 11 ? 1 + 4 * (j - 1) : 41 + 3 * (j - 11); }},
        // N = 20, q = 1, r = 0: every sample in order.
        {3, 21, [](int j) { return j; }},
        // N = 40 < nout: q = 0, r = 40: samples 1..41 in order, then sample 41 repeated.
        {5, 121, [](int j) { return std::min(j, 41); }},
        // N = 110, q = 0: samples 1..111 in order, then repeated.
        {12, 121, [](int j) { return std::min(j, 111); }},
    };
    for (const auto& c : cases) {
        Poly in, out;
        spaced_input(in, c.nin);
        fill(out, -7);
        vredis(in.x, in.y, out.x, out.y, c.nin, c.nout);
        for (int j = 1; j < c.nout; ++j) {
            EXPECT_NEAR(out.x(j), c.pick(j) - 1, 1e-5) << c.nin << "/" << c.nout << " j=" << j;
            EXPECT_TRUE(is_single(out.x(j)) && is_single(out.y(j)));
        }
        EXPECT_EQ(out.x(c.nout), in.x(c.nin));
        EXPECT_EQ(out.y(c.nout), 0.1);  // exact last input point, not its single-precision sample
        EXPECT_EQ(out.x(c.nout + 1), -7.0) << "nothing written beyond nout";
    }
}

TEST(Vredis, UnequalSegmentsShareOutputsBySampleNumber) {
    // A segment of length 1 and one of length 100: each gets half of the outputs.
    Poly in, out;
    in.x(1) = 0; in.x(2) = 1; in.x(3) = 101;
    in.y(1) = in.y(2) = in.y(3) = 0;
    vredis(in.x, in.y, out.x, out.y, 3, 21);
    EXPECT_NEAR(out.x(11), 1.0, 1e-6);
    EXPECT_NEAR(out.x(6), 0.5, 1e-6);
    EXPECT_NEAR(out.x(16), 51.0, 1e-5);
}

TEST(Vredis, TwoPointsDividedEvenlyInSinglePrecisionSteps) {
    Poly in, out;
    in.x(1) = 0.3; in.y(1) = 1.7;
    in.x(2) = 1.3; in.y(2) = -2.9;
    vredis(in.x, in.y, out.x, out.y, 2, 21);
    const float dx = static_cast<float>((1.3 - 0.3) / 20), dy = static_cast<float>((-2.9 - 1.7) / 20);
    EXPECT_EQ(out.x(1), 0.3);
    EXPECT_EQ(out.y(1), 1.7);
    for (int l = 1; l <= 21; ++l) {
        EXPECT_EQ(out.x(l), 0.3 + static_cast<double>(static_cast<float>(l - 1) * dx));
        EXPECT_EQ(out.y(l), 1.7 + static_cast<double>(static_cast<float>(l - 1) * dy));
    }
    EXPECT_NEAR(out.x(21), 1.3, 1e-6);
}

TEST(Vredis, DegenerateInputHasDefinedResult) {
    Poly in, out;
    spaced_input(in, 8);
    vredis(in.x, in.y, out.x, out.y, 8, 21);  // leaves samples in the outputs
    // One input point: every output is that point.
    in.x(1) = 4.25; in.y(1) = -1.5;
    vredis(in.x, in.y, out.x, out.y, 1, 21);
    for (int j = 1; j <= 21; ++j) {
        EXPECT_EQ(out.x(j), 4.25);
        EXPECT_EQ(out.y(j), -1.5);
    }
    // No input point: zeros, whatever an earlier call left.
    spaced_input(in, 8);
    vredis(in.x, in.y, out.x, out.y, 8, 21);
    vredis(in.x, in.y, out.x, out.y, 0, 21);
    for (int j = 1; j <= 21; ++j) {
        EXPECT_EQ(out.x(j), 0.0);
        EXPECT_EQ(out.y(j), 0.0);
    }
    // One output point: the exact last input point; no output: nothing written.
    vredis(in.x, in.y, out.x, out.y, 8, 1);
    EXPECT_EQ(out.x(1), 70.0);
    EXPECT_EQ(out.y(1), 0.1);
    out.x(1) = -3;
    vredis(in.x, in.y, out.x, out.y, 8, 0);
    EXPECT_EQ(out.x(1), -3.0);
}
