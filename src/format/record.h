#pragma once
// Fixed-width record formatting with Fortran edit descriptors (Iw, Fw.d, Aw, A, nX, slash), appended
// to a text buffer. Built for the hot path: no streams, no locale, one pass per field.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zcp {

// A number is never lost to its field: a value that needs more than w columns is written in exactly
// the columns it needs, with no blank before it, and a value that fits is right-aligned in w.

// Iw: right-aligned in w columns, or in as many as the value needs.
void put_i(std::string& out, long long v, int w);
// Fw.d: d decimals, rounded to nearest (ties to even on the exact binary value), right-aligned;
// the leading 0 of a value below 1 only when there is room, else as many columns as the value
// needs. NaN and the infinities are written only when they fit, else w asterisks.
void put_f(std::string& out, double v, int w, int d);
// The most columns a field can take at p: w, or the widest value when that is wider (the sign and
// 19 digits of an integer; the sign, 309 digits of the largest double, the point and d decimals).
constexpr int i_field_room(int w) { return w > 20 ? w : 20; }
constexpr int f_field_room(int w, int d) { return w > 311 + d ? w : 311 + d; }
// The same two descriptors written at p, which has room for i_field_room / f_field_room columns;
// each returns the end of the field. The record writers of the hot path build whole records this way.
char* put_i_at(char* p, long long v, int w);
char* put_f_at(char* p, double v, int w, int d);
// Fw.d with the width and the decimals known where it is written (the fields of the DXF records,
// millions per plan sheet): exactly put_f_at(p, v, W, D), built in a few word-wide steps when the
// value fits; p needs the same room.
template <int W, int D>
char* put_f_at(char* p, double v);

// Aw: shorter text right-aligned after blanks, longer text cut to its first w characters.
void put_a(std::string& out, std::string_view s, int w);
// nX: n blanks.
void put_x(std::string& out, int n);

// One record (or several, with nl()) built field by field into a buffer.
class Rec {
public:
    explicit Rec(std::string& out) : out_(out) {}
    Rec& I(long long v, int w) { put_i(out_, v, w); return *this; }
    Rec& F(double v, int w, int d) { put_f(out_, v, w, d); return *this; }
    Rec& A(std::string_view s, int w) { put_a(out_, s, w); return *this; }
    Rec& A(std::string_view s) { out_.append(s); return *this; }
    Rec& X(int n) { put_x(out_, n); return *this; }
    Rec& nl() { out_.push_back('\n'); return *this; }  // the slash, and the end of a record

private:
    std::string& out_;
};

// A free-format line: one blank, then the texts one after another, then LF.
std::string free_line(std::string_view text);

