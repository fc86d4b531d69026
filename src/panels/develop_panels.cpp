#include "app/stages.h"

namespace zcp {

void develop_panels(Design& /*d*/) {}

}  // namespace zcp
