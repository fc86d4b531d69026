#include "app/stages.h"
#include "dxf/dxf.h"
#include "finish/finish.h"

namespace zcp {

// Closes the 3D model, then the plan sheet.
void finish_drawings(Design& d, Sheet& sheet, Model3d& model, const ModelRibsDrawn& ribs) {
    if (!ribs.drawn) {
        write_model3d_body(d, model);
    } else {
        if (ribs.error) std::rethrow_exception(ribs.error);
        write_model3d_lines(d, model);
        write_model3d_section_curves(d, model);
    }
    write_dxf_trailer(model);
    write_sheet_texts(d, sheet);
    write_dxf_trailer(sheet);
}

}  // namespace zcp
