#include "app/stages.h"
#include "dxf/dxf.h"
#include "finish/finish.h"

namespace zcp {

// Closes the 3D model, then the plan sheet.
void finish_drawings(Design& d, Sheet& sheet, Model3d& model, bool body_drawn) {
    if (!body_drawn) write_model3d_body(d, model);
    write_dxf_trailer(model);
    write_sheet_texts(d, sheet);
    write_dxf_trailer(sheet);
}

}  // namespace zcp
