#pragma once

// Turning the main window into the workspace of a project: the split into the pile-and-load panel and
// the profile pane, the dialogs, the picture bitmaps, the status bar and the command states. In
// new-project mode it first creates the project and writes its file pair.

#include <string>

#include "app/shell.h"

namespace borvane::app {

inline constexpr int kNewProjectMode = 1;
inline constexpr int kOpenMode = 0;

inline constexpr const char* kNewProjectFile = "NewFile.BVN";
inline constexpr const char* kNewTwinFile = "NewFile.DAT";

// mode 1: new project in the current directory; path receives its full path. Asks first when
// NewFile.BVN already exists there: a No answer changes nothing and returns false.
// Any other mode: the project the caller has just read from path. Returns true once set up.
bool init_project_workspace(Shell& shell, int mode, std::string& path);

// Shows path in status-bar part 3 and keeps it there across later set-ups.
void show_status_path(Shell& shell, const std::string& path);

}  // namespace borvane::app
