#pragma once

// The Run Analysis command (menu 40026, toolbar 40108, the panel's Run button 1371).

#include "app/shell.h"

namespace borvane::app {

// First applies what the pile-and-load panel shows and the model does not hold yet, as the panel's Apply
// does; a refused field ends the command there (its message shown, nothing run, saved or switched).
// Then runs the analysis core with progress in the "Analyze" dialog, shows the end message, switches the
// result commands by the outcome, sets ResultsState, saves the project to its full path with its text
// twin as Save does (with results only after a successful run; a failed write is reported) and redraws
// the profile. Does nothing while no project is current.
void run_axial_analysis(Shell& shell);

}  // namespace borvane::app
