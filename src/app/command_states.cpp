#include "app/command_states.h"

#include <algorithm>

#include "app/dispatch_tables.h"
#include "kit/kit.h"
#include "model/codes.h"

namespace borvane::app {
namespace {

void set(std::vector<CommandState>& states, int id, bool enabled) {
  auto it = std::find_if(states.begin(), states.end(), [id](const CommandState& s) { return s.id == id; });
  if (it != states.end()) {
    it->enabled = enabled;
  } else {
    states.push_back({id, enabled});
  }
}

// The commands that need the load-transfer method's curves and load distribution.
constexpr std::array<int, 3> kLoadTransferMenuItems = {cmd::kTzCurvePlot, cmd::kQwCurvePlot,
                                                       cmd::kLoadDistribution};
constexpr std::array<int, 3> kLoadTransferButtons = {cmd::kTbTzCurve, cmd::kTbQwCurve,
                                                     cmd::kTbLoadDistribution};

}  // namespace

std::vector<CommandState> all_result_commands_grey() {
  std::vector<CommandState> states;
  for (int id : kResultMenuItems) states.push_back({id, false});
  for (int id : kResultToolbarButtons) states.push_back({id, false});
  return states;
}

std::vector<CommandState> stored_result_command_states(int results_state, int socket_method) {
  std::vector<CommandState> states = all_result_commands_grey();
  if (results_state != 1) return states;
  if (socket_method == model::SocketMethod::kFleming ||
      socket_method == model::SocketMethod::kKulhawyCarter) {
    for (int id : kResultMenuItems) set(states, id, true);
    for (int id : kLoadTransferMenuItems) set(states, id, false);
    set(states, cmd::kTbResultsPlot, true);
    set(states, cmd::kTbLoadSettlement, true);
  } else if (socket_method == model::SocketMethod::kLoadTransfer) {
    for (auto& s : states) s.enabled = true;
  }
  return states;
}

std::vector<CommandState> run_result_command_states(int run_status) {
  std::vector<CommandState> states;
  // Every status: the thirteen items and the first three pane buttons.
  for (int id : kResultMenuItems) {
    if (id != cmd::kLoadSettlement && id != cmd::kLoadDistribution) set(states, id, true);
  }
  set(states, cmd::kTbResultsPlot, true);
  set(states, cmd::kTbTzCurve, true);
  set(states, cmd::kTbQwCurve, true);

  if (run_status == model::RunStatus::kFlemingDone || run_status == model::RunStatus::kKulhawyCarterDone) {
    set(states, cmd::kLoadSettlement, true);
    for (int id : kLoadTransferMenuItems) set(states, id, false);
    set(states, cmd::kTbLoadSettlement, true);
    for (int id : kLoadTransferButtons) set(states, id, false);
  } else if (run_status == model::RunStatus::kLoadTransferDone) {
    set(states, cmd::kLoadSettlement, true);
    for (int id : kLoadTransferMenuItems) set(states, id, true);
    set(states, cmd::kTbLoadSettlement, true);
    for (int id : kLoadTransferButtons) set(states, id, true);
  }
  return states;
}

ResultCommandSwitches::ResultCommandSwitches() : states_(all_result_commands_grey()) {}

void ResultCommandSwitches::apply(const std::vector<CommandState>& states) {
  for (const auto& s : states) set(states_, s.id, s.enabled);
}

bool ResultCommandSwitches::enabled(int id) const {
  for (const auto& s : states_) {
    if (s.id == id) return s.enabled;
  }
  return false;
}

void refresh_command_states(const Shell& shell) {
  const bool split = kit::is_split();
  const auto exists = [split](int id) {
    if (id == 0) return false;
    const bool on_pane = std::find(cmd::kPaneToolbarButtons.begin(), cmd::kPaneToolbarButtons.end(), id) !=
                         cmd::kPaneToolbarButtons.end();
    return split || !on_pane;
  };
  for (const CommandRow& row : command_table()) {
    if (row.enabled == nullptr) continue;
    for (int id : {row.id, row.twin}) {
      if (exists(id)) kit::enable_command(id, row.enabled(shell, id));
    }
  }
}

}  // namespace borvane::app
