#pragma once

// The dispatch of every event the main loop reads: menu and toolbar commands and push buttons by their
// identifier, the close box by DialogState, mouse picks, repaints, resizes, tab changes and close
// requests. The tables are constant data so that tests can walk them.

#include <span>

#include "app/shell.h"
#include "kit/kit.h"

namespace borvane::app {

using RowHandler = void (*)(Shell& shell, int arg);

// A menu command or toolbar button. dialog_state: the DialogState code the row records, 0 none.
struct CommandRow {
  int id;
  RowHandler handler;
  int arg;
  int dialog_state;
  const char* name;
};

// A push button, whatever dialog it sits in.
struct ButtonRow {
  int id;
  RowHandler handler;
  int arg;
  const char* name;
};

// The close box (button 2) of the dialog that DialogState names.
struct CloseBoxRow {
  int dialog_state;
  void (*handler)(Shell& shell);
  int dialog;  // the dialog the row hides
};

std::span<const CommandRow> command_table();
std::span<const ButtonRow> button_table();
std::span<const CloseBoxRow> close_box_table();

const CommandRow* find_command(int id);
const ButtonRow* find_button(int id);
const CloseBoxRow* find_close_box(int dialog_state);

// True when the close box of this DialogState (as its row leaves it) is followed by the change test.
bool close_box_runs_change_test(int dialog_state);

// Hands one event to its handler; unknown types and identifiers do nothing.
void dispatch_event(Shell& shell, const kit::Event& event);

}  // namespace borvane::app
