#include "input/geometry.h"

namespace zcp {

// The 26 header lines: brand, model, the two scales, cells and ribs, the washin law and the wing
// type, each on its own line between free lines. Derives nhalfribs and the washin span.
void read_header(FreeReader& r, Design& d) {
    r.set_section("header");
    r.skip(9);
    r.begin(); r.get(d.brand, 50, "brand"); r.end();
    r.skip();
    r.begin(); r.get(d.model, 50, "model"); r.end();
    r.skip();
    const int scale_line = r.line_number();
    r.begin(); r.get(d.sheetscale, "layout factor"); r.end();
    check_real_range(r, scale_line, "header", "layout factor", d.sheetscale, -kMaxMeasure, kMaxMeasure, "a factor");
    r.skip();
    r.begin(); r.get(d.wingscale, "wing scale"); r.end();
    r.skip();
    const int cells_line = r.line_number();
    r.begin(); r.get(d.ncells, "number of cells"); r.end();
    // 200 cells would give a 101st half rib: the per-rib tables hold rows 0 to 100.
    check_range(r, cells_line, "header", "number of cells", d.ncells, 0, 2 * kMaxRibRow - 1);
    r.skip();
    r.begin(); r.get(d.nribs, "number of ribs"); r.end();
    r.skip();
    // The washin line: a third value only for mode 2. The angles turn ribs: beyond a full turn they
    // name no rib position.
    const int washin_line = r.line_number();
    r.begin();
    r.get(d.washintip, "washin");
    r.get(d.washinmode, "washin mode");
    if (d.washinmode == 2) r.get(d.washinctr, "central washin");
    r.end();
    check_real_range(r, washin_line, "header", "washin", d.washintip, -kMaxAngle, kMaxAngle, "degrees");
    if (d.washinmode == 2)
        check_real_range(r, washin_line, "header", "central washin", d.washinctr, -kMaxAngle, kMaxAngle, "degrees");
    if (d.washinmode == 2) d.washinspan = d.washintip - d.washinctr;
    r.skip();
    const int type_line = r.line_number();
    r.begin(); r.get(d.wingtype, 2, "wing type"); r.get(d.keep_anchor_a, "keep row A option"); r.end();
    // Every stage draws one of the three kinds of wing; another type would be drawn as none of them.
    if (d.wingtype != "ds" && d.wingtype != "ss" && d.wingtype != "pc")
        r.fail(type_line, "section header: wing type \"" + printable(d.wingtype) +
                              "\" is none of \"ds\", \"ss\" and \"pc\"");
    r.skip(2);

    d.nhalfribs = static_cast<int>(static_cast<float>(d.ncells) / 2.0f) + 1;
}

}  // namespace zcp
