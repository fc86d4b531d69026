#include <algorithm>
#include <string>
#include <vector>

#include "dxf/in_order.h"
#include "input/freereader.h"
#include "model/errors.h"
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

// One airfoil file as it reads: its four counts (total, last extrados point, inlet points,
// intrados points) and its points, x and y as written.
struct AirfoilFile {
    int counts[4] = {0, 0, 0, 0};
    std::vector<double> x, y;
};

// Reads one airfoil file: the title line, the four counts, then one x, y pair per point.
void read_airfoil(FreeReader& r, AirfoilFile& a) {
    static const char* const counts[4] = {"total points", "last extrados point", "inlet points",
                                          "intrados points"};
    r.skip(1);
    for (int k = 0; k < 4; ++k) {
        const int line = r.line_number();
        r.begin();
        r.get(a.counts[k], counts[k]);
        r.end();
        if (k == 0 && (a.counts[0] < 0 || a.counts[0] > kMaxPoints))
            r.fail(line, std::to_string(a.counts[0]) + " points, an airfoil holds 0 to " + std::to_string(kMaxPoints));
    }
    const std::size_t n = static_cast<std::size_t>(a.counts[0]);
    a.x.assign(n, 0.0);
    a.y.assign(n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        r.begin();
        r.get(a.x[j], "x of an airfoil point");
        r.get(a.y[j], "y of an airfoil point");
        r.end();
    }
}

// Rib i takes an airfoil file: its counts into airpts(i, 1..5), its points into layer airfoilfile
// with y times the rib's thickfactor. Writes nothing of another rib.
void store_airfoil(const AirfoilFile& a, Design& d, int i) {
    for (int k = 0; k < 4; ++k) d.airpts(i, k + 1) = a.counts[k];
    d.airpts(i, 5) = d.airpts(i, 2) + d.airpts(i, 3) - 1;
    const double tf = d.rib(i, thickfactor);
    for (int j = 1; j <= a.counts[0]; ++j) {
        d.u(i, j, airfoilfile) = a.x[static_cast<std::size_t>(j - 1)];
        d.v(i, j, airfoilfile) = a.y[static_cast<std::size_t>(j - 1)] * tf;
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
// shorter than its counts say or more than 500 points end the run with an InputError naming the
// file and the rib (the first such rib in rib order). Each file is read once, however many ribs
// name it, and the files are read on several cores; then each rib takes its file's values into
// its own rows.
void read_airfoil_files(Design& d) {
    std::vector<NamedAirfoil> files;
    std::vector<int> file_of(static_cast<std::size_t>(std::max(d.nhalfribs, 0) + 1), -1);
    for (int i = 1; i <= d.nhalfribs; ++i) {
        const std::string& field = d.airfname(i);
        if (!is_airfoil_name(field)) continue;
        const std::string name = field.substr(0, field.find_last_not_of(' ') + 1);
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
    compute_in_parallel(1, d.nhalfribs, [&](int i) {
        const int f = file_of[static_cast<std::size_t>(i)];
        if (f >= 0) store_airfoil(files[static_cast<std::size_t>(f)].file, d, i);
    });
    if (!files.empty())
        for (int k = 1; k <= 5; ++k) d.airpts(0, k) = d.airpts(1, k);
}

}  // namespace zcp
