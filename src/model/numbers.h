#pragma once
// Rounding to single precision where the design computes in single precision, the widened
// single-precision constants it uses, and the bound of the wing's lengths.

namespace zcp {

// The barrier keeps the compiler from folding the round trip away (g++ 12 at -O2 drops it when it
// vectorises pairs of such values).
inline double f32(double x) {
    float f = static_cast<float>(x);
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    asm("" : "+x"(f));
#elif defined(__GNUC__)
    asm("" : "+r"(f));
#else
    volatile float vf = f;
    f = vf;
#endif
    return static_cast<double>(f);
}

// The integer part of a real read from the input (truncated toward zero), for counts and indices
// held as reals; a value beyond the int range gives the nearest limit instead of undefined
// behaviour, so a range check or a table's bounds reject it; so does NaN, which gives the lowest
// limit as the processor's own conversion does.
inline int trunc_int(double v) {
    if (v != v) return -2147483647 - 1;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// The largest magnitude of a length (cm, 10 km) or of a value in per cent the wing may take: far
// beyond any wing, and far below the values whose squares and turned points no longer hold their
// digits.
inline constexpr double kMaxMeasure = 1.0e6;

// Single-precision pi, widened (3.1415927410125732).
inline constexpr double pi_f = static_cast<double>(3.14159265358979323846f);

}  // namespace zcp
