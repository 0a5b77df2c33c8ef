#include "projectfile/pair_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "projectfile/file_calls.h"
#include "projectfile/own_files.h"

namespace borvane::projectfile::detail {

namespace {

using Deadline = std::chrono::steady_clock::time_point;

bool passed(Deadline deadline) { return std::chrono::steady_clock::now() >= deadline; }

// How often a waiting save looks again: a save takes a fraction of a second.
void wait_a_moment() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

constexpr const char* kAccessList = "system.posix_acl_access";  // a POSIX access list, as the kernel keeps it

// A POSIX access list in the form the kernel reads and writes as the attribute above: a version (2),
// then 8-byte entries {tag, permission bits rwx, user or group id}, little-endian, sorted by tag and,
// among the named users and among the named groups, by id.
struct AclEntry {
  std::uint16_t tag = 0;
  std::uint16_t bits = 0;
  std::uint32_t id = 0;
};
constexpr std::uint16_t kOwnerTag = 0x01, kUserTag = 0x02, kOwningGroupTag = 0x04, kGroupTag = 0x08,
                        kMaskTag = 0x10, kOtherTag = 0x20;
constexpr std::uint32_t kAclVersion = 2;
constexpr std::uint32_t kNoId = 0xffffffff;

// The entries of a list; none where bytes are no list (the owner's, owning group's and others' entries
// are then missing).
std::vector<AclEntry> decode_list(const std::string& bytes) {
  auto number = [&](std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < size; ++k) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + k])} << (8 * k);
    return value;
  };
  std::vector<AclEntry> list;
  if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0 || number(0, 4) != kAclVersion) return list;
  for (std::size_t at = 4; at < bytes.size(); at += 8)
    list.push_back({static_cast<std::uint16_t>(number(at, 2)), static_cast<std::uint16_t>(number(at + 2, 2)),
                    number(at + 4, 4)});
  const auto base = std::count_if(list.begin(), list.end(), [](const AclEntry& e) {
    return e.tag == kOwnerTag || e.tag == kOwningGroupTag || e.tag == kOtherTag;
  });
  if (base != 3) list.clear();
  return list;
}

std::string encode_list(std::vector<AclEntry> list) {
  std::sort(list.begin(), list.end(),
            [](const AclEntry& a, const AclEntry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
  std::string bytes;
  auto put = [&](std::uint32_t value, std::size_t size) {
    for (std::size_t k = 0; k < size; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xff);
  };
  put(kAclVersion, 4);
  for (const AclEntry& e : list) {
    put(e.tag, 2);
    put(e.bits, 2);
    put(e.tag == kUserTag || e.tag == kGroupTag ? e.id : kNoId, 4);
  }
  return bytes;
}

// The access list of a lock file that has owner and group: the pair's list (or the one its bits
// describe) with read and write bits only, the pair's owner and group named where the file has other
// ones, the mask widened to let them through. "" where the pair has no list and the file its owner and
// group: the bits then say it all.
std::string lock_list(const LockAccess& access, uid_t owner, gid_t group) {
  std::vector<AclEntry> list = decode_list(access.list);
  if (list.empty() && owner == access.owner && group == access.group) return {};
  if (list.empty()) {
    list = {{kOwnerTag, static_cast<std::uint16_t>((access.mode >> 6) & 7), kNoId},
            {kOwningGroupTag, static_cast<std::uint16_t>((access.mode >> 3) & 7), kNoId},
            {kOtherTag, static_cast<std::uint16_t>(access.mode & 7), kNoId}};
  }
  for (AclEntry& e : list) e.bits &= 06;
  auto bits_of = [&](std::uint16_t tag) {
    const auto at = std::find_if(list.begin(), list.end(), [&](const AclEntry& e) { return e.tag == tag; });
    return at == list.end() ? std::uint16_t{0} : at->bits;
  };
  std::uint16_t named = 0;  // the bits given to the names below
  bool any_named = false;
  auto name = [&](std::uint16_t tag, std::uint32_t id, std::uint16_t bits) {
    named |= bits;
    any_named = true;
    for (AclEntry& e : list) {
      if (e.tag == tag && e.id == id) {
        e.bits |= bits;
        return;
      }
    }
    list.push_back({tag, bits, id});
  };
  if (owner != access.owner) name(kUserTag, access.owner, bits_of(kOwnerTag));
  if (group != access.group) name(kGroupTag, access.group, bits_of(kOwningGroupTag));
  if (any_named) {
    const auto mask = std::find_if(list.begin(), list.end(), [](const AclEntry& e) { return e.tag == kMaskTag; });
    if (mask == list.end())
      list.push_back({kMaskTag, static_cast<std::uint16_t>(bits_of(kOwningGroupTag) | named), kNoId});
    else
      mask->bits |= named;
  }
  return encode_list(list);
}

// Gives a lock file this save has just made (under a name of its own, with no other link) the pair's
// access: its owner and group where the saver may give them, its bits, and then its access list,
// which also sets the bits (the list's mask is the group bits). Each step goes as far as the system
// lets the saver: on a file system without access lists the bits and the group alone. A list the file
// got from the folder's default list goes, where the pair has none.
void fit_lock(int fd, const LockAccess& access) {
  struct stat got {};
  if (!access.known || ::fstat(fd, &got) != 0) return;
  if (got.st_uid != access.owner || got.st_gid != access.group) {
    if (after("fchown", ::fchown(fd, access.owner, access.group)) != 0)
      after("fchown", ::fchown(fd, static_cast<uid_t>(-1), access.group));
    if (::fstat(fd, &got) != 0) return;
  }
  const std::string list = lock_list(access, got.st_uid, got.st_gid);
  if (list.empty() && ::fgetxattr(fd, kAccessList, nullptr, 0) > 0)
    after("fremovexattr", ::fremovexattr(fd, kAccessList));
  after("fchmod", ::fchmod(fd, access.mode));
  if (!list.empty()) after("fsetxattr", ::fsetxattr(fd, kAccessList, list.data(), list.size(), 0));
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
    for (int attempt = 0; attempt < 4; ++attempt) {  // the list may grow between the two calls
      const ssize_t size = ::getxattr(path->c_str(), kAccessList, nullptr, 0);
      if (size <= 0) break;
      access.list.resize(static_cast<std::size_t>(size));
      const ssize_t got = ::getxattr(path->c_str(), kAccessList, access.list.data(), access.list.size());
      if (got >= 0) {
        access.list.resize(static_cast<std::size_t>(got));
        break;
      }
      access.list.clear();
      if (errno != ERANGE) break;
    }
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
