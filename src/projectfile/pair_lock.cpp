#include "projectfile/pair_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "projectfile/file_calls.h"
#include "projectfile/file_io.h"
#include "projectfile/own_files.h"

namespace borvane::projectfile::detail {

namespace {

// Gives a lock file the pair's access where the saver may (its owner, or root), whatever the umask
// made of it.
void fit_lock(int fd, const LockAccess& access) {
  struct stat info {};
  if (!access.known || ::fstat(fd, &info) != 0 || (info.st_uid != ::geteuid() && ::geteuid() != 0)) return;
  if (info.st_gid != access.group) after("fchown", ::fchown(fd, static_cast<uid_t>(-1), access.group));
  if ((info.st_mode & 07777) != access.mode) after("fchmod", ::fchmod(fd, access.mode));
}

// A file descriptor closed when it goes (and with it any flock it holds).
struct OpenFile {
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) after("close", ::close(fd));
  }
  int fd;
};

using Deadline = std::chrono::steady_clock::time_point;

// Takes an exclusive flock on fd, trying until deadline: kHeld, kBusy when another process held it
// throughout, kUnlocked when the file cannot be locked at all (a file system without locks; over NFS
// a file not open for writing).
Lock flock_until(int fd, Deadline deadline) {
  while (true) {
    if (after("flock", ::flock(fd, LOCK_EX | LOCK_NB)) == 0) return Lock::kHeld;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Lock::kUnlocked;
    if (std::chrono::steady_clock::now() >= deadline) return Lock::kBusy;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool same_inode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether another process of this machine holds a lock on file, as /proc/locks lists them (a line
// such as "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": the process, then the device as
// major:minor in hex and the inode). Where the list cannot be read, no lock is seen.
bool locked_by_another_process(const struct stat& file) {
  std::string table;
  if (!read_file_bytes("/proc/locks", std::size_t{1} << 22, table).ok()) return false;
  const std::string self = std::to_string(::getpid());
  std::string before;  // the word before, the process
  std::size_t at = 0;
  while (at < table.size()) {
    const std::size_t end = std::min(table.find_first_of(" \t\n", at), table.size());
    const std::string word = table.substr(at, end - at);
    unsigned major = 0;
    unsigned minor = 0;
    unsigned long long inode = 0;
    char more = 0;
    if (std::sscanf(word.c_str(), "%x:%x:%llu%c", &major, &minor, &inode, &more) == 3 &&
        makedev(major, minor) == file.st_dev && inode == file.st_ino && before != self)
      return true;
    if (!word.empty()) before = word;
    at = end + 1;
  }
  return false;
}

// A lock file the saver cannot open for writing (left read-only by an older version of the program, or
// by a save killed before it set the file's access) is replaced by one with the pair's access, where
// the saver may write the folder: made under a temporary name and renamed over it, so that the name
// always holds a whole lock file. Savers replacing one keep apart by a flock on the folder, and wait
// for any save holding the old file: by locking it themselves where they may read it (an older
// version locks it while only reading it), and by the machine's list of locks. kAgain when the name
// now holds another file, to be opened anew (or is held still).
Lock replace_unwritable_lock(const std::string& lock_path, const std::string& twin_name, const LockAccess& access,
                             Deadline deadline) {
  const std::string folder = folder_of(lock_path);
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) return Lock::kUnlocked;
  struct stat bad {};
  if (::lstat(lock_path.c_str(), &bad) != 0) return errno == ENOENT ? Lock::kAgain : Lock::kUnlocked;
  if (!S_ISREG(bad.st_mode)) return Lock::kUnlocked;
  const OpenFile folder_file(after("open", ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
  if (folder_file.fd < 0) return Lock::kUnlocked;
  if (const Lock held = flock_until(folder_file.fd, deadline); held != Lock::kHeld) return held;
  const OpenFile old_file(
      after("open", ::open(lock_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC)));
  if (old_file.fd >= 0) {
    if (const Lock held = flock_until(old_file.fd, deadline); held != Lock::kHeld) return held;
  }
  struct stat named {};
  if (::lstat(lock_path.c_str(), &named) != 0 || !same_inode(named, bad)) return Lock::kAgain;
  // A save that could open it may hold it (one of a user the saver cannot read, or of root).
  if (locked_by_another_process(bad)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Lock::kAgain;
  }
  std::string temp_path;
  const OpenFile fresh(create_temporary(folder, twin_name, temp_path));
  if (fresh.fd < 0) return Lock::kUnlocked;
  fit_lock(fresh.fd, access);
  if (after("rename", ::rename(temp_path.c_str(), lock_path.c_str())) != 0) {
    after("unlink", ::unlink(temp_path.c_str()));
    return Lock::kUnlocked;
  }
  return Lock::kAgain;
}

}  // namespace

LockAccess lock_access(const std::string& project_path, const std::string& twin_path) {
  for (const std::string* path : {&project_path, &twin_path}) {
    struct stat info {};
    if (::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode)) return {true, info.st_mode & 0666, info.st_gid};
  }
  return {};
}

PairLock::~PairLock() {
  if (fd_ < 0) return;
  after("unlink", ::unlink(path_.c_str()));
  after("close", ::close(fd_));
}

Lock PairLock::take(const std::string& twin_path, const LockAccess& access) {
  std::string resolved;
  int error = 0;
  if (!resolve_links(twin_path, resolved, error)) return Lock::kUnlocked;  // the target check reports it
  const std::string lock_path = folder_of(resolved) + "/" + own_name(name_of(resolved)) + ".lock";
  const auto deadline = std::chrono::steady_clock::now() + lock_wait();
  while (true) {
    struct stat named {};
    if (::lstat(lock_path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) return Lock::kUnlocked;
    // Opened first without O_CREAT, which a folder with the sticky bit refuses for another user's file
    // (protected_regular), and created only where there is none.
    constexpr int kFlags = O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int fd = after("open", ::open(lock_path.c_str(), kFlags));
    if (fd < 0 && errno == ENOENT) {
      fd = after("open", ::open(lock_path.c_str(), kFlags | O_CREAT | O_EXCL, 0666));
      if (fd < 0 && errno == EEXIST) {  // made by another save meanwhile
        if (std::chrono::steady_clock::now() >= deadline) return Lock::kBusy;
        continue;
      }
    }
    if (fd < 0) {
      if (errno != EACCES && errno != EPERM) return Lock::kUnlocked;
      const Lock replaced = replace_unwritable_lock(lock_path, name_of(resolved), access, deadline);
      if (replaced != Lock::kAgain) return replaced;
      if (std::chrono::steady_clock::now() >= deadline) return Lock::kBusy;
      continue;
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {  // put there since it was looked at
      after("close", ::close(fd));
      return Lock::kUnlocked;
    }
    fit_lock(fd, access);
    if (const Lock locked = flock_until(fd, deadline); locked != Lock::kHeld) {
      after("close", ::close(fd));
      return locked;
    }
    if (::lstat(lock_path.c_str(), &named) == 0 && same_inode(held, named)) {
      fd_ = fd;
      path_ = lock_path;
      return Lock::kHeld;
    }
    after("close", ::close(fd));  // the file was removed by the save before
    if (std::chrono::steady_clock::now() >= deadline) return Lock::kBusy;
  }
}

}  // namespace borvane::projectfile::detail
