#pragma once
// One fuzz input holds a whole wing: the geometry file, then a line "#airfoil#", then the one
// airfoil file, which every airfoil name of the seeds reads ("af.txt"). Shared by the fuzz target
// and the test that runs the inputs it found.
#include <fstream>
#include <string>
#include <string_view>

namespace zcp_fuzz {

inline constexpr std::string_view kSeparator = "\n#airfoil#\n";
inline constexpr const char* kAirfoilName = "af.txt";

// Writes the two files of the input into the folder `dir` (which ends in '/' or is empty).
inline void write_wing(std::string_view input, const std::string& dir) {
    const std::size_t at = input.find(kSeparator);
    const std::string_view geo = input.substr(0, at);
    const std::string_view air = at == std::string_view::npos ? std::string_view() : input.substr(at + kSeparator.size());
    std::ofstream(dir + "zephyrcanopus.txt", std::ios::binary | std::ios::trunc).write(geo.data(), static_cast<std::streamsize>(geo.size()));
    std::ofstream(dir + kAirfoilName, std::ios::binary | std::ios::trunc).write(air.data(), static_cast<std::streamsize>(air.size()));
}

}  // namespace zcp_fuzz
