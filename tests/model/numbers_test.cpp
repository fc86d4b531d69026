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

// A table sized to the wing keeps its other index ranges, starts from zeros and refuses the rows
// it no longer has; a narrowing that would not narrow leaves the table as it is.
TEST(Tables, FirstIndexFittedToTheWing) {
    Table3<double> u("u", {0, 0, 0}, {100, 500, 99});
    u.fit_first_index(22);
    EXPECT_EQ(u.hi(0), 22);
    EXPECT_EQ(u.hi(1), 500);
    EXPECT_EQ(u.hi(2), 99);
    u(22, 500, 99) = 2.5;
    u(0, 0, 0) = 1.0;
    EXPECT_EQ(u(22, 500, 99), 2.5);
    EXPECT_EQ(u(0, 0, 0), 1.0);
    EXPECT_EQ(u(22, 499, 99), 0.0);
    EXPECT_EQ(u(21, 500, 99), 0.0);
    try {
        u(23, 1, 1);
        ADD_FAILURE();
    } catch (const CapacityError& e) {
        EXPECT_STREQ(e.what(), "table u: index 23 of dimension 1 lies outside 0..22");
    }
    for (const int last : {22, 101, 500, -1}) {
        u.fit_first_index(last);
        EXPECT_EQ(u.hi(0), 22) << last;
    }
    EXPECT_EQ(u(22, 500, 99), 2.5);
}

}  // namespace
}  // namespace zcp
