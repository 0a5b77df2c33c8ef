#pragma once

// The "Recent Files" submenu (40020) and its items 40010-40013.

#include <string>

#include "app/shell.h"

namespace borvane::app {

// Reads the four stored paths into the list (creating missing values empty) and rewrites the items.
void refresh_recent_files_menu(Shell& shell);

// Moves path to the front of the list, stores it, and refreshes the menu.
void record_most_recent(Shell& shell, const std::string& path);

}  // namespace borvane::app
