#pragma once

// The kit side of the axial tools no command reaches: the input echo viewer and the developer
// diagnostics.

#include "gui/services.h"

namespace borvane::axialfe::ui {

// Writes the echo of services.project (input_echo_text) through an atomic write into "New.DAT" in the
// kit's folder for generated files and opens one more read-only window "Borvane Input File Viewer"
// (980 x 700, "Courier New" 8 points, wrapped, not modal) on that file. Returns the window id; 0 when
// the file could not be written (the write-failure message is shown, no window opens and an earlier
// file stays whole). The current directory is never written.
int show_input_file_viewer(gui::Services& services);

// Lists the kit's bitmaps 1..50 with their sizes and the memory they take (4 bytes a pixel, summed in
// 64 bits) in the debug output.
void dump_bitmap_usage();

// Shows the last system error (errno, read first) with its code and text in a message box "Windows
// Error" and repeats both in the debug output.
void report_windows_error();

}  // namespace borvane::axialfe::ui
