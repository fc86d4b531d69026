#include "format/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
// d = 0, values that need more columns than the field has (written in exactly the columns they
// need, the leading 0 of a value below 1 dropped first), NaN and infinities.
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
        {99.994, 5, 2, "99.99"},   // just fits
        {99.999, 5, 2, "100.00"},  // the rounding carries into one more column
        {-9.99, 5, 2, "-9.99"},
        {-9.999, 5, 2, "-10.00"},
        {999.95, 5, 1, "1000.0"},
        {12345.678, 6, 2, "12345.68"},  // many more
        {-12345.678, 6, 2, "-12345.68"},
        {1e20, 8, 3, "100000000000000000000.000"},
        {-0.25, 3, 2, "-.25"},     // below 1 and still too wide without its 0: no 0 put back
        {0.5, 1, 1, ".5"},
        {-0.004, 3, 2, "-.00"},
        {123.0, 3, 0, "123."},
        {-5.5, 2, 0, "-6."},
        {0.4, 1, 0, "."},
        {std::nan(""), 6, 2, "   NaN"},
        {std::nan(""), 2, 1, "**"},
        {inf, 10, 2, "  Infinity"},
        {-inf, 9, 2, "-Infinity"},
        {inf, 5, 2, "  Inf"},
        {-inf, 5, 2, " -Inf"},
        {-inf, 3, 2, "***"},
        {0.0, 8, 3, "   0.000"},
        {0.0, 1, 0, "."},
    };
    for (const auto& c : cases) {
        std::string s;
        put_f(s, c.v, c.w, c.d);
        EXPECT_EQ(s, c.want) << "F" << c.w << "." << c.d << " of " << c.v;
    }
    // The widest values: every digit of the largest double, and a field wider than the widest value.
    char want[1024];
    for (const double v : {DBL_MAX, -DBL_MAX, 1e300}) {
        for (const int d : {0, 3, 8, 400}) {
            std::snprintf(want, sizeof want, "%.*f%s", d, v, d == 0 ? "." : "");
            std::string s;
            put_f(s, v, 12, d);
            EXPECT_EQ(s, want) << "F12." << d << " of " << v;
        }
    }
    std::string wide;
    put_f(wide, -1.25, 600, 2);
    EXPECT_EQ(wide, std::string(595, ' ') + "-1.25");
}

TEST(Record, IntegerAndTextTable) {
    struct ICase {
        long long v;
        int w;
        const char* want;
    } ic[] = {{0, 1, "0"},
              {7, 3, "  7"},
              {99, 2, "99"},  // just fits
              {100, 2, "100"},  // one more column
              {-9, 2, "-9"},
              {-10, 2, "-10"},
              {123456, 12, "      123456"},
              {123456, 2, "123456"},  // many more
              {-1000, 3, "-1000"},
              {LLONG_MIN, 1, "-9223372036854775808"},
              {LLONG_MAX, 25, "      9223372036854775807"}};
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

// The descriptor gives exactly the digits of the exact decimal rounding (what printf writes), in a
// wide field and in a narrow one.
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
        // In a narrow field: printf's digits, its leading 0 dropped when they do not fit, and
        // no blank before a value that needs more columns than the field has.
        const int narrow = static_cast<int>(next() % 10) + 1;
        std::snprintf(want, sizeof want, "%.*f%s", d, v, d == 0 ? "." : "");
        w = want;
        const std::size_t z = w[0] == '-' ? 1 : 0;
        if (static_cast<int>(w.size()) > narrow && w.compare(z, 2, "0.") == 0) w.erase(z, 1);
        if (static_cast<int>(w.size()) < narrow) w.insert(0, static_cast<std::size_t>(narrow) - w.size(), ' ');
        got.clear();
        put_f(got, v, narrow, d);
        ASSERT_EQ(got, w) << "F" << narrow << "." << d << " of " << v;
    }
}

}  // namespace
}  // namespace zcp

