#include "app/stages.h"
#include "report/report.h"

namespace zcp {

// The report "zcp-out.txt" (sections 1 to 11; section 7 and the calage diagram of box 2-1 when the
// calage variation is switched on), then the lines list "lines.txt" with the labels in the line
// plans.
void write_report(Design& d, Sheet& sheet, std::ostream& report, std::ostream& lines) {
    std::string out;
    write_report_head(d, out);
    write_line_table(d, out);
    write_panel_checks(d, out);
    if (d.calvarflag == 1) write_calage_variation(d, sheet, out);
    write_report_tail(d, out);
    report.write(out.data(), static_cast<std::streamsize>(out.size()));

    std::string list;
    write_lines_list(d, sheet, list);
    lines.write(list.data(), static_cast<std::streamsize>(list.size()));
}

}  // namespace zcp
