#pragma once

// Which commands are enabled. The result commands follow the last open, run or edit (pure tables
// below, kept in the shell's ResultCommandSwitches); every command's enable rule sits on its dispatch
// row, and refresh_command_states applies them all to the window.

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

// The enable state of the twenty result commands. A menu item and its toolbar twin are kept apart: a
// run greys the buttons while it computes, and a failed run leaves the settlement and load-transfer
// menu items as they were while their buttons stay grey.
class ResultCommandSwitches {
 public:
  // Every result command off (the state before a project and after an edit).
  ResultCommandSwitches();
  // The listed commands take their state; the others keep theirs.
  void apply(const std::vector<CommandState>& states);
  [[nodiscard]] bool enabled(int id) const;

 private:
  std::vector<CommandState> states_;
};

struct Shell;

// Sets every command with an enable rule (menu item and toolbar twin) by that rule. The profile pane's
// buttons are left alone until the window is split (they do not exist before).
void refresh_command_states(const Shell& shell);

// The same for the one row of command id (menu item or toolbar twin): its rule applied to both.
void refresh_command_state(const Shell& shell, int id);

}  // namespace borvane::app
