#include <string>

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

// One airfoil file into rib i: the title line, the four counts (total, last extrados point, inlet
// points, intrados points), then one x, y pair per point into layer airfoilfile with y times the
// rib's thickfactor. Sets airpts(i, 1..5); reads and writes nothing of another rib.
void read_airfoil(FreeReader& r, Design& d, int i) {
    static const char* const counts[4] = {"total points", "last extrados point", "inlet points",
                                          "intrados points"};
    r.skip(1);
    for (int k = 0; k < 4; ++k) {
        const int line = r.line_number();
        r.begin();
        r.get(d.airpts(i, k + 1), counts[k]);
        r.end();
        if (k == 0 && (d.airpts(i, 1) < 0 || d.airpts(i, 1) > kMaxPoints))
            r.fail(line, std::to_string(d.airpts(i, 1)) + " points, an airfoil holds 0 to " +
                             std::to_string(kMaxPoints));
    }
    d.airpts(i, 5) = d.airpts(i, 2) + d.airpts(i, 3) - 1;
    const double tf = d.rib(i, thickfactor);
    for (int j = 1; j <= d.airpts(i, 1); ++j) {
        double x = 0.0, y = 0.0;
        r.begin();
        r.get(x, "x of an airfoil point");
        r.get(y, "y of an airfoil point");
        r.end();
        d.u(i, j, airfoilfile) = x;
        d.v(i, j, airfoilfile) = y * tf;
    }
}

}  // namespace

// Reads the airfoil file named in section 02 for every rib 1..nhalfribs whose name ends in "txt";
// a rib with any other name keeps zero counts and no points. Once a file is read, row 0 takes
// rib 1's counts. Files are opened for reading only. A missing file, a malformed item, a file
// shorter than its counts say or more than 500 points end the run with an InputError naming the
// file and the rib (the first such rib in rib order). Each rib reads its own file into its own
// rows, so the ribs are read on several cores.
void read_airfoil_files(Design& d) {
    compute_in_parallel(1, d.nhalfribs, [&d](int i) {
        const std::string& field = d.airfname(i);
        if (!is_airfoil_name(field)) return;
        const std::string name = field.substr(0, field.find_last_not_of(' ') + 1);
        try {
            FreeReader r = FreeReader::open(name);
            read_airfoil(r, d, i);
        } catch (const InputError& e) {
            throw InputError(std::string(e.what()) + " (airfoil file of rib " + std::to_string(i) + ")");
        }
    });
    // Every rib with an airfoil name has been read once the loop returns.
    for (int i = 1; i <= d.nhalfribs; ++i)
        if (is_airfoil_name(d.airfname(i))) {
            for (int k = 1; k <= 5; ++k) d.airpts(0, k) = d.airpts(1, k);
            break;
        }
}

}  // namespace zcp
