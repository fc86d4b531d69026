#pragma once
// Errors that end a run. main catches them, prints the message on stderr and exits with status 1;
// the output files keep what was written before.
#include <stdexcept>
#include <string>

namespace zcp {

// Malformed or missing input: names the file, the line, the item and what was expected.
struct InputError : std::runtime_error {
    explicit InputError(const std::string& m) : std::runtime_error(m) {}
};

// An index outside a fixed-capacity table, or a count over its capacity.
struct CapacityError : std::runtime_error {
    explicit CapacityError(const std::string& m) : std::runtime_error(m) {}
};

// A write to an output file failed.
struct OutputError : std::runtime_error {
    explicit OutputError(const std::string& m) : std::runtime_error(m) {}
};

}  // namespace zcp
