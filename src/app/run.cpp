#include "app/run.h"

#include <exception>
#include <fstream>
#include <memory>

#include "app/stages.h"
#include "dxf/dxf.h"
#include "dxf/in_order.h"
#include "finish/finish.h"
#include "format/record.h"
#include "input/geometry.h"
#include "model/errors.h"

namespace zcp {

namespace {

void print_banner(std::ostream& con) {
    std::string b;
    Rec r(b);
    r.nl();
    b += free_line("MONTVENTURASTRELLO PARAGLIDING");
    b += free_line("Paragliders and parachutes design program");
    r.nl();
    std::string code = "\"Quellanor\"";
    r.A(" Zephyrcanopus", 14).X(1).A(kVersion, 6).X(1).A("version", 7).X(1);
    code.resize(50, ' ');
    r.A(code, 50).nl();
    r.X(1).A(kReleaseDate, 10).nl();
    r.nl();
    b += free_line("Design of ram-air wings: ribs, panels, lines,");
    b += free_line("cutting plans, 3D model and report.");
    b += free_line("Check every plan before cutting fabric.");
    r.nl();
    con << b;
}

void print_closing(const Design& d, std::ostream& con) {
    std::string b;
    Rec r(b);
    r.nl();
    const float metres = static_cast<float>(2.0f * static_cast<float>(d.sumlinelen) / 100.0f);
    if (d.wingtype == "pc") {
        const float feet = metres / 0.3048f;
        r.A(" Total line length = ").X(1).F(metres, 6, 2).A(" m ").F(feet, 7, 1).A(" ft").nl();
    } else {
        r.A(" Total line length = ").X(1).F(metres, 6, 2).A(" m").nl();
    }
    r.nl();
    if (d.wingtype == "ds" || d.wingtype == "ss") b += free_line("OK, paraglider calculated !");
    if (d.wingtype == "pc") b += free_line("OK, parachute calculated !");
    r.nl();
    b += free_line("Please open the following files:");
    r.nl();
    b += free_line("   zephyrcanopus.dxf");
    b += free_line("   zcp-3d.dxf");
    b += free_line("   zcp-out.txt");
    b += free_line("   lines.txt");
    r.nl();
    con << b;
}

// The design of the last run, kept rather than freed: the process's end gives its memory back at
// once, where freeing its tables one by one would have the system tell every core the run used.
void keep_until_exit(std::unique_ptr<Design> d) {
    static auto* kept = new std::unique_ptr<Design>;
    *kept = std::move(d);
}

void check_stream(std::ostream& s, const char* name) {
    s.flush();
    if (!s) throw OutputError(std::string(name) + ": write failed");
}

// The ribs of the 3D model's body when they were drawn beside the stages before the report:
// whether they were, the error their drawing ended with, if any, and the model's size before them.
struct ModelRibsDrawn {
    bool drawn = false;
    std::exception_ptr error;
    std::size_t model_before = 0;
};

// The panel plans, the marks of the anchors, the middle ribs, the trim, the length ratios, the rib
// marks, the piece end marks, the lines and the colour marks, then the internal ribs. The
// internal ribs write their own tables and the two diagonal-arc columns of the rib table, which
// none of those stages reads or writes, and read nothing those stages write (the rib points, the
// anchors, the mark settings and section 12 are set before them). On several CPUs the internal
// ribs are built beside those stages, into sheet records of their own that then follow theirs in
// the plan: the same bytes, and the same error first, as the plain sequence.
//
// Their 3D records come first in the model unless the lines put the anchor tabs of a
// single-surface wing there before them. Without those, the internal ribs write straight into
// the model, followed by the ribs of the model's body, which read only the rib points, the point
// counts and settings read with the geometry; the model's writer then writes them while the plan's
// writer writes the stages beside them. When one of those stages fails, the model is cut back to
// what it held before, as the plain sequence would have left it (and to its internal ribs when
// the report, which the plain sequence writes before the model's body, fails).
ModelRibsDrawn draw_internal_ribs_beside(Design& d, Sheet& sheet, Model3d& model) {
    auto before_internal_ribs = [&d, &sheet, &model] {
        draw_panel_plans(d, sheet);
        draw_rib_anchor_marks(d, sheet);
        draw_middle_ribs(d, sheet);
        estimate_trim(d, sheet);
        compute_length_ratios(d);
        draw_rib_marks(d, sheet);
        draw_piece_end_marks(d, sheet);
        build_lines(d, sheet, model);
        draw_colour_marks(d, sheet);
    };
    ModelRibsDrawn ribs;
    if (drawing_threads() <= 1) {
        before_internal_ribs();
        build_internal_ribs(d, sheet, model);
        return ribs;
    }
    const bool straight_into_model = d.wingtype != "ss";
    const std::size_t model_before = model.size();
    Sheet ribs_sheet;
    Model3d ribs_model;
    std::exception_ptr internal_ribs_failed;
    try {
        run_beside(before_internal_ribs, [&] {
            try {
                build_internal_ribs(d, ribs_sheet, straight_into_model ? model : ribs_model);
            } catch (...) {
                internal_ribs_failed = std::current_exception();
                return;
            }
            if (!straight_into_model) return;
            ribs.drawn = true;
            ribs.model_before = model.size();
            try {
                write_model3d_ribs(d, model);
            } catch (...) {
                ribs.error = std::current_exception();
            }
        });
    } catch (...) {
        if (straight_into_model) model.cut_back_to(model_before);
        throw;
    }
    sheet.append(ribs_sheet);
    model.append(ribs_model);
    if (internal_ribs_failed) std::rethrow_exception(internal_ribs_failed);
    return ribs;
}

// The report, then the rest of the model's body once its ribs are drawn: the report writes the plan
// sheet, the report, the lines list and a few values of the design that the body does not read,
// the body only the model, so the two run beside each other, the body with the pool. The same
// bytes, and the same error first, as the plain sequence: the ribs' error or the body's after the
// whole report, the report's before any of the body, the model then cut back to its internal ribs.
// Returns whether the body is drawn.
bool write_report_beside_model_body(Design& d, Sheet& sheet, Model3d& model, std::ostream& report,
                                    std::ostream& lines, const ModelRibsDrawn& ribs) {
    if (!ribs.drawn) {
        write_report(d, sheet, report, lines);
        return false;
    }
    std::exception_ptr report_failed, body_failed;
    run_beside(
        [&] {
            try {
                if (ribs.error) std::rethrow_exception(ribs.error);
                write_model3d_lines(d, model);
                write_model3d_section_curves(d, model);
            } catch (...) {
                body_failed = std::current_exception();
            }
        },
        [&] {
            try {
                write_report(d, sheet, report, lines);
            } catch (...) {
                report_failed = std::current_exception();
            }
        });
    if (report_failed) {
        model.cut_back_to(ribs.model_before);
        std::rethrow_exception(report_failed);
    }
    if (body_failed) std::rethrow_exception(body_failed);
    return true;
}

}  // namespace

void run(std::ostream& console) {
    print_banner(console);

    // The output streams in their fixed order. The geometry file is opened for reading only, when
    // it is first read, so a missing file leaves the outputs with their headers.
    Sheet sheet("zephyrcanopus.dxf");
    std::ofstream report("zcp-out.txt", std::ios::binary | std::ios::trunc);
    if (!report) throw OutputError("zcp-out.txt: cannot be opened for writing");
    std::ofstream lines("lines.txt", std::ios::binary | std::ios::trunc);
    if (!lines) throw OutputError("lines.txt: cannot be opened for writing");
    Model3d model("zcp-3d.dxf");
    sheet.start();
    model.start();

    write_dxf_header(sheet);
    write_dxf_header(model);

    auto d = std::make_unique<Design>();
    {
        FreeReader geo = FreeReader::open("zephyrcanopus.txt");
        read_geometry(geo, *d, console);
    }

    if (d->nribs != d->ncells + 1) console << free_line("ERROR: number of cells will be number of ribs -1");
    console << free_line("All data read! Calculus start...") << '\n';

    draw_area_and_box11(*d, sheet, console);
    build_rib_points(*d);
    // The development of the panels reads the rib points, the shaping of the ballooned cells the
    // rib points and the development; they write tables, layers and rib columns of their own,
    // which the rib plans and the overview views neither read nor write: on several CPUs they run
    // beside them, while the plan's writer is busy with their records.
    run_beside(
        [&d, &sheet] {
            draw_rib_plans(*d, sheet);
            draw_overview_views(*d, sheet);
        },
        [&d] {
            develop_panels(*d);
            shape_ballooned_cells(*d);
        });
    // The anchor points are placed before the panel plans, which neither read nor write them,
    // so that the internal ribs that hang from them can be built beside the panel plans.
    place_rib_anchors(*d);
    const ModelRibsDrawn model_ribs = draw_internal_ribs_beside(*d, sheet, model);
    const bool body_drawn = write_report_beside_model_body(*d, sheet, model, report, lines, model_ribs);
    finish_drawings(*d, sheet, model, body_drawn);

    sheet.close();
    model.close();
    check_stream(report, "zcp-out.txt");
    check_stream(lines, "lines.txt");

    print_closing(*d, console);
    keep_until_exit(std::move(d));
}

}  // namespace zcp
