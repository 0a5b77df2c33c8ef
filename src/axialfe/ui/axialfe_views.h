#pragma once

// The kit side of the axial tools no command reaches: the input echo viewer, the pile-head
// load-settlement plot with the capacity summary and the developer diagnostics.

#include <span>

#include "axialfe/ui/head_curve_layout.h"
#include "gui/services.h"
#include "model/program_state.h"

namespace borvane::axialfe::ui {

// Writes the echo of services.project (input_echo_text) through an atomic write into "New.DAT" in the
// kit's folder for generated files and opens one more read-only window "Borvane Input File Viewer"
// (980 x 700, "Courier New" 8 points, wrapped, not modal) on that file. Returns the window id; 0 when
// the file could not be written (the write-failure message is shown, no window opens and an earlier
// file stays whole). The current directory is never written.
int show_input_file_viewer(gui::Services& services);

// Draws the pile-head load-settlement curve (tension-uplift when the load direction is not
// compression) of the first count points of loads (kN) and settlements (m) with its axes, grid,
// captions, title, capacity summary and green design-load marks (head_curve_layout) into the
// settlement-plot bitmap of bitmaps, then puts the bitmap into picture field 1181 of dialog 144, which
// is loaded but not shown. A count of 0 or less clears the bitmap to white and puts it, nothing else.
// Without a usable settlement-plot bitmap (-1 or a handle the kit does not hold) nothing is drawn or
// created. Returns the texts drawn (empty when no curve was drawn). Reads nothing else; writes the
// bitmap, the field's image and the kit's drawing state.
HeadCurveTexts plot_head_curve_with_summary(const model::Project& project, const model::ResultsSummary& summary,
                                            const model::PlotBitmaps& bitmaps, std::span<const double> loads,
                                            std::span<const double> settlements, int count);

// Lists the kit's bitmaps 1..50 with their sizes and the memory they take (4 bytes a pixel, summed in
// 64 bits) in the debug output.
void dump_bitmap_usage();

// Shows the last system error (errno, read first) with its code and text in a message box "Windows
// Error" and repeats both in the debug output.
void report_windows_error();

}  // namespace borvane::axialfe::ui
