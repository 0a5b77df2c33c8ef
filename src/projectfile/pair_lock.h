#pragma once

// The lock that keeps two saves of one pair of files apart. Internal to src/projectfile.

#include <string>

#include <sys/types.h>

namespace borvane::projectfile::detail {

// Who may save a pair may lock it: the lock file gets the read and write bits and the group of the
// project file (else of the twin); for a new pair, a new file's bits.
struct LockAccess {
  bool known = false;
  mode_t mode = 0;
  gid_t group = 0;
};

LockAccess lock_access(const std::string& project_path, const std::string& twin_path);

enum class Lock { kHeld, kUnlocked, kBusy, kAgain };

// An exclusive advisory lock (flock) on ".borvane-<h>.lock" beside the twin, held by a pair save from
// before it removes leftovers and looks at the targets until after the last rename, so that two copies
// of the program never save one pair, nor two pairs sharing a twin, at the same time. A second save
// waits for it up to the lock wait (5 s; a save takes a fraction of a second) and is then refused.
// Reads do not take it. The lock file is opened for reading and writing (over NFS an exclusive lock
// needs a file open for writing), without blocking and without following a link, and is used only when
// it is a regular file; it gets the pair's access (above) so that everyone who may save the pair may
// open it. The lock dies with its process, so a lock file left by a killed save is no obstacle; the
// holder removes the lock file when it is done, and a save that locked a lock file removed meanwhile
// starts again on the new one. Where no lock can be had (a read-only folder, a file system without
// locks, a folder, pipe, socket, device or link of that name), the save goes ahead unlocked, as it did
// before locks, and removes no leftovers: the writes then report what stops them, and refusing every
// save there would gain nothing.
class PairLock {
 public:
  PairLock() = default;
  PairLock(const PairLock&) = delete;
  PairLock& operator=(const PairLock&) = delete;
  ~PairLock();

  // Takes the lock of the pair whose twin is twin_path: kHeld, kBusy when another save held it for the
  // whole wait, kUnlocked where no lock can be had.
  Lock take(const std::string& twin_path, const LockAccess& access);

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace borvane::projectfile::detail
