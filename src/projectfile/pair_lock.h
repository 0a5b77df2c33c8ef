#pragma once

// The lock that keeps two saves of one pair of files apart. Internal to src/projectfile.

#include <chrono>
#include <string>

#include <sys/types.h>

namespace borvane::projectfile::detail {

// Who may save a pair may lock it. The lock file a save makes gets the access of the project file
// (else of the twin): its owner and group where the saver may give them, its read and write bits and
// its access list; where the saver cannot give the owner or the group, the list names them, so that
// whoever may write the pair may open the lock for writing. For a new pair it gets a new file's bits.
struct LockAccess {
  bool known = false;
  mode_t mode = 0;     // read and write bits
  uid_t owner = 0;
  gid_t group = 0;
  std::string list;    // the access list as the kernel keeps it (system.posix_acl_access), "" for none
};

LockAccess lock_access(const std::string& project_path, const std::string& twin_path);

enum class Lock { kHeld, kUnlocked, kBusy, kRefused };

// An exclusive advisory lock (flock) on ".borvane-<h>.lock" beside the twin, held by a pair save from
// before it removes leftovers and looks at the targets until after the last rename, so that two copies
// of the program never save one pair, nor two pairs sharing a twin, at the same time, whatever the
// file system, the machine or the container they run in. Reads do not take it.
//
// A second save waits for it up to the lock wait (5 s; a save takes a fraction of a second) and is
// then refused. The lock file is opened for reading and writing (over NFS an exclusive lock needs a
// file open for writing) without blocking and without following a link, and else for reading only,
// which is enough for a local lock. A lock file that another save may hold is never replaced: one the
// saver cannot open (nor lock, over NFS) it waits for, as its maker removes it when done, and it refuses
// the save after the wait with a message naming the file.
//
// A save that finds no lock file makes one with the pair's access (above) under a name of its own and
// links it to the lock's name (on file systems without hard links it creates it there), so that the
// name never holds a lock file with other access. After taking any lock the save checks that the name
// still holds the file it locked, else it starts again. The lock dies with its process, so a lock file
// left by a killed save is simply locked by the next save. Only the save that made a lock file removes
// it, when it is done, and only while the name holds it and it has no other link: a file it did not
// make (one left by a killed save, a hard link to another file) is never given access nor removed.
//
// Where the name holds anything but a regular file (a pipe, a socket, a folder, a device, a link) or
// no lock file can be made or locked there, saves of the pair keep apart by a lock on the folder itself
// (taken only by them). Only where no lock of any kind can be had (a file system without locks) does
// the save go ahead unlocked, as it did before locks; it then removes no leftovers.
class PairLock {
 public:
  PairLock() = default;
  PairLock(const PairLock&) = delete;
  PairLock& operator=(const PairLock&) = delete;
  ~PairLock();

  // Takes the lock of the pair whose twin is twin_path: kHeld, kBusy when another save held it for the
  // whole wait, kRefused when the lock file could not be used for the whole wait (refusal() says why),
  // kUnlocked where no lock can be had.
  Lock take(const std::string& twin_path, const LockAccess& access);

  // Why take refused the save: the lock file and what stops it, for a message after "Cannot write ...: ".
  const std::string& refusal() const { return refusal_; }

 private:
  Lock lock_folder(const std::string& folder, std::chrono::steady_clock::time_point deadline);

  int fd_ = -1;         // the lock file or the folder, holding the flock
  bool made_ = false;   // the lock file was made by this save, which removes it when done
  std::string path_;    // the lock file's path
  std::string refusal_;
};

}  // namespace borvane::projectfile::detail
