#pragma once
// Rounding to single precision where the design computes in single precision, and the widened
// single-precision constants it uses.

namespace zcp {

inline double f32(double x) { return static_cast<double>(static_cast<float>(x)); }

// Single-precision pi, widened (3.1415927410125732).
inline constexpr double pi_f = static_cast<double>(3.14159265358979323846f);

}  // namespace zcp
