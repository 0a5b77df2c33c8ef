#include "app/run_analysis_command.h"

#include "app/command_states.h"
#include "app/project_store.h"
#include "app/result_invalidation.h"
#include "engine/axial_run.h"
#include "input/input_commands.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/settlement_methods.h"
#include "results/run_messages.h"

namespace borvane::app {

RunCore default_run_core() {
  return [](const model::Project& project, model::Results& results, const engine::LoadStepProgress& progress) {
    return engine::compute_axial_analysis(project, results, progress);
  };
}

void run_axial_analysis(Shell& shell) {
  // The all-zero model of a program without a project cannot be analysed, nor saved anywhere.
  if (!project_is_current(shell)) return;
  // The run computes what the pile-and-load panel shows: an input typed or chosen there and not yet
  // applied is applied first, as its Apply button does. A refused field stops the run before anything
  // is computed or saved.
  if (!input::apply_pending_pile_panel(shell)) return;
  auto& state = shell.state;

  state.results_state = -1;
  // The pane's result buttons are grey while the run computes.
  for (int id : kResultToolbarButtons) shell.result_commands.apply({{id, false}});
  refresh_command_states(shell);

  const engine::LoadStepProgress progress = [&state](int step) {
    results::show_load_step_progress(state, step);
  };
  engine::RunOutcome outcome{0, model::RunStatus::kFlemingFailed, false};
  if (shell.services.run_core) {
    outcome = shell.services.run_core(shell.project, *shell.results, progress);
  }

  // A run that computed no capacity (a failed profile check, input it cannot compute with) has left
  // no results: every result command goes grey and the profile is drawn without curves. A failed
  // settlement method keeps its capacities and their commands.
  state.result_commands_enabled = outcome.capacity_computed ? 1 : 0;
  results::show_axial_result_message(state, outcome, shell.project.layers);

  kit::select_window(kMainWindow);
  shell.result_commands.apply(outcome.capacity_computed ? run_result_command_states(outcome.run_status)
                                                        : all_result_commands_grey());
  refresh_command_states(shell);
  state.results_state = model::RunStatus::is_success(outcome.run_status) ? 1 : 0;

  // Saved to the project's full path, whatever folder a file dialog has made current since, as Save
  // saves it: the text twin and the project file as a pair, so that the twin describes the inputs the
  // project file now holds.
  (void)save_current_pair_reporting(shell);
  redraw_profile(shell);
}

}  // namespace borvane::app
