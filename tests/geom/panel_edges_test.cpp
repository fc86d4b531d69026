// Panel-piece lengths and end corners, and the seam-end line of draw_first_end_seam.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "dxf/dxf.h"
#include "geom/geom.h"
#include "model/design.h"

using namespace zcp;

namespace {

// A rectangular piece: seaml at x = 0, seamr at x = 10, cutl at x = -1, cutr at x = 11, from y = 0
// (point 1) to y = 50 (point n).
void rectangle(Design& d, int i, int n) {
    // Points are spaced evenly, so n must be at least 2: with n = 6 they lie 10 apart in y, while
    // n = 1 would divide zero by zero.
    for (int k = 1; k <= n; ++k) {
        const double y = 50.0 * (k - 1) / (n - 1);
        const double xs[4] = {0, 10, -1, 11};
        const int ls[4] = {seaml, seamr, cutl, cutr};
        for (int m = 0; m < 4; ++m) {
            d.piece_u(i, k, ls[m]) = xs[m];
            d.piece_v(i, k, ls[m]) = y;
        }
    }
}

void expect_pt(const Design& d, int i, int k, int l, double x, double y) {
    EXPECT_EQ(d.piece_u(i, k, l), x) << "point " << k << " layer " << l;
    EXPECT_EQ(d.piece_v(i, k, l), y) << "point " << k << " layer " << l;
}

}  // namespace

TEST(EndBandPoints, RectangleBothCornerModes) {
    auto d = std::make_unique<Design>();
    rectangle(*d, 4, 6);
    // The 30.0 sets the band at point n and the 20.0 the one at point 1, each scaled by 0.1f: y =
    // 50 + 3 and y = 0 - 2, plus the small excess of 0.1f.
    end_band_points(4, d->piece_u, d->piece_v, 6, 10.0, 30.0, 20.0, 1);
    expect_pt(*d, 4, 1, endbandl, 0, -2.0000000298023224);
    expect_pt(*d, 4, 1, endbandr, 10, -2.0000000298023224);
    // In mode 1 the corner is where the band line meets the cut edge x = -1. The result is rounded
    // to single precision, which drops the excess still seen in endbandl.
    expect_pt(*d, 4, 1, endcornl, -1, -2);
    expect_pt(*d, 4, 1, endcornr, 11, -2);
    expect_pt(*d, 4, 6, endbandl, 0, 53.000000044703484);
    expect_pt(*d, 4, 6, endbandr, 10, 53.000000044703484);
    expect_pt(*d, 4, 6, endcornl, -1, 53);
    expect_pt(*d, 4, 6, endcornr, 11, 53);
    for (int l : {endbandl, endbandr, endcornl, endcornr}) expect_pt(*d, 4, 3, l, 0, 0);  // inner points untouched

    // The same tables are used again, so mode 2 has to overwrite the mode 1 corners. Its corners
    // lie 10.0 * 0.1f outside the seam points and keep the excess digits.
    end_band_points(4, d->piece_u, d->piece_v, 6, 10.0, 30.0, 20.0, 2);
    expect_pt(*d, 4, 1, endbandl, 0, -2.0000000298023224);
    expect_pt(*d, 4, 1, endcornl, -1.0000000149011612, -2.0000000298023224);
    expect_pt(*d, 4, 1, endcornr, 11.000000014901161, -2.0000000298023224);
    expect_pt(*d, 4, 6, endcornl, -1.0000000149011612, 53.000000044703484);
    expect_pt(*d, 4, 6, endcornr, 11.000000014901161, 53.000000044703484);
}

TEST(EndBandPoints, SlopedEndAndOtherModes) {
    auto d = std::make_unique<Design>();
    rectangle(*d, 2, 4);
    d->piece_u(2, 4, seaml) = 0;  d->piece_v(2, 4, seaml) = 50;
    d->piece_u(2, 4, seamr) = 10; d->piece_v(2, 4, seamr) = 60;
    end_band_points(2, d->piece_u, d->piece_v, 4, 10.0, 10.0, 20.0, 1);
    // The end now rises at 45 degrees from (0, 50) to (10, 60), so an offset of length 1 square to
    // it splits into equal x and y parts of about 0.7071.
    const double w = 10.0 * static_cast<double>(0.1f) / std::sqrt(2.0);
    EXPECT_NEAR(d->piece_u(2, 4, endbandl), -w, 1e-15);
    EXPECT_NEAR(d->piece_v(2, 4, endbandl), 50 + w, 1e-13);
    EXPECT_NEAR(d->piece_u(2, 4, endbandr), 10 - w, 1e-13);
    EXPECT_NEAR(d->piece_v(2, 4, endbandr), 60 + w, 1e-13);
    // The band line is y = x + 50 + 2w, about x + 51.4142. At the cut edge x = -1 that gives
    // 50.4142, held in single precision.
    expect_pt(*d, 2, 4, endcornl, -1, 50.414215087890625);

    // Seam points exchanged: the band still goes towards +Y.
    std::swap(d->piece_u(2, 4, seaml), d->piece_u(2, 4, seamr));
    std::swap(d->piece_v(2, 4, seaml), d->piece_v(2, 4, seamr));
    end_band_points(2, d->piece_u, d->piece_v, 4, 10.0, 10.0, 20.0, 1);
    // The left band point follows seaml to (10, 60), but the offset keeps its direction, so that
    // direction can't depend on which seam point comes first.
    EXPECT_NEAR(d->piece_v(2, 4, endbandl), 60 + w, 1e-13);
    EXPECT_NEAR(d->piece_u(2, 4, endbandl), 10 - w, 1e-13);

    {  // a piece without points has no ends: nothing read or written at points 0 and -1
        auto e = std::make_unique<Design>();
        EXPECT_NO_THROW(end_band_points(2, e->piece_u, e->piece_v, 0, 10.0, 10.0, 20.0, 1));
        EXPECT_NO_THROW(end_band_points(2, e->piece_u, e->piece_v, 1, 10.0, 10.0, 20.0, 1));
        expect_pt(*e, 2, 1, endbandl, 0, 0);
        expect_pt(*e, 2, 0, endbandl, 0, 0);
    }
    // Modes 0 and 3 leave all four layers at zero at both ends, even though this piece has enough
    // points.
    for (int mode : {0, 3}) {
        auto e = std::make_unique<Design>();
        rectangle(*e, 2, 4);
        end_band_points(2, e->piece_u, e->piece_v, 4, 10.0, 10.0, 20.0, mode);
        for (int k : {1, 4})
            for (int l : {endbandl, endbandr, endcornl, endcornr}) expect_pt(*e, 2, k, l, 0, 0);
    }
}

