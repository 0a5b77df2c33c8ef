#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/limits.h"
#include "model/program_state.h"
#include "projectfile/settings_store.h"

namespace borvane::projectfile {

// Name of the stored value of recent-file slot k = 1..4: "RecentFile1" ... "RecentFile4".
std::string recent_file_value_name(int k);

// Moves path to the front of the list (a path already listed moves up from its slot; a new one
// pushes the last out) and stores the four slots. Paths match when equal apart from trailing
// blanks; the path itself is stored exactly as given, blanks included. Another spelling of the same
// file is another entry. A store that cannot write is
// ignored: the list in memory is updated all the same. file_count becomes 4.
void update_recent_files(model::RecentFiles& recent, const std::string& path, SettingsStore& store);

// Reads the four stored values into the slots and counts those that exist; a missing value is
// created empty (and not counted), its slot left empty.
void read_recent_files(model::RecentFiles& recent, SettingsStore& store);

// What the "Recent Files" submenu shows for the list.
struct RecentMenuState {
  bool submenu_enabled = false;
  // New text of items 1..4 ("&1 " and the path, an "&" in the path doubled so that it shows);
  // nullopt: the item keeps its text.
  std::array<std::optional<std::string>, model::kRecentFiles> item_text{};
  // When true, item 1 carries the check mark and the others none; when false the marks stay.
  bool set_checks = false;
};

RecentMenuState recent_menu_state(const model::RecentFiles& recent);

}  // namespace borvane::projectfile
