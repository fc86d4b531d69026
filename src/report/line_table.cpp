#include "format/record.h"
#include "model/numbers.h"
#include "report/report.h"

namespace zcp {

// Section 4 of the report: every distinct line (suspension lines, then brake lines) with its
// linelist columns, 3D length, cutting length and load, then the totals for both half wings.
// Sets d.sumlinelen: the single-precision sum of the lengths of the lines above level 1 (the risers
// are not counted), one half wing, in cm.
void write_line_table(Design& d, std::string& out) {
    Rec r(out);
    out.push_back('\n');
    out += free_line("4. LINE MATRIX, LINE LENGTHS,AND LINE LOADS:");
    out += free_line("Line-plan- level- order- ap  - r - row - rib -  L    -   length -length_e - load (Kg)");
    out += free_line("------------------------------------------------" "--------------------------");

    float sum = 0.0f;
    for (int n = 1; n <= d.nlines; ++n) {
        r.I(n, 3).X(3);
        for (int c = 1; c <= 7; ++c) r.I(d.linelist(n, c), 3).X(3);
        r.A(" L = ").X(3).F(d.linelen(n), 6, 2).X(3).F(d.linecut(n), 6, 2).X(3).F(d.lineload(n), 6, 2).nl();
        if (d.linelist(n, 2) != 1) sum = static_cast<float>(sum + d.linelen(n));
    }
    d.sumlinelen = static_cast<double>(sum);

    out.push_back('\n');
    r.A("Total line lengths (without loops) = ").X(1).F(static_cast<double>(2.0f * sum / 100.0f), 8, 2).nl();
    const float loops = 2.0f * 20.0f * static_cast<float>(d.nlines) / 100.0f;
    r.A("Total line lengths (with loops) = ").X(1).F(static_cast<double>(loops + 2.0f * sum / 100.0f), 8, 2).nl();
    out += free_line("(estimation of 10 cm additional per loop)");
    out.push_back('\n');
}

}  // namespace zcp
