#pragma once
// Record builders of the entity writers: the LINE, POINT, CIRCLE and TEXT layouts that several 2D
// writers emit with another layer name or colour width, and the 3D LINE. Each writes one complete
// entity record, from its entity name to the group code 0 that opens the next record, straight
// into the stream's current block.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "dxf/sheet.h"

namespace zcp {

// The room one number field of a record may take at the most: a finite double in fixed notation
// with up to 8 decimals (309 digits before the point, sign, point), whatever its descriptor.
inline constexpr std::size_t kNumberRoom = 330;

// Constant text at p; returns the end.
inline char* put_lit(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// The same for a short text such as a layer name: up to 16 characters are copied in place, in two
// copies of 8 or 4 bytes that overlap where the text is shorter, without a library call.
inline char* put_name(char* p, std::string_view s) {
    const std::size_t n = s.size();
    if (n >= 8 && n <= 16) {
        std::uint64_t a, b;
        std::memcpy(&a, s.data(), 8);
        std::memcpy(&b, s.data() + n - 8, 8);
        std::memcpy(p, &a, 8);
        std::memcpy(p + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t a, b;
        std::memcpy(&a, s.data(), 4);
        std::memcpy(&b, s.data() + n - 4, 4);
        std::memcpy(p, &a, 4);
        std::memcpy(p + n - 4, &b, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) p[i] = s[i];
    } else {
        return put_lit(p, s);
    }
    return p + n;
}

// LINE: layer, ends (x1, y1n) and (x2, y2n) written F14.4 as given (the caller negates y),
// thickness 0, colour written Icolw (3 for plain lines, 2 for the mark layers).
void put_line_record(DxfStream& out, std::string_view layer, double x1, double y1n, double x2, double y2n,
                     int icolor, int colw);

// 3D LINE on layer "default": both ends written F8.3 as given, thickness 0, colour I3.
void put_line3d_record(DxfStream& out, double x1, double y1, double z1, double x2, double y2, double z2,
                       int icolor);

// POINT: layer, position written F12.2 (yn already negated), thickness 0, colour I3.
void put_point_record(DxfStream& out, std::string_view layer, double x, double yn, int icolor);

// CIRCLE: layer, centre written F12.2 (yn already negated), radius F12.3, colour I3.
void put_circle_record(DxfStream& out, std::string_view layer, double x, double yn, double radius, int icolor);

// TEXT: the lines before the text value (handle, layer 0, colour, insertion point with y negated,
// height), the value line `value`, and the lines after it (angle and the closing group code).
void put_text_record(DxfStream& out, double xp, double yp, double theight, double tangle, int icolor,
                     std::string_view value);

// A text written into a fixed field of `w` characters at p: cut to its first w characters, or
// filled up with trailing blanks. Returns p + w.
char* put_fixed_text(char* p, std::string_view s, int w);

}  // namespace zcp
