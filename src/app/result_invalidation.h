#pragma once

// The change test after an edit, and the profile redraws that go with it.

#include "app/shell.h"

namespace borvane::app {

// Compares the model with the project file at file_path (nothing happens while no project is current)
// and greys the result commands on a difference. Returns the comparison code (0 = no difference; also
// 0 with no project).
int run_change_test(Shell& shell);

// For a code above 0: greys the fifteen result items and the five pane buttons, clears
// ResultCommandsEnabled and draws the profile without curves. Code 0 or less: nothing.
void invalidate_results(Shell& shell, int code);

// The redraw rule: with the resistance curves while ResultCommandsEnabled is not 0, else plain; no
// layer marked.
void redraw_profile(Shell& shell);
// The same rule with a layer marked (a click in the profile pane).
void redraw_profile_marking(Shell& shell, int layer);
// The profile without resistance curves, no layer marked.
// Each drawing runs model::normalise_for_profile on the shell's project first.
void draw_profile_plain(Shell& shell);

}  // namespace borvane::app
