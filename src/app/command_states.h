#pragma once

// Which result commands are enabled: after opening a stored project and after a run. Pure tables, applied
// to the window by apply_command_states.

#include <vector>

namespace borvane::app {

struct CommandState {
  int id = 0;
  bool enabled = false;
  friend bool operator==(const CommandState&, const CommandState&) = default;
};

// All twenty result commands (fifteen menu items, five profile-pane buttons) for a project just read
// from its file: the ones its stored results support by SocketMethod when results_state is 1, else none.
std::vector<CommandState> stored_result_command_states(int results_state, int socket_method);

// The result commands a run sets, by its RunStatus; commands not listed keep their state. Every status
// enables the thirteen capacity and curve items and the three first pane buttons; a completed run then
// switches the settlement and load-transfer commands by its method.
std::vector<CommandState> run_result_command_states(int run_status);

// Every result command greyed (the invalidation after an edit, a new project).
std::vector<CommandState> all_result_commands_grey();

// Applies the states through the kit (each id on its own: a menu item and its toolbar twin are separate).
void apply_command_states(const std::vector<CommandState>& states);

}  // namespace borvane::app
