#include "app/stages.h"

namespace zcp {

void draw_colour_marks(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
