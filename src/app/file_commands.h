#pragma once

// The File and Help commands and the start dialog's buttons: New, Open, Save, Save As, the recent
// files, Print, Copy Graph, Exit, the user manual and Online Resources (a message: no web address is known).

#include <string>

#include "app/shell.h"

namespace borvane::app {

inline constexpr const char* kProjectFilter = "Borvane File|*.BVN|";

void start_new_project(Shell& shell);   // button 1148
void start_open_project(Shell& shell);  // button 1149
void new_command(Shell& shell);
void open_command(Shell& shell);
void save_command(Shell& shell);
void save_as_command(Shell& shell);
void recent_file_command(Shell& shell, int k);  // k = 1..4
void print_command(Shell& shell);
void copy_graph_command(Shell& shell);
void user_manual_command(Shell& shell);
void online_resources_command(Shell& shell);
// Exit (the command and the main window's close request): asks about unsaved changes first.
void exit_command(Shell& shell);

// The question before unsaved changes would be lost, when a project is current and the model differs
// from its file (or the file cannot be read). Yes saves the project file without results and records it
// as most recent. Returns true when the caller may go on: no difference, No, or a successful Yes.
bool confirm_leaving_project(Shell& shell);

}  // namespace borvane::app
