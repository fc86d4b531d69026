#include <cmath>

#include "app/run.h"
#include "format/record.h"
#include "model/numbers.h"
#include "report/report.h"

namespace zcp {

namespace {

constexpr const char* kDashes49 = "-------------------------------------------------";
constexpr double kFt2PerM2 = static_cast<double>(10.7639f);
constexpr double kMPerFt = static_cast<double>(0.3048f);

// Area of the whole wing in m2 (twice the half wing from the centre line to the tip), with the rib
// spans taken from column `spancol`: planx for the flat area, vaultx for the projected one.
double wing_area(const Design& d, int spancol) {
    auto ch = [&](int h) { return d.rib(h, planyte) - d.rib(h, planyle); };
    double s = d.rib(1, spancol) * ch(1);
    for (int h = 1; h <= d.nhalfribs - 1; ++h)
        s += 0.5 * (ch(h) + ch(h + 1)) * (d.rib(h + 1, spancol) - d.rib(h, spancol));
    return 2.0 * s / 10000.0;
}

void empty(std::string& out) { out.push_back('\n'); }

}  // namespace

// Banner and sections 1 to 3 of the report. Reads the header, the planform and vault of the ribs,
// sections 08 and the trim values; writes flatarea, flatspan and flat_aspect_ratio into d.
void write_report_head(Design& d, std::string& out) {
    Rec r(out);
    const int m = d.nhalfribs;

    empty(out);
    std::string code = "\"Quellanor\"";
    code.resize(50, ' ');
    r.A(" MONTVENTURASTRELLO PARAGLIDING", 31).X(1).A(kVersion, 6).X(1).A("version", 7).X(1).A(code, 50).nl();
    out += free_line("Design of ram-air wings: ribs, panels, lines,");
    out += free_line("cutting plans, 3D model and report.");
    out += free_line("Check every plan before cutting fabric.");
    empty(out);
    out += free_line("Brand: " + d.brand);
    out += free_line((d.wingtype == "pc" ? "Parachute model: " : "Paraglider model: ") + d.model);
    r.A("scale: ", 9).X(3).F(d.wingscale, 7, 5).nl();

    // 1. Main parameters.
    d.flatarea = wing_area(d, planx);
    const double projarea = wing_area(d, vaultx);
    d.flatspan = 2.0 * d.rib(m, planx) / 100.0;
    const double projspan = 2.0 * d.rib(m, vaultx) / 100.0;
    d.flat_aspect_ratio = d.flatspan * d.flatspan / d.flatarea;
    // A tip on the centre line in the front view leaves the wing no projected span: every ratio of
    // that span is 0, also over a projected area or a length that is 0 with it (a ratio over
    // a zero length otherwise keeps its infinity).
    auto of_projspan = [projspan](double numerator, double denominator) {
        return projspan == 0.0 ? 0.0 : numerator / denominator;
    };
    const double projar = of_projspan(projspan * projspan, projarea);
    const double arrow = d.wingscale * (d.rib(m, vaultz) - d.rib(1, vaultz)) / 100.0;
    const double halfspan = 0.5 * projspan * 100.0;
    const double drop = d.lineheight - d.wingscale * d.rib(m, vaultz);
    const double karatip = std::sqrt(halfspan * halfspan + drop * drop) / 100.0;

    empty(out);
    out += free_line("1. MAIN PARAMETERS:");
    out += free_line(kDashes49);
    r.A("Flat area = ").X(1).F(d.flatarea, 5, 2).A(" m2 ").F(d.flatarea * kFt2PerM2, 6, 1).A(" ft2").nl();
    r.A("Flat span = ").X(1).F(d.flatspan, 5, 2).A(" m  ").F(d.flatspan / kMPerFt, 6, 1).A(" ft").nl();
    r.A("Flat A/R = ").X(1).F(d.flat_aspect_ratio, 4, 2).nl();
    empty(out);
    r.A("Projected area = ").X(1).F(projarea, 5, 2).A(" m2 ").F(projarea * kFt2PerM2, 6, 1).A(" ft2").nl();
    r.A("Projected span = ").X(1).F(projspan, 5, 2).A(" m  ").F(projspan / kMPerFt, 6, 1).A(" ft").nl();
    r.A("Projected A/R = ").X(1).F(projar, 4, 2).nl();
    r.A("Flattening = ").X(1).F((d.flatarea - projarea) / d.flatarea, 5, 2).nl();
    empty(out);
    r.A("More geometric parameters:").nl();
    r.A("Vault arrow = ").X(1).F(arrow, 5, 2).A(" m").nl();
    r.A("Proj_span/arrow = ").X(1).F(of_projspan(projspan, arrow), 5, 2).nl();
    r.A("Line heigth (included risers) = ").X(1).F((d.lineheight + d.riserlen) / 100.0, 5, 2).A(" m").nl();
    r.A("Proj_span/Line_heigth = ").X(1).F(of_projspan(100.0 * projspan, d.lineheight), 5, 2).nl();
    r.A("Karabiners - wingtip = ").X(1).F(karatip, 5, 2).A(" m").nl();
    r.A("Proj_span/(Karabiners - wingtip) = ").X(1).F(of_projspan(projspan, karatip), 5, 2).nl();
    empty(out);
    r.A("Wing type is: ").A(d.wingtype.substr(0, 2)).nl();
    empty(out);
    r.A("Planform center of gravity at ").F(d.centroidpc, 5, 2).A(" % from leading edge").nl();

    // 2. Calage properties.
    empty(out);
    out += free_line("2. CALAGE PROPERTIES:");
    out += free_line(kDashes49);
    r.A("finesse GR ").X(1).F(d.glideratio, 5, 2).nl();
    r.A("glide angle ").X(1).F(d.glideangle, 5, 2).nl();
    r.A("AoA ").X(1).F(d.aoa, 5, 2).nl();
    r.A("assiette ").X(1).F(d.trim_angle, 5, 2).nl();
    r.A("total height hcp (inc risers)").X(1).F(d.totheight, 6, 0).A(" cm").nl();
    r.A("risers").X(1).F(d.riserlen, 6, 0).A(" cm").nl();
    r.A("calage, pilot centering % cm").X(1).F(d.calageperc, 6, 2).X(2).F(d.calagex, 6, 2).nl();
    r.A("center pressure (estimation)").A(" cm").X(1).F(d.cpperc, 6, 2).X(2).F(d.cpx, 6, 2).nl();
    r.A("karabiners (x,y,z) ").X(3).F(d.karax, 7, 2).X(3).F(d.karay, 7, 2).X(3).F(d.karaz, 7, 2).nl();

    // 3. Rib properties.
    empty(out);
    out += free_line("3. RIB PROPERTIES:");
    out += free_line(kDashes49);
    std::string t = "Ribs number = ";
    free_int(t, 2LL * m);
    out += free_line(t);
    t = "Cells number = ";
    free_int(t, 2LL * m - 1);
    out += free_line(t);
    if (d.rib(1, planx) < static_cast<double>(0.01f)) out += free_line("Zero-thickness central cell");
    empty(out);
    out += free_line("Rib - Chord - washin - beta ");
    out += free_line(kDashes49);
    for (int h = 1; h <= m; ++h)
        r.I(h, 2).X(5).F(d.rib(h, chord), 6, 2).X(2).F(d.rib(h, washin), 6, 3).X(2).F(d.rib(h, rollangle), 5, 2).nl();
    empty(out);
    out += free_line("Cell   width (cm)");
    r.I(0, 2).X(7).F(2.0 * d.rib(1, planx), 5, 2).nl();
    for (int h = 1; h <= m - 1; ++h) r.I(h, 2).X(5).F(d.rib(h + 1, planx) - d.rib(h, planx), 5, 2).nl();
}

}  // namespace zcp
