#include "format/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <limits>

namespace zcp {
namespace {

struct FCase {
    double v;
    int w, d;
    const char* want;
};

// The fixed-point descriptor, case by case: rounding, the optional leading zero, negative zero,
// d = 0, overflow to asterisks, NaN and infinities.
TEST(Record, FixedPointTable) {
    const double inf = std::numeric_limits<double>::infinity();
    const FCase cases[] = {
        {3.14159, 8, 3, "   3.142"},
        {-670.0, 12, 3, "    -670.000"},
        {0.125, 3, 2, ".12"},      // tie to even on the exact binary value, no room for the 0
        {0.125, 4, 2, "0.12"},     // room for the leading 0
        {0.375, 4, 2, "0.38"},
        {2.675, 5, 2, " 2.67"},    // 2.675 is 2.67499999... in binary
        {-0.001, 5, 2, "-0.00"},   // a negative value that shows as zero keeps its sign
        {-0.0, 5, 2, "-0.00"},
        {-0.5, 3, 1, "-.5"},
        {-0.5, 4, 1, "-0.5"},
        {2.5, 5, 0, "   2."},
        {3.5, 5, 0, "   4."},
        {12345.678, 6, 2, "******"},
        {99.999, 5, 2, "*****"},
        {99.994, 5, 2, "99.99"},
        {std::nan(""), 6, 2, "   NaN"},
        {std::nan(""), 2, 1, "**"},
        {inf, 10, 2, "  Infinity"},
        {-inf, 9, 2, "-Infinity"},
        {inf, 5, 2, "  Inf"},
        {-inf, 5, 2, " -Inf"},
        {-inf, 3, 2, "***"},
        {1e300, 12, 3, "************"},
        {0.0, 8, 3, "   0.000"},
        {0.0, 1, 0, "."},
    };
    for (const auto& c : cases) {
        std::string s;
        put_f(s, c.v, c.w, c.d);
        EXPECT_EQ(s, c.want) << "F" << c.w << "." << c.d << " of " << c.v;
    }
}

TEST(Record, IntegerAndTextTable) {
    struct ICase {
        long long v;
        int w;
        const char* want;
    } ic[] = {{0, 1, "0"}, {7, 3, "  7"}, {100, 2, "**"}, {-10, 2, "**"}, {-9, 2, "-9"}, {123456, 12, "      123456"}};
    for (const auto& c : ic) {
        std::string s;
        put_i(s, c.v, c.w);
        EXPECT_EQ(s, c.want) << "I" << c.w << " of " << c.v;
    }
    std::string s;
    Rec(s).A("abc", 5).A("abcdef", 4).A("xy").X(2).nl().A("", 2).nl();
    EXPECT_EQ(s, "  abcabcdxy  \n  \n");
    EXPECT_EQ(free_line("01-Planform read"), " 01-Planform read\n");
}

}  // namespace
}  // namespace zcp

namespace zcp {
namespace {

// The descriptor gives exactly the digits of the exact decimal rounding (what printf writes).
TEST(Record, FixedPointAgreesWithPrintfOnManyValues) {
    std::uint64_t seed = 12345;
    auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    char want[512];
    for (int k = 0; k < 300000; ++k) {
        const int d = static_cast<int>(next() % 6);
        double v;
        switch (k % 4) {
            case 0: v = (static_cast<double>(next()) / 9007199254740992.0 - 0.5) * 20000.0; break;
            case 1: v = static_cast<double>(static_cast<long long>(next() % 2000001) - 1000000) / 1000.0 + 0.0005; break;
            case 2: v = static_cast<double>(static_cast<long long>(next() % 200001) - 100000) / 8.0; break;
            default: v = static_cast<double>(static_cast<float>((static_cast<double>(next()) / 9007199254740992.0) * 3000.0)); break;
        }
        std::snprintf(want, sizeof want, "%*.*f", 30, d, v);
        std::string got;
        put_f(got, v, 30, d);
        std::string w = want;
        if (d == 0) w = w.substr(1) + ".";
        ASSERT_EQ(got, w) << "value " << v << " decimals " << d;
    }
}

}  // namespace
}  // namespace zcp

namespace zcp {
namespace {

// The record fields built word by word (F14.4, F12.2, F12.3, F8.3) must write exactly what the
// general descriptor writes: every digit count before the point, signs, values that just fit or
// just overflow, values below 1, ties, NaN and infinities.
template <int W, int D>
void expect_same_as_general(double v) {
    char fast[64], general[64];
    std::memset(fast, '#', sizeof fast);
    std::memset(general, '#', sizeof general);
    char* const end = put_f_at<W, D>(fast, v);
    ASSERT_EQ(end, fast + W);
    put_f_at(general, v, W, D);
    ASSERT_EQ(std::string(fast, sizeof fast), std::string(general, sizeof general))
        << "F" << W << "." << D << " of " << v;
}

void expect_all_fields(double v) {
    expect_same_as_general<14, 4>(v);
    expect_same_as_general<12, 2>(v);
    expect_same_as_general<12, 3>(v);
    expect_same_as_general<8, 3>(v);
}

TEST(Record, RecordFieldsAgreeWithTheGeneralDescriptor) {
    const double inf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0, -0.0, 0.5, -0.5, 0.00005, -0.00004, 0.125, 2.675, 999.9995, 999.9994, 9999.9995,
                            -999.9995, 1e8 - 0.00005, 1e8, -1e7, 99999999.99, 999999999.99, 99999.9995, -99999.9995,
                            1e15, 4e11, std::nan(""), inf, -inf, 1e-300, 5e-5, 4.9999e-5, 123456789.0};
    for (double v : edges) {
        expect_all_fields(v);
        expect_all_fields(-v);
    }
    for (double p = 1e-4; p < 1e12; p *= 10)  // every digit count, just below and above each power
        for (double f : {0.99999, 1.0, 1.00001, 9.9999999, 9.99995})
            for (double s : {1.0, -1.0}) expect_all_fields(s * p * f);
    std::uint64_t seed = 987654321;
    auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    for (int k = 0; k < 200000; ++k) {
        const double u = static_cast<double>(next()) / 9007199254740992.0 - 0.5;  // -0.5 .. 0.5
        const int mag = static_cast<int>(next() % 14) - 4;                           // 1e-4 .. 1e9
        expect_all_fields(u * std::pow(10.0, mag));
        expect_all_fields(static_cast<double>(static_cast<long long>(next() % 20000001) - 10000000) / 2000.0);
    }
}

}  // namespace
}  // namespace zcp
