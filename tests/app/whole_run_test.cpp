// Whole runs of the built program on the example wing and the fixture wings: each wing folder is
// copied into a fresh scratch directory, the program runs there, and the console, the exit status
// and the output files are checked. Then the bad-input cases: a copy of a wing with one line
// changed, or cut short, or without its geometry file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../fuzz/output_check.h"
#include "app/run.h"

namespace fs = std::filesystem;

namespace {

const char* const kSections[] = {
    "01-Planform read",
    "02-Airfoils read",
    "03-Anchors position read",
    "04-Airfoil holes read",
    "05-Skin tension read",
    "06-Sewing allowances read",
    "07-Marks read",
    "08-Calage read",
    "09-Lines read",
    "10-Brakes read",
    "11-Ramifications read",
    "12-H V VH ribs read",
    "15-Extrados colors read",
    "16-Intrados colors read",
    "17-Aditional rib points read",
    "18-Elastic lines corrections read",
    "19-DXF layer names read",
    "20-DXF mark types read",
    "21-Joncs definition read",
    "22-Nose mylars definition read",
    "23-Tab reinforcements definition read",
    "24-General 2D DXF options read",
    "25-General 3D DXF options read",
    "26-Glue vents read",
    "27-Special wingtip read",
    "28-Parameters for calage variation read",
    "29-3D-Shaping read",
    "30-Airfoil modification read",
    "31-New skin tension read",
};

const char* const kOutputs[] = {"zephyrcanopus.dxf", "zcp-3d.dxf", "zcp-out.txt", "lines.txt"};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every line of the text, each without its LF; a last line without LF counts too.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + '\n';
    return s;
}

// A fresh scratch directory, removed at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (fs::temp_directory_path() / "zcp-run-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct RunResult {
    int status = -1;
    std::string out, err;
};

