#include "wing/wing.h"

namespace zcp {

// Text heights of the titles and lines of the notes box, from sheetscale. Writes titleh, noteh.
void set_text_heights(Design& d) {
    d.titleh = 12.0 * d.sheetscale / 1.5;
    d.noteh = 10.0 * d.sheetscale / 1.5;
}

// Mark settings, adjusted once before any mark is drawn. Reads the mark table; writes lipmark and
// anchmark (the inlet-lip and anchor mark styles), markinset (from the point-mark row when its
// style is 1 or 2) and, for anchor styles 3 or less, turns the anchor row's size and inset from mm
// into cm in place.
void adjust_mark_settings(Design& d) {
    MarkTypes& mt = d.markstypes;
    d.lipmark = mt.table_style(mkinlet);
    d.anchmark = mt.table_style(mkanchor);
    if (mt.table_style(mkpoints) == 1 || mt.table_style(mkpoints) == 2) d.markinset = mt.table_extra(mkpoints) / 10.0;
    if (mt.table_style(mkanchor) <= 3) {
        mt.table_size(mkanchor) = mt.table_size(mkanchor) / 10.0;
        mt.table_extra(mkanchor) = mt.table_extra(mkanchor) / 10.0;
    }
}

}  // namespace zcp
