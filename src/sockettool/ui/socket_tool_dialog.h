#pragma once

// The lateral rock-socket tool (dialog 147): its four entry points. The tool reads and writes nothing
// of the project.

namespace borvane::sockettool::ui {

// Shows dialog 147 with every input at its default (the dispatch has recorded DialogState 71).
void open_socket_tool();
// Button 1351 "Analyze": computes the required socket length and shows the result.
void run_socket_tool_analysis();
// Button 1352 "Apply": reformats the inputs, then runs the analysis.
void apply_socket_tool_inputs();
// A radio button of the tool's method and option groups changed.
void handle_socket_tool_option();

}  // namespace borvane::sockettool::ui
