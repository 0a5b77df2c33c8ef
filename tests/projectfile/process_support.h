#pragma once

// Helpers of the tests that run saves in other processes and as other users: a forked child, a child
// as another user, a mount namespace of the child's own, how a child ended; pairs and files of other
// users, their access lists, and the titles a saved pair holds.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "test_support.h"

namespace borvane::projectfile::test {

// Runs body in a forked child, which ends with _exit(0) when body returns, and waits for it; gives
// the wait status (and the child's pid).
template <typename Body>
int in_child(Body body, pid_t* child = nullptr) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (child) *child = pid;
  return status;
}

// Runs check in a forked child as user uid with primary group gid and the supplementary groups;
// gives its exit status: 0 when check held, 1 when not, kCannotChangeUser when the machine does not
// let the test change user.
constexpr int kCannotChangeUser = 77;
template <typename Check>
int as_user(uid_t uid, gid_t gid, const std::vector<gid_t>& groups, Check check) {
  const int status = in_child([&] {
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
      ::_exit(kCannotChangeUser);
    ::_exit(check() ? 0 : 1);
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes the calling process (a forked child) a mount namespace of its own, where it may mount file
// systems that no other process sees; false where the machine does not allow it.
inline bool own_mount_namespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    // Without the right to mount: a user namespace, in which the caller is root.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    auto put = [](const char* file, const std::string& text) {
      const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
      const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) ::close(fd);
      return done;
    };
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

inline bool killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

// Runs body in a forked child and gives the text it returned.
inline std::string text_from_child(const std::function<std::string()>& body) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    const std::string text = body();
    (void)!::write(ends[1], text.data(), text.size());
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  ::waitpid(pid, nullptr, 0);
  return text;
}

// Whether user uid (primary group uid, and the groups) can open file with flags: 0 when it can, 1 when
// not, kCannotChangeUser where the test cannot change user.
inline int opens_as(uid_t uid, const std::vector<gid_t>& groups, const std::string& file, int flags) {
  return as_user(uid, uid, groups, [&] {
    const int fd = ::open(file.c_str(), flags | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
  });
}

// A file of bytes for the owner and group with the mode.
inline void put_file(const std::string& file, const std::string& bytes, uid_t owner, gid_t group, mode_t mode) {
  write_all(file, bytes);
  ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

// The pair job.BVN and job.DAT of the bytes in folder, for the owner and group with the mode.
inline void put_pair(const std::string& folder, const std::string& bvn, const std::string& dat, uid_t owner,
                     gid_t group, mode_t mode) {
  put_file(folder + "/job.BVN", bvn, owner, group, mode);
  put_file(folder + "/job.DAT", dat, owner, group, mode);
}

// The titles the project file job.BVN and the twin job.DAT in folder hold.
inline std::pair<std::string, std::string> titles_in(const std::string& folder) {
  model::Project from_file = new_project();
  std::int32_t state = 0;
  auto results = std::make_unique<model::Results>();
  EXPECT_TRUE(read_project_file(folder + "/job.BVN", from_file, state, *results).ok());
  model::Project from_twin = new_project();
  EXPECT_TRUE(parse_project_text(read_all(folder + "/job.DAT"), from_twin).ok());
  return {from_file.title.project_title, from_twin.title.project_title};
}

// The extended attribute in which the kernel keeps a file's POSIX access list, and a folder's default
// list.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultList = "system.posix_acl_default";

// The value of the extended attribute name of file, "" where it has none.
inline std::string attribute(const std::string& file, const char* name) {
  std::string value(4096, '\0');
  const ssize_t n = ::lgetxattr(file.c_str(), name, value.data(), value.size());
  return n < 0 ? std::string() : value.substr(0, static_cast<std::size_t>(n));
}

// An access list written as getfacl's short form ("user::rw-,user:1003:rw-,group::r--,mask::rw-,
// other::---"), turned into the kernel's bytes: version 2, then per entry a 16-bit tag (user 1, named
// user 2, group 4, named group 8, mask 16, other 32), 16-bit bits (r 4, w 2, x 1) and a 32-bit id
// (0xffffffff for an entry that names no one), little-endian, in the order written.
inline std::string list_bytes(const std::string& text) {
  std::string bytes;
  auto put = [&](std::uint32_t value, int size) {
    for (int k = 0; k < size; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xff);
  };
  put(2, 4);
  std::stringstream entries(text);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const auto first = entry.find(':');
    const auto second = entry.find(':', first + 1);
    const std::string kind = entry.substr(0, first);
    const std::string id = entry.substr(first + 1, second - first - 1);
    const std::string rwx = entry.substr(second + 1);
    const std::uint32_t tag = kind == "user" ? (id.empty() ? 1 : 2)
                              : kind == "group" ? (id.empty() ? 4 : 8)
                              : kind == "mask"  ? 16
                                                : 32;
    put(tag, 2);
    put((rwx[0] == 'r' ? 4 : 0) | (rwx[1] == 'w' ? 2 : 0) | (rwx[2] == 'x' ? 1 : 0), 2);
    put(id.empty() ? 0xffffffff : static_cast<std::uint32_t>(std::stoul(id)), 4);
  }
  return bytes;
}

// The kernel's bytes of an access list in the short form above ("" for none, "?" for bytes that are
// not one).
inline std::string list_text(const std::string& bytes) {
  if (bytes.empty()) return "";
  if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0) return "?";
  auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + k])} << (8 * k);
    return value;
  };
  std::string text;
  for (std::size_t at = 4; at < bytes.size(); at += 8) {
    const std::uint32_t tag = number(at, 2);
    const std::uint32_t bits = number(at + 2, 2);
    const std::uint32_t id = number(at + 4, 4);
    if (!text.empty()) text += ",";
    text += tag == 1 ? "user::" : tag == 2 ? "user:" + std::to_string(id) + ":" : tag == 4 ? "group::"
          : tag == 8 ? "group:" + std::to_string(id) + ":" : tag == 16 ? "mask::" : "other::";
    text += std::string(bits & 4 ? "r" : "-") + (bits & 2 ? "w" : "-") + (bits & 1 ? "x" : "-");
  }
  return text;
}

}  // namespace borvane::projectfile::test
