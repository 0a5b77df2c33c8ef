#include "projectfile/pair_lock.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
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

// The access list of a lock file that has owner and group: the pair's list (or the one its bits
// describe) with read and write bits only, the pair's owner and group named where the file has other
// ones, the mask widened to let them through. "" where the pair has no list and the file its owner and
// group: the bits then say it all.
std::string lock_list(const LockAccess& access, uid_t owner, gid_t group) {
  namespace acl = access_list;
  acl::List list;
  if (!acl::decode(access.list, list)) {
    if (owner == access.owner && group == access.group) return {};
    list = acl::from_mode(access.mode);
  }
  for (acl::Entry& entry : list) entry.bits &= 06;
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
  if (owner != access.owner) name(acl::kUser, access.owner, acl::find(list, acl::kOwner)->bits);
  if (group != access.group) name(acl::kGroup, access.group, acl::find(list, acl::kOwningGroup)->bits);
  if (any_named) {
    if (acl::Entry* mask = acl::find(list, acl::kMask))
      mask->bits |= named;
    else
      list.push_back({acl::kMask, static_cast<std::uint16_t>(acl::find(list, acl::kOwningGroup)->bits | named),
                      acl::kNoId});
  }
  return acl::encode(list);
}

// Gives a lock file this save has just made (under a name of its own, with no other link) the pair's
// access: its owner and group where the saver may give them, its bits, and then its access list,
// which also sets the bits (the list's mask is the group bits). Each step goes as far as the system
// lets the saver: on a file system without access lists the bits and the group alone. A list the file
// got from the folder's default list goes, where the pair has none.
void fit_lock(int fd, const LockAccess& access) {
  struct stat got {};
  if (!access.known || !give_owner(fd, access.owner, access.group, got)) return;
  const std::string list = lock_list(access, got.st_uid, got.st_gid);
  if (list.empty()) access_list::drop(fd);
  after("fchmod", ::fchmod(fd, access.mode));
  if (!list.empty()) after("fsetxattr", ::fsetxattr(fd, access_list::kAttribute, list.data(), list.size(), 0));
}

enum class Flock { kHeld, kBusy, kFailed };

// Takes an exclusive flock on fd, trying until deadline: kBusy when another process held it throughout,
// kFailed with errno set when the file cannot be locked at all (a file system without locks; over NFS a
// file not open for writing).
Flock flock_until(int fd, Deadline deadline) {
  while (true) {
    if (after("flock", ::flock(fd, LOCK_EX | LOCK_NB)) == 0) return Flock::kHeld;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Flock::kFailed;
    if (passed(deadline)) return Flock::kBusy;
    wait_a_moment();
  }
}

bool same_inode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Without blocking (a pipe would wait for a writer), without following a link, never the process's
// terminal.
constexpr int kOpenFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;

enum class Made { kMade, kOther, kCannot };

// Makes the lock file at lock_path with the pair's access: made and fitted under a name of the
// program's own and linked to the lock's name, so that the name never holds it with other access; on
// a file system without hard links (vfat) created at the name and fitted there. A new pair's lock file
// is created at the name with a new file's bits. kMade with fd open, kOther when another save made one
// meanwhile, kCannot (errno set) when none can be made (a folder the saver may not write, a file
// system mounted read-only).
Made make_lock_file(const std::string& lock_path, const std::string& twin_name, const LockAccess& access, int& fd) {
  if (access.known) {
    std::string temp_path;
    const int made = create_temporary(folder_of(lock_path), twin_name, temp_path);
    if (made < 0) return Made::kCannot;
    fit_lock(made, access);
    if (after("link", ::link(temp_path.c_str(), lock_path.c_str())) == 0) {
      after("unlink", ::unlink(temp_path.c_str()));
      fd = made;
      return Made::kMade;
    }
    const int error = errno;
    after("close", ::close(made));
    after("unlink", ::unlink(temp_path.c_str()));
    if (error == EEXIST) return Made::kOther;
    if (error != EPERM && error != EOPNOTSUPP && error != ENOTSUP && error != EXDEV) {
      errno = error;
      return Made::kCannot;
    }
  }
  fd = after("open", ::open(lock_path.c_str(), kOpenFlags | O_RDWR | O_CREAT | O_EXCL, access.known ? 0600 : 0666));
  if (fd < 0) return errno == EEXIST ? Made::kOther : Made::kCannot;
  fit_lock(fd, access);
  return Made::kMade;
}

}  // namespace

