#include "app/command_states.h"

#include <algorithm>

#include "app/dispatch_tables.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/settlement_methods.h"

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

namespace {

// The result views a method supports beyond the capacity views, by its row of the method table:
// the load-settlement item and button, and the load-transfer items and buttons.
void set_method_views(std::vector<CommandState>& states, const model::SettlementMethod& method) {
  set(states, cmd::kLoadSettlement, method.load_settlement_view);
  set(states, cmd::kTbLoadSettlement, method.load_settlement_view);
  for (int id : kLoadTransferMenuItems) set(states, id, method.load_transfer_views);
  for (int id : kLoadTransferButtons) set(states, id, method.load_transfer_views);
}

}  // namespace

std::vector<CommandState> stored_result_command_states(int results_state, int socket_method) {
  std::vector<CommandState> states = all_result_commands_grey();
  const model::SettlementMethod& method = model::settlement_method(socket_method);
  if (results_state != 1 || !method.known) return states;
  // The capacity views and the summary, then the method's own views.
  for (int id : kResultMenuItems) set(states, id, true);
  set(states, cmd::kTbResultsPlot, true);
  set_method_views(states, method);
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
  // A completed run then switches its method's views; a failed one leaves them.
  const model::SettlementMethod& method = model::settlement_method_of_status(run_status);
  if (method.known && run_status == method.done_status) set_method_views(states, method);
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

namespace {

// Sets the row's menu item and twin by its enable rule; a command without a rule is left alone.
void apply_enable_rule(const Shell& shell, const CommandRow& row, bool split) {
  if (row.enabled == nullptr) return;
  const auto exists = [split](int id) {
    if (id == 0) return false;
    const bool on_pane = std::find(cmd::kPaneToolbarButtons.begin(), cmd::kPaneToolbarButtons.end(), id) !=
                         cmd::kPaneToolbarButtons.end();
    return split || !on_pane;
  };
  for (int id : {row.id, row.twin}) {
    if (exists(id)) kit::enable_command(id, row.enabled(shell, id));
  }
}

}  // namespace

void refresh_command_states(const Shell& shell) {
  const bool split = kit::is_split();
  for (const CommandRow& row : command_table()) apply_enable_rule(shell, row, split);
}

void refresh_command_state(const Shell& shell, int id) {
  if (const CommandRow* row = find_command(id)) apply_enable_rule(shell, *row, kit::is_split());
}

}  // namespace borvane::app
