#pragma once

#include <string>

namespace borvane::projectfile {

// Path of the text twin of a project file: a final ".BVN" in any letter case is replaced by ".DAT";
// any other name gets ".DAT" appended, so the twin never lands on the project file itself or on
// an unrelated file.
std::string twin_path(const std::string& project_path);

struct PathParts {
  std::string directory;  // the folder, without a trailing separator (except the root "/")
  std::string file_name;  // the last component
};

// Splits a path at its last '/'. A path without a separator has an empty directory.
PathParts split_project_path(const std::string& path);

// The part of path after directory and the separator between them (when the directory already
// ends with a separator, as the root does, that is the one), as Save As records the project file
// name. When path does not lie in directory, its last component.
std::string file_name_in_directory(const std::string& path, const std::string& directory);

}  // namespace borvane::projectfile
