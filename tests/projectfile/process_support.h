#pragma once

// Helpers of the tests that run saves in other processes: a forked child, a child as another user, a
// mount namespace of the child's own, and how a child ended.

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace borvane::projectfile::test
