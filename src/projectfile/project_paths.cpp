/*
 * Derives paths for a project file with plain string operations and '/' as the only separator: the
 * name of its text twin, a path split at its last slash, and a path's name relative to a folder,
 * falling back on the split when the path does not lie in that folder.
 */
#include "projectfile/project_paths.h"

#include <cctype>

namespace borvane::projectfile {

std::string twin_path(const std::string& project_path) {
  constexpr std::size_t kExt = 4;
  if (project_path.size() >= kExt) {
    const std::string ext = project_path.substr(project_path.size() - kExt);
    bool is_bvn = ext[0] == '.';
    const char* bvn = "BVN";
    for (std::size_t i = 1; i < kExt && is_bvn; ++i)
      is_bvn = std::toupper(static_cast<unsigned char>(ext[i])) == bvn[i - 1];
    // "x/.BVN" has no name before the extension; it still gets a twin of its own.
    if (is_bvn) return project_path.substr(0, project_path.size() - kExt) + ".DAT";
  }
  return project_path + ".DAT";
}

PathParts split_project_path(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {"", path};
  // For "/a.BVN" the directory stays "/", so a file in the root is not confused with a bare name
  // that has no directory.
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string file_name_in_directory(const std::string& path, const std::string& directory) {
  if (!directory.empty() && path.size() > directory.size() &&
      path.compare(0, directory.size(), directory) == 0) {
    std::string rest = path.substr(directory.size());
    if (directory.back() == '/') return rest;
    if (rest.front() == '/') return rest.substr(1);
  }
  return split_project_path(path).file_name;
}

}  // namespace borvane::projectfile
