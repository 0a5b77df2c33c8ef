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

// Passes a file call's result on after the test seam has seen the call (errno kept).
template <typename Result>
Result after(const char* call, Result result) {
  const int error = errno;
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

// Follows symbolic links from path to the name they end at, which need not exist yet; false with
// error set when a link cannot be read or there are too many of them.
bool resolve_links(const std::string& path, std::string& resolved, int& error);

// Gives the file open as fd the owner and group where the system lets the caller (one with the right to
// change owners, or the owner when it belongs to the group), else the group alone where the caller
// belongs to it; info says what the file has then. false (errno set) where the file cannot be asked.
bool give_owner(int fd, uid_t owner, gid_t group, struct stat& info);

}  // namespace borvane::projectfile::detail
