#pragma once

// What the file writers of this folder share: the test seam's view of each file call, and the
// handling of paths and error numbers. Internal to src/projectfile.

#include <cerrno>
#include <chrono>
#include <string>

#include <sys/stat.h>

namespace borvane::projectfile::detail {

// Tells the test seam (write_seam::set_after_call) that a file call has just returned.
void notify_after_call(const char* call);

// Whether the test seam (write_seam::set_call_failure) makes the file call that has just returned
// result fail; error is then its errno, and a descriptor it gave is closed.
bool injected_failure(const char* call, long result, int& error);

// Passes a file call's result on after the test seam has seen the call (errno kept), or -1 where the
// seam makes it fail.
template <typename Result>
Result after(const char* call, Result result) {
  int error = errno;
  if (injected_failure(call, static_cast<long>(result), error)) result = static_cast<Result>(-1);
  notify_after_call(call);
  errno = error;
  return result;
}

// How long a pair save waits for another save of the same pair (write_seam::set_lock_wait).
std::chrono::milliseconds lock_wait();

std::string reason(int error);

// The folder part of a path ("." for a bare name, "/" for a file at the root) and its last name.
std::string folder_of(const std::string& path);
std::string name_of(const std::string& path);

// Whether a file or link of owner, in the folder whose status is folder, is one the kernel guards in a
// sticky folder that everyone may write (/tmp, say): it belongs neither to this process's user (its
// file-system user id, the effective one here) nor to the folder's owner. There the kernel follows no
// such link (may_follow_link, fs.protected_symlinks) and opens no such file to create it
// (may_create_in_sticky, fs.protected_regular), root included; the writers keep both rules whatever the
// settings are.
bool another_users_in_shared_folder(uid_t owner, const struct stat& folder);

// Follows symbolic links from path to the name they end at, which need not exist yet; false with
// error set when a link cannot be read or there are too many of them. A link is followed only where
// the kernel would follow it for this process under fs.protected_symlinks (applied whatever that
// setting is): in a folder with the sticky bit that everyone may write (/tmp, say), only a link of
// this process's user or of the folder's owner. Any other link there may have been planted by another
// user to make a save write over whatever it points to: false, error EACCES and planted its path.
bool resolve_links(const std::string& path, std::string& resolved, int& error, std::string* planted = nullptr);

// Gives the file open as fd the owner and group where the system lets the caller (one with the right to
// change owners, or the owner when it belongs to the group), else the group alone where the caller
// belongs to it; info says what the file has then. false (errno set) where the file cannot be asked.
bool give_owner(int fd, uid_t owner, gid_t group, struct stat& info);

}  // namespace borvane::projectfile::detail
