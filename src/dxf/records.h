#pragma once
// Record builders of the entity writers: the LINE, POINT, CIRCLE and TEXT layouts that several 2D
// writers emit with another layer name or colour width, and the 3D LINE. Each appends one complete entity
// record, from its entity name to the group code 0 that opens the next record, to a buffer.
#include <string>
#include <string_view>

namespace zcp {

// LINE: layer, ends (x1, y1n) and (x2, y2n) written F14.4 as given (the caller negates y),
// thickness 0, colour written Icolw (3 for plain lines, 2 for the mark layers).
void put_line_record(std::string& out, std::string_view layer, double x1, double y1n, double x2, double y2n,
                     int icolor, int colw);

// 3D LINE on layer "default": both ends written F8.3 as given, thickness 0, colour I3.
void put_line3d_record(std::string& out, double x1, double y1, double z1, double x2, double y2, double z2,
                       int icolor);

// POINT: layer, position written F12.2 (yn already negated), thickness 0, colour I3.
void put_point_record(std::string& out, std::string_view layer, double x, double yn, int icolor);

// CIRCLE: layer, centre written F12.2 (yn already negated), radius F12.3, colour I3.
void put_circle_record(std::string& out, std::string_view layer, double x, double yn, double radius, int icolor);

// TEXT: the lines before the text value (handle, layer 0, colour, insertion point with y negated,
// height) and the lines after it (angle and the closing group code).
void put_text_head(std::string& out, double xp, double yp, double theight, int icolor);
void put_text_tail(std::string& out, double tangle);

// A text written into a fixed field of `w` characters: cut to its first w characters, or filled
// up with trailing blanks.
void put_fixed_text(std::string& out, std::string_view s, int w);

}  // namespace zcp
