#include "projectfile/pair_lock.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "projectfile/access_list.h"
#include "projectfile/file_calls.h"
#include "projectfile/own_files.h"

namespace borvane::projectfile::detail {

namespace {

using Deadline = std::chrono::steady_clock::time_point;

bool passed(Deadline deadline) { return std::chrono::steady_clock::now() >= deadline; }

// How often a waiting save looks again: a save takes a fraction of a second.
void wait_a_moment() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

// Read and write for bits that let write, nothing for the others: who may write the pair may open its
// lock file for writing, who may only read it may not open it at all.
std::uint16_t writers(std::uint16_t bits) { return (bits & 02) != 0 ? 06 : 0; }

// The permission bits of a lock file whose group is group: the pair's bits for writers only, and where
// the file's group is not the pair's (the saver could not give it), the group bits are what others get.
mode_t lock_mode(const LockAccess& access, gid_t group) {
  mode_t mode = access.mode & 0777;
  if (group != access.group) mode = (mode & ~mode_t{070}) | ((mode & 07) << 3);
  mode_t bits = 0;
  for (const int shift : {6, 3, 0}) bits |= mode_t{writers(static_cast<std::uint16_t>((mode >> shift) & 07))} << shift;
  return bits;
}

// The access list of a lock file that has owner and group: the pair's list (or the one its bits
// describe) for writers only (above), the pair's owner and group named where the file has other ones,
// the file's own group then getting what the pair gives that group (its entry through the mask, else
// what others get), the mask widened to let them through. "" where the pair has no list and the file
// its owner and group: the bits then say it all.
std::string lock_list(const LockAccess& access, uid_t owner, gid_t group) {
  namespace acl = access_list;
  acl::List pair;
  if (!acl::decode(access.list, pair)) {
    if (owner == access.owner && group == access.group) return {};
    pair = acl::from_mode(access.mode);
  }
  acl::List list = pair;
  std::uint16_t named = 0;  // the bits given to the names below
  bool any_named = false;
  auto name = [&](std::uint16_t tag, std::uint32_t id, std::uint16_t bits) {
    named |= bits;
    any_named = true;
    if (acl::Entry* same = acl::find(list, tag, id))
      same->bits |= bits;
    else
      list.push_back({tag, bits, id});
  };
  if (owner != access.owner) name(acl::kUser, access.owner, acl::find(pair, acl::kOwner)->bits);
  if (group != access.group) {
    const acl::Entry* own = acl::find(pair, acl::kGroup, group);
    acl::find(list, acl::kOwningGroup)->bits =
        own ? static_cast<std::uint16_t>(own->bits & acl::mask_of(pair)) : acl::find(pair, acl::kOther)->bits;
    name(acl::kGroup, access.group, acl::find(pair, acl::kOwningGroup)->bits);
  }
  if (any_named) {
    if (acl::Entry* mask = acl::find(list, acl::kMask))
      mask->bits |= named;
    else
      list.push_back({acl::kMask, static_cast<std::uint16_t>(acl::find(list, acl::kOwningGroup)->bits | named),
                      acl::kNoId});
  }
  for (acl::Entry& entry : list) entry.bits = writers(entry.bits);
  return acl::encode(list);
}

// Gives a lock file of this save's (made under a name of its own, or found at the lock's name, the
// saver's own with no other link and the lock text) the pair's access: its owner and group where the saver may give them, its bits, and then
// its access list, which also sets the bits (the list's mask is the group bits). Each step goes as far
// as the system lets the saver: on a file system without access lists the bits and the group alone. A
// list the file got from the folder's default list goes, where the pair has none. A file that has that
// access already is left as it is.
void fit_lock(int fd, const LockAccess& access) {
  struct stat got {};
  if (!access.known || !give_owner(fd, access.owner, access.group, got)) return;
  const std::string list = lock_list(access, got.st_uid, got.st_gid);
  const mode_t mode = lock_mode(access, got.st_gid);
  std::string had;
  if (!read_attribute(fd, access_list::kAttribute, had)) had.clear();
  // With a list, the group bits are its mask's.
  const mode_t compared = list.empty() ? 07777 : 07707;
  if (had == list && (got.st_mode & compared) == (mode & compared)) return;
  if (list.empty()) access_list::drop(fd);
  after("fchmod", ::fchmod(fd, mode));
  if (!list.empty()) after("fsetxattr", ::fsetxattr(fd, access_list::kAttribute, list.data(), list.size(), 0));
}

// The access of a new pair, whose files will get what a file newly made in the folder gets (0666 less
// the umask, or the folder's default list), for the file open as fd (made by this save, so that it has
// the owner and group the pair's files will have).
LockAccess new_pair_access(int fd, const std::string& folder) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return {};
  LockAccess access{true, 0666 & ~current_umask(), made.st_uid, made.st_gid,
                    access_list::new_file_list(folder, 0666)};
  access_list::List list;
  if (access_list::decode(access.list, list)) access.mode = access_list::mode_of(list);
  return access;
}

enum class Flock { kHeld, kBusy, kFailed };

// Takes an exclusive flock on fd, trying until deadline: kBusy when another process held it throughout,
// kFailed with errno set when the file cannot be locked (a file system without locks; over NFS a file
// not open for writing, a stale handle).
Flock flock_until(int fd, Deadline deadline) {
  while (true) {
    if (after("flock", ::flock(fd, LOCK_EX | LOCK_NB)) == 0) return Flock::kHeld;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Flock::kFailed;
    if (passed(deadline)) return Flock::kBusy;
    wait_a_moment();
  }
}

// A flock error that says the file system gives no locks at all (NFS without its lock service, say).
bool no_locks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

// An open refused for want of access: the lock file's or the file system's (mounted read-only).
bool not_allowed(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// A folder that takes no new file (or is gone, or gave "File exists" for every name tried: see
// make_with_fresh_name): no save of the pair can make its files there either.
bool no_new_file(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT ||
         error == ENOENT || error == ENOTDIR || error == EEXIST;
}

bool same_inode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Without blocking (a pipe would wait for a writer), without following a link, never the process's
// terminal.
constexpr int kOpenFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;

// What a lock file holds, written before it gets the lock's name: a file found at that name is taken
// for a lock file (and given the pair's access of now) only where it holds exactly this. Anyone who may
// rename files in the folder (a member of a group folder without the sticky bit) can move another
// file there, a private one of the saver's say, which must keep its access. Lock files of earlier
// versions are empty; they are locked as they are.
constexpr std::string_view kLockText = "Borvane lock file: it keeps two saves of a project apart.\n";

// Writes the lock text to the new file open as fd; false with errno set where it cannot.
bool put_lock_text(int fd) {
  const ssize_t n = after("write", ::write(fd, kLockText.data(), kLockText.size()));
  if (n == static_cast<ssize_t>(kLockText.size())) return true;
  if (n >= 0) errno = ENOSPC;  // a short write: the disk is full
  return false;
}

// Whether the file open as fd holds the lock text and nothing else.
bool holds_lock_text(int fd) {
  char read[kLockText.size() + 1];
  std::size_t got = 0;
  while (got < sizeof read) {
    const ssize_t n = ::pread(fd, read + got, sizeof read - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return std::string_view(read, got) == kLockText;
}

enum class Made { kMade, kOther, kCannot };

// Makes the lock file at lock_path with the lock text and the pair's access (a new pair's: what its
// files will get): made, written and fitted under a name of the program's own and linked to the lock's
// name, so that the name never holds it otherwise; on a file system without hard links (vfat) created
// private at the name, written and fitted there. kMade with fd open, kOther when another save made one
// meanwhile, kCannot (errno set) when none can be made (a folder the saver may not write, a file system
// mounted read-only or full).
Made make_lock_file(const std::string& lock_path, const std::string& twin_name, const LockAccess& access, int& fd) {
  const std::string folder = folder_of(lock_path);
  auto fit = [&](int made) { fit_lock(made, access.known ? access : new_pair_access(made, folder)); };
  std::string temp_path;
  const int made = create_temporary(folder, twin_name, temp_path);
  if (made < 0) return Made::kCannot;
  auto discard = [&](int error) {
    after("close", ::close(made));
    after("unlink", ::unlink(temp_path.c_str()));
    errno = error;
  };
  if (!put_lock_text(made)) {
    discard(errno);
    return Made::kCannot;
  }
  fit(made);
  if (after("link", ::link(temp_path.c_str(), lock_path.c_str())) == 0) {
    after("unlink", ::unlink(temp_path.c_str()));
    fd = made;
    return Made::kMade;
  }
  const int error = errno;
  discard(error);
  if (error == EEXIST) return Made::kOther;
  if (error != EPERM && error != EOPNOTSUPP && error != ENOTSUP && error != EXDEV) {
    errno = error;
    return Made::kCannot;
  }
  fd = after("open", ::open(lock_path.c_str(), kOpenFlags | O_RDWR | O_CREAT | O_EXCL, 0600));
  if (fd < 0) return errno == EEXIST ? Made::kOther : Made::kCannot;
  (void)put_lock_text(fd);  // without its text it still locks; a later save then never refits it
  fit(fd);
  return Made::kMade;
}

// What lies at a name, for a message.
std::string kind_of(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFIFO: return "a named pipe";
    case S_IFSOCK: return "a socket";
    case S_IFDIR: return "a folder";
    case S_IFLNK: return "a symbolic link";
    case S_IFCHR:
    case S_IFBLK: return "a device";
    default: return "not a regular file";
  }
}

std::string lock_file_refusal(const std::string& lock_path, const std::string& failure, int error) {
  return "the lock file \"" + lock_path + "\", which keeps two saves of this project apart, cannot be " + failure +
         ": " + reason(error);
}

// A lock file that the saver may not open for writing (and over NFS then not lock): only its owner can
// mend that.
std::string denied_refusal(const std::string& lock_path, int error) {
  return lock_file_refusal(lock_path, "opened for writing", error) +
         ". Its owner may remove it while no one saves the project";
}

}  // namespace

LockAccess lock_access(const std::string& project_path, const std::string& twin_path) {
  for (const std::string* path : {&project_path, &twin_path}) {
    struct stat info {};
    if (::stat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    LockAccess access{true, info.st_mode & 0777, info.st_uid, info.st_gid, {}};
    if (!read_attribute(*path, access_list::kAttribute, true, access.list)) access.list.clear();
    return access;
  }
  return {};
}

PairLock::~PairLock() {
  if (fd_ < 0) return;
  struct stat held {};
  struct stat named {};
  if (made_ && ::fstat(fd_, &held) == 0 && held.st_nlink == 1 && ::lstat(path_.c_str(), &named) == 0 &&
      same_inode(held, named))
    after("unlink", ::unlink(path_.c_str()));
  after("close", ::close(fd_));
}

PairLock::Try PairLock::failed(Try kind, const std::string& refusal) {
  refusal_ = refusal;
  return kind;
}

// The lock of the folder, for a name that holds something other than a regular file (found: its mode).
PairLock::Try PairLock::try_folder(const std::string& folder, const std::string& lock_path, mode_t found,
                                   Deadline deadline) {
  auto refused = [&](int error) {
    return failed(no_locks(error) ? Try::kNoLocks : Try::kFailed,
                  "\"" + lock_path + "\", the name of the lock that keeps two saves of this project apart, holds " +
                      kind_of(found) + ", not a lock file, and the folder \"" + folder +
                      "\" cannot be locked in its place: " + reason(error) +
                      ". It may be removed while no one saves the project");
  };
  const int fd = after("open", ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd < 0) return refused(errno);
  const Flock got = flock_until(fd, deadline);
  if (got == Flock::kHeld) {
    fd_ = fd;
    return Try::kHeld;
  }
  const int error = errno;
  after("close", ::close(fd));
  return got == Flock::kBusy ? Try::kBusy : refused(error);
}

// Opens the lock file at lock_path for locking, for reading and writing or else for reading only (its
// refused open for writing in file.denied), and makes it where there is none: nothing once file.fd is
// open on a regular file, else what the try comes to.
std::optional<PairLock::Try> PairLock::open_lock_file(const std::string& lock_path, const std::string& twin_name,
                                                      const LockAccess& access, LockFile& file) {
  // Opened first without O_CREAT, which a folder with the sticky bit refuses for another user's file
  // (protected_regular); made only where there is none.
  file.fd = after("open", ::open(lock_path.c_str(), kOpenFlags | O_RDWR));
  if (file.fd < 0 && errno == ENOENT) {
    const Made outcome = make_lock_file(lock_path, twin_name, access, file.fd);
    const int error = errno;
    if (outcome == Made::kOther) return Try::kAgain;
    if (outcome == Made::kCannot) {
      if (!no_new_file(error)) return failed(Try::kFailed, lock_file_refusal(lock_path, "made", error));
      error_ = error;
      return Try::kNoNewFile;
    }
    file.made = true;
    return std::nullopt;
  }
  // Read access is enough for a local lock; over NFS flock then fails (try_lock_file).
  if (file.fd < 0 && not_allowed(errno)) {
    file.denied = errno;
    file.fd = after("open", ::open(lock_path.c_str(), kOpenFlags | O_RDONLY));
    if (file.fd < 0 && not_allowed(errno)) return failed(Try::kDenied, denied_refusal(lock_path, file.denied));
  }
  if (file.fd < 0) {
    const int error = errno;
    if (error == ENOENT) return Try::kAgain;  // removed by its maker meanwhile
    struct stat named {};
    if (::lstat(lock_path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) return Try::kAgain;  // the folder's lock
    return failed(Try::kFailed, lock_file_refusal(lock_path, "opened", error));
  }
  struct stat opened {};
  if (::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {  // put there since it was looked at
    after("close", ::close(file.fd));
    return Try::kAgain;
  }
  return std::nullopt;
}

PairLock::Try PairLock::try_lock_file(const std::string& lock_path, const std::string& twin_name,
                                      const LockAccess& access, Deadline deadline) {
  struct stat named {};
  if (::lstat(lock_path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
    return try_folder(folder_of(lock_path), lock_path, named.st_mode, deadline);
  LockFile file;
  if (const std::optional<Try> not_opened = open_lock_file(lock_path, twin_name, access, file)) return *not_opened;
  const Flock locked = flock_until(file.fd, deadline);
  if (locked != Flock::kHeld) {
    const int error = errno;
    after("close", ::close(file.fd));
    if (locked == Flock::kBusy) return Try::kBusy;
    // Over NFS an exclusive lock needs the file open for writing.
    if (file.denied != 0) return failed(Try::kDenied, denied_refusal(lock_path, file.denied));
    return failed(no_locks(error) ? Try::kNoLocks : Try::kFailed, lock_file_refusal(lock_path, "locked", error));
  }
  // The name may no longer hold the file locked: its maker removed it when done (and another save may
  // have made a new one since), after this save had opened it.
  struct stat held {};
  if (::fstat(file.fd, &held) != 0 || ::lstat(lock_path.c_str(), &named) != 0 || !same_inode(held, named)) {
    after("close", ::close(file.fd));
    return Try::kAgain;
  }
  // A lock file found here gets the pair's access of now (it may have changed since the file was made)
  // where the save can tell it is one of its user's, that nothing else names: the saver's own regular
  // file with one link that holds the lock text. Any other file is locked as it is, never changed.
  if (!file.made && held.st_uid == ::geteuid() && held.st_nlink == 1 && holds_lock_text(file.fd))
    fit_lock(file.fd, access);
  fd_ = file.fd;
  made_ = file.made;
  path_ = lock_path;
  return Try::kHeld;
}

Lock PairLock::take(const std::string& twin, const LockAccess& access,
                    const std::function<bool()>& could_go_ahead) {
  const std::string lock_path = folder_of(twin) + "/" + own_name(name_of(twin)) + ".lock";
  const Deadline deadline = std::chrono::steady_clock::now() + lock_wait();
  bool asked = false;
  while (true) {
    const Try tried = try_lock_file(lock_path, name_of(twin), access, deadline);
    switch (tried) {
      case Try::kHeld: return Lock::kHeld;
      case Try::kBusy: return Lock::kBusy;  // another save held it for the whole wait
      case Try::kNoNewFile: return Lock::kNoNewFile;
      case Try::kAgain:
        if (passed(deadline)) return Lock::kBusy;
        continue;
      case Try::kDenied:
        if (!asked) {
          asked = true;
          if (!could_go_ahead()) return Lock::kRefused;
        }
        [[fallthrough]];
      case Try::kFailed:
      case Try::kNoLocks:
        // Tried again until the wait ends: the cause may pass (a descriptor freed, a stale handle
        // replaced, a lock file removed by its maker).
        if (!passed(deadline)) {
          wait_a_moment();
          continue;
        }
        return tried == Try::kNoLocks ? Lock::kUnlocked : Lock::kRefused;
    }
  }
}

}  // namespace borvane::projectfile::detail
