#include "input/geometry.h"

#include <string>
#include <utility>

#include "format/record.h"

namespace zcp {

namespace {

// Planform and vault, one line per rib; scales the wing lengths and derives the chord. A rib whose
// trailing edge does not lie behind its leading edge has no chord to carry an airfoil, and a washin
// pivot beyond two chords of the leading edge no place on the rib, and a length beyond 10 km no
// place on a plan: the run ends naming it rather than drawing ribs, panels and lines of no size or
// of no shape.
void read_planform(FreeReader& r, Design& d) {
    const double small = f32(0.01);
    for (int i = 1; i <= d.nhalfribs; ++i) {
        const int line = r.line_number();
        r.begin();
        r.get(d.rib(i, ribnum), "rib number");
        r.get(d.rib(i, planx), "planform x");
        r.get(d.rib(i, planyle), "leading edge y");
        r.get(d.rib(i, planyte), "trailing edge y");
        r.get(d.rib(i, vaultx), "vault x");
        r.get(d.rib(i, vaultz), "vault z");
        r.get(d.rib(i, rollangle), "roll angle");
        r.get(d.rib(i, washpivot), "washin pivot");
        r.get(d.rib(i, washininput), "washin");
        r.end();
        const std::string rib = "rib " + std::to_string(i) + ": ";
        // The rib turns by its washin about the pivot: a pivot far off the rib moves the whole rib
        // by its distance and rounds its points onto each other.
        check_real_range(r, line, "01", rib + "washin pivot", d.rib(i, washpivot), -200.0, 200.0,
                         "per cent of the chord from the leading edge");
        check_real_range(r, line, "01", rib + "roll angle", d.rib(i, rollangle), -kMaxAngle, kMaxAngle, "degrees");
        check_real_range(r, line, "01", rib + "washin", d.rib(i, washininput), -kMaxAngle, kMaxAngle, "degrees");
        if (d.rib(i, washpivot) == 0.0) d.rib(i, washpivot) = small;
        if (i == 1 && d.rib(1, vaultx) == 0.0) d.rib(1, vaultx) = small;
        d.rib1_planx_f32 = f32(d.rib(1, planx));
        const std::pair<int, const char*> lengths[] = {
            {planx, "planform x"}, {planyle, "leading edge y"}, {planyte, "trailing edge y"}, {vaultx, "vault x"}, {vaultz, "vault z"}};
        for (const auto& [c, item] : lengths) {
            d.rib(i, c) = d.rib(i, c) * d.wingscale;
            check_real_range(r, line, "01", rib + item, d.rib(i, c), -kMaxMeasure, kMaxMeasure, "cm, after the wing scale");
        }
        d.rib(i, chord) = d.rib(i, planyte) - d.rib(i, planyle);
        check_chord(r, line, "01", d, i);
        // The ribs run out from the centre: a rib inside the one before it gives a cell of negative
        // width, and a tip at rib 1's place a wing of no span and no area.
        if (i > 1 && d.rib(i, planx) < d.rib(i - 1, planx))
            r.fail(line, "section 01: " + rib + "planform x = " + shortest_text(d.rib(i, planx)) + " lies inside the " +
                             shortest_text(d.rib(i - 1, planx)) + " of rib " + std::to_string(i - 1) +
                             " (cm, after the wing scale; each rib lies at or beyond the one before it)");
        if (i == d.nhalfribs && i > 1 && d.rib(i, planx) == d.rib(1, planx))
            r.fail(line, "section 01: " + rib + "planform x = " + shortest_text(d.rib(i, planx)) +
                             " is that of rib 1: the wing has no span");
    }
}

// The washin of every rib by the law of the header. When the tip chord equals the centre chord there
// is no chord loss to spread the law over: every rib then keeps the centre value (0 in mode 1,
// washinctr in mode 2) and the tip rib gets washintip.
void compute_washin(Design& d) {
    const int m = d.nhalfribs;
    const double c1 = d.rib(1, chord);
    const double dl = f32(c1 - d.rib(m, chord));
    const double centre = d.washinmode == 2 ? d.washinctr : 0.0;
    for (int i = 1; i <= m; ++i) {
        const double loss = c1 - d.rib(i, chord);
        if (d.washinmode == 0) {
            d.rib(i, washin) = d.rib(i, washininput);
        } else if ((d.washinmode == 1 || d.washinmode == 2) && dl == 0.0) {
            d.rib(i, washin) = i == m && m > 1 ? d.washintip : centre;
        } else if (d.washinmode == 1) {
            // No centre term: a washout law keeps the sign of its zero on rib 1.
            d.rib(i, washin) = d.washintip * loss / dl;
        } else if (d.washinmode == 2) {
            d.rib(i, washin) = d.washinctr + d.washinspan * loss / dl;
        }
    }
}

void read_airfoils(FreeReader& r, Design& d) {
    r.skip(4);
    for (int i = 1; i <= d.nhalfribs; ++i) {
        const int line = r.line_number();
        r.begin();
        r.get(d.rib(i, ribnum), "rib number");
        r.get_whole(d.airfname(i), 50, "airfoil file name");
        r.get(d.rib(i, inletstart), "inlet start");
        r.get(d.rib(i, inletend), "inlet end");
        r.get(d.rib(i, inletopen), "inlet open flag");
        r.get(d.rib(i, vertoffset), "vertical offset");
        r.get(d.rib(i, relweight), "relative weight");
        r.get(d.rib(i, minirib), "mini-rib");
        r.end();
        const std::string rib = "rib " + std::to_string(i) + ": ";
        const std::pair<int, const char*> values[] = {{inletstart, "inlet start"}, {inletend, "inlet end"},
                                                      {minirib, "mini-rib"}};
        for (const auto& [c, item] : values)
            check_real_range(r, line, "02", rib + item, d.rib(i, c), -kMaxMeasure, kMaxMeasure, "per cent of the chord");
        check_real_range(r, line, "02", rib + "vertical offset", d.rib(i, vertoffset), -kMaxMeasure, kMaxMeasure, "cm");
        check_real_range(r, line, "02", rib + "relative weight", d.rib(i, relweight), -kMaxMeasure, kMaxMeasure,
                         "a factor");
    }
}

void read_anchors(FreeReader& r, Design& d) {
    r.skip(4);
    for (int i = 1; i <= d.nhalfribs; ++i) {
        d.anchors_row_line(i) = r.line_number();
        r.begin();
        r.get(d.rib(i, ribnum), "rib number");
        r.get(d.rib(i, nanchors), "number of anchors");
        for (int k = 0; k < 5; ++k) r.get(d.rib(i, anchpct1 + k), "anchor position");
        r.get(d.rib(i, brakepct), "brake anchor position");
        r.end();
        const std::string rib = "rib " + std::to_string(i) + ": ";
        for (int k = 0; k < 5; ++k)
            check_real_range(r, d.anchors_row_line(i), "03", rib + "anchor position " + std::to_string(k + 1),
                             d.rib(i, anchpct1 + k), -kMaxMeasure, kMaxMeasure, "per cent of the chord");
        check_real_range(r, d.anchors_row_line(i), "03", rib + "brake anchor position", d.rib(i, brakepct), -kMaxMeasure,
                         kMaxMeasure, "per cent of the chord");
    }
    // Row 0 mirrors rib 1.
    for (int c = 1; c <= 100; ++c) d.rib(0, c) = d.rib(1, c);
    d.rib(0, planx) = -d.rib(1, planx);
    d.rib(0, vaultx) = -d.rib(1, vaultx);
    d.anchors_row_line(0) = d.anchors_row_line(1);
}

}  // namespace

void read_sections_01_03(FreeReader& r, Design& d, std::ostream& console) {
    r.set_section("01");
    read_planform(r, d);
    compute_washin(d);
    console << free_line("01-Planform read");
    r.set_section("02");
    read_airfoils(r, d);
    console << free_line("02-Airfoils read");
    r.set_section("03");
    read_anchors(r, d);
    console << free_line("03-Anchors position read");
}

}  // namespace zcp