namespace format_detail {

// The eight decimal digits of x < 10^8, leading zeros included, as eight characters in memory order
// (most significant first, on a little-endian machine): halves, quarters and digits are split in
// parallel lanes of one 64-bit word, each split a multiplication by a reciprocal that is exact in
// its range.
inline std::uint64_t eight_digits(std::uint64_t x) {
    const std::uint32_t x32 = static_cast<std::uint32_t>(x);  // a 32-bit division is a cheaper product
    std::uint64_t t = (x32 / 10000) | (std::uint64_t(x32 % 10000) << 32);     // 4-digit lanes
    const std::uint64_t h2 = ((t * 10486) >> 20) & 0x0000007F0000007FULL;  // / 100 in each lane
    t = h2 | ((t - h2 * 100) << 16);                                          // 2-digit lanes
    const std::uint64_t h1 = ((t * 103) >> 10) & 0x000F000F000F000FULL;    // / 10 in each lane
    t = h1 | ((t - h1 * 10) << 8);                                            // digit lanes
    return t + 0x3030303030303030ULL;
}

// The scaled value |v| 10^d rounded to the integer n, when that rounding is unambiguous: t carries
// at most a few units in its last place of error, so unless its fraction lies within that error of
// one half, rounding it gives the digits of the exact binary value. False for a tie within the
// error, for a value of 4e15 or more, NaN and infinities: the exact decimal expansion decides.
inline bool round_scaled(double t, std::uint64_t& n) {
    if (!(t < 4e15)) return false;
    const std::int64_t whole = static_cast<std::int64_t>(t);  // the floor of 0 <= t < 2^63
    const double frac = t - static_cast<double>(whole);
    const double err = t * (4 * DBL_EPSILON) + DBL_MIN;
    if (std::fabs(frac - 0.5) <= err) return false;
    n = static_cast<std::uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
    return true;
}

// The same rounding for a scaled value t = |v| 10^d below 99999999, in integer steps. t is the
// exact product rounded once, and rounding keeps order while m + 1/2 is a double: t below m + 1/2
// means the product is below it, t above means the product is above; only at t = m + 1/2 itself may
// the product lie on either side or be a tie. q = floor(t 2^26) (both steps exact) shows the side
// by its fraction: below one half, below; above one half, above; one half, t lies in
// [m + 1/2, m + 1/2 + 2^-26), a tie or close to one, which the exact decimal expansion decides.
// Adding one half to q before dropping its fraction rounds it (by the same order the product lies
// between floor(t) - 1/2 and floor(t) + 3/2).
inline bool round_scaled_below_1e8(double t, std::uint64_t& n) {
    constexpr std::uint64_t half = std::uint64_t(1) << 25;  // one half in units of 2^-26
    const std::uint64_t q = static_cast<std::uint64_t>(static_cast<std::int64_t>(t * 67108864.0));
    if ((q & (2 * half - 1)) == half) return false;
    n = (q + half) >> 26;
    return true;
}

constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Whether the host stores the low byte of a word first, which eight_digits relies on.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kLittleEndian = true;
#else
constexpr bool kLittleEndian = false;
#endif

// Fw.d of a scaled value n = round(|v| 10^D) below 10^8 (the common case: a sheet coordinate below
// 10^4 with four decimals, a 3D coordinate below 10^5 with three): the eight digits of n come out
// of one word, its first 8 - D digits those before the point and its last D the decimals, so the
// field is that word with its leading zeros turned to blanks (all but the digit before the point),
// the sign in the blank before the first digit and the point put in after the first 8 - D
// characters; no step depends on the number of digits. Null when the value needs more columns
// than the field has.
template <int W, int D>
char* put_scaled_below_1e8(char* p, std::uint64_t n, bool neg) {
    constexpr int A = W - D - 1;  // columns before the point
    constexpr int K = 8 - D;      // digits of the word before the point
    if constexpr (A <= K) {       // a field too narrow for some of them: n below 10^(A + D), the sign included
        if (n >= kPow10[A + D - (neg ? 1 : 0)]) return nullptr;
        if constexpr (A == 1) {  // a negative value gives up its 0 for the sign
            if (neg) return nullptr;
        }
    }
    // 1 in each leading zero of the word but the digit before the point: the digit of 10^(7 - i)
    // in byte i is one when n < 10^(7 - i), a borrow out of n - 10^(7 - i).
    std::uint64_t blanks = 0;
    for (int i = 0; i < K - 1; ++i) blanks |= ((n - kPow10[7 - i]) >> 63) << (8 * i);
    const std::uint64_t sign_at = blanks & ~(blanks >> 8);  // 1 in the last of them
    const std::uint64_t minus = static_cast<std::uint64_t>(neg) * (' ' ^ '-');  // turns a blank into the sign
    const std::uint64_t c = eight_digits(n) ^ (blanks * ('0' ^ ' ')) ^ (sign_at * minus);
    if constexpr (A >= K) {
        if constexpr (A > K) {  // blanks before the word, the sign in the last when no blank leads the word
            std::memset(p, ' ', A - K - 1);
            p[A - K - 1] = static_cast<char>(' ' ^ (blanks == 0 ? minus : 0));
        }
        std::memcpy(p + (A - K), &c, 8);  // the digits before the point, then the decimals one column early
    } else {  // the word's first K - A characters, blanks, fall outside the field
        const std::uint64_t shown = c >> (8 * (K - A));
        std::memcpy(p, &shown, W);
    }
    p[A] = '.';
    const std::uint64_t decimals = c >> (8 * K);
    std::memcpy(p + A + 1, &decimals, D);
    return p + W;
}

// Fw.d of v whose scaled value t = |v| 10^D is 99999999 or more, NaN or infinite: when t rounds
// unambiguously (round_scaled) to n with at most 8 digits before the point that fit, those digits
// and the decimals from one eight_digits word each, else through put_f_at(p, v, W, D). The rare
// fields, kept apart from the common ones.
template <int W, int D>
char* put_f_wide_at(char* p, double v, double t) {
    constexpr int A = W - D - 1;  // columns before the point
    std::uint64_t n;
    if (!round_scaled(t, n)) return put_f_at(p, v, W, D);
    const std::uint64_t ip = n / kPow10[D], fp = n % kPow10[D];
    const bool neg = std::signbit(v);
    const int nd = 1 + (ip >= 10) + (ip >= 100) + (ip >= 1000) + (ip >= 10000) + (ip >= 100000) +
                   (ip >= 1000000) + (ip >= 10000000);  // digits before the point
    if (ip >= 100000000 || nd + (neg ? 1 : 0) > A) return put_f_at(p, v, W, D);
    // Before the point: the eight digits with their leading zeros turned to blanks and the sign
    // in the blank before the first digit.
    std::uint64_t whole = eight_digits(ip);
    if (nd < 8) {
        const std::uint64_t lead = (std::uint64_t(1) << (8 * (8 - nd))) - 1;
        whole = (whole & ~lead) | (0x2020202020202020ULL & lead);
        if (neg) whole = (whole & ~(std::uint64_t(0xFF) << (8 * (7 - nd)))) | (std::uint64_t('-') << (8 * (7 - nd)));
    }
    char* q = p;
    if constexpr (A > 8) {
        std::memset(q, ' ', A - 8);
        if (neg && nd == 8) q[A - 9] = '-';
        q += A - 8;
        std::memcpy(q, &whole, 8);
        q += 8;
    } else {
        const std::uint64_t tail = whole >> (8 * (8 - A));
        std::memcpy(q, &tail, A);
        q += A;
    }
    *q++ = '.';
    const std::uint64_t dec = eight_digits(fp) >> (8 * (8 - D));
    std::memcpy(q, &dec, D);
    return p + W;
}

#if defined(__SSE2__)
// Fields in pairs (SSE2, the baseline of x86-64): the steps above for two values at once, one in
// each 64-bit lane of a register, so that a record writer builds the fields of one record together.
// Where SSE2 is not there, the record writers build their fields one by one.

// The sign of each value of a pair as a lane of ones (negative, -0 included) or zeros.
inline __m128i pair_signs(__m128d v) {
    return _mm_shuffle_epi32(_mm_srai_epi32(_mm_castpd_si128(v), 31), _MM_SHUFFLE(3, 3, 1, 1));
}

// n = round(|v| 10^D) of each value of a pair, as a double, and a bit per lane (1 and 2) set when
// that n is right and below the lane's limit (at most 10^8). t = |v| 10^D plus 2^52 minus 2^52 is
// t rounded to nearest, which is the rounding of the exact product unless t lies on a half (by the
// order argument of round_scaled_below_1e8): a half, NaN, the infinities and values at or above
// the limit leave their bit clear, for the general path.
template <int D>
inline int round_pair(__m128d v, __m128d limit, __m128d& n) {
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d t = _mm_mul_pd(_mm_and_pd(v, magnitude), _mm_set1_pd(static_cast<double>(kPow10[D])));
    const __m128d two52 = _mm_set1_pd(4503599627370496.0);
    n = _mm_sub_pd(_mm_add_pd(t, two52), two52);
    const __m128d half = _mm_cmpeq_pd(_mm_and_pd(_mm_sub_pd(t, n), magnitude), _mm_set1_pd(0.5));
    return _mm_movemask_pd(_mm_andnot_pd(half, _mm_cmplt_pd(n, limit)));
}

// The digits of four scaled values n0 .. n3 (integers below 10^(4 + S) as doubles), each split at
// 10^S into the four digits of n / 10^S and the four of n % 10^S, as eight digit values (0 to 9)
// in memory order in a 64-bit lane: n0 and n1 in `first`, n2 and n3 in `second`. The doubles
// 10^-4 and 10^-3 lie just above their values, so n 10^-S rounded lies in [n / 10^S, n / 10^S + 1)
// and its integer part is the quotient. Each 16-bit part x < 10^4 gives its digits by three
// divisions by 10, each (x 6554) >> 16, exact below 10^4.
template <int S>
inline void four_field_digits(__m128d n01, __m128d n23, __m128i& first, __m128i& second) {
    static_assert(S == 3 || S == 4, "10^-S is a double just above its value for these");
    const __m128d inverse = _mm_set1_pd(S == 4 ? 1e-4 : 1e-3);
    const __m128i n = _mm_unpacklo_epi64(_mm_cvttpd_epi32(n01), _mm_cvttpd_epi32(n23));
    const __m128i q = _mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_mul_pd(n01, inverse)),
                                         _mm_cvttpd_epi32(_mm_mul_pd(n23, inverse)));
    // n % 10^S from the low 16 bits of n - q 10^S, moved beside q: the parts q0 r0 q1 r1 .. q3 r3.
    const __m128i r = _mm_sub_epi16(n, _mm_mullo_epi16(q, _mm_set1_epi32(static_cast<int>(kPow10[S]))));
    const __m128i x = _mm_or_si128(q, _mm_slli_epi32(r, 16));
    const __m128i by10 = _mm_set1_epi16(6554), ten = _mm_set1_epi16(10);
    const __m128i x1 = _mm_mulhi_epu16(x, by10);
    const __m128i d3 = _mm_sub_epi16(x, _mm_mullo_epi16(x1, ten));
    const __m128i x2 = _mm_mulhi_epu16(x1, by10);
    const __m128i d2 = _mm_sub_epi16(x1, _mm_mullo_epi16(x2, ten));
    const __m128i d0 = _mm_mulhi_epu16(x2, by10);
    const __m128i d1 = _mm_sub_epi16(x2, _mm_mullo_epi16(d0, ten));
    // From four planes of digits to the four digits of each part side by side.
    const __m128i d02 = _mm_packus_epi16(d0, d2), d13 = _mm_packus_epi16(d1, d3);
    const __m128i d01 = _mm_unpacklo_epi8(d02, d13), d23 = _mm_unpackhi_epi8(d02, d13);
    first = _mm_unpacklo_epi16(d01, d23);
    second = _mm_unpackhi_epi16(d01, d23);
}

