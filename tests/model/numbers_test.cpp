#include "model/numbers.h"

#include <gtest/gtest.h>

#include "model/table.h"

namespace zcp {
namespace {

struct Pair {
    double x, y;
};

// Built out of line so the compiler may pair the two roundings.
__attribute__((noinline)) Pair rounded_pair(double x, double y) { return Pair{f32(x), f32(y)}; }

TEST(Numbers, SinglePrecisionRoundingSurvivesOptimisation) {
    const Pair p = rounded_pair(4096.00006, 8192.00012);
    EXPECT_EQ(p.x, 4096.0);
    EXPECT_EQ(p.y, 8192.0);
    EXPECT_EQ(f32(0.1), 0.10000000149011612);
    EXPECT_EQ(pi_f, 3.1415927410125732);
}

TEST(Tables, BoundsAreCheckedAndNamed) {
    Table3<double> u("u", {0, 0, 0}, {100, 500, 99});
    u(100, 500, 99) = 1.5;
    EXPECT_EQ(u(100, 500, 99), 1.5);
    EXPECT_EQ(u(0, 0, 0), 0.0);
    try {
        u(101, 1, 1);
        ADD_FAILURE();
    } catch (const CapacityError& e) {
        EXPECT_STREQ(e.what(), "table u: index 101 of dimension 1 lies outside 0..100");
    }
    EXPECT_THROW(u(0, -1, 1), CapacityError);
    EXPECT_THROW(u(0, 1, 100), CapacityError);
    EXPECT_TRUE(u.contains(0, 500, 99));
    EXPECT_FALSE(u.contains(0, 501, 99));
}

}  // namespace
}  // namespace zcp
