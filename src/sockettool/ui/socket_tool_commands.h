#pragma once

// The handlers of the rock-socket tool: the Tool command that opens dialog 147 and its two buttons.

#include "gui/services.h"

namespace borvane::sockettool::ui {

void on_socket_tool(gui::Services& s, int arg);
void on_socket_analyze(gui::Services& s, int arg);
void on_socket_apply(gui::Services& s, int arg);

}  // namespace borvane::sockettool::ui
