#include "dxf/records.h"

#include <cstdint>
#include <cstring>

#include "format/record.h"

namespace zcp {

// Group-code lines are written as constant text: I1 of 8 is "8", I2 of 0 is " 0", and so on.
// A record is built field by field straight into the stream's block, after asking it for room
// for the longest record of its kind: these are the records of the millions of lines and texts
// of a large wing.

namespace {

// The room of a record's constant text (entity name, group codes, the fixed fields) at the most.
constexpr std::size_t kTextRoom = 128;

}  // namespace

#if defined(__SSE2__)
namespace {

// A text of up to eight characters as the word that holds them in memory order.
constexpr std::uint64_t chars_word(std::string_view s) {
    std::uint64_t w = 0;
    for (std::size_t i = s.size(); i-- > 0;) w = (w << 8) | static_cast<unsigned char>(s[i]);
    return w;
}

// The characters of an F14.4 field's point and decimals ('0' bits) and of the three after them.
constexpr std::int64_t point_and_code(std::string_view code) {
    return static_cast<std::int64_t>(chars_word(".0000") | (chars_word(code) << 40));
}

// The four F14.4 fields of a LINE with the group codes between them, built together (their
// blanks, digits, sign and point in the two lanes of two registers, see format_detail). A field
// and the group code line after it make an 18-byte piece: a blank, the eight columns before the
// point (`lead`), the point, the four decimals and the first three characters of the code line
// (`tail`), and its line feed. Bit i of `built` is clear when field i needs the general path. The
// pairs are made from the values as they come in, so that they reach their registers without a
// round trip through memory (a wide load of two narrow stores stalls).
struct LineFields {
    __m128i lead01, tail01, lead23, tail23;
    int built;
};

LineFields line_fields(double x1, double y1n, double x2, double y2n) {
    using namespace format_detail;
    const __m128d v01 = _mm_unpacklo_pd(_mm_set_sd(x1), _mm_set_sd(y1n));
    const __m128d v23 = _mm_unpacklo_pd(_mm_set_sd(x2), _mm_set_sd(y2n));
    const __m128d below = _mm_set1_pd(1e8);
    LineFields f;
    __m128d n01, n23;
    f.built = round_pair<4>(v01, below, n01) | round_pair<4>(v23, below, n23) << 2;
    __m128i d01, d23;
    four_field_digits<4>(n01, n23, d01, d23);
    const __m128i keep = _mm_set1_epi64x(std::int64_t(1) << 56), digit = _mm_set1_epi8('0');
    // The columns before the point: blanks, the sign, the four digits before the point.
    f.lead01 = pair_columns(_mm_slli_epi64(d01, 32), keep, pair_signs(v01), digit);
    f.lead23 = pair_columns(_mm_slli_epi64(d23, 32), keep, pair_signs(v23), digit);
    // The point, the decimals and the first three characters of the next group code line.
    constexpr std::int64_t after0 = point_and_code("\n20"), after1 = point_and_code("\n11");
    constexpr std::int64_t after2 = point_and_code("\n21"), after3 = point_and_code("\n39");
    f.tail01 = _mm_or_si128(_mm_slli_epi64(_mm_srli_epi64(d01, 32), 8), _mm_set_epi64x(after1, after0));
    f.tail23 = _mm_or_si128(_mm_slli_epi64(_mm_srli_epi64(d23, 32), 8), _mm_set_epi64x(after3, after2));
    return f;
}

// The four fields and the group codes between them at p, lead and tail of a piece in one 16-byte
// store, then its line feed and the next one's blank; returns the end of the fourth field. The
// fourth tail writes the start of the code 39 line after it, which the record then writes whole.
char* put_line_fields(char* p, const LineFields& f) {
    p[0] = ' ';
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 1), _mm_unpacklo_epi64(f.lead01, f.tail01));
    std::memcpy(p + 17, "\n ", 2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 19), _mm_unpackhi_epi64(f.lead01, f.tail01));
    std::memcpy(p + 35, "\n ", 2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 37), _mm_unpacklo_epi64(f.lead23, f.tail23));
    std::memcpy(p + 53, "\n ", 2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 55), _mm_unpackhi_epi64(f.lead23, f.tail23));
    return p + 68;
}