namespace zcp {
namespace {

// The record fields built word by word (F14.4, F12.2, F12.3, F8.3, every field the record writers
// write this way) must write exactly what the general descriptor writes, byte for byte and no byte
// beyond the field: every digit count before the point, signs, negative values that show as zero,
// values that just fit or need more columns, values below 1, ties and their neighbours, the values
// where the word-wide steps hand over to one another, NaN and infinities.
template <int W, int D>
void expect_same_as_general(double v) {
    char fast[f_field_room(W, D) + 8], general[sizeof fast];
    std::memset(fast, '#', sizeof fast);
    std::memset(general, '#', sizeof general);
    char* const end = put_f_at<W, D>(fast, v);
    ASSERT_EQ(end - fast, put_f_at(general, v, W, D) - general) << "F" << W << "." << D << " of " << v;
    ASSERT_EQ(std::string(fast, sizeof fast), std::string(general, sizeof general))
        << "F" << W << "." << D << " of " << v;
}

// v and -v in every record field, and the three doubles either side of each.
void expect_all_fields(double v) {
    for (double s : {v, -v}) {
        double u = s;
        for (int k = 0; k < 3; ++k) u = std::nextafter(u, -HUGE_VAL);
        for (int k = 0; k < 7; ++k, u = std::nextafter(u, HUGE_VAL)) {
            expect_same_as_general<14, 4>(u);
            expect_same_as_general<12, 2>(u);
            expect_same_as_general<12, 3>(u);
            expect_same_as_general<8, 3>(u);
        }
    }
}

TEST(Record, RecordFieldsAgreeWithTheGeneralDescriptor) {
    // A few written out: negative values that show as zero keep the sign, a carry into one more
    // column, values too wide for the field in the columns they need.
    const struct {
        double v;
        const char *f14_4, *f8_3;
    } shown[] = {{-0.00001, "       -0.0000", "  -0.000"},   {-0.0, "       -0.0000", "  -0.000"},
                 {-0.00005, "       -0.0001", "  -0.000"},   {-999.9995, "     -999.9995", "-1000.000"},
                 {-4999.99995, "    -5000.0000", "-5000.000"}, {99999999.99995, "100000000.0000", "100000000.000"},
                 {12.34565, "       12.3456", "  12.346"}};
    for (const auto& c : shown) {
        char f[f_field_room(14, 4)];  // the room the fields need
        EXPECT_EQ(std::string(f, put_f_at<14, 4>(f, c.v)), c.f14_4) << c.v;
        EXPECT_EQ(std::string(f, put_f_at<8, 3>(f, c.v)), c.f8_3) << c.v;
    }
    const double inf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0, 0.5, 0.00005, 0.00004, 0.00001, 0.125, 2.675, 999.9995, 999.9994, 9999.9995,
                            1e8 - 0.00005, 1e8, 1e7, 99999999.99, 999999999.99, 99999.9995, 99999999.99995,
                            999999999.99995, 1e15, 4e11, 4e15, std::nan(""), inf, 1e-300, 4.9e-324, 5e-5,
                            4.9999e-5, 123456789.0, 1e300, DBL_MAX, 250.0625, 0.0625, 1.0 / 3};
    for (double v : edges) expect_all_fields(v);
    // Fields with one column before the point: a negative value below 1 gives its 0 up for the sign.
    for (double v : {0.5, 0.04, 0.12, 0.0, 1.5, 9.96, 0.96, 0.995, 0.0004, 2.675, 0.125}) {
        for (double s : {v, -v}) {
            expect_same_as_general<3, 1>(s);
            expect_same_as_general<4, 2>(s);
            expect_same_as_general<5, 3>(s);
        }
    }
    // Powers of ten and just below and above them: every digit count, each field's widest value
    // (10^k - one half of the last decimal) and the scaled values 99999999 and 10^8 where the
    // one-word fields hand over to the wider ones.
    for (int k = -8; k <= 16; ++k) {
        const double p = std::pow(10.0, k);
        for (double f : {0.99999, 1.0, 1.00001, 9.9999999, 9.99995}) expect_all_fields(p * f);
        for (int d : {2, 3, 4}) {
            const double last = std::pow(10.0, -d);
            expect_all_fields(p - last / 2);
            expect_all_fields(p - last);
            expect_all_fields(99999999.0 * last);
            expect_all_fields(99999999.5 * last);
        }
    }
    // Random values of every kind, ZCP_FIELD_SWEEP times as many when it is set (a long sweep by hand).
    const char* sweep = std::getenv("ZCP_FIELD_SWEEP");
    const long rounds = 6000 * (sweep ? std::max(1L, std::atol(sweep)) : 1L);
    std::uint64_t seed = 987654321;
    auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 11;
    };
    auto unit = [&] { return static_cast<double>(next()) / 9007199254740992.0; };  // 0 .. 1
    for (long r = 0; r < rounds; ++r) {
        std::uint64_t bits = (next() << 11) ^ next();  // any double
        double any;
        std::memcpy(&any, &bits, sizeof any);
        expect_all_fields(any);
        expect_all_fields((unit() - 0.5) * 10000.0);  // sheet coordinates
        expect_all_fields((unit() - 0.5) * 1000.0);   // 3D coordinates
        expect_all_fields(std::pow(10.0, unit() * 16 - 6));  // 10^-6 .. 10^10
        expect_all_fields(static_cast<double>(static_cast<float>(unit() * 3000.0)));  // widened floats
        // Halves of the last decimal of each field, exact in binary or not, and binary fractions
        // (ties where their last bits fall on a half).
        const int d = 2 + static_cast<int>(next() % 3);
        expect_all_fields((static_cast<double>(next() % 1000000000) + 0.5) / std::pow(10.0, d));
        expect_all_fields(static_cast<double>(next() % 100000000) / static_cast<double>(1 << (next() % 21)));
    }
}
}  // namespace
}  // namespace zcp