// The columns of two fields from their digit lanes, as in put_scaled_below_1e8: the leading zero
// bytes of each lane before its byte `keep` (a 1 in bit 0 of the byte of the digit before the
// point) turned to blanks, the sign of a `negative` lane in the last of them, and every byte or-ed
// with its character bits in `chars` ('0' for a digit).
inline __m128i pair_columns(__m128i digits, __m128i keep, __m128i negative, __m128i chars) {
    const __m128i first = _mm_or_si128(digits, keep);
    const __m128i lowest = _mm_and_si128(first, _mm_sub_epi64(_mm_setzero_si128(), first));
    const __m128i blanks = _mm_and_si128(_mm_add_epi64(lowest, _mm_set1_epi32(-1)), _mm_set1_epi8('0' ^ ' '));
    const __m128i last = _mm_and_si128(_mm_xor_si128(blanks, _mm_srli_epi64(blanks, 8)), negative);
    // 1 in the sign's byte, times ' ' ^ '-' in its 16-bit lane.
    const __m128i sign = _mm_mullo_epi16(_mm_srli_epi64(last, 4), _mm_set1_epi16(' ' ^ '-'));
    return _mm_xor_si128(_mm_xor_si128(_mm_or_si128(digits, chars), blanks), sign);
}
#endif

}  // namespace format_detail

// The field when the scaled value's rounding is unambiguous (round_scaled_below_1e8, round_scaled)
// and the result fits with at most 8 digits before the point; everything else (a tie within the
// error, NaN, an infinity, a value below 1 that drops its leading 0, a value wider than the field)
// goes through put_f_at(p, v, W, D).
template <int W, int D>
char* put_f_at(char* p, double v) {
    static_assert(D >= 1 && D <= 7 && W >= D + 2 && W <= 64, "a field the fast path does not cover");
    using namespace format_detail;
    if constexpr (kLittleEndian) {
        const double t = std::fabs(v) * static_cast<double>(kPow10[D]);
        if (!(t < 99999999.0)) return put_f_wide_at<W, D>(p, v, t);  // NaN and the infinities too
        std::uint64_t n;
        if (round_scaled_below_1e8(t, n))
            if (char* const end = put_scaled_below_1e8<W, D>(p, n, std::signbit(v))) return end;
    }
    return put_f_at(p, v, W, D);
}

}  // namespace zcp
