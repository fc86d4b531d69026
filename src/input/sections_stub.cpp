/*
 * Empty bodies for the header and section readers: they consume no input, change no design and
 * print nothing.
 */
#include "input/geometry.h"
namespace zcp {
void read_header(FreeReader&, Design&) {}
void read_sections_01_03(FreeReader&, Design&, std::ostream&) {}
void read_sections_04_12(FreeReader&, Design&, std::ostream&) {}
void read_sections_15_23(FreeReader&, Design&, std::ostream&) {}
void read_sections_24_31(FreeReader&, Design&, std::ostream&) {}
}
