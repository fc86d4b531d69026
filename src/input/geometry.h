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
// The largest magnitude of a length (cm, 10 km) or of a value in per cent the wing may take: far
// beyond any wing, and far below the values whose squares and turned points no longer hold their
// digits.
inline constexpr double kMaxMeasure = 1.0e6;
// An angle in degrees lies within a full turn either way.
inline constexpr double kMaxAngle = 360.0;
// The largest factor on an airfoil's thickness: ten times the airfoil's own is far beyond any wing.
inline constexpr double kMaxThicknessFactor = 10.0;

// The shortest text of a value that reads back as the same value, for the messages.
std::string shortest_text(double value);

// The same for a real value within the whole numbers lo..hi; `what` says what the value measures.
void check_real_range(const FreeReader& r, int line, const char* section, const std::string& item, double value, double lo,
                      double hi, const char* what);
// Ends the run when rib i's chord (trailing edge y minus leading edge y, as stored) is not positive.
void check_chord(const FreeReader& r, int line, const char* section, const Design& d, int i);

}  // namespace zcp
