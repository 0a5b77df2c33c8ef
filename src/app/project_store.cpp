/*
 * Connects the shell's project, ResultsState and results to the projectfile routines. Each routine
 * turns a failed status into a message box and returns whether the status was ok. The current
 * project's twin path is re-derived from file_path on every save. KitSettingsStore forwards the
 * recent-file list's reads to user-scope settings and its writes to the kit settings.
 */
#include "app/project_store.h"

#include "kit/kit.h"
#include "projectfile/project_file.h"
#include "projectfile/project_paths.h"

namespace borvane::app {

int compare_with_stored_project(const Shell& shell) {
  return projectfile::compare_with_project_file(shell.state.file_names.file_path, shell.project);
}

void show_write_failure(const std::string& path, const projectfile::FileStatus& status) {
  kit::message_box("The file could not be written: " + path + "\n" + status.message, "Borvane",
                   kit::Buttons::ok, kit::Icon::stop);
}

bool write_project_reporting(const Shell& shell, const std::string& path) {
  const projectfile::FileStatus status =
      projectfile::write_project_file(path, shell.project, shell.state.results_state, *shell.results);
  if (!status.ok()) show_write_failure(path, status);
  return status.ok();
}

bool save_pair_reporting(const Shell& shell, const std::string& path, const std::string& twin_path) {
  std::string failed;
  const projectfile::FileStatus status = projectfile::save_project_pair(
      path, twin_path, shell.project, shell.state.results_state, *shell.results, failed);
  // The message names the path that save_project_pair left in failed, which can be the twin rather
  // than path.
  if (!status.ok()) show_write_failure(failed, status);
  return status.ok();
}

bool save_current_pair_reporting(Shell& shell) {
  auto& names = shell.state.file_names;
  // Recomputed on every call, so the stored twin path cannot lag behind file_path.
  names.data_file_path = projectfile::twin_path(names.file_path);
  return save_pair_reporting(shell, names.file_path, names.data_file_path);
}

bool read_project_reporting(Shell& shell, const std::string& path) {
  const projectfile::FileStatus status =
      projectfile::read_project_file(path, shell.project, shell.state.results_state, *shell.results);
  if (!status.ok()) {
    // Unlike a write failure, this message shows neither the path nor status.message.
    kit::message_box("Error in opening the input file", "Borvane", kit::Buttons::ok, kit::Icon::stop);
  }
  return status.ok();
}

std::optional<std::string> KitSettingsStore::get(const std::string& name) {
  // Reads use user scope; the write below passes no scope to the kit.
  return kit::settings_get(kit::SettingsScope::user, name);
}

bool KitSettingsStore::put(const std::string& name, const std::string& value) {
  return kit::settings_put(name, value);
}

}  // namespace borvane::app
