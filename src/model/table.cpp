#include "model/table.h"

namespace zcp {

void throw_table_index(const char* table, int dim, int index, int lo, int hi) {
    throw CapacityError("table " + std::string(table) + ": index " + std::to_string(index) + " of dimension " +
                        std::to_string(dim) + " lies outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

}  // namespace zcp
