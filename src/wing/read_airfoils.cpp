#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "dxf/in_order.h"
#include "input/freereader.h"
#include "model/errors.h"
#include "panels/rows_in_parallel.h"
#include "wing/wing.h"

namespace zcp {

// Whether an airfoil file name, without its trailing blanks, ends in "txt" (case-sensitive). Only
// such names are opened; a shorter name never matches.
bool is_airfoil_name(std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    if (end == std::string_view::npos || end < 2) return false;
    return name.substr(end - 2, 3) == "txt";
}

namespace {

// The largest coordinate of an airfoil point, in fractions of the chord.
constexpr double kMaxFraction = 2.0;

const char* const kCountNames[4] = {"total points", "last extrados point", "inlet points", "intrados points"};

// One airfoil file as it reads: its four counts (total, last extrados point, inlet points,
// intrados points) with the lines they stand on, and its points, x and y as written.
struct AirfoilFile {
    int counts[4] = {0, 0, 0, 0};
    int count_lines[4] = {0, 0, 0, 0};
    std::vector<double> x, y;
};

// Ends the run at line `line` of the airfoil file when `ok` is false.
void require(const FreeReader& r, bool ok, int line, const std::string& what) {
    if (!ok) r.fail(line, what);
}

// Reads one airfoil file: the title line, the four counts, then one x, y pair per point. The
// counts must describe one contour: the extrados runs from point 1 to its last point e (the
// inlet's upper lip, at least 2 points), the inlet from e over its points (at least the lip
// itself) to its lower lip, the intrados from there to the last point (at least 2 points), so the
// total is e + inlet + intrados - 2. A point line holds its two numbers only: a third number is
// most often a decimal comma, which would turn 0,5 into two values.
void read_airfoil(FreeReader& r, AirfoilFile& a) {
    r.skip(1);
    for (int k = 0; k < 4; ++k) {
        a.count_lines[k] = r.line_number();
        r.begin();
        r.get(a.counts[k], kCountNames[k]);
        r.end();
    }
    const int* line = a.count_lines;
    const int n = a.counts[0], last_extrados = a.counts[1], inlet = a.counts[2], intrados = a.counts[3];
    require(r, n >= 3 && n <= kMaxPoints, line[0],
            "total points = " + std::to_string(n) + ": an airfoil holds 3 to " + std::to_string(kMaxPoints) + " points");
    require(r, last_extrados >= 2, line[1],
            "last extrados point = " + std::to_string(last_extrados) +
                ": the extrados needs at least 2 points (the trailing edge and the inlet's upper lip)");
    require(r, inlet >= 1, line[2],
            "inlet points = " + std::to_string(inlet) + ": the inlet needs at least 1 point (its upper lip)");
    require(r, intrados >= 2, line[3],
            "intrados points = " + std::to_string(intrados) +
                ": the intrados needs at least 2 points (the inlet's lower lip and the trailing edge)");
    const long long sum = static_cast<long long>(last_extrados) + inlet + intrados - 2;
    require(r, sum == n, line[0],
            "total points = " + std::to_string(n) + " does not match the other counts: " +
                std::to_string(last_extrados) + " + " + std::to_string(inlet) + " + " + std::to_string(intrados) +
                " - 2 = " + std::to_string(sum) + " (last extrados point + inlet points + intrados points - 2, "
                "the two lips being shared)");
    a.x.assign(static_cast<std::size_t>(n), 0.0);
    a.y.assign(static_cast<std::size_t>(n), 0.0);
    for (int j = 1; j <= n; ++j) {
        double& x = a.x[static_cast<std::size_t>(j - 1)];
        double& y = a.y[static_cast<std::size_t>(j - 1)];
        r.begin();
        r.get(x, "x of an airfoil point");
        r.get(y, "y of an airfoil point");
        const std::string more = r.further_number();
        if (!more.empty())
            r.fail(r.line_number() - 1, "point " + std::to_string(j) + " holds more numbers than its x and y (then \"" +
                                            printable(more) + "\"): write decimals with a point, 0.5 and not 0,5");
        // Coordinates are fractions of the chord: a file in per cent, or a number run wild, would
        // draw a rib a hundred times its chord or more.
        for (const double c : {x, y})
            if (!(std::fabs(c) <= kMaxFraction)) {
                char b[48];
                char* end = std::to_chars(b, b + sizeof b, c).ptr;  // the shortest text that reads back
                r.fail(r.line_number() - 1, "point " + std::to_string(j) + ": " + (c == x ? "x" : "y") + " = " +
                                                std::string(b, static_cast<std::size_t>(end - b)) +
                                                " lies outside -2..2 (airfoil points are fractions of the chord)");
            }
        r.end();
    }
    // Repeated points are kept (their segments borrow a neighbour's direction); a contour that is
    // one point throughout has no direction at all.
    bool one_point = true;
    for (int j = 1; j < n && one_point; ++j)
        one_point = a.x[static_cast<std::size_t>(j)] == a.x[0] && a.y[static_cast<std::size_t>(j)] == a.y[0];
    require(r, !one_point, line[0], "all " + std::to_string(n) + " points of the airfoil are the same point");
}

// Rib i takes an airfoil file: its counts into airpts(i, 1..5) and their lines, its points into
// layer airfoilfile with y times the rib's thickfactor. Writes nothing of another rib.
void store_airfoil(const AirfoilFile& a, Design& d, int i) {
    for (int k = 0; k < 4; ++k) {
        d.airpts(i, k + 1) = a.counts[k];
        d.airfoil_count_line(i, k + 1) = a.count_lines[k];
    }
    d.airpts(i, 5) = d.airpts(i, 2) + d.airpts(i, 3) - 1;
    const double tf = d.rib(i, thickfactor);
    for (int j = 1; j <= a.counts[0]; ++j) {
        d.u(i, j, airfoilfile) = a.x[static_cast<std::size_t>(j - 1)];
        d.v(i, j, airfoilfile) = a.y[static_cast<std::size_t>(j - 1)] * tf;
    }
}

// The file name of rib i without the blanks of its field.
std::string airfoil_file(const Design& d, int i) {
    const std::string& field = d.airfname(i);
    return field.substr(0, field.find_last_not_of(' ') + 1);
}

// The stages join neighbouring ribs point by point with one rib's counts: every rib that has an
// airfoil must have the same four counts as the first one. The message names both files.
void check_equal_counts(const Design& d) {
    int first = 0;
    for (int i = 1; i <= d.nhalfribs; ++i) {
        if (!is_airfoil_name(d.airfname(i))) continue;
        if (first == 0) {
            first = i;
            continue;
        }
        for (int k = 1; k <= 4; ++k) {
            if (d.airpts(i, k) == d.airpts(first, k)) continue;
            throw InputError(airfoil_file(d, i) + ":" + std::to_string(d.airfoil_count_line(i, k)) + ": " +
                             kCountNames[k - 1] + " = " + std::to_string(d.airpts(i, k)) + " differs from the " +
                             std::to_string(d.airpts(first, k)) + " of " + airfoil_file(d, first) + ":" +
                             std::to_string(d.airfoil_count_line(first, k)) + " (rib " + std::to_string(first) +
                             "): every rib's airfoil needs the same counts, the panels join the ribs point by point"
                             " (airfoil file of rib " + std::to_string(i) + ")");
        }
    }
}

// An airfoil file named in section 02, and the first rib (in rib order) that names it.
struct NamedAirfoil {
    std::string name;
    int first_rib = 0;
    AirfoilFile file;
};

}  // namespace

// Reads the airfoil file named in section 02 for every rib 1..nhalfribs whose name ends in "txt";
// a rib with any other name keeps zero counts and no points. Once a file is read, row 0 takes
// rib 1's counts. Files are opened for reading only. A missing file, a malformed item, a file
// shorter than its counts say, counts that do not describe one contour, a point line of more than
// two numbers, or two ribs whose counts differ end the run with an InputError naming the file, its
// line and the rib (the first such rib in rib order). Each file is read once, however many ribs
// name it, and the files are read on several cores; then each rib takes its file's values into
// its own rows.
void read_airfoil_files(Design& d) {
    std::vector<NamedAirfoil> files;
    std::vector<int> file_of(static_cast<std::size_t>(std::max(d.nhalfribs, 0) + 1), -1);
    for (int i = 1; i <= d.nhalfribs; ++i) {
        if (!is_airfoil_name(d.airfname(i))) continue;
        const std::string name = airfoil_file(d, i);
        std::size_t f = 0;
        while (f < files.size() && files[f].name != name) ++f;
        if (f == files.size()) files.push_back({name, i, {}});
        file_of[static_cast<std::size_t>(i)] = static_cast<int>(f);
    }
    // Files in the order of their first rib: the first error in this order is that of the first
    // rib in rib order whose file cannot be read.
    compute_in_parallel(0, static_cast<int>(files.size()) - 1, [&files](int f) {
        NamedAirfoil& a = files[static_cast<std::size_t>(f)];
        try {
            FreeReader r = FreeReader::open(a.name);
            read_airfoil(r, a.file);
        } catch (const InputError& e) {
            throw InputError(std::string(e.what()) + " (airfoil file of rib " + std::to_string(a.first_rib) + ")");
        }
    });
    int most_points = 0;
    for (const NamedAirfoil& a : files) most_points = std::max(most_points, a.file.counts[0]);
    map_spans({point_span(d.u, 1, most_points, airfoilfile), point_span(d.v, 1, most_points, airfoilfile)});
    compute_in_parallel(1, d.nhalfribs, [&](int i) {
        const int f = file_of[static_cast<std::size_t>(i)];
        if (f >= 0) store_airfoil(files[static_cast<std::size_t>(f)].file, d, i);
    });
    check_equal_counts(d);
    if (!files.empty())
        for (int k = 1; k <= 5; ++k) d.airpts(0, k) = d.airpts(1, k);
}

}  // namespace zcp
