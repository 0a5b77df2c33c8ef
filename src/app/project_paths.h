#pragma once

// Path and title rules of the file commands (pure).

#include <optional>
#include <string>

namespace borvane::app {

// "Borvane  -  " (two blanks, hyphen, two blanks) followed by the project path.
std::string project_window_title(const std::string& path);

// The path Save As writes: the chosen name, with ".BVN" added when its file name has no extension.
std::string save_as_path(const std::string& chosen);

// The last three characters of the path (trailing blanks removed) when it has at least five,
// otherwise "Nul". Only "BVN" (this letter case) counts as a project file when opening.
std::string project_extension(const std::string& path);

// Where the user manual lies: the installation folder's "User Manual for Borvane.pdf" when the
// installation folder is known, else that name in program_dir (the executable's folder).
inline constexpr const char* kUserManualName = "User Manual for Borvane.pdf";
std::string user_manual_path(const std::optional<std::string>& install_dir, const std::string& program_dir);

}  // namespace borvane::app
