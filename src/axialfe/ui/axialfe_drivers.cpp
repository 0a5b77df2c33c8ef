/*
 * Connects the load-transfer run and the lateral end-force pass to the window kit. The run greys
 * result buttons, computes with a per-step callback that updates the progress display, logs and
 * reports the outcome, re-enables commands by status, sets the results state and saves. The
 * field-use list gathers every dialog field and command id these routines touch, for the resource
 * check.
 */
#include "axialfe/ui/axialfe_drivers.h"

#include <array>

#include "axialfe/drivers/load_transfer_run.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "model/results.h"
#include "results/run_messages.h"

namespace borvane::axialfe::ui {

namespace {

namespace cmd = gui::cmd;

// The result buttons of the profile pane a run greys while it computes.
constexpr std::array<int, 5> kGreyedWhileRunning = {cmd::kTbResultsPlot, cmd::kTbTzCurve, cmd::kTbQwCurve,
                                                    cmd::kTbLoadSettlement, cmd::kTbLoadDistribution};
// Enabled after every run, a failed profile check included: the capacity and curve views.
constexpr std::array<int, 16> kEnabledAfterAnyRun = {
    40030, 40036, 40052, 40053, 40014, 40054, 40015, 40055, 40048, 40057, 40049, 40047, 40050,
    cmd::kTbResultsPlot, cmd::kTbTzCurve, cmd::kTbQwCurve};
// Enabled after a completed run: the settlement and load-distribution views.
constexpr std::array<int, 4> kEnabledAfterCompletedRun = {40062, 40046, cmd::kTbLoadSettlement,
                                                          cmd::kTbLoadDistribution};

// The run status of a completed run; any other status leaves the settlement and distribution
// commands off and results_state at 0.
constexpr int kCompleted = 400;

}  // namespace

void run_axial_analysis_load_transfer(gui::Services& services, const engine::LoadStepProgress& observe) {
  // Returning here leaves every button and the program state untouched.
  if (!services.project_is_current()) return;
  for (int id : kGreyedWhileRunning) kit::enable_command(id, false);
  model::ProgramState& state = services.state;
  // The callback shows the step first and calls observe afterwards, and only when observe is
  // non-empty.
  const engine::RunOutcome outcome =
      compute_load_transfer_analysis(services.project, *services.results, [&state, &observe](int step) {
        results::show_load_step_progress(state, step);
        if (observe) observe(step);
      });
  if (outcome.capacity_computed)
    kit::log_double("MaxEndBearingC =", services.results->summary.toe_unit_end_bearing);
  results::show_axial_result_message(state, outcome.check_code, outcome.run_status);
  for (int id : kEnabledAfterAnyRun) kit::enable_command(id, true);
  // Of the five buttons greyed above, the results, T-Z and Q-W buttons return with every run; the
  // other two need a completed run.
  const bool completed = outcome.run_status == kCompleted;
  if (completed)
    for (int id : kEnabledAfterCompletedRun) kit::enable_command(id, true);
  state.results_state = completed ? 1 : 0;
  // A failed save is shown by the service; nothing else depends on it here.
  (void)services.save_project_reporting(state.file_names.file_path);
}

const std::vector<kit::FieldUse>& axialfe_driver_field_uses() {
  // Built once, on the first call, by an immediately invoked lambda; later calls return the same
  // vector.
  static const std::vector<kit::FieldUse> uses = [] {
    std::vector<kit::FieldUse> u = {{kLateralRunDialog, kLateralRunProgress, kit::FieldKind::progress},
                                    {gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture, kit::FieldKind::picture}};
    // The three arrays differ in size, so each is copied into a vector to share one loop; ids in
    // two lists, such as the results-plot button, appear twice.
    for (const auto& list : {std::vector<int>(kEnabledAfterAnyRun.begin(), kEnabledAfterAnyRun.end()),
                             std::vector<int>(kEnabledAfterCompletedRun.begin(), kEnabledAfterCompletedRun.end()),
                             std::vector<int>(kGreyedWhileRunning.begin(), kGreyedWhileRunning.end())})
      for (int id : list) u.push_back({0, id, kit::FieldKind::command});
    return u;
  }();
  return uses;
}

LateralEndForceStatus run_lateral_end_force_pass(const model::Project& project, std::span<const double> solution,
                                                 std::span<const double> element_ei,
                                                 std::span<const double> node_spring,
                                                 model::LateralNodeResults& results) {
  // The bar is filled before the node results are computed, whatever status they end with.
  kit::put_progress(kLateralRunDialog, kLateralRunProgress, 100);
  return compute_lateral_node_results(project.options.element_count, project.pile.length, solution, element_ei,
                                      node_spring, results);
}

}  // namespace borvane::axialfe::ui
