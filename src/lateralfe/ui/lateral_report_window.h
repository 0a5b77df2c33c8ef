#pragma once

#include "model/project.h"
#include "model/results.h"

namespace borvane::lateralfe::ui {

// Opens a new read-only rich-text window "Tyvok Input File Viewer" (600 x 600, background
// RGB(245, 245, 245), Arial 8 point, wrapped, semi-modeless) with the report of the lateral input
// (build_lateral_input_report; results.head_curve.point_count as the maximum number of load steps)
// and its formats, and writes the debug lines "IPOS1,", "IPOS2," and "Line,". Returns the window id.
int show_lateral_input_report(const model::Project& project, const model::Results& results);

}  // namespace borvane::lateralfe::ui
