#include "app/stages.h"

namespace zcp {

void draw_area_and_box11(Design& /*d*/, Sheet& /*sheet*/, std::ostream& /*console*/) {}

}  // namespace zcp
