/*
 * Routes the three rock-socket commands to the dialog: the Tool command sets the dialog state,
 * shows the dialog and lays it out, and the two buttons run Analyze and Apply.
 */
#include "sockettool/ui/socket_tool_commands.h"

#include "gui/command_ids.h"
#include "model/codes.h"
#include "sockettool/ui/socket_tool_dialog.h"

namespace borvane::sockettool::ui {

void on_socket_tool(gui::Services& s, int) {
  s.state.dialog_state = model::DialogState::kSocketTool;
  gui::show_dialog(gui::dlg::kSocketTool);
  open_socket_tool();
}

void on_socket_analyze(gui::Services&, int) { run_socket_tool_analysis(); }
void on_socket_apply(gui::Services&, int) { apply_socket_tool_inputs(); }

}  // namespace borvane::sockettool::ui