LockAccess lock_access(const std::string& project_path, const std::string& twin_path) {
  for (const std::string* path : {&project_path, &twin_path}) {
    struct stat info {};
    if (::stat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    LockAccess access{true, info.st_mode & 0666, info.st_uid, info.st_gid, {}};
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

Lock PairLock::lock_folder(const std::string& folder, Deadline deadline) {
  const int fd = after("open", ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd < 0) return Lock::kUnlocked;
  const Flock got = flock_until(fd, deadline);
  if (got != Flock::kHeld) {
    after("close", ::close(fd));
    return got == Flock::kBusy ? Lock::kBusy : Lock::kUnlocked;
  }
  fd_ = fd;
  return Lock::kHeld;
}

Lock PairLock::take(const std::string& twin_path, const LockAccess& access) {
  std::string resolved;
  int error = 0;
  if (!resolve_links(twin_path, resolved, error)) return Lock::kUnlocked;  // the target check reports it
  const std::string folder = folder_of(resolved);
  const std::string lock_path = folder + "/" + own_name(name_of(resolved)) + ".lock";
  const auto deadline = std::chrono::steady_clock::now() + lock_wait();
  // A lock file the saver cannot use: waited for, as its maker removes it when done; false once the
  // wait is over, the refusal saying why.
  auto wait_for_maker = [&](int why) {
    if (!passed(deadline)) {
      wait_a_moment();
      return true;
    }
    refusal_ = "the lock file \"" + lock_path + "\", which keeps two saves of this project apart, cannot be opened " +
               "for writing: " + reason(why) + ". Its owner may remove it while no one saves the project";
    return false;
  };
  while (true) {
    struct stat named {};
    if (::lstat(lock_path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) return lock_folder(folder, deadline);
    // Opened first without O_CREAT, which a folder with the sticky bit refuses for another user's file
    // (protected_regular); made only where there is none.
    bool made = false;
    int fd = after("open", ::open(lock_path.c_str(), kOpenFlags | O_RDWR));
    if (fd < 0 && errno == ENOENT) {
      const Made outcome = make_lock_file(lock_path, name_of(resolved), access, fd);
      if (outcome == Made::kCannot) return lock_folder(folder, deadline);
      if (outcome == Made::kOther) {
        if (passed(deadline)) return Lock::kBusy;
        continue;
      }
      made = true;
    }
    // Read access is enough for a local lock; over NFS flock then fails (below).
    int denied = 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
      denied = errno;
      fd = after("open", ::open(lock_path.c_str(), kOpenFlags | O_RDONLY));
      if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        if (wait_for_maker(denied)) continue;
        return Lock::kRefused;
      }
    }
    if (fd < 0) {
      if (errno != ENOENT) return lock_folder(folder, deadline);  // a link, a socket: see lstat above
      if (passed(deadline)) return Lock::kBusy;                     // removed by its maker meanwhile
      continue;
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {  // put there since it was looked at
      after("close", ::close(fd));
      return lock_folder(folder, deadline);
    }
    const Flock locked = flock_until(fd, deadline);
    if (locked != Flock::kHeld) {
      after("close", ::close(fd));
      if (locked == Flock::kBusy) return Lock::kBusy;
      if (denied == 0) return lock_folder(folder, deadline);  // a file system without locks
      if (wait_for_maker(denied)) continue;  // over NFS an exclusive lock needs the file open for writing
      return Lock::kRefused;
    }
    if (::lstat(lock_path.c_str(), &named) == 0 && same_inode(held, named)) {
      fd_ = fd;
      made_ = made;
      path_ = lock_path;
      return Lock::kHeld;
    }
    after("close", ::close(fd));  // the file was removed by the save before
    if (passed(deadline)) return Lock::kBusy;
  }
}

}  // namespace borvane::projectfile::detail
