#include "app/run.h"
#include "dxf/dxf.h"
#include "finish/finish.h"
#include "format/record.h"

namespace zcp {

namespace {

// The running offset of a list: a list line stands at y = (acc - 700) L + the title's y.
double list_y(float acc, double l, double titley) { return static_cast<double>(acc - 700.0f) * l + titley; }

// Box 1-1: the wing's name and its flat area, span, aspect ratio and number of cells, in two
// columns: the brand and the labels at x0, the model and the values 170 to the right (unscaled).
void box11_data(const Design& d, Sheet& sheet, double x0, double y0) {
    const double l = d.sheetscale;
    const double x1 = x0 + 170.0;
    auto row = [&](double dy, const std::string& left, const std::string& right) {
        draw_text(sheet, x0, y0 - dy * l, 10.0, 0.0, left, 7);
        draw_text(sheet, x1, y0 - dy * l, 10.0, 0.0, right, 7);
    };
    auto real = [](double v) {
        std::string t;
        Rec(t).F(v, 5, 2);
        return t;
    };
    row(300.0, d.brand, d.model);
    row(280.0, "Flat area (m2) : ", real(d.flatarea));
    row(260.0, "Flat span (m) : ", real(d.flatspan));
    row(240.0, "Flat aspect ratio : ", real(d.flat_aspect_ratio));
    // Rib 1 on the centre line: the zero-width centre cell is not counted.
    const int cells = d.rib(1, planx) <= static_cast<double>(0.01f) ? 2 * d.nhalfribs - 2 : 2 * d.nhalfribs - 1;
    std::string t;
    Rec(t).I(cells, 3);
    row(220.0, "Cells number : ", t);
}

// The edge names of a panel box: the leading edge at the top for the extrados boxes, the trailing
// edge at the top for the intrados boxes.
void panel_edges(const Design& d, Sheet& sheet, double x, double y, bool extrados) {
    const double l = d.sheetscale;
    draw_text(sheet, x, y - 810.0 * l, 10.0, 0.0, extrados ? "Leading edge" : "Trailing edge", 7);
    draw_text(sheet, x, y - 160.0 * l, 10.0, 0.0, extrados ? "Trailing edge" : "Leading edge", 7);
}

// Box 1-7: every rod set with its groups and the length of each rod, one running list; each set
// is shifted down by a further 40.
void rods_list(const Design& d, Sheet& sheet, double x, double y) {
    const double l = d.sheetscale;
    const double xl = x + 400.0 * l;
    float acc = 0.0f;
    for (int c = 1; c <= d.rod_set_count; ++c) {
        const double dy = static_cast<double>(40.0f * static_cast<float>(c - 1));
        std::string t;
        Rec(t).A("List of nylon rods (bloc ", 25).I(c, 2).A(")", 1);
        draw_text(sheet, xl, list_y(acc, l, y) + dy, d.titleh, 0.0, t, 7);
        for (int a = 1; a <= d.rod_sets(c, 3); ++a) {
            acc += 15.0f;
            t.clear();
            Rec(t).A("Group ", 5).I(a, 3);
            draw_text(sheet, xl, list_y(acc, l, y) + dy, d.noteh, 0.0, t, 7);
            for (int r = d.rod_groups(c, a, 2); r <= d.rod_groups(c, a, 3); ++r) {
                acc += 15.0f;
                t.clear();
                Rec(t).A("Jonc ", 5).I(r, 3).X(2).F(d.rod_lengths(r, c, a, 2), 7, 1);
                draw_text(sheet, xl, list_y(acc, l, y) + dy, d.noteh, 0.0, t, 7);
            }
        }
    }
}

// A line list: the header, then lines `first` to `last` with their labels and cutting lengths.
void line_list(const Design& d, Sheet& sheet, double x, double y, int first, int last) {
    const double l = d.sheetscale;
    const double xl = x - 500.0 * l;
    draw_text(sheet, xl, y - 718.0 * l, 12.0, 0.0, "Line - Label - Length", 7);
    float acc = 0.0f;
    for (int n = first; n <= last; ++n) {
        acc += 18.0f;
        std::string t;
        Rec(t).I(n, 3).X(3).A(d.linelabel(n), 4).X(3).F(d.linecut(n), 5, 1);
        draw_text(sheet, xl, list_y(acc, l, y), 12.0, 0.0, t, 7);
    }
}

// Box 4-7: the general notes, the units and sewing widths, the number legend.
void general_notes(const Design& d, Sheet& sheet, double xt, double yt) {
    const double l = d.sheetscale;
    struct Note {
        float step;
        const char* text;
    };
    static const Note kNotes[] = {
        {30, "1-1: Planform and vault view (informative)"},
        {15, "1-2: Ribs for plotter, one side"},
        {15, "1-3: Extrados panels for plotter, one side"},
        {15, "1-4: Ribs for laser cutting, one side. Units cm"},
        {15, "1-5: Extrados for laser cutting, one side.Units cm"},
        {15, "1-6: Middle unloaded ribs for laser cutting, "},
        {15, "     one side Units cm"},
        {15, "1-7: Rods pockets and nylons lengths, mylars"},
        {15, "1-8: Intermediate and ovalized airfoils"},
        {30, "2-1: Calage estimation, speed and trim systems"},
        {15, "2-2: Ribs printed with washin angle (informative)"},
        {15, "2-3: Intrados panels for plotter, one side"},
        {15, "2-4: Mini-ribs horizontal and diagonal"},
        {15, "2-5: Intrados for laser cutting, one side"},
        {15, "2-6: Full diagonal ribs laser, one side"},
        {15, "2-7: Free"},
        {30, "3-1: Upper view 3D (informative)"},
        {15, "3-2: Lines A"},
        {15, "3-3: Lines B"},
        {15, "3-4: Lines C"},
        {15, "3-5: Lines D"},
        {15, "3-6: V-rib type-6"},
        {15, "3-7: Free"},
        {30, "4-1: Vault view (informative)"},
        {15, "4-2: Lateral view (informative)"},
        {15, "4-3: Brake distribution (informative)"},
        {15, "4-4: Free"},
        {15, "4-5: Brake lines"},
        {15, "4-6: Free"},
        {15, "4-7: General notes"},
    };
    float acc = 0.0f;
    const double xn = xt - 500.0 * l;
    draw_text(sheet, xn, list_y(acc, l, yt), d.titleh, 0.0, "PLANS GENERAL NOTES", 7);
    for (const Note& n : kNotes) {
        acc += n.step;
        draw_text(sheet, xn, list_y(acc, l, yt), d.noteh, 0.0, n.text, 7);
    }

    // Units and the sewing widths (mm), the lateral offset of the points, the mark distance (cm).
    struct Width {
        float step;
        int labelw;
        const char* label;
        double value;
    };
    const Width kWidths[] = {
        {30, 32, "Lateral width in extrados (mm): ", d.sewext},
        {15, 31, "Width in leading edge ex (mm): ", d.sewextle},
        {15, 32, "Width in trailing edge ex (mm): ", d.sewextte},
        {15, 32, "Lateral width in intrados (mm): ", d.sewint},
        {15, 31, "Width in leading edge in (mm): ", d.sewintle},
        {15, 32, "Width in trailing edge in (mm): ", d.sewintte},
        {15, 28, "Lateral width in ribs (mm): ", d.sewrib},
        {15, 30, "Lateral width in V-ribs (mm): ", 10.0 * d.sewvrib},  // held in cm
        {15, 35, "General offset lateral points (mm): ", d.markstypes.table_extra(mkpoints)},
    };
    acc = 0.0f;
    const double xu = xt - 100.0 * l;
    draw_text(sheet, xu, list_y(acc, l, yt), d.titleh, 0.0, "UNITS", 7);
    acc += 30.0f;
    draw_text(sheet, xu, list_y(acc, l, yt), d.noteh, 0.0, "Main units are centimeters. Scale x10 to use in mm", 7);
    acc += 30.0f;
    draw_text(sheet, xu, list_y(acc, l, yt), d.titleh, 0.0, "WIDTHS FOR SEWING AND OFFSETS ", 7);
    for (const Width& w : kWidths) {
        acc += w.step;
        std::string t;
        Rec(t).A(w.label, w.labelw).F(w.value, 6, 2);
        draw_text(sheet, xu, list_y(acc, l, yt), d.noteh, 0.0, t, 7);
    }
    acc += 30.0f;
    std::string t;
    Rec(t).A("Distance between equidistant", 28).A(" points (cm): ", 14).F(d.markdist, 6, 2);
    draw_text(sheet, xu, list_y(acc, l, yt), d.noteh, 0.0, t, 7);

    // The legend: every rib number of the half wing beside its dot code.
    acc = 0.0f;
    const double xr = xt + 300.0 * l;
    draw_text(sheet, xr, list_y(acc, l, yt), d.titleh, 0.0, "\"ROMAN\" NUMBERS CODIFICATION", 7);
    acc += 15.0f;
    draw_text(sheet, xr, list_y(acc, l, yt), d.titleh, 0.0, "Numbering panels, ribs, mini-ribs, V-ribs", 7);
    acc += 30.0f;
    for (int i = 1; i <= d.nhalfribs; ++i) {
        const double y = list_y(acc, l, yt);
        t.clear();
        Rec(t).A("Number ", 7).I(i, 3).A(" = ", 3);
        draw_text(sheet, xr, y, d.noteh, 0.0, t, 7);
        draw_dot_number(sheet, d.markstypes, i, xt + 400.0 * l, y, 0.0, 3.0, 7);
        acc += 15.0f;
    }
}

}  // namespace

// The texts of the plan sheet, in their writing order: the header above the sheet, then box by
// box, row by row, each title followed by the texts of its box; box 4-8's title comes last.
void write_sheet_texts(Design& d, Sheet& sheet) {
    static const char* const kTitles[4][8] = {
        {"1-1 PLANFORM AND VAULT", "1-2 RIBS", "1-3 EXTRADOS PANELS", "1-4 RIBS (FOR CUTTING TABLE)",
         "1-5 EXTRADOS PANELS (FOR CUTTING TABLE)", "1-6 MIDDLE UNLOADED RIBS", "1-7 NYLON RODS POCKETS, NOSE MYLARS",
         "1-8 MIDDLE AND MIDDLE OVALIZED AIRFOILS"},
        {"2-1 CALAGE ESTIMATION", "2-2 RIBS WASHIN ANGLE", "2-3 INTRADOS PANELS", "2-4 MINI-RIBS",
         "2-5 INTRADOS PANELS (FOR CUTTING TABLE)", "2-6 FULL DIAGONAL RIBS", "2-7", "2-8"},
        {"3-1 UPPER VIEW", "3-2 LINES A", "3-3 LINES B", "3-4 LINES C", "3-5 LINES D", "3-6 V-rib Type-6", "3-7",
         "3-8"},
        {"4-1 VAULT VIEW", "4-2 LATERAL VIEW", "4-3 BRAKE DISTRIBUTION", "4-4", "4-5 BRAKES", "4-6",
         "4-7 GENERAL NOTES", "4-8"},
    };
    const double l = d.sheetscale;
    draw_text(sheet, -630.0 * l, -100.0 * l, 50.0, 0.0, d.brand, 3);
    draw_text(sheet, 600.0 * l, -100.0 * l, 50.0, 0.0, d.model, 1);
    draw_text(sheet, 1400.0 * l, -100.0 * l, 50.0, 0.0, kVersion, 3);

    double y = 800.0 * l;
    for (int r = 1; r <= 4; ++r) {
        double x = 0.0;
        for (int c = 1; c <= 8; ++c) {
            if (r == 4 && c == 8) {
                // The last title, after the notes of box 4-7.
                draw_text(sheet, x, y, 12.0, 0.0, kTitles[3][7], 7);
                break;
            }
            draw_text(sheet, x, y, 12.0, 0.0, kTitles[r - 1][c - 1], 7);
            const int box = 10 * r + c;
            switch (box) {
                case 11: box11_data(d, sheet, x, y); break;
                case 13: case 15: panel_edges(d, sheet, x, y, true); break;
                case 23: case 25: panel_edges(d, sheet, x, y, false); break;
                case 17:
                    if (d.rod_mode > 0) rods_list(d, sheet, x, y);
                    break;
                case 32: case 33: case 34: case 35: {
                    // Plan A to D: its lines run up to the first line of the next plan, or to the
                    // last suspension line for the last plan.
                    const int p = c - 1;
                    if (d.nplans >= p) {
                        if (d.nplans == p) d.firstline(p + 1) = d.nmainlines + 1;
                        line_list(d, sheet, x, y, d.firstline(p), d.firstline(p + 1) - 1);
                    }
                    break;
                }
                case 45: line_list(d, sheet, x, y, d.nmainlines + 1, d.nlines); break;
                case 47: general_notes(d, sheet, x, y); break;
                default: break;
            }
            x += 1260.0 * l;
        }
        y += static_cast<double>(890.95f) * l;
    }
}

}  // namespace zcp
