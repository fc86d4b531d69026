#include "app/stages.h"
#include "wing/wing.h"

namespace zcp {

// First wing stage: derived text heights and mark settings, half-wing area and centroid with the
// console area line, rib spacing, scaled vertical offsets and anchor distances, layout pitches,
// box 1-1 and the frames of the box grid. Writes the values named in wing.h into the design.
void draw_area_and_box11(Design& d, Sheet& sheet, std::ostream& console) {
    set_text_heights(d);
    adjust_mark_settings(d);
    const double area = half_wing_area(d, d.centroidpc);
    console << area_line(d.wingtype, area);
    d.ribspacing = mean_rib_spacing(d);
    scale_vertical_offsets(d);
    anchor_distances(d);
    set_layout_pitches(d);
    draw_box11(d, sheet);
    draw_box_frames(d, sheet);
}

}  // namespace zcp
