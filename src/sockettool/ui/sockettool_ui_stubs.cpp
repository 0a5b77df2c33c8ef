// The tool's entry points until the tool is built: each writes one debug line naming itself.

#include "kit/kit.h"
#include "sockettool/ui/socket_tool_dialog.h"

namespace borvane::sockettool::ui {
namespace {
void stub(const char* name) { kit::log_text(std::string("stub: ") + name); }
}  // namespace

void open_socket_tool() { stub("open_socket_tool"); }
void run_socket_tool_analysis() { stub("run_socket_tool_analysis"); }
void apply_socket_tool_inputs() { stub("apply_socket_tool_inputs"); }
void handle_socket_tool_option() { stub("handle_socket_tool_option"); }

}  // namespace borvane::sockettool::ui