// Runs the program with the scratch directory as working directory; stdout and stderr go to files
// outside it so that they do not mix with the program's own files.
RunResult run_in(const fs::path& dir) {
    const fs::path out = dir.string() + ".stdout", err = dir.string() + ".stderr";
    for (const fs::path& p : {dir, fs::path(ZCP_EXE)})
        if (p.string().find('\'') != std::string::npos) throw std::runtime_error("quote in path");
    const std::string cmd = "cd '" + dir.string() + "' && '" ZCP_EXE "' >'" + out.string() + "' 2>'" +
                            err.string() + "' </dev/null";
    const int rc = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(out);
    r.err = read_file(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

fs::path wing_folder(const std::string& name) {
    if (name == "example") return fs::path(ZCP_SOURCE_DIR) / "examples" / "wing";
    return fs::path(ZCP_SOURCE_DIR) / "tests" / "fixtures" / name;
}

void copy_wing(const std::string& name, const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(wing_folder(name))) fs::copy_file(e.path(), dir / e.path().filename());
}

// The console lines from the banner to the empty line after "All data read! Calculus start...".
std::vector<std::string> expected_head(bool ribs_error) {
    std::string code = "\"Quellanor\"";
    code.resize(50, ' ');
    std::string version = std::string(" Zephyrcanopus") + " " + std::string(zcp::kVersion).substr(0, 6) + " " +
                          "version" + " " + code;
    std::vector<std::string> head = {"",
                                     " MONTVENTURASTRELLO PARAGLIDING",
                                     " Paragliders and parachutes design program",
                                     "",
                                     version,
                                     std::string(" ") + zcp::kReleaseDate,
                                     ""};
    head.insert(head.end(), 3, "<credit>");
    head.push_back("");
    for (const char* s : kSections) head.push_back(std::string(" ") + s);
    if (ribs_error) head.push_back(" ERROR: number of cells will be number of ribs -1");
    head.push_back(" All data read! Calculus start...");
    head.push_back("");
    return head;
}

// The closing messages after the total line length.
std::vector<std::string> expected_tail(const std::string& wingtype) {
    std::vector<std::string> tail = {""};
    if (wingtype == "pc") tail.push_back(" OK, parachute calculated !");
    if (wingtype == "ds" || wingtype == "ss") tail.push_back(" OK, paraglider calculated !");
    tail.push_back("");
    for (const char* s : {" Please open the following files:", "", "    zephyrcanopus.dxf", "    zcp-3d.dxf",
                          "    zcp-out.txt", "    lines.txt", ""})
        tail.push_back(s);
    return tail;
}

struct WingCase {
    const char* name;
    const char* wingtype;
    bool ribs_error;
};

class WholeRun : public ::testing::TestWithParam<WingCase> {};

TEST_P(WholeRun, PrintsEverySectionAndTheClosingMessagesAndWritesTheFourFiles) {
    const WingCase& c = GetParam();
    ScratchDir dir;
    copy_wing(c.name, dir.path());
    const RunResult r = run_in(dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    const std::vector<std::string> lines = split_lines(r.out);
    const std::vector<std::string> head = expected_head(c.ribs_error);
    ASSERT_GE(lines.size(), head.size()) << r.out;
    for (std::size_t k = 0; k < head.size(); ++k) {
        if (head[k] == "<credit>") {
            EXPECT_TRUE(lines[k].size() > 1 && lines[k][0] == ' ' && lines[k][1] != ' ') << "line " << k + 1 << ": " << lines[k];
        } else {
            EXPECT_EQ(lines[k], head[k]) << "console line " << k + 1;
        }
    }

    // The total line length, then the closing messages, end the console.
    const std::vector<std::string> tail = expected_tail(c.wingtype);
    ASSERT_GE(lines.size(), head.size() + tail.size() + 2) << r.out;
    const std::size_t t0 = lines.size() - tail.size();
    EXPECT_EQ(join_lines(std::vector<std::string>(lines.begin() + t0, lines.end())), join_lines(tail));
    const std::regex total = std::string(c.wingtype) == "pc"
                                 ? std::regex(R"( Total line length =  [ 0-9.]{6,} m [ 0-9.]{7,} ft)")
                                 : std::regex(R"( Total line length =  [ 0-9.]{6,} m)");
    EXPECT_TRUE(std::regex_match(lines[t0 - 1], total)) << lines[t0 - 1];
    EXPECT_EQ(lines[t0 - 2], "");

    // Lines of the stages between: the area line comes first when its stage is in.
    const std::regex area = std::string(c.wingtype) == "pc" ? std::regex(R"( Area = [ 0-9.]{5,} m2 [ 0-9.]{7,} ft2)")
                                                            : std::regex(R"( Area = [ 0-9.]{5,} m2)");
    for (std::size_t k = head.size(); k + 2 < t0; ++k)
        if (lines[k].rfind(" Area =", 0) == 0) {
            EXPECT_EQ(k, head.size()) << "the area line is the first line after the input";
            EXPECT_TRUE(std::regex_match(lines[k], area)) << lines[k];
        }

    for (const char* f : kOutputs) EXPECT_TRUE(fs::exists(dir.path() / f)) << f;
    for (const char* f : {"zephyrcanopus.dxf", "zcp-3d.dxf"}) EXPECT_GT(fs::file_size(dir.path() / f), 0u) << f;
}

INSTANTIATE_TEST_SUITE_P(Wings, WholeRun,
                         ::testing::Values(WingCase{"example", "ds", false}, WingCase{"ss-centre-cell", "ss", false},
                                           WingCase{"pc-ribs-error", "pc", true},
                                           WingCase{"flat-airfoils", "ds", false}),
                         [](const ::testing::TestParamInfo<WingCase>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

// Output files left by an earlier, longer run are rewritten from their start: afterwards they hold
// exactly what a run in an empty directory writes.
TEST(WholeRunRepeat, OutputFilesHoldOnlyTheLastRun) {
    ScratchDir fresh, reused;
    copy_wing("ss-centre-cell", fresh.path());
    copy_wing("ss-centre-cell", reused.path());
    const std::string junk(3 << 20, 'x');
    for (const char* f : kOutputs) write_file(reused.path() / f, junk);
    ASSERT_EQ(run_in(fresh.path()).status, 0);
    ASSERT_EQ(run_in(reused.path()).status, 0);
    for (const char* f : kOutputs) EXPECT_TRUE(read_file(fresh.path() / f) == read_file(reused.path() / f)) << f;
}

// The line number (1-based) of the first line of the text that is exactly `marker`.
int find_line(const std::vector<std::string>& lines, const std::string& marker) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == marker) return static_cast<int>(k) + 1;
    return 0;
}

struct BadInput {
    const char* what;
    const char* marker;  // a title line of the example's geometry file
    int offset;          // the changed line: this many lines after the marker
    const char* text;    // its new content
    std::vector<const char*> words;  // what the message must name besides the file and the line
};

class BadGeometry : public ::testing::TestWithParam<BadInput> {};

// One bad line of the example's geometry file ends the run with exit status 1 and one line on
// stderr that names the file and the line; the files opened before keep what they got.
TEST_P(BadGeometry, EndsTheRunWithOneMessageNamingFileAndLine) {
    const BadInput& c = GetParam();
    ScratchDir dir;
    copy_wing("example", dir.path());
    std::vector<std::string> lines = split_lines(read_file(dir.path() / "zephyrcanopus.txt"));
    const int title = find_line(lines, c.marker);
    ASSERT_GT(title, 0) << c.marker;
    const int bad = title + c.offset;
    lines[static_cast<std::size_t>(bad - 1)] = c.text;
    write_file(dir.path() / "zephyrcanopus.txt", join_lines(lines));

    const RunResult r = run_in(dir.path());
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> err = split_lines(r.err);
    ASSERT_EQ(err.size(), 1u) << r.err;
    EXPECT_NE(err[0].find("zephyrcanopus.txt:" + std::to_string(bad) + ":"), std::string::npos) << err[0];
    for (const char* w : c.words) EXPECT_NE(err[0].find(w), std::string::npos) << err[0] << " should name " << w;
    EXPECT_EQ(r.out.find("All data read!"), std::string::npos);
    EXPECT_EQ(r.out.find("OK,"), std::string::npos);
    EXPECT_GT(fs::file_size(dir.path() / "zephyrcanopus.dxf"), 0u);
    EXPECT_EQ(fs::file_size(dir.path() / "lines.txt"), 0u) << "no lines list for a refused wing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadGeometry,
    ::testing::Values(
        BadInput{"integer written with a point", "* Number of cells:", 1, "40.0", {"40.0"}},
        BadInput{"word where a number is expected", "* 7. Marks", 2, "twenty 0.4 0.8", {"twenty"}},
        BadInput{"cells over capacity", "* Number of cells:", 1, "200", {"200", "199"}},
        BadInput{"holes over capacity", "* 4. Airfoil holes", 5, "21", {"21", "20"}},
        BadInput{"hole group rib outside the table", "* 4. Airfoil holes", 3, "150", {"150", "100"}},
        BadInput{"line plans over capacity", "* 9. Line plans", 3, "6", {"6", "0..5"}},
        BadInput{"line path of five levels", "* 9. Line plans", 6, "5 1 1 2 1 3 2 4 1 5 1 1 2",
                 {"section 09: plan A, path 2: number of levels = 5"}},
        BadInput{"anchor row beyond the rib's anchors", "* 9. Line plans", 6, "3 1 1 2 1 3 2 0 0 5 2",
                 {"plan A, path 2: anchor row = 5", "4 anchors of rib 2"}},
        BadInput{"brake anchor beyond the tip", "* 10. Brakes", 4, "3 1 1 2 1 3 1 0 0 6 22.0",
                 {"section 10: brake path 1: brake anchor = 22", "ribs 1..21"}},
        BadInput{"section-12 rows over capacity", "* 12. H V and VH ribs", 2, "201", {"201", "200"}},
        BadInput{"wing type in capitals", "* Wing type (ds, ss, pc) and keep-row-A option:", 1, "DS 0",
                 {"section header", "wing type \"DS\""}},
        BadInput{"risers beyond the four the report has columns for", "* 28. Parameters for calage variation", 3,
                 "50", {"section 28", "number of risers = 50", "2..4"}},
        // Section 30 switched off with its rows left in place: the first row is read as the mode of 31.
        BadInput{"skin tension mode of neither law", "* 31. New skin tension", 2, "4",
                 {"section 31", "skin tension mode = 4", "0..1"}}),
    [](const ::testing::TestParamInfo<BadInput>& i) {
        std::string n = i.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Airfoils from public collections often repeat a point (the nose most of all): with the counts
// kept right, a repeated point anywhere on the contour (an end, a lip, the nose, the middle of a
// surface) gives finite plans, model, report and lines list, exactly as a wing without it would
// be drawn but for that point.
TEST(RepeatedAirfoilPoint, RunsToFiniteOutputs) {
    // Points of the example's 92: 49 is the upper lip, 53 the lower lip, 46 the nose.
    for (int p : {1, 2, 15, 46, 48, 49, 50, 53, 70, 91, 92}) {
        SCOPED_TRACE("point " + std::to_string(p));
        ScratchDir dir;
        copy_wing("example", dir.path());
        for (const char* f : {"zc-root.txt", "zc-mid.txt", "zc-tip.txt"}) {
            std::vector<std::string> lines = split_lines(read_file(dir.path() / f));
            // Counts on lines 2 to 5; point j on line j + 5. The repeat lengthens the surface it lies on.
            const int surface = p < 49 ? 3 : (p < 53 ? 4 : 5);
            for (int k : {2, surface}) lines[static_cast<std::size_t>(k - 1)] = std::to_string(std::stoi(lines[k - 1]) + 1);
            lines.insert(lines.begin() + p + 5, lines[static_cast<std::size_t>(p + 4)]);
            write_file(dir.path() / f, join_lines(lines));
        }
        const RunResult r = run_in(dir.path());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("OK, paraglider calculated !"), std::string::npos);
        EXPECT_EQ(zcp_fuzz::unsound_output(read_file(dir.path() / "zephyrcanopus.txt"),
                                           read_file(dir.path() / "zephyrcanopus.dxf"), read_file(dir.path() / "zcp-3d.dxf"),
                                           read_file(dir.path() / "zcp-out.txt"), read_file(dir.path() / "lines.txt")),
                  "");
    }
}

// An airfoil file at fault ends the run naming the airfoil file and its line, not section 12 or
// another stage that meets the contour later.
TEST(BadAirfoil, EndsTheRunNamingTheAirfoilFileAndLine) {
    const struct {
        const char* what;
        int line;
        const char* text;
        const char* message;
    } cases[] = {
        {"total far above the points", 2, "122", "zc-mid.txt:2: total points = 122 does not match"},
        {"extrados count one short", 3, "48", "zc-mid.txt:2: total points = 92 does not match"},
        {"inlet past the last point", 4, "45", "zc-mid.txt:2: total points = 92 does not match"},
        {"no intrados", 5, "0", "zc-mid.txt:5: intrados points = 0"},
        {"a decimal comma", 7, "0,998782 0,000308", "zc-mid.txt:7: point 2 holds more numbers than its x and y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        copy_wing("example", dir.path());
        std::vector<std::string> lines = split_lines(read_file(dir.path() / "zc-mid.txt"));
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        write_file(dir.path() / "zc-mid.txt", join_lines(lines));
        const RunResult r = run_in(dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(r.out.find("OK,"), std::string::npos);
    }
    // The tip airfoil resampled to fewer points: its ribs cannot be joined to the others.
    ScratchDir dir;
    copy_wing("example", dir.path());
    std::vector<std::string> lines = split_lines(read_file(dir.path() / "zc-tip.txt"));
    lines.erase(lines.begin() + 20);
    lines[1] = "91";
    lines[2] = "48";
    write_file(dir.path() / "zc-tip.txt", join_lines(lines));
    const RunResult r = run_in(dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("zc-tip.txt:2: total points = 91 differs from the 92 of zc-root.txt:2 (rib 1)", 0), 0u) << r.err;
}

// The lengths of the LINE entities of a DXF file, from the coordinates as written (group codes are
// read as integers: some are written with a leading blank).
std::vector<double> line_lengths(const std::string& dxf) {
    const std::vector<std::string> l = split_lines(dxf);
    std::vector<double> lengths;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        if (std::stoi(l[k]) != 0 || l[k + 1] != "LINE") continue;
        std::map<int, double> v;
        for (k += 2; k + 1 < l.size() && std::stoi(l[k]) != 0; k += 2)
            if (const int code = std::stoi(l[k]); code >= 10 && code <= 39) v[code] = std::stod(l[k + 1]);
        k -= 2;
        lengths.push_back(std::sqrt(std::pow(v[11] - v[10], 2) + std::pow(v[21] - v[20], 2) + std::pow(v[31] - v[30], 2)));
    }
    return lengths;
}

// The fixture of three line plans with its line height raised from 4 m to 20 m: most of its lines
// are 18 to 20 m long. Every report row of section 4 gives the length of a line of the 3D model and
// its cutting length as numbers, and the lines list gives the same cutting length.
TEST(WholeRunLongLines, LengthsOfTenMetresAndMoreReadBackToTheModel) {
    ScratchDir dir;
    copy_wing("lines-3plans", dir.path());
    std::vector<std::string> geometry = split_lines(read_file(dir.path() / "zephyrcanopus.txt"));
    const int height = find_line(geometry, "* Line height without risers (cm):");
    ASSERT_GT(height, 0);
    geometry[static_cast<std::size_t>(height)] = "2000.0";
    write_file(dir.path() / "zephyrcanopus.txt", join_lines(geometry));
    const RunResult r = run_in(dir.path());
    ASSERT_EQ(r.status, 0) << r.err;

    const std::vector<double> model = line_lengths(read_file(dir.path() / "zcp-3d.dxf"));
    const std::regex row(R"( *(\d+)(?: +\d+){7} +L = +(\S+) +(\S+) +\S+)"), number(R"(\d+\.\d\d)");
    std::map<int, double> cut;
    int long_lines = 0;
    for (const std::string& line : split_lines(read_file(dir.path() / "zcp-out.txt"))) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        ASSERT_TRUE(std::regex_match(m[2].str(), number) && std::regex_match(m[3].str(), number)) << line;
        const double len = std::stod(m[2].str());
        double nearest = 1e30;
        for (double l : model) nearest = std::fmin(nearest, std::fabs(l - len));
        EXPECT_LE(nearest, 0.006) << line;
        long_lines += len >= 1000.0;
        cut[std::stoi(m[1].str())] = std::stod(m[3].str());
    }
    EXPECT_EQ(cut.size(), 23u);
    EXPECT_EQ(long_lines, 9);

    const std::regex listed(R"( *(\d+) +\w+ +(\d+\.\d))");
    std::size_t rows = 0;
    for (const std::string& line : split_lines(read_file(dir.path() / "lines.txt"))) {
        std::smatch m;
        if (!std::regex_match(line, m, listed)) continue;
        ++rows;
        const int n = std::stoi(m[1].str());
        ASSERT_EQ(cut.count(n), 1u) << line;
        EXPECT_NEAR(std::stod(m[2].str()), cut[n], 0.05 + 1e-9) << line;
    }
    EXPECT_EQ(rows, 23u);
}

// Counts and types held as reals may be written absurdly large: the run takes them as the design
// does (at most five anchors, an unknown hole type draws nothing) and ends normally, without an
// undefined conversion (the sanitizer build checks the conversions).
TEST(HugeRealCounts, AnchorCountAndHoleTypeBeyondTheIntegerRange) {
    ScratchDir dir;
    copy_wing("example", dir.path());
    std::vector<std::string> lines = split_lines(read_file(dir.path() / "zephyrcanopus.txt"));
    const int anchors = find_line(lines, "* 3. Anchor points");
    const int holes = find_line(lines, "* 4. Airfoil holes");
    ASSERT_GT(anchors, 0);
    ASSERT_GT(holes, 0);
    lines[static_cast<std::size_t>(anchors + 2)] = "1 1e12 11.0 31.0 55.0 78.0 0.0 0.0";
    lines[static_cast<std::size_t>(holes + 5)] = "1e30 22.0 2.16 5.5 3.6 0.0 0.0 0.0";
    write_file(dir.path() / "zephyrcanopus.txt", join_lines(lines));
    const RunResult r = run_in(dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

// The geometry file ends inside the paths of the first line plan.
TEST(BadGeometryEnd, EarlyEndOfFileNamesTheFile) {
    ScratchDir dir;
    copy_wing("example", dir.path());
    std::vector<std::string> lines = split_lines(read_file(dir.path() / "zephyrcanopus.txt"));
    const int title = find_line(lines, "* 9. Line plans");
    ASSERT_GT(title, 0);
    lines.resize(static_cast<std::size_t>(title + 8));
    write_file(dir.path() / "zephyrcanopus.txt", join_lines(lines));

    const RunResult r = run_in(dir.path());
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> err = split_lines(r.err);
    ASSERT_EQ(err.size(), 1u) << r.err;
    EXPECT_NE(err[0].find("zephyrcanopus.txt:"), std::string::npos) << err[0];
    EXPECT_NE(err[0].find("end of file"), std::string::npos) << err[0];
    EXPECT_NE(r.out.find(" 08-Calage read\n"), std::string::npos);
    EXPECT_EQ(r.out.find("09-Lines read"), std::string::npos);
}

// Without a geometry file the run ends at once; the DXF files hold their headers and the report
// and the lines list stay empty.
TEST(BadGeometryEnd, MissingGeometryFileNamesIt) {
    ScratchDir dir;
    copy_wing("example", dir.path());
    fs::remove(dir.path() / "zephyrcanopus.txt");

    const RunResult r = run_in(dir.path());
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> err = split_lines(r.err);
    ASSERT_EQ(err.size(), 1u) << r.err;
    EXPECT_NE(err[0].find("zephyrcanopus.txt"), std::string::npos) << err[0];
    EXPECT_FALSE(fs::exists(dir.path() / "zephyrcanopus.txt")) << "the geometry file is never created";
    EXPECT_GT(fs::file_size(dir.path() / "zephyrcanopus.dxf"), 0u);
    EXPECT_GT(fs::file_size(dir.path() / "zcp-3d.dxf"), 0u);
    EXPECT_EQ(fs::file_size(dir.path() / "zcp-out.txt"), 0u);
    EXPECT_EQ(fs::file_size(dir.path() / "lines.txt"), 0u);
}

// No output of any wing holds a NaN: the fixtures, the example, and the flattened airfoils of
// rect-flat (whose cells have no plane) with shaping cuts on every cell and the 3D curves written.
TEST(WholeRunNumbers, NoNaNInAnyOutput) {
    const std::string shaping =
        "* 29. 3D Shaping\n*********************************\n1\n1\ngroups 1\ngroup 1 1 4\nupper 2 0\n"
        "1 1 8 1.0\n2 8 16 1.0\nlower 1 0\n1 30 36 1.0\n* 3D curves: switch, first rib, last rib, keep off the "
        "mirrored half\next_mid 1 1 4 0\next_bulge 1 1 4 0\nint_mid 1 1 4 0\nint_bulge 1 1 4 0\nnormals 1 1 4 0\n";
    const std::string plain =
        "* 29. 3D Shaping\n*********************************\n0\n* 3D curves: switch, first rib, last rib, keep off "
        "the mirrored half\next_mid 0 1 1 0\next_bulge 0 1 1 0\nint_mid 0 1 1 0\nint_bulge 0 1 1 0\nnormals 0 1 1 0\n";
    struct Case {
        std::string wing, from, to;
    };
    std::vector<Case> cases = {{"example", "", ""}, {"rect-flat", plain, shaping}};
    for (const auto& e : fs::directory_iterator(fs::path(ZCP_SOURCE_DIR) / "tests" / "fixtures"))
        cases.push_back({e.path().filename().string(), "", ""});
    for (const auto& c : cases) {
        ScratchDir dir;
        copy_wing(c.wing, dir.path());
        if (!c.from.empty()) {
            std::string text = read_file(dir.path() / "zephyrcanopus.txt");
            const auto at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.wing << " no longer holds the text to change";
            text.replace(at, c.from.size(), c.to);
            write_file(dir.path() / "zephyrcanopus.txt", text);
        }
        ASSERT_EQ(run_in(dir.path()).status, 0) << c.wing;
        for (const char* f : kOutputs)
            EXPECT_EQ(read_file(dir.path() / f).find("NaN"), std::string::npos)
                << c.wing << (c.from.empty() ? "" : " (shaped)") << ": " << f;
    }
}

}  // namespace
