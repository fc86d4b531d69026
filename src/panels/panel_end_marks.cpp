#include "app/stages.h"

namespace zcp {

void draw_piece_end_marks(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
