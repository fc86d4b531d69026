#include "dxf/dxf.h"
#include "format/record.h"

namespace zcp {

// Writes the DXF header: fixed extents, then opens the ENTITIES section. The final "0" opens the
// first entity, so every entity writer starts with its entity name.
void write_dxf_header(DxfStream& s) {
    std::string b;
    Rec r(b);
    r.I(0, 1).nl().A("SECTION").nl().I(2, 1).nl();
    r.A("HEADER").nl();
    r.I(9, 1).nl().A("$EXTMAX").nl();
    r.I(10, 2).nl().F(-670.0, 12, 3).nl().I(20, 2).nl().F(-3630.0, 12, 3).nl();
    r.I(9, 1).nl().A("$EXTMIN").nl();
    r.I(10, 2).nl().F(7000.0, 12, 3).nl().I(20, 2).nl().F(120.0, 12, 3).nl();
    r.I(0, 1).nl().A("ENDSEC").nl().I(0, 1).nl();
    r.A("SECTION").nl().I(2, 1).nl();
    r.A("ENTITIES").nl().I(0, 1).nl();
    s.append(b);
}

// Writes the trailer: closes the entity opened by the last writer, the section and the file.
void write_dxf_trailer(DxfStream& s) {
    std::string b;
    Rec r(b);
    r.A("ENDSEC").nl().I(0, 1).nl().A("EOF").nl();
    s.append(b);
}

}  // namespace zcp
