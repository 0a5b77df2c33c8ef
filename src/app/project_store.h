#pragma once

// The shell's use of the project files: the writes with their failure message, the read, the
// comparison with the stored file, and the recent-file list on the user's settings.

#include <string>

#include "app/shell.h"
#include "projectfile/file_status.h"
#include "projectfile/settings_store.h"

namespace borvane::app {

// The comparison code of the model against the project file at file_path (0 equal, 1 unreadable,
// otherwise the first item that differs).
int compare_with_stored_project(const Shell& shell);

// Writes the project file (with the results block when ResultsState is 1) to path; on failure shows
// the write-failure message. True on success.
bool write_project_reporting(const Shell& shell, const std::string& path);
// Saves the project file at path and its text twin at twin_path as a pair (both or neither); on
// failure shows the write-failure message for the file it concerns. True on success.
bool save_pair_reporting(const Shell& shell, const std::string& path, const std::string& twin_path);
// Saves the current project as that pair at its full path, the twin's path (kept in
// ProjectFileNames.data_file_path) derived from it: what Save and Run Analysis write.
bool save_current_pair_reporting(Shell& shell);

// Reads the project file at path into the live project, ResultsState and results; nothing changes
// unless the whole file reads. On failure shows "Error in opening the input file". True on success.
bool read_project_reporting(Shell& shell, const std::string& path);

// The write-failure message: caption "Borvane", OK, stop icon.
void show_write_failure(const std::string& path, const projectfile::FileStatus& status);

// The user's settings as the recent-file list's store.
class KitSettingsStore final : public projectfile::SettingsStore {
 public:
  std::optional<std::string> get(const std::string& name) override;
  bool put(const std::string& name, const std::string& value) override;
};

}  // namespace borvane::app
