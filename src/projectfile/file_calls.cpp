/*
 * Path helpers for the project file writers: they split a path into its folder and name, follow
 * symbolic links hop by hop while refusing one that another user may have planted in a shared
 * sticky folder, and give an open file an owner and group.
 */
#include "projectfile/file_calls.h"

#include <climits>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace borvane::projectfile::detail {

namespace {
constexpr int kMaxLinkHops = 40;  // as the kernel's own limit on symbolic links in a path
}  // namespace

std::string reason(int error) { return std::strerror(error); }

std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // Examples: "a.prj" gives ".", "/a.prj" gives "/", and "x/y/a.prj" gives "x/y".
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool another_users_in_shared_folder(uid_t owner, const struct stat& folder) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  // The sticky bit and write permission for others must both be set.
  return (folder.st_mode & kShared) == kShared && owner != ::geteuid() && owner != folder.st_uid;
}

namespace {
// Whether the kernel would refuse to follow the link at path, whose status is link, for this process
// (see another_users_in_shared_folder).
bool planted_link(const std::string& path, const struct stat& link) {
  struct stat folder {};
  if (::stat(folder_of(path).c_str(), &folder) != 0) return false;  // the folder was just searched for it
  return another_users_in_shared_folder(link.st_uid, folder);
}
}  // namespace

bool resolve_links(const std::string& path, std::string& resolved, int& error, std::string* planted) {
  std::string p = path;
  // Up to 40 links are followed; a chain that needs a 41st ends in ELOOP.
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(p.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        error = errno;
        return false;
      }
      // A missing name ends the walk there, so a file yet to be made resolves to itself.
      resolved = p;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      resolved = p;
      return true;
    }
    if (planted_link(p, info)) {
      error = EACCES;
      if (planted) *planted = p;
      return false;
    }
    char target[PATH_MAX];
    const ssize_t n = ::readlink(p.c_str(), target, sizeof target);
    // readlink adds no terminating null and cuts long targets, so a result that fills the buffer
    // counts as too long.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof target) {
      error = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    const std::string link(target, static_cast<std::size_t>(n));
    // A relative target is read from the link's own folder, as the kernel does.
    p = link.front() == '/' ? link : folder_of(p) + "/" + link;
  }
  error = ELOOP;
  return false;
}

bool give_owner(int fd, uid_t owner, gid_t group, struct stat& info) {
  if (::fstat(fd, &info) != 0) return false;
  if (info.st_uid == owner && info.st_gid == group) return true;
  // Where owner and group cannot both be given, the group alone is tried; only a failed fstat
  // returns false.
  if (after("fchown", ::fchown(fd, owner, group)) != 0) after("fchown", ::fchown(fd, static_cast<uid_t>(-1), group));
  return ::fstat(fd, &info) == 0;
}

}  // namespace borvane::projectfile::detail
