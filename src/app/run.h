#pragma once
#include <ostream>

namespace zcp {

// The version text, shared by the banner, the report and the plan sheet (6 characters).
inline constexpr const char* kVersion = "1.0.0 ";
inline constexpr const char* kReleaseDate = "2026-12-27";

// One whole run in the working directory: reads zephyrcanopus.txt and its airfoil files, writes
// the four output files and the console lines. Throws InputError, CapacityError or OutputError.
void run(std::ostream& console);

}  // namespace zcp
