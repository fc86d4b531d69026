#include "app/stages.h"

namespace zcp {

void write_report(Design& /*d*/, Sheet& /*sheet*/, std::ostream& /*report*/, std::ostream& /*lines*/) {}

}  // namespace zcp
