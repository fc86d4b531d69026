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

TEST(RedistributePoints, SampleIndexTables) {
    struct Case {
        int nin, nout;
        int steps;           // equal steps per input segment
        int (*pick)(int j);  // dense sample taken by output j < nout
    } cases[] = {
        // N = 70, q = 3, r = 10: ten steps of four samples, then ten of three.
        {8, 21, 10, [](int j) { return j <= 11 ? 1 + 4 * (j - 1) : 41 + 3 * (j - 11); }},
        // N = 20, q = 1, r = 0: every sample in order.
        {3, 21, 10, [](int j) { return j; }},
        // Exactly enough samples at ten steps a segment: N = 120, every sample in order.
        {13, 121, 10, [](int j) { return j; }},
        // Too few samples at ten steps: 30 steps a segment, N = 120, every sample in order.
        {5, 121, 30, [](int j) { return j; }},
        // A six-point strip: 24 steps a segment, N = 120.
        {6, 121, 24, [](int j) { return j; }},
        // Eleven segments: 11 steps each, N = 121, q = 1, r = 1: one double step first.
        {12, 121, 11, [](int j) { return j == 1 ? 1 : j + 1; }},
    };
    for (const auto& c : cases) {
        Poly in, out;
        spaced_input(in, c.nin);
        fill(out, -7);
        redistribute_points(in.x, in.y, out.x, out.y, c.nin, c.nout);
        for (int j = 1; j < c.nout; ++j) {
            // Dense sample p lies at x = 10 (p - 1) / steps: k / steps of a segment 10 long.
            const int p = c.pick(j);
            const int s = (p - 1) / c.steps, k = (p - 1) % c.steps;
            const float t = static_cast<float>(k) / static_cast<float>(c.steps);
            const double xp = static_cast<double>((10.0f * static_cast<float>(s + 1) - 10.0f * static_cast<float>(s)) * t +
                                                  10.0f * static_cast<float>(s));
            EXPECT_EQ(out.x(j), xp) << c.nin << "/" << c.nout << " j=" << j;
            EXPECT_TRUE(is_single(out.x(j)) && is_single(out.y(j)));
            EXPECT_LT(out.x(j), out.x(j + 1)) << "outputs distinct and in order, j=" << j;
        }
        EXPECT_EQ(out.x(c.nout), in.x(c.nin));
        EXPECT_EQ(out.y(c.nout), 0.1);  // exact last input point, not its single-precision sample
        EXPECT_EQ(out.x(c.nout + 1), -7.0) << "nothing written beyond nout";
    }
}

TEST(RedistributePoints, ShortPolylineEvenlySpacedOnEachSegment) {
    // Six points, 121 outputs: 24 equal steps on each segment, whatever its length, every output a
    // distinct point of the polyline; the steps are single-precision fractions k / 24.
    Poly in, out;
    const double px[6] = {0.0, 3.0, 3.5, 9.0, 20.0, 21.0};
    const double py[6] = {0.0, 1.0, 1.25, 0.5, -2.0, -2.5};
    for (int i = 1; i <= 6; ++i) {
        in.x(i) = px[i - 1];
        in.y(i) = py[i - 1];
    }
    redistribute_points(in.x, in.y, out.x, out.y, 6, 121);
    for (int j = 1; j < 121; ++j) {
        const int s = (j - 1) / 24 + 1, k = (j - 1) % 24;
        const float t = static_cast<float>(k) / 24.0f;
        const float xa = static_cast<float>(px[s - 1]), xc = static_cast<float>(px[s]);
        const float ya = static_cast<float>(py[s - 1]), yc = static_cast<float>(py[s]);
        EXPECT_EQ(out.x(j), static_cast<double>((xc - xa) * t + xa)) << j;
        EXPECT_EQ(out.y(j), static_cast<double>((yc - ya) * t + ya)) << j;
    }
    EXPECT_EQ(out.x(121), 21.0);
    EXPECT_EQ(out.y(121), -2.5);
    EXPECT_EQ(out.x(25), 3.0);  // each inner input point is an output
    EXPECT_EQ(out.x(97), 20.0);
}

TEST(RedistributePoints, UnequalSegmentsShareOutputsBySampleNumber) {
    // A segment of length 1 and one of length 100: each gets half of the outputs.
    Poly in, out;
    in.x(1) = 0; in.x(2) = 1; in.x(3) = 101;
    in.y(1) = in.y(2) = in.y(3) = 0;
    redistribute_points(in.x, in.y, out.x, out.y, 3, 21);
    EXPECT_NEAR(out.x(11), 1.0, 1e-6);
    EXPECT_NEAR(out.x(6), 0.5, 1e-6);
    EXPECT_NEAR(out.x(16), 51.0, 1e-5);
}

TEST(RedistributePoints, TwoPointsDividedEvenlyInSinglePrecisionSteps) {
    Poly in, out;
    in.x(1) = 0.3; in.y(1) = 1.7;
    in.x(2) = 1.3; in.y(2) = -2.9;
    redistribute_points(in.x, in.y, out.x, out.y, 2, 21);
    const float dx = static_cast<float>((1.3 - 0.3) / 20), dy = static_cast<float>((-2.9 - 1.7) / 20);
    EXPECT_EQ(out.x(1), 0.3);
    EXPECT_EQ(out.y(1), 1.7);
    for (int l = 1; l <= 21; ++l) {
        EXPECT_EQ(out.x(l), 0.3 + static_cast<double>(static_cast<float>(l - 1) * dx));
        EXPECT_EQ(out.y(l), 1.7 + static_cast<double>(static_cast<float>(l - 1) * dy));
    }
    EXPECT_NEAR(out.x(21), 1.3, 1e-6);
}

TEST(RedistributePoints, DegenerateInputHasDefinedResult) {
    Poly in, out;
    spaced_input(in, 8);
    redistribute_points(in.x, in.y, out.x, out.y, 8, 21);  // leaves samples in the outputs
    // One input point: every output is that point.
    in.x(1) = 4.25; in.y(1) = -1.5;
    redistribute_points(in.x, in.y, out.x, out.y, 1, 21);
    for (int j = 1; j <= 21; ++j) {
        EXPECT_EQ(out.x(j), 4.25);
        EXPECT_EQ(out.y(j), -1.5);
    }
    // No input point: zeros, whatever an earlier call left.
    spaced_input(in, 8);
    redistribute_points(in.x, in.y, out.x, out.y, 8, 21);
    redistribute_points(in.x, in.y, out.x, out.y, 0, 21);
    for (int j = 1; j <= 21; ++j) {
        EXPECT_EQ(out.x(j), 0.0);
        EXPECT_EQ(out.y(j), 0.0);
    }
    // One output point: the exact last input point; no output: nothing written.
    redistribute_points(in.x, in.y, out.x, out.y, 8, 1);
    EXPECT_EQ(out.x(1), 70.0);
    EXPECT_EQ(out.y(1), 0.1);
    out.x(1) = -3;
    redistribute_points(in.x, in.y, out.x, out.y, 8, 0);
    EXPECT_EQ(out.x(1), -3.0);
}