// The six F8.3 fields of a 3D LINE, built together: each field is one lane of eight columns (the
// four before the point from n / 1000, the point where the leading 0 of n % 1000 would be, the
// three decimals). Bit i of `built` is clear when field i needs the general path (a negative
// value needs n below 10^6 to leave a column for its sign). The pairs are made as above.
struct Line3dFields {
    __m128i f01, f23, f45;
    int built;
};

Line3dFields line3d_fields(double x1, double y1, double z1, double x2, double y2, double z2) {
    using namespace format_detail;
    const __m128d v01 = _mm_unpacklo_pd(_mm_set_sd(x1), _mm_set_sd(y1));
    const __m128d v23 = _mm_unpacklo_pd(_mm_set_sd(z1), _mm_set_sd(x2));
    const __m128d v45 = _mm_unpacklo_pd(_mm_set_sd(y2), _mm_set_sd(z2));
    const __m128i s01 = pair_signs(v01), s23 = pair_signs(v23), s45 = pair_signs(v45);
    const auto below = [](__m128i negative) {  // 10^7, or 10^6 for a negative value
        return _mm_sub_pd(_mm_set1_pd(1e7), _mm_and_pd(_mm_castsi128_pd(negative), _mm_set1_pd(9e6)));
    };
    Line3dFields f;
    __m128d n01, n23, n45;
    f.built = round_pair<3>(v01, below(s01), n01) | round_pair<3>(v23, below(s23), n23) << 2 |
              round_pair<3>(v45, below(s45), n45) << 4;
    __m128i d01, d23, d45, unused;
    four_field_digits<3>(n01, n23, d01, d23);
    four_field_digits<3>(n45, _mm_setzero_pd(), d45, unused);
    const __m128i keep = _mm_set1_epi64x(std::int64_t(1) << 24);
    constexpr std::int64_t field_chars = static_cast<std::int64_t>(chars_word("0000.000"));
    const __m128i chars = _mm_set1_epi64x(field_chars);
    f.f01 = pair_columns(d01, keep, s01, chars);
    f.f23 = pair_columns(d23, keep, s23, chars);
    f.f45 = pair_columns(d45, keep, s45, chars);
    return f;
}

// The six fields and the group codes between them at p; returns the end of the sixth. A pair goes
// as a whole to 4 bytes after its first field, which puts the second field in its place; the first
// then goes to its own, and the group code line between them over the rest.
char* put_line3d_fields(char* p, const Line3dFields& f) {
    const auto pair_at = [](char* q, __m128i pair, const char* code) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 4), pair);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(q), pair);
        std::memcpy(q + 8, code, 4);
    };
    pair_at(p, f.f01, "\n20\n");
    std::memcpy(p + 20, "\n30\n", 4);
    pair_at(p + 24, f.f23, "\n11\n");
    std::memcpy(p + 44, "\n21\n", 4);
    pair_at(p + 48, f.f45, "\n31\n");
    return p + 68;
}

}  // namespace
#endif

namespace {

// The N fields Fw.d of a record from p, the group code lines `codes` between them. `end` is the
// end of the last field when they were built together, each in a piece of `piece` bytes from
// p, and bit i of `built` tells that field i was: every other one is written over its piece by
// the general path when it takes its W columns. Null `end`, or a field that takes more, and all N
// are written one after another. Returns the end of the last field.
template <int W, int D, int N>
char* finish_fields(char* p, char* end, int built, const double (&v)[N], std::size_t piece,
                    const std::string_view (&codes)[N - 1]) {
    for (int i = 0; i < N && end; ++i)
        if (!(built >> i & 1) && put_f_at<W, D>(p + piece * i, v[i]) != p + piece * i + W) end = nullptr;
    if (end) return end;
    end = put_f_at<W, D>(p, v[0]);
    for (int i = 1; i < N; ++i) end = put_f_at<W, D>(put_lit(end, codes[i - 1]), v[i]);
    return end;
}

}  // namespace

