#pragma once

// The lock that keeps two saves of one pair of files apart. Internal to src/projectfile.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace borvane::projectfile::detail {

// Who may write a pair may lock it, and no one else. The lock file a save makes gets the access of the
// project file (else of the twin), read and write for each class and entry that may write the pair and
// nothing for those that may only read it (flock needs only read access: a reader could otherwise
// hold the lock and stop every save): its owner and group where the saver may give them, its bits and
// its access list; where the saver cannot give the owner or the group, the list names them, so that
// whoever may write the pair may open the lock for writing, and the file's own group (the saver's) gets
// what the pair gives that group. For a new pair it gets, in that way, what a new file gets.
struct LockAccess {
  bool known = false;
  mode_t mode = 0;     // permission bits
  uid_t owner = 0;
  gid_t group = 0;
  std::string list;    // the access list as the kernel keeps it (system.posix_acl_access), "" for none
};

LockAccess lock_access(const std::string& project_path, const std::string& twin_path);

enum class Lock { kHeld, kUnlocked, kBusy, kRefused, kNoNewFile };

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
// the save after the wait with a message naming the file. Any other failure to open, make or lock it
// (too many open files, a stale handle over NFS, an I/O error) is tried again until the wait ends, and
// the save is then refused with a message naming the file and the error: a save that went ahead under
// another lock, or none, could come between the files of the save that holds it.
//
// A save that finds no lock file makes one with the pair's access (above) and a short fixed text (the
// lock text) under a name of its own and links it to the lock's name (on file systems without hard
// links it creates it there), so that the name never holds a lock file with other access. Where the
// folder takes no new file (the saver may not write it, a file system mounted read-only or full, or
// every name tried was taken for the whole wait) no lock file can be made, and no save of the pair by
// this user either: take says so (kNoNewFile, error() why) without waiting further. After taking any
// lock the save checks that the name still holds the file it locked, else it starts again. The lock
// dies with its process, so a lock file left by a killed save is simply locked by the next save, which
// gives it the pair's access of now where it can tell it is a lock file of its user's: the saver's own
// regular file with no other link that holds the lock text (the pair's access may have changed since
// it was made). Any other file at the lock's name (one moved there by someone who may rename files in
// the folder, an earlier version's empty lock file, a hard link, another user's file) is locked as it
// is: its owner, group, mode, access list and content never change. Only the save that made a lock
// file removes it, when it is done, and only while the name holds it and it has no other link.
//
// Only where the name holds anything but a regular file (a pipe, a socket, a folder, a device, a link)
// do saves of the pair keep apart by a lock on the folder itself (taken only by them); where the folder
// cannot be opened to lock it (one its members may write but not list), the save is refused after the
// wait, naming what lies at the lock's name. Only where no lock of any kind can be had (a file system
// without locks, for the whole wait) does the save go ahead unlocked, as it did before locks; it then
// removes no leftovers.
class PairLock {
 public:
  PairLock() = default;
  PairLock(const PairLock&) = delete;
  PairLock& operator=(const PairLock&) = delete;
  ~PairLock();

  // Takes the lock of the pair whose twin is twin (its links followed): kHeld, kBusy when another save
  // held it for the whole wait, kRefused when it could not be opened or locked for the whole wait
  // (refusal() says why), kNoNewFile where the folder takes no new file (error() says why), kUnlocked
  // where no lock can be had. Where the saver may not open the lock file, could_go_ahead is asked
  // (once) whether the save could go ahead at all; where not (its user may not write the pair), the
  // save is refused at once instead of waiting for the lock file's maker.
  Lock take(const std::string& twin, const LockAccess& access, const std::function<bool()>& could_go_ahead);

  // Why take refused the save: the lock file and what stops it, for a message after "Cannot write ...: ".
  const std::string& refusal() const { return refusal_; }
  // Why no lock file could be made (kNoNewFile).
  int error() const { return error_; }

 private:
  enum class Try { kHeld, kAgain, kBusy, kDenied, kFailed, kNoLocks, kNoNewFile };
  using Deadline = std::chrono::steady_clock::time_point;
  // A lock file open for locking: made by this save or found there; denied is the error of an open for
  // writing that was refused (it is then open for reading only).
  struct LockFile {
    int fd = -1;
    bool made = false;
    int denied = 0;
  };
  std::optional<Try> open_lock_file(const std::string& lock_path, const std::string& twin_name,
                                    const LockAccess& access, LockFile& file);
  Try try_lock_file(const std::string& lock_path, const std::string& twin_name, const LockAccess& access,
                    Deadline deadline);
  Try try_folder(const std::string& folder, const std::string& lock_path, mode_t found, Deadline deadline);
  Try failed(Try kind, const std::string& refusal);

  int fd_ = -1;         // the lock file or the folder, holding the flock
  bool made_ = false;   // the lock file was made by this save, which removes it when done
  std::string path_;    // the lock file's path
  std::string refusal_;
  int error_ = 0;
};

}  // namespace borvane::projectfile::detail
