// The flat rectangular fixture wing read from its geometry file and developed: every panel edge is
// as long as the rib it is sewn to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/stages.h"
#include "dxf/sheet.h"
#include "input/freereader.h"
#include "input/geometry.h"
#include "model/design.h"

namespace zcp {
namespace {

TEST(LengthRatios, FlatRectangleFixtureRatiosAreOne) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(ZCP_SOURCE_DIR "/tests/fixtures/rect-flat"), 0);
    auto d = std::make_unique<Design>();
    std::ostringstream console;
    Sheet sheet;
    {
        FreeReader geo = FreeReader::open("zephyrcanopus.txt");
        read_geometry(geo, *d, console);
    }
    draw_area_and_box11(*d, sheet, console);
    build_rib_points(*d);
    ASSERT_EQ(chdir(here), 0);
    develop_panels(*d);
    compute_length_ratios(*d);
    ASSERT_EQ(d->nhalfribs, 4);
    for (int i = 0; i <= 3; ++i)
        for (int col : {left_ratio_ext, right_ratio_ext, left_ratio_int, right_ratio_int})
            EXPECT_NEAR(d->rib(i, col), 1.0, 1e-9) << "cell " << i << " column " << col;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(d->rib(i, lenpanlext), d->rib(i, lenribext), 1e-9 * d->rib(i, lenribext)) << i;
        EXPECT_NEAR(d->rib(i, lenpanlint), d->rib(i, lenribint), 1e-9 * d->rib(i, lenribint)) << i;
    }
}

}  // namespace
}  // namespace zcp
