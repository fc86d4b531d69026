#include "dxf/dxf.h"
#include "format/record.h"
#include "report/report.h"

namespace zcp {

namespace {

// Writes one table: its heading, the column header (i, alpha, the riser letters, Calage) and one
// row per angle. Only layouts of 2 to 4 risers are written. calagewidth is the width of the calage
// field (5 for the speed table pivoting on the last of four risers, else 6).
void write_table(const CalageTable& t, int n, const char* heading, int calagewidth, std::string& out) {
    if (n < 2 || n > 4) return;
    Rec r(out);
    out.push_back('\n');
    out += free_line(heading);
    out += free_line("-------------------------------------------");
    r.A("i", 2).X(2).A("alpha", 6);
    for (int o = 0; o < n; ++o) r.X(2).A(std::string(1, static_cast<char>('A' + o)), 6);
    r.X(2).A("Calage", 6).nl();
    for (std::size_t i = 0; i < t.alpha.size(); ++i) {
        r.I(static_cast<long long>(i + 1), 2).X(2).F(t.alpha[i], 6, 2);
        for (int o = 0; o < n; ++o) r.X(2).F(t.riser[i][o], 6, 2);
        r.X(2).F(t.calage[i], calagewidth, 2).nl();
    }
}

// The calage diagram of box 2-1: calage (%) across, the front riser's change under the speed
// system and the last riser's change under the trimmers up and down (one fifth of a cm per unit).
void draw_calage_diagram(const Design& d, Sheet& sheet, const CalageTable& speed, const CalageTable& trim) {
    const double ss = d.sheetscale;
    const double h0 = -400.0 * ss, i0 = 1500.0 * ss;
    const float sf = static_cast<float>(2.0 * ss);
    const double s = sf;
    const double w = static_cast<double>(100.0f * sf), hg = static_cast<double>(100.0f * sf);

    line(sheet, h0, i0, h0 + w, i0, 7);
    line(sheet, h0, i0, h0, i0 - hg, 7);
    line(sheet, h0 + w, i0, h0 + w, i0 - hg, 7);
    line(sheet, h0, i0 - hg, h0 + w, i0 - hg, 7);
    for (int k = 1; k <= 9; ++k) {
        const double x = h0 + static_cast<double>(static_cast<float>(10 * k) * sf);
        line(sheet, x, i0, x, i0 - hg, 8);
    }
    for (int k = 1; k <= 19; ++k) {
        const double y = i0 - 5 * k * s;  // double precision: only the verticals are single
        line(sheet, h0, y, h0 + w, y, 9);
    }

    draw_text(sheet, h0 + w / 2.0 - 10.0, i0 + 25.0, 8.0, 0.0, "Calage %", 7);
    draw_text(sheet, h0 - 10.0, i0 + 12.0, 8.0, 0.0, "0 %", 7);
    std::string v;
    Rec(v).F(d.calageperc, 5, 2);
    draw_text(sheet, h0 + s * d.calageperc - 10.0, i0 + 12.0, 8.0, 0.0, v, 7);
    draw_text(sheet, h0 + w, i0 + 12.0, 8.0, 0.0, "100 %", 7);
    draw_text(sheet, h0 - 20.0, i0 - 20.0, 8.0, 90.0, "Speed system (cm)", 1);
    draw_text(sheet, h0 - 10.0, i0, 8.0, 0.0, "0", 1);
    draw_text(sheet, h0 - 10.0, i0 - hg, 8.0, 0.0, "20", 1);
    draw_text(sheet, h0 + w + 20.0, i0 - 20.0, 8.0, 90.0, "Trimer system (cm)", 5);
    draw_text(sheet, h0 + w + 10.0, i0, 8.0, 0.0, "0", 5);
    draw_text(sheet, h0 + w + 10.0, i0 - hg, 8.0, 0.0, "20", 5);

    // The speed-system curve is plotted with the sign of the trimmer curve reversed.
    const int n = d.nrisers;
    if (n < 1) return;
    for (int i = 0; i + 1 < static_cast<int>(speed.alpha.size()) && i < d.nspeed; ++i)
        line(sheet, h0 + s * speed.calage[i], i0 + s * 5.0 * speed.riser[i][0], h0 + s * speed.calage[i + 1],
             i0 + s * 5.0 * speed.riser[i + 1][0], 1);
    // Table c) lists L1 - L0 of each riser (pivot in the first riser); the curve plots L0 - L1.
    for (int i = 0; i + 1 < static_cast<int>(trim.alpha.size()) && i < d.ntrim; ++i)
        line(sheet, h0 + s * trim.calage[i], i0 - s * 5.0 * -trim.riser[i][n - 1], h0 + s * trim.calage[i + 1],
             i0 - s * 5.0 * -trim.riser[i + 1][n - 1], 5);
}

}  // namespace

// Section 7 of the report: the four variation tables a) to d), each written right after it is
// computed, then the calage diagram in box 2-1.
void write_calage_variation(const Design& d, Sheet& sheet, std::string& out) {
    const int n = d.nrisers;
    out.push_back('\n');
    out += free_line("7. CALAGE AND RISERS VARIATIONS WITH ANGLE");
    const CalageTable a = calage_table(d, d.speedmax, d.nspeed, true);
    write_table(a, n, "a) Speed system pivot in last riser:", n == 4 ? 5 : 6, out);
    const CalageTable b = calage_table(d, d.speedmax, d.nspeed, false);
    write_table(b, n, "b) Speed system pivot in first riser:", 6, out);
    const CalageTable c = calage_table(d, d.trimmax, d.ntrim, false);
    write_table(c, n, "c) Trimer system pivot in first riser:", 6, out);
    const CalageTable dd = calage_table(d, d.trimmax, d.ntrim, true);
    write_table(dd, n,
                n == 2 ? "d) Trimer system pivost in last riser:" : "d) Trimer system pivot in last riser:", 6,
                out);
    draw_calage_diagram(d, sheet, a, c);
}

}  // namespace zcp