// A piece turned half a turn on the sheet (the tip panel of a wing whose edges turn that far): it
// runs from y = 0 down to y = -50 with seaml on the right. Each band lies outside the piece all the
// same, beyond its end, and meets the cut edges there.
TEST(EndBandPoints, BandsLeaveATurnedPieceAtBothEnds) {
    auto d = std::make_unique<Design>();
    rectangle(*d, 4, 6);
    for (int k = 1; k <= 6; ++k)
        for (int l : {seaml, seamr, cutl, cutr}) {
            // Mapping x to 10 - x and y to -y is a half turn about (5, 0), not a mirror image. It
            // puts seaml at x = 10 and cutl at x = 11.
            d->piece_u(4, k, l) = 10.0 - d->piece_u(4, k, l);
            d->piece_v(4, k, l) = -d->piece_v(4, k, l);
        }
    end_band_points(4, d->piece_u, d->piece_v, 6, 10.0, 30.0, 20.0, 1);
    // Outward at point 1 is now +y, and at point 6 it is -y, the reverse of the upright rectangle.
    // The tolerance absorbs the excess of 0.1f.
    EXPECT_NEAR(d->piece_v(4, 1, endbandl), 2.0, 1e-6);
    EXPECT_NEAR(d->piece_v(4, 1, endbandr), 2.0, 1e-6);
    EXPECT_NEAR(d->piece_u(4, 1, endcornl), 11.0, 1e-9);
    EXPECT_NEAR(d->piece_u(4, 1, endcornr), -1.0, 1e-9);
    EXPECT_NEAR(d->piece_v(4, 6, endbandl), -53.0, 1e-6);
    EXPECT_NEAR(d->piece_v(4, 6, endbandr), -53.0, 1e-6);
    EXPECT_NEAR(d->piece_v(4, 6, endcornl), -53.0, 1e-6);
}

TEST(SeamEdgeLengths, LengthsOverwriteOnlyTheirEntry) {
    auto d = std::make_unique<Design>();
    const double pl[3][2] = {{0, 0}, {3, 4}, {3, 10}};
    for (int k = 1; k <= 3; ++k) {
        d->piece_u(5, k, seaml) = pl[k - 1][0];
        d->piece_v(5, k, seaml) = pl[k - 1][1];
        d->piece_u(5, k, seamr) = 10;
        d->piece_v(5, k, seamr) = 2.5 * k;
    }
    // Marker values in a neighbouring entry show whether a call writes outside its own one.
    d->seam_len_left(5, 1, 3) = 99;
    d->seam_len_right(5, 1, 3) = 98;
    seam_edge_lengths(5, 2, 3, 3, d->piece_u, d->piece_v, d->seam_len_left, d->seam_len_right);
    // The left edge adds 5 for the 3-4-5 step and 6 for the vertical one; the right edge is two
    // steps of 2.5.
    EXPECT_EQ(d->seam_len_left(5, 2, 3), 11.0);
    EXPECT_EQ(d->seam_len_right(5, 2, 3), 5.0);
    EXPECT_EQ(d->seam_len_left(5, 1, 3), 99.0);
    // One point makes no segment, so the sums are zero and must replace the 11 and 5 stored by the
    // call before.
    seam_edge_lengths(5, 2, 3, 1, d->piece_u, d->piece_v, d->seam_len_left, d->seam_len_right);
    EXPECT_EQ(d->seam_len_left(5, 2, 3), 0.0);
    EXPECT_EQ(d->seam_len_right(5, 2, 3), 0.0);
    EXPECT_EQ(d->seam_len_right(5, 1, 3), 98.0);
}

TEST(DrawFirstEndSeam, OneSeamColouredLineOnlyWhenAsked) {
    auto d = std::make_unique<Design>();
    d->piece_u(1, 1, seaml) = 1; d->piece_v(1, 1, seaml) = 2;
    d->piece_u(1, 1, seamr) = 11; d->piece_v(1, 1, seamr) = 3;
    Sheet off;
    draw_first_end_seam(off, 1, 100, 200, d->piece_u, d->piece_v, 0);
    EXPECT_TRUE(off.str().empty());
    Sheet on, ref;
    draw_first_end_seam(on, 1, 100, 200, d->piece_u, d->piece_v, 1);
    // The sheet's y runs opposite to the piece's: x = 100 + 1 and y = 200 - 2 for the left point,
    // 111 and 197 for the right.
    line(ref, 101, 198, 111, 197, 1);
    EXPECT_EQ(on.str(), ref.str());
    // Without this check the comparison would also pass if both sheets were empty.
    EXPECT_FALSE(on.str().empty());
}
