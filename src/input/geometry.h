#pragma once
// The geometry file: header and sections 01 to 12 and 15 to 31, read into the design model with one
// console line per section.
#include <ostream>
#include <string>

#include "input/freereader.h"
#include "model/design.h"
#include "model/numbers.h"

namespace zcp {

void read_geometry(FreeReader& r, Design& d, std::ostream& console);

void read_header(FreeReader& r, Design& d);
void read_sections_01_03(FreeReader& r, Design& d, std::ostream& console);
void read_sections_04_12(FreeReader& r, Design& d, std::ostream& console);
// Sections 09 and 10: the line plans and the brake paths, each path checked against the wing it
// hangs from.
void read_line_plans(FreeReader& r, Design& d);
void read_brakes(FreeReader& r, Design& d);
void read_sections_15_23(FreeReader& r, Design& d, std::ostream& console);
void read_sections_24_31(FreeReader& r, Design& d, std::ostream& console);

// A count or an index read from the file that must lie within lo..hi: otherwise the run ends with
// an error naming the file, the line, the section, the value and the limit.
// One value on its own line.
int read_int(FreeReader& r, const char* item);
double read_real(FreeReader& r, const char* item);
// A count on its own line that must lie within 0..hi.
int read_count(FreeReader& r, const char* section, const char* item, int hi);

void check_range(const FreeReader& r, int line, const char* section, const char* item, int value, int lo, int hi);
// Bounds of the values read; lengths and most values in per cent lie within kMaxMeasure either way
// (model/numbers.h).
//
// The extra width of a panel edge under skin tension, in per cent of the cell's width: out by at
// most the cell's width, in by at most half of it (the two edges of the panel then meet).
inline constexpr double kMinExtraWidth = -50.0;
inline constexpr double kMaxExtraWidth = 100.0;
// An angle in degrees lies within a full turn either way.
inline constexpr double kMaxAngle = 360.0;
// The largest factor on an airfoil's thickness: ten times the airfoil's own is far beyond any wing.
inline constexpr double kMaxThicknessFactor = 10.0;

// The shortest text of a value that reads back as the same value, for the messages.
std::string shortest_text(double value);

// The same for a real value within the whole numbers lo..hi; `what` says what the value measures.
void check_real_range(const FreeReader& r, int line, const char* section, const std::string& item, double value, double lo,
                      double hi, const char* what);
// Value c (1 to 4) of a skin-tension row of section 05 or 31: the extrados position and extra
// width, the intrados position and extra width. A position lies within a million per cent; an
// extra width within kMinExtraWidth..kMaxExtraWidth of the cell's width, as the nose matching
// moves the lip by the cube of the edge's excursion over its nose chord and a width of a thousand
// cells puts the panel kilometres off the sheet. `row` begins the item ("row 2: ").
void check_skin_tension_value(const FreeReader& r, int line, const char* section, const std::string& row, int c,
                              double value);
// Ends the run when rib i's chord (trailing edge y minus leading edge y, as stored) is not positive.
void check_chord(const FreeReader& r, int line, const char* section, const Design& d, int i);

}  // namespace zcp
