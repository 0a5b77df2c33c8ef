#pragma once

// The kit halves of the two axial drivers no command reaches: the Run Analysis that always uses the
// load-transfer method, and the closing pass of a lateral analysis.

#include <cstdint>
#include <span>
#include <vector>

#include "axialfe/drivers/lateral_end_forces.h"
#include "engine/settlement.h"
#include "gui/services.h"
#include "kit/kit.h"
#include "model/lateral_node_results.h"
#include "model/project.h"

namespace borvane::axialfe::ui {

// Field use of the lateral "Run" dialog: its progress bar (range 0 to 100).
inline constexpr int kLateralRunDialog = 129;
inline constexpr int kLateralRunProgress = 1071;

// A whole load-transfer run on services' project (nothing when no project is current): greys the
// five result buttons of the profile pane, runs compute_load_transfer_analysis with each load step
// in the "Analyze" dialog, writes the "MaxEndBearingC" debug line once the capacity stage ran, shows
// the end message, enables the result commands of this run's status (the thirteen capacity items and
// three pane buttons always; the settlement and distribution commands on 400), sets ResultsState (1
// for 400, else 0) only then, and saves the project to its full path, reporting a failed save. The
// profile pane is not redrawn. observe, when set, is called after each load step is shown (what the
// program's state is while the run goes on).
void run_axial_analysis_load_transfer(gui::Services& services, const engine::LoadStepProgress& observe = {});

// The fields and commands the two drivers and the head-curve plot use, for the resource check.
const std::vector<kit::FieldUse>& axialfe_driver_field_uses();

// Shows the lateral run's progress bar full (dialog 129, field 1071, whichever dialog is loaded: the
// kit ignores a missing one), then fills nodes 1..N+1 of `results` from the lateral solution
// (compute_lateral_node_results with N and the pile length of `project`). Returns its status.
[[nodiscard]] LateralEndForceStatus run_lateral_end_force_pass(const model::Project& project,
                                                              std::span<const double> solution,
                                                              std::span<const double> element_ei,
                                                              std::span<const double> node_spring,
                                                              model::LateralNodeResults& results);

}  // namespace borvane::axialfe::ui
