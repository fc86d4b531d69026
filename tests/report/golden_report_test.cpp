// The whole report and lines list of a small wing (three ribs a side with a centre cell, two line
// plans and brakes, one rod group, 3D shaping, the calage variation with three risers), compared
// byte for byte with the files checked in beside this test after their numbers were checked by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/run.h"

namespace fs = std::filesystem;

namespace zcp {
namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GoldenReport, SmallWingReportAndLinesList) {
    const fs::path wing = fs::path(ZCP_SOURCE_DIR) / "tests" / "fixtures" / "report-wing";
    const fs::path golden = fs::path(ZCP_SOURCE_DIR) / "tests" / "report" / "golden";
    std::string tmpl = (fs::temp_directory_path() / "zcp-report-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    for (const auto& f : fs::directory_iterator(wing)) fs::copy_file(f.path(), dir / f.path().filename());

    const fs::path here = fs::current_path();
    fs::current_path(dir);
    std::ostringstream console;
    run(console);
    fs::current_path(here);

    const std::string report = read_file(dir / "zcp-out.txt");
    const std::string lines = read_file(dir / "lines.txt");
    const bool same = report == read_file(golden / "zcp-out.txt") && lines == read_file(golden / "lines.txt");
    EXPECT_TRUE(same) << "the report or the lines list differs from tests/report/golden/; the new files are "
                         "kept in "
                      << dir << " (copy them there once their numbers are checked)";
    // The console's total line length is twice the report's one-side sum.
    EXPECT_NE(report.find("Total line lengths (without loops) =     80.45\n"), std::string::npos);
    EXPECT_NE(console.str().find("\n Total line length =   80.45 m\n"), std::string::npos);
    if (same) fs::remove_all(dir);
}

}  // namespace
}  // namespace zcp
