#pragma once
// The report "zcp-out.txt" section by section, and the lines list "lines.txt". Each writer appends
// its records to a text buffer that the stage writes out in one block.
#include <string>
#include <vector>

#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Items of a free-format line: one blank and the integer right-aligned in 11 columns; one blank and
// the real in its shortest form that reads back to the same double.
void free_int(std::string& t, long long v);
void free_real(std::string& t, double v);

// Banner and sections 1 to 3 (main parameters, calage properties, ribs and cells). Sets flatarea,
// flatspan and flat_aspect_ratio.
void write_report_head(Design& d, std::string& out);
// Section 4, the line table with its totals. Sets sumlinelen (one half wing, single precision).
void write_line_table(Design& d, std::string& out);
// Sections 5 and 6: the adjustment seams of the extrados nose, panels against ribs.
void write_panel_checks(const Design& d, std::string& out);
// Section 7 (written when calvarflag is 1): the riser and calage variation tables and the calage
// diagram in box 2-1.
void write_calage_variation(const Design& d, Sheet& sheet, std::string& out);
// Sections 8 to 11: rod lengths, 3D-shaping zones, length coefficients, airfoil point counts.
void write_report_tail(const Design& d, std::string& out);

// One table of section 7: row i (from 0) at angle alpha[i] (degrees), the change of each riser
// o = 1..n in riser[i][o - 1] (cm) and the calage in % of the central chord.
struct CalageTable {
    std::vector<double> alpha;
    std::vector<std::vector<double>> riser;
    std::vector<double> calage;
};
// The table for `steps` angle steps up to `maxangle` degrees (steps + 1 rows; steps 0 gives the one
// row at alpha 0), the wing turning about its last riser (pivotlast) or its first.
CalageTable calage_table(const Design& d, double maxangle, int steps, bool pivotlast);

// The label of a line: the level digit, a letter and a two-character number.
std::string line_label(int plan, int level, int order, int pathlevels, int anchrow, int anchrib, bool brake);
// The lines list: the cutting length of the lines on anchor row 6, the labels, the first line of
// each plan (firstline), the list itself, and the labels drawn in the line-plan views.
void write_lines_list(Design& d, Sheet& sheet, std::string& out);

}  // namespace zcp
