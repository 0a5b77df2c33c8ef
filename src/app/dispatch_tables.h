#pragma once

// The dispatch of every event the main loop reads: menu and toolbar commands and push buttons by their
// identifier, the close box by DialogState, picture repaints by field, mouse picks, resizes, tab
// changes and close requests. The tables are constant data so that tests can walk them; the handlers
// sit beside what they drive (input/, results/, the ui/ folders, app/ for the file commands).

#include <span>

#include "app/shell.h"
#include "kit/kit.h"

namespace borvane::app {

// Whether a command is enabled now. id: the menu item or toolbar twin being set (the two may differ,
// see ResultCommandSwitches).
using EnableRule = bool (*)(const Shell& shell, int id);

// A menu command and its toolbar twin (twin 0: none), or a toolbar button of its own.
// dialog_state: the DialogState code the handler records, 0 none. enabled: the command's enable rule,
// nullptr for a command that is never greyed.
struct CommandRow {
  int id;
  int twin;
  gui::Handler handler;
  int arg;
  int dialog_state;
  EnableRule enabled;
};

// A push button, whatever dialog it sits in.
struct ButtonRow {
  int id;
  gui::Handler handler;
  int arg;
};

// The close box (button 2) of the dialog that DialogState names: the handler (nullptr: hide the
// dialog), then the change test when runs_change_test is set.
struct CloseBoxRow {
  int dialog_state;
  gui::Action handler;
  int dialog;  // the dialog the row hides
  bool runs_change_test;
};

// An expose or resize of a picture field, by field. on_resize: the handler also runs on a resize.
struct RepaintRow {
  int field;
  gui::Action handler;
  bool on_resize;
};

std::span<const CommandRow> command_table();
std::span<const ButtonRow> button_table();
std::span<const CloseBoxRow> close_box_table();
std::span<const RepaintRow> repaint_table();

// The row of a menu item or of its toolbar twin.
const CommandRow* find_command(int id);
const ButtonRow* find_button(int id);
const CloseBoxRow* find_close_box(int dialog_state);
const RepaintRow* find_repaint(int field);

// Hands one event to its handler; unknown types and identifiers do nothing.
void dispatch_event(Shell& shell, const kit::Event& event);

}  // namespace borvane::app
