/*
 * Pure path and title rules for the file commands: only string and std::filesystem path parsing,
 * no file access.
 */
#include "app/project_paths.h"

#include <filesystem>

namespace borvane::app {
namespace {

// Only blanks count: an all-blank or empty text gives an empty string.
std::string trim_trailing_blanks(const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

std::string project_window_title(const std::string& path) { return "Borvane  -  " + path; }

std::string save_as_path(const std::string& chosen) {
  const std::filesystem::path p(chosen);
  // Only the file name is checked: "dir.v1/proj" becomes "dir.v1/proj.BVN", while "proj.txt" stays
  // as chosen.
  if (p.filename().has_extension()) return chosen;
  return chosen + ".BVN";
}

std::string project_extension(const std::string& path) {
  const std::string trimmed = trim_trailing_blanks(path);
  // "a.BVN  " trims to five characters and gives "BVN"; "x.BV" has four and gives "Nul".
  if (trimmed.size() < 5) return "Nul";
  return trimmed.substr(trimmed.size() - 3);
}

std::string user_manual_path(const std::optional<std::string>& install_dir, const std::string& program_dir) {
  if (install_dir) {
    // The stored folder, left-adjusted and without trailing blanks.
    std::string dir = *install_dir;
    const auto first = dir.find_first_not_of(' ');
    // A folder of blanks only becomes empty, leaving the bare manual name.
    dir = first == std::string::npos ? std::string() : trim_trailing_blanks(dir.substr(first));
    return (std::filesystem::path(dir) / kUserManualName).string();
  }
  return (std::filesystem::path(program_dir) / kUserManualName).string();
}

}  // namespace borvane::app
