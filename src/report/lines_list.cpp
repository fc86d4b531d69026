#include "dxf/dxf.h"
#include "format/record.h"
#include "lines/lines.h"
#include "report/report.h"

namespace zcp {

namespace {

// The letter of an anchor row or a line plan, 1 to 6 giving A to F.
char row_letter(int k) { return k >= 1 && k <= 26 ? static_cast<char>('A' + k - 1) : '*'; }

// A line's number in two characters: two digits from 10 on, else one digit and a blank.
void put_number(std::string& s, int v) {
    if (v > 9) {
        put_i(s, v, 2);
    } else {
        put_i(s, v, 1);
        s.push_back(' ');
    }
}

}  // namespace

// The label of a line: its level; the letter of its anchor row, or of its plan for a riser or an
// upper line that several rows share (level 1 of a path of two levels, levels 1 and 2 of a longer
// path), F for every brake line; its order, or its anchor rib on the last level of its path.
std::string line_label(int plan, int level, int order, int pathlevels, int anchrow, int anchrib, bool brake) {
    std::string s;
    put_i(s, level, 1);
    char letter = row_letter(anchrow);
    if ((level <= 2 && pathlevels > 2) || (level == 1 && pathlevels == 2)) letter = row_letter(plan);
    if (brake) letter = 'F';
    s.push_back(letter);
    put_number(s, level == pathlevels ? anchrib : order);
    return s;
}

// The lines list "lines.txt": the labels and cutting lengths of every line, plan by plan, then the
// brake lines. Sets linelabel, firstline and the cutting length of the lines anchored on row 6 (the
// brake anchors: their 3D length), and writes each label beside its line in the line-plan views.
void write_lines_list(Design& d, Sheet& sheet, std::string& out) {
    Rec r(out);
    out += free_line("Zephyrcanopus");
    out += free_line("List of lines, human readable format");
    out += free_line("Ready also to import in .ods or .xls formats");
    out.push_back('\n');
    out += free_line("Line number - Label - Lenght (cm)");
    out.push_back('\n');

    auto heading = [&](const char* text) {
        out.push_back('\n');
        out += free_line(text);
        out.push_back('\n');
    };
    static const char* const kPlanHeadings[] = {"Plan A", "Plan B", "Plan C", "Plan D", "Plan E"};
    for (int k = 1; k <= 6; ++k) d.firstline(k) = 0;

    for (int n = 1; n <= d.nlines; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), o = d.linelist(n, 3);
        const int pl = d.linelist(n, 5), row = d.linelist(n, 6), b = d.linelist(n, 7);
        d.linelabel(n) = line_label(p, level, o, pl, row, b, n > d.nmainlines);
        if (row == 6) d.linecut(n) = d.linelen(n);

        // A plan's heading stands above its first line, the first plan's too: a plan without lines
        // gets no heading and the next plan's lines keep their own.
        const int before = n == 1 ? 0 : d.linelist(n - 1, 1);
        if (p > before && p >= 1 && p <= 5 && (p <= 3 || n <= d.nmainlines)) {
            d.firstline(p) = n;
            heading(kPlanHeadings[p - 1]);
        }
        if (n == d.nmainlines + 1) {
            d.firstline(6) = n;
            heading("Brake lines");
        }
        r.I(n, 3).X(3).A(d.linelabel(n), 4).X(3).F(d.linecut(n), 5, 1).nl();
    }

    // A plan without lines starts where the next plan starts, so its list is empty and every
    // other plan keeps its own lines; the brake lines start after the suspension lines.
    if (d.firstline(6) == 0) d.firstline(6) = d.nmainlines + 1;
    for (int k = 5; k >= 1; --k)
        if (d.firstline(k) == 0) d.firstline(k) = d.firstline(k + 1);

    // The labels in the line-plan views: seven tenths of the way up each suspension line, at the
    // middle of each brake line.
    const double height = d.markstypes.plotter_extra(mkribnum);
    for (int n = 1; n <= d.nlines; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), o = d.linelist(n, 3);
        const int row = p + 10 * (level - 1);
        const double x1 = d.x1line(row, o), z1 = d.z1line(row, o);
        const double x2 = d.x2line(row, o), z2 = d.z2line(row, o);
        const double x0 = line_view_x(d, p);
        if (n <= d.nmainlines) {
            const double f = static_cast<double>(0.7f);
            draw_text(sheet, x0 + x1 + f * (x2 - x1), line_view_y(d, false) + z1 + f * (z2 - z1), height, 0.0,
                      d.linelabel(n), 7);
        } else {
            draw_text(sheet, x0 + (x1 + x2) / 2.0, line_view_y(d, true) + (z1 + z2) / 2.0, height, 0.0, d.linelabel(n),
                      7);
        }
    }
}

}  // namespace zcp
