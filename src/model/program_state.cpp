/*
 * Resets the program state in place to its start-up values; the file names, event message, layer
 * page kind and result-command switch keep what they held.
 */
#include "model/program_state.h"

namespace borvane::model {

void init_program_state(ProgramState& state) {
  state.current_layer = 1;
  state.dialog_state = DialogState::kStart;
  state.plot_bitmaps = PlotBitmaps{};
  for (auto& p : state.recent_files.paths) p.clear();
  for (auto& line : state.run_message_lines.lines) line.clear();
  state.run_message_lines.count = 0;
  state.results_state = 0;
  state.display_flags.set_all(1);
  state.method_panel = MethodPanelShown{};
}

}  // namespace borvane::model
