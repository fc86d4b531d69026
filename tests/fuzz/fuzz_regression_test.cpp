// The inputs the fuzzer found faults with (tests/fuzz/cases/*.in, one wing each: the geometry file,
// a line "#airfoil#", the airfoil file), run by the built program in a scratch folder. Each run must
// end by itself within the time bound, with status 0, nothing on stderr and outputs that hold no
// NaN, no infinity in a drawing and no asterisks for a number, or with status 1 and one line on
// stderr that is no internal table error: never a signal, a sanitizer report or another status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../fuzz/fuzz_input.h"
#include "../../fuzz/output_check.h"
#include "../child_run.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kTimeLimitS = 120;

std::vector<fs::path> cases() {
    std::vector<fs::path> v;
    for (const auto& e : fs::directory_iterator(fs::path(ZCP_SOURCE_DIR) / "tests" / "fuzz" / "cases"))
        if (e.path().extension() == ".in") v.push_back(e.path());
    std::sort(v.begin(), v.end());
    return v;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FuzzFindings, EveryInputEndsTheRunCleanly) {
    const std::vector<fs::path> inputs = cases();
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& in : inputs) {
        const fs::path dir = fs::path(::testing::TempDir()) / ("zcp-fuzz-case-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        zcp_fuzz::write_wing(slurp(in), dir.string() + "/");
        const fs::path err = dir.string() + ".stderr";
        const zcp::test::ChildRun r = zcp::test::run_bounded(dir.string(), "/dev/null", err.string(), kTimeLimitS);
        const std::string msg = slurp(err);
        fs::remove(err);
        ASSERT_TRUE(r.exited) << in.filename() << ": ended by a signal\n" << msg;
        const int status = r.status;
        EXPECT_TRUE(status == 0 || status == 1) << in.filename() << ": status " << status << "\n" << msg;
        const auto lines = std::count(msg.begin(), msg.end(), '\n');
        EXPECT_EQ(lines, status == 0 ? 0 : 1) << in.filename() << ":\n" << msg;
        EXPECT_EQ(msg.find("Sanitizer"), std::string::npos) << in.filename() << ":\n" << msg;
        EXPECT_EQ(msg.find("runtime error"), std::string::npos) << in.filename() << ":\n" << msg;
        EXPECT_NE(msg.rfind("table ", 0), 0u) << in.filename() << ": an internal table error\n" << msg;
        if (status == 0) {
            const std::string d = dir.string() + "/";
            EXPECT_EQ(zcp_fuzz::unsound_output(slurp(d + "zephyrcanopus.txt"), slurp(d + "zephyrcanopus.dxf"),
                                               slurp(d + "zcp-3d.dxf"), slurp(d + "zcp-out.txt"), slurp(d + "lines.txt")),
                      "")
                << in.filename();
        }
        fs::remove_all(dir);
    }
}

// The check of the outputs: a NaN or a run of asterisks is a lost number, unless the geometry
// file holds that word as an item of its own and the report echoes it (a wing name).
TEST(OutputCheck, LostNumbersAndEchoedWords) {
    const struct {
        const char* geometry;
        const char* report;
        const char* fault;
    } cases[] = {
        {"'Wing geoNaNmetry'\n", " Parachute model: Wing geoNaNmetry\n", ""},
        {"'Wing geometry'\n", " Parachute model: Wing geoNaNmetry\n", "zcp-out.txt:1: NaN in \"Parachute model: Wing geoNaNmetry\"\n"},
        {"'Wing NaN'\n", " Projected A/R =   NaN\n", ""},
        {"'Wing'\n", " Projected A/R =   NaN\n", "zcp-out.txt:1: NaN in \"Projected A/R =   NaN\"\n"},
        {"2NaNmetry\"\n", " Parachute model: 2NaNmetry\"\n", ""},  // a name that ends in a stray quote
        {"x,NaN\n", " Brand: x,NaN\n", ""},
        {"'Wing geoNaNmetry of a long name'\n", " Parachute model: Wing geoNaNmetr\n", ""},  // cut to its field
        {"'Wing geoNaNmetry'\n", " Parachute model: Wing eoNaNmetry\n",
         "zcp-out.txt:1: NaN in \"Parachute model: Wing eoNaNmetry\"\n"},
        {"'Wing'\n", " L = \"NaN\"\n", "zcp-out.txt:1: NaN in \"L = \"NaN\"\"\n"},
        {"*** title\n", " ***\n", ""},
        {"********\n", " Brand: *****\n", ""},  // a brand of asterisks cut to its field
        {"title\n", " L =  ****\n", "zcp-out.txt:1: asterisks in \"L =  ****\"\n"},
    };
    for (const auto& c : cases) {
        const std::string f = zcp_fuzz::unsound_output(c.geometry, "", "", c.report, "");
        EXPECT_EQ(f.empty() ? "" : f + "\n", c.fault) << c.report;
    }
}

}  // namespace
