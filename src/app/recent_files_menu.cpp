/*
 * Keeps the Recent Files submenu in step with the stored list. record_most_recent stores the
 * updated list and then re-reads it, so the menu shows what the settings hold.
 */
#include "app/recent_files_menu.h"

#include "app/command_states.h"
#include "app/project_store.h"
#include "kit/kit.h"
#include "projectfile/recent_files.h"

namespace borvane::app {

void refresh_recent_files_menu(Shell& shell) {
  KitSettingsStore store;
  projectfile::read_recent_files(shell.state.recent_files, store);
  shell.recent_files_read = true;
  refresh_command_state(shell, cmd::kRecentSubmenu);  // by its row's rule
  const projectfile::RecentMenuState menu = projectfile::recent_menu_state(shell.state.recent_files);
  for (int i = 0; i < model::kRecentFiles; ++i) {
    const auto& text = menu.item_text[static_cast<std::size_t>(i)];
    // An item whose text comes back empty keeps the text it had.
    if (text) kit::set_command_text(cmd::kRecentFirst + i, *text);
  }
  if (menu.set_checks) {
    // Only the first item is checked.
    for (int i = 0; i < model::kRecentFiles; ++i) kit::check_command(cmd::kRecentFirst + i, i == 0);
  }
}

void record_most_recent(Shell& shell, const std::string& path) {
  KitSettingsStore store;
  projectfile::update_recent_files(shell.state.recent_files, path, store);
  refresh_recent_files_menu(shell);
}

}  // namespace borvane::app