void put_line_record(DxfStream& out, std::string_view layer, double x1, double y1n, double x2, double y2n,
                     int icolor, int colw) {
#if defined(__SSE2__)
    const LineFields fields = line_fields(x1, y1n, x2, y2n);
#endif
    char* p = out.room(kTextRoom + layer.size() + 4 * kNumberRoom +
                       static_cast<std::size_t>(i_field_room(colw)));
    p = put_lit(p, "LINE\n8\n");
    p = put_name(p, layer);
    p = put_lit(p, "\n6\nCONTINUOUS\n10\n");
    const double v[4] = {x1, y1n, x2, y2n};
    static constexpr std::string_view codes[3] = {"\n20\n", "\n11\n", "\n21\n"};
    char* end = nullptr;
    int built = 0;
#if defined(__SSE2__)
    end = put_line_fields(p, fields);
    built = fields.built;
#endif
    end = finish_fields<14, 4>(p, end, built, v, 18, codes);
    p = put_lit(end, "\n39\n 0\n62\n");
    p = put_i_at(p, icolor, colw);
    p = put_lit(p, "\n 0\n");
    out.wrote(p);
}

void put_line3d_record(DxfStream& out, double x1, double y1, double z1, double x2, double y2, double z2,
                       int icolor) {
#if defined(__SSE2__)
    const Line3dFields fields = line3d_fields(x1, y1, z1, x2, y2, z2);
#endif
    char* p = out.room(kTextRoom + 6 * kNumberRoom);
    p = put_lit(p, "LINE\n8\ndefault\n6\nCONTINUOUS\n10\n");
    const double v[6] = {x1, y1, z1, x2, y2, z2};
    static constexpr std::string_view codes[5] = {"\n20\n", "\n30\n", "\n11\n", "\n21\n", "\n31\n"};
    char* end = nullptr;
    int built = 0;
#if defined(__SSE2__)
    end = put_line3d_fields(p, fields);
    built = fields.built;
#endif
    end = finish_fields<8, 3>(p, end, built, v, 12, codes);
    p = put_lit(end, "\n39\n 0\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.wrote(p);
}

void put_point_record(DxfStream& out, std::string_view layer, double x, double yn, int icolor) {
    char* p = out.room(kTextRoom + layer.size() + 2 * kNumberRoom);
    p = put_lit(p, "POINT\n8\n");
    p = put_lit(p, layer);
    p = put_lit(p, "\n6\nCONTINUOUS\n10\n");
    p = put_f_at<12, 2>(p, x);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, yn);
    p = put_lit(p, "\n39\n 0\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.wrote(p);
}

void put_circle_record(DxfStream& out, std::string_view layer, double x, double yn, double radius, int icolor) {
    char* p = out.room(kTextRoom + layer.size() + 3 * kNumberRoom);
    p = put_lit(p, "CIRCLE\n8\n");
    p = put_lit(p, layer);
    p = put_lit(p, "\n6\nCONTINUOUS\n10\n");
    p = put_f_at<12, 2>(p, x);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, yn);
    p = put_lit(p, "\n40\n");
    p = put_f_at<12, 3>(p, radius);
    p = put_lit(p, "\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n 0\n");
    out.wrote(p);
}

void put_text_record(DxfStream& out, double xp, double yp, double theight, double tangle, int icolor,
                     std::string_view value) {
    char* p = out.room(2 * kTextRoom + value.size() + 4 * kNumberRoom);
    p = put_lit(p, "TEXT\n5\n10A38\n8\n0\n6\nCONTINUOUS\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n10\n");
    p = put_f_at<12, 2>(p, xp);
    p = put_lit(p, "\n20\n");
    p = put_f_at<12, 2>(p, -yp);
    p = put_lit(p, "\n30\n        0.00\n40\n");
    p = put_f_at<12, 2>(p, theight);
    p = put_lit(p, "\n 1\n");
    p = put_lit(p, value);
    p = put_lit(p, "\n50\n");
    p = put_f_at<12, 2>(p, tangle);
    p = put_lit(p, "\n0\n");
    out.wrote(p);
}

char* put_fixed_text(char* p, std::string_view s, int w) {
    const std::size_t n = static_cast<std::size_t>(w > 0 ? w : 0);
    if (s.size() >= n) return put_lit(p, s.substr(0, n));
    p = put_lit(p, s);
    std::memset(p, ' ', n - s.size());
    return p + (n - s.size());
}

}  // namespace zcp
