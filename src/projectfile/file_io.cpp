#include "projectfile/file_io.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace borvane::projectfile {

namespace write_seam {
namespace {
Failure g_failure = Failure::kNone;
int g_nth = 0;     // kNthWrite: the write that fails
int g_writes = 0;  // content writes since the seam was set
std::function<void(const char*)> g_after_call;
std::chrono::milliseconds g_lock_wait = kLockWait;
}  // namespace
void set_failure(Failure failure, int n) {
  g_failure = failure;
  g_nth = n;
  g_writes = 0;
}
void set_after_call(std::function<void(const char* call)> hook) { g_after_call = std::move(hook); }
void set_lock_wait(std::chrono::milliseconds wait) { g_lock_wait = wait; }
}  // namespace write_seam

namespace {

using write_seam::Failure;

constexpr std::size_t kChunk = 64 * 1024;  // bytes per write call
constexpr int kMaxLinkHops = 40;           // as the kernel's own limit on symbolic links in a path

std::string reason(int error) { return std::strerror(error); }

// Passes a file call's result on after the test seam has seen the call (errno kept).
template <typename Result>
Result after(const char* call, Result result) {
  if (write_seam::g_after_call) {
    const int error = errno;
    write_seam::g_after_call(call);
    errno = error;
  }
  return result;
}

std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileStatus write_failure(const std::string& path, const std::string& why) {
  return FileStatus::failure(FileStatus::Code::kWrite, "Cannot write \"" + path + "\": " + why);
}

// Writes all of data to fd in chunks, retrying short writes and interruptions; false with errno
// set on failure (EFBIG beyond a file-size limit, ENOSPC on a full disk).
bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    if (write_seam::g_failure == Failure::kNthWrite && ++write_seam::g_writes == write_seam::g_nth) {
      errno = ENOSPC;
      return false;
    }
    const ssize_t n = after("write", ::write(fd, data, std::min(size, kChunk)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The program's own files beside a target, its temporaries and kept copies, are named
// ".borvane-<h>-<m>-<pid>-<n>.tmp": h the 16 hex digits of a hash of the target's name (64-bit FNV-1a),
// so that the leftovers of one file are told from those of another and from the user's files whatever
// the length of its name; m 8 hex digits naming the machine (below), since a process id says whether
// a save still runs only on the machine that made it, and a folder on a network file system is shared
// by several; pid the process that made it, so that a save leaves alone the files of a save still
// running; n a counter of that process. Saves before the machine was named wrote
// ".borvane-<h>-<pid>-<n>.tmp"; such a file is still known as the program's own (it is no other hard
// link of the twin) but never removed, its machine being unknown. The lock of a pair is
// ".borvane-<h>.lock", h of the twin's name (the twin is shared by every project name that maps to it).
std::uint64_t fnv1a(std::string_view text, std::uint64_t h = 0xcbf29ce484222325ULL) {
  for (const unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

std::string own_name(const std::string& target_name) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(target_name)));
  return ".borvane-" + std::string(hex);
}

std::string own_prefix(const std::string& target_name) { return own_name(target_name) + "-"; }

constexpr std::size_t kMachineDigits = 8;

// This machine: a hash of its machine id (systemd's, or D-Bus's where that is missing) and its host
// name, so that two containers started from one image still differ by their host names.
const std::string& machine_tag() {
  static const std::string tag = [] {
    std::string id;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
      if (read_file_bytes(file, 64, id).ok() && !id.empty()) break;
      id.clear();
    }
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    const std::uint64_t h = fnv1a(host, fnv1a(id));
    char hex[kMachineDigits + 1];
    std::snprintf(hex, sizeof hex, "%08llx", static_cast<unsigned long long>(h & 0xffffffffULL));
    return std::string(hex);
  }();
  return tag;
}

std::string temporary_name(const std::string& folder_path, const std::string& target_name) {
  static unsigned counter = 0;
  std::string folder = folder_path;
  if (folder.back() != '/') folder += '/';
  return folder + own_prefix(target_name) + machine_tag() + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(++counter) + ".tmp";
}

// What the name of a file beside a target says of it: whether it is one of the program's own files
// for that target and, where it is, the process and whether that ran on this machine.
struct OwnFile {
  bool own = false;
  pid_t pid = 0;
  bool this_machine = false;  // false also for a name from before machines were named
};

OwnFile leftover_owner(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return {};
  auto parse = [&](std::size_t at, pid_t& pid) {
    auto digits = [&](int most) {
      const std::size_t start = at;
      while (at < name.size() && at - start < static_cast<std::size_t>(most) && name[at] >= '0' && name[at] <= '9')
        ++at;
      return at > start ? name.substr(start, at - start) : std::string();
    };
    const std::string number = digits(9);  // pids are below 2^22 on Linux
    if (number.empty() || at >= name.size() || name[at++] != '-') return false;
    if (digits(10).empty() || name.compare(at, std::string::npos, ".tmp") != 0) return false;
    pid = static_cast<pid_t>(std::stol(number));
    return true;
  };
  OwnFile file;
  const std::size_t at = prefix.size();
  const bool tagged = name.size() > at + kMachineDigits && name[at + kMachineDigits] == '-' &&
                      std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at),
                                  name.begin() + static_cast<std::ptrdiff_t>(at + kMachineDigits),
                                  [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  if (tagged && parse(at + kMachineDigits + 1, file.pid)) {
    file.this_machine = name.compare(at, kMachineDigits, machine_tag()) == 0;
  } else if (!parse(at, file.pid)) {
    return {};
  }
  file.own = file.pid > 0;
  return file;
}

// Calls visit(path, owner, info) for every regular file of the program's own for the target at
// resolved (in its folder).
template <typename Visit>
void for_each_leftover(const std::string& resolved, Visit visit) {
  const std::string folder = folder_of(resolved);
  const std::string prefix = own_prefix(name_of(resolved));
  std::vector<std::pair<std::string, OwnFile>> found;  // listed first: visit may remove files
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir))
    if (const OwnFile owner = leftover_owner(entry->d_name, prefix); owner.own)
      found.emplace_back(folder + "/" + entry->d_name, owner);
  ::closedir(dir);
  for (const auto& [path, owner] : found) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) visit(path, owner, info);
  }
}

bool process_is_gone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Creates a new file in folder under a fresh short name of the program's own for target_name,
// checked against existing files by O_EXCL.
int create_temporary(const std::string& folder, const std::string& target_name, std::string& temp_path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_path = temporary_name(folder, target_name);
    const int fd = after("open", ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Follows symbolic links from path to the name they end at, which need not exist yet.
bool resolve_links(const std::string& path, std::string& resolved, int& error) {
  std::string p = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(p.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        error = errno;
        return false;
      }
      resolved = p;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      resolved = p;
      return true;
    }
    char target[PATH_MAX];
    const ssize_t n = ::readlink(p.c_str(), target, sizeof target);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof target) {
      error = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    const std::string link(target, static_cast<std::size_t>(n));
    p = link.front() == '/' ? link : folder_of(p) + "/" + link;
  }
  error = ELOOP;
  return false;
}

// Where a file goes and what it replaces.
struct Target {
  std::string resolved;  // the path after following symbolic links
  bool exists = false;
  mode_t mode = 0;       // permission bits of the file it replaces
  uid_t owner = 0;       // its owner and group
  gid_t group = 0;
  dev_t device = 0;      // what it replaces, to tell whether two names are one file
  ino_t inode = 0;
};

// Whether two targets are one file: the same existing file (a name may be a link to the other), or
// one name in one folder (a folder may be reached by two paths).
bool same_file(const Target& a, const Target& b) {
  if (a.exists || b.exists) return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
  struct stat folder_a {};
  struct stat folder_b {};
  return name_of(a.resolved) == name_of(b.resolved) && ::stat(folder_of(a.resolved).c_str(), &folder_a) == 0 &&
         ::stat(folder_of(b.resolved).c_str(), &folder_b) == 0 && folder_a.st_dev == folder_b.st_dev &&
         folder_a.st_ino == folder_b.st_ino;
}

// The name fits the file system and its folder exists.
FileStatus check_name(const std::string& shown, const std::string& path) {
  if (path.empty()) return write_failure(shown, reason(ENOENT));
  const std::string name = name_of(path);
  if (name.empty() || name == "." || name == "..") return write_failure(shown, "a folder of that name exists");
  const std::string folder = folder_of(path);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return write_failure(shown, "the folder \"" + folder + "\" does not exist");
  long name_max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (name_max <= 0) name_max = NAME_MAX;
  if (path.size() >= PATH_MAX || name.size() > static_cast<std::size_t>(name_max))
    return write_failure(shown, "the name is too long for the file system");
  return FileStatus::success();
}

FileStatus inspect_target(const std::string& path, Target& target) {
  FileStatus status = check_name(path, path);
  if (!status.ok()) return status;
  int error = 0;
  if (!resolve_links(path, target.resolved, error)) return write_failure(path, reason(error));
  if (target.resolved != path) {
    status = check_name(path, target.resolved);
    if (!status.ok()) return status;
  }
  // On a file system mounted read-only nothing can be written, whatever the file's mode says.
  if (::access(folder_of(target.resolved).c_str(), W_OK) != 0 && errno == EROFS)
    return write_failure(path, "the file system is read-only");
  struct stat info {};
  if (::stat(target.resolved.c_str(), &info) != 0) {
    if (errno == ENOENT) return FileStatus::success();
    return write_failure(path, reason(errno));
  }
  if (S_ISDIR(info.st_mode)) return write_failure(path, "a folder of that name exists");
  if (!S_ISREG(info.st_mode)) return write_failure(path, "it is not a regular file");
  // Root passes access(); the mode bits still say that the file is not meant to be written.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.resolved.c_str(), W_OK) != 0)
    return write_failure(path, "the file is read-only");
  // Replacing the file would cut it from its other names; writing it in place could leave it half
  // written. The user saves under another name instead. A name of the program's own (the kept copy of
  // a save that was cut short) is not one of them: the file then simply loses that name.
  if (info.st_nlink > 1) {
    nlink_t own = 0;
    for_each_leftover(target.resolved, [&](const std::string&, const OwnFile&, const struct stat& leftover) {
      if (leftover.st_dev == info.st_dev && leftover.st_ino == info.st_ino) ++own;
    });
    if (info.st_nlink - own > 1)
      return write_failure(path, "the file has other hard links; save it under another name");
  }
  target.exists = true;
  target.mode = info.st_mode & 07777;
  target.owner = info.st_uid;
  target.group = info.st_gid;
  target.device = info.st_dev;
  target.inode = info.st_ino;
  return FileStatus::success();
}

// Owner and group of a replaced file: the new file takes the old one's owner and group where the
// system allows it (a saver with the right to change owners, or one who owns the file and belongs to
// its group). Where the owner cannot be kept, the group is kept where the saver belongs to it, so that
// a project in a shared group folder, saved by another member of the group, stays readable for its
// owner and the group. Where neither can be kept the file gets the saver's own, as a new file does.
// What the new file got is asked of the file itself: in a set-group-ID folder (or on a file system
// mounted with grpid) it has the folder's group, not the saver's.
// The permission bits are kept in every case (set afterwards: a change of owner clears the set-ID bits).
void keep_owner(int fd, const Target& target) {
  struct stat got {};
  if (::fstat(fd, &got) == 0 && got.st_uid == target.owner && got.st_gid == target.group) return;
  if (after("fchown", ::fchown(fd, target.owner, target.group)) == 0) return;
  after("fchown", ::fchown(fd, static_cast<uid_t>(-1), target.group));
}

constexpr const char* kAccessList = "system.posix_acl_access";  // a POSIX access list, as the kernel keeps it

// The extended attributes of the replaced file (among them its access list) go to the new file, each
// as far as the system lets the saver set it (a user attribute needs write permission, an access list
// the file's owner, a security or trusted one privilege); one that is refused is left out and the
// save goes on. An access list the new file inherited from the folder's default list, where the old
// file had none, is taken away, so that the new file grants what the old one did. Called before the
// permission bits are set: a list's mask is the group bits, which the old file's mode already holds.
void keep_attributes(int fd, const Target& target) {
  const char* from = target.resolved.c_str();
  std::vector<char> names;
  ssize_t size = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {  // the list may grow between the two calls
    size = ::llistxattr(from, nullptr, 0);
    if (size <= 0) break;
    names.resize(static_cast<std::size_t>(size));
    size = ::llistxattr(from, names.data(), names.size());
    if (size >= 0 || errno != ERANGE) break;
  }
  bool has_list = false;
  std::vector<char> value;
  for (ssize_t at = 0; at < size;) {
    const char* name = names.data() + at;
    at += static_cast<ssize_t>(std::strlen(name)) + 1;
    ssize_t length = ::lgetxattr(from, name, nullptr, 0);
    if (length < 0) continue;
    value.resize(static_cast<std::size_t>(length) + 1);
    length = ::lgetxattr(from, name, value.data(), value.size());
    if (length < 0) continue;
    if (std::strcmp(name, kAccessList) == 0) has_list = true;
    after("fsetxattr", ::fsetxattr(fd, name, value.data(), static_cast<std::size_t>(length), 0));
  }
  if (!has_list && ::fgetxattr(fd, kAccessList, nullptr, 0) > 0) after("fremovexattr", ::fremovexattr(fd, kAccessList));
}

// A temporary file that cannot be made: for lack of permission that is the folder's doing, not the
// file's, and the message says so.
FileStatus creation_failure(const std::string& shown, const std::string& folder, int error) {
  if (error == EACCES || error == EPERM)
    return write_failure(shown, "no new file can be made in the folder \"" + folder + "\": " + reason(error));
  return write_failure(shown, reason(error));
}

// Writes bytes completely to a new temporary file beside the target, with the old file's owner,
// group, extended attributes (as above) and permission bits, synced and closed. On failure nothing is
// left behind.
FileStatus write_temporary(const std::string& shown, const Target& target, std::string_view bytes,
                           bool second_of_pair, std::string& temp_path) {
  const Failure seam = write_seam::g_failure;
  const std::string folder = folder_of(target.resolved);
  const int fd = create_temporary(folder, name_of(target.resolved), temp_path);
  if (fd < 0) return creation_failure(shown, folder, errno);
  auto fail = [&](int error) {
    after("close", ::close(fd));
    after("unlink", ::unlink(temp_path.c_str()));
    temp_path.clear();
    return write_failure(shown, reason(error));
  };
  if (target.exists) {
    keep_owner(fd, target);
    keep_attributes(fd, target);
    if (after("fchmod", ::fchmod(fd, target.mode)) != 0) return fail(errno);
  }
  if (seam == Failure::kMidway) {
    if (!write_all(fd, bytes.data(), bytes.size() / 2)) return fail(errno);
    return fail(ENOSPC);
  }
  if (seam == Failure::kSecondFile && second_of_pair) return fail(EIO);
  if (!write_all(fd, bytes.data(), bytes.size())) return fail(errno);
  if (seam == Failure::kSync) return fail(EIO);
  if (after("fsync", ::fsync(fd)) != 0) return fail(errno);
  if (after("close", ::close(fd)) != 0) {
    const int error = errno;
    after("unlink", ::unlink(temp_path.c_str()));
    temp_path.clear();
    return write_failure(shown, reason(error));
  }
  return FileStatus::success();
}

// Makes the renames in folder durable: 0, or the error of a failed sync, which callers report as a
// failed write (the new files are in place, but a power loss could still take them). A folder that
// cannot be read (write and search permission only) or that its file system does not sync (EINVAL)
// has nothing to sync.
int sync_folder(const std::string& folder) {
  const int dir = after("open", ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir < 0) return 0;
  int error = write_seam::g_failure == Failure::kFolderSync ? EIO : 0;
  if (error == 0 && after("fsync", ::fsync(dir)) != 0 && errno != EINVAL) error = errno;
  after("close", ::close(dir));
  return error;
}

FileStatus sync_failure(const std::string& path, int error) {
  return write_failure(path, reason(error) + " when the folder was synced to the disk");
}

void remove_file(std::string& path) {
  if (!path.empty()) after("unlink", ::unlink(path.c_str()));
  path.clear();
}

// Removes the program's own files left beside the target of path by saves that were cut short on
// this machine (their process is gone); the files of a save still running, those made on another
// machine and every other name stay. Called only while the pair's lock is held: without it a save
// cannot tell a file of a dead save from one another save has just made.
void remove_leftovers(const std::string& path) {
  std::string resolved;
  int error = 0;
  if (!resolve_links(path, resolved, error)) return;
  for_each_leftover(resolved, [](const std::string& leftover, const OwnFile& owner, const struct stat&) {
    if (owner.this_machine && process_is_gone(owner.pid)) after("unlink", ::unlink(leftover.c_str()));
  });
}

// A second name for the file at path (a hard link, or a copy where links are not possible), so
// that its content can be put back after path has been replaced.
FileStatus keep_copy(const std::string& shown, const Target& target, std::string& copy_path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    copy_path = temporary_name(folder_of(target.resolved), name_of(target.resolved));
    if (after("link", ::link(target.resolved.c_str(), copy_path.c_str())) == 0) return FileStatus::success();
    if (errno != EEXIST) break;
  }
  copy_path.clear();
  std::string old;
  FileStatus status = read_file_bytes(target.resolved, std::size_t{1} << 31, old);
  if (!status.ok()) return write_failure(shown, status.message);
  return write_temporary(shown, target, old, false, copy_path);
}

// Who may save a pair may lock it: the lock file gets the read and write bits and the group of the
// project file (else of the twin); for a new pair, a new file's bits.
struct LockAccess {
  bool known = false;
  mode_t mode = 0;
  gid_t group = 0;
};

LockAccess lock_access(const std::string& project_path, const std::string& twin_path) {
  for (const std::string* path : {&project_path, &twin_path}) {
    struct stat info {};
    if (::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode)) return {true, info.st_mode & 0666, info.st_gid};
  }
  return {};
}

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

enum class Lock { kHeld, kUnlocked, kBusy, kAgain };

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
  ~PairLock() {
    if (fd_ < 0) return;
    after("unlink", ::unlink(path_.c_str()));
    after("close", ::close(fd_));
  }

  // Takes the lock of the pair whose twin is twin_path: kHeld, kBusy when another save held it for the
  // whole wait, kUnlocked where no lock can be had.
  Lock take(const std::string& twin_path, const LockAccess& access) {
    std::string resolved;
    int error = 0;
    if (!resolve_links(twin_path, resolved, error)) return Lock::kUnlocked;  // the target check reports it
    const std::string lock_path = folder_of(resolved) + "/" + own_name(name_of(resolved)) + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + write_seam::g_lock_wait;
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

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace

FileStatus check_write_target(const std::string& path) {
  Target target;
  return inspect_target(path, target);
}

FileStatus write_file_atomically(const std::string& path, std::string_view bytes) {
  Target target;
  FileStatus status = inspect_target(path, target);
  if (!status.ok()) return status;
  std::string temp_path;
  status = write_temporary(path, target, bytes, false, temp_path);
  if (!status.ok()) return status;
  const bool seam = write_seam::g_failure == Failure::kRename;
  if (seam || after("rename", ::rename(temp_path.c_str(), target.resolved.c_str())) != 0) {
    const int error = seam ? EIO : errno;
    remove_file(temp_path);
    return write_failure(path, reason(error));
  }
  if (const int error = sync_folder(folder_of(target.resolved))) return sync_failure(path, error);
  return FileStatus::success();
}

FileStatus write_file_pair(const PairedFile& first, const PairedFile& second, std::string& failed_path) {
  const Failure seam = write_seam::g_failure;
  PairLock lock;
  failed_path = second.path;
  const Lock locked = lock.take(first.path, lock_access(second.path, first.path));
  if (locked == Lock::kBusy)
    return write_failure(second.path, "another program is saving this project; save again in a moment");
  if (locked == Lock::kHeld) {
    remove_leftovers(first.path);
    remove_leftovers(second.path);
  }
  Target a;
  Target b;
  failed_path = first.path;
  FileStatus status = inspect_target(first.path, a);
  if (!status.ok()) return status;
  failed_path = second.path;
  status = inspect_target(second.path, b);
  if (!status.ok()) return status;
  if (same_file(a, b)) return write_failure(second.path, "it is the same file as \"" + first.path + "\"");

  std::string temp_a;
  std::string temp_b;
  std::string kept;
  auto clean_up = [&] {
    remove_file(temp_a);
    remove_file(temp_b);
    remove_file(kept);
  };
  failed_path = first.path;
  status = write_temporary(first.path, a, first.bytes, false, temp_a);
  if (!status.ok()) return status;
  failed_path = second.path;
  status = write_temporary(second.path, b, second.bytes, true, temp_b);
  if (!status.ok()) {
    clean_up();
    return status;
  }
  failed_path = first.path;
  if (a.exists) {
    status = keep_copy(first.path, a, kept);
    if (!status.ok()) {
      clean_up();
      return status;
    }
  }
  if (seam == Failure::kRename || after("rename", ::rename(temp_a.c_str(), a.resolved.c_str())) != 0) {
    const int error = seam == Failure::kRename ? EIO : errno;
    clean_up();
    return write_failure(first.path, reason(error));
  }
  temp_a.clear();  // now the first file itself

  failed_path = second.path;
  const bool second_fails = seam == Failure::kSecondRename || seam == Failure::kRollback;
  if (second_fails || after("rename", ::rename(temp_b.c_str(), b.resolved.c_str())) != 0) {
    const int error = second_fails ? EIO : errno;
    remove_file(temp_b);
    // Put the first file back: its old content under its name, or no file where there was none.
    const bool restored =
        seam != Failure::kRollback &&
        (a.exists ? after("rename", ::rename(kept.c_str(), a.resolved.c_str())) == 0
                  : after("unlink", ::unlink(a.resolved.c_str())) == 0);
    status = write_failure(second.path, reason(error));
    if (restored) {
      kept.clear();
      (void)sync_folder(folder_of(a.resolved));  // the failure above is what the user must know
      return status;
    }
    status.message += ". \"" + first.path + "\" could not be put back: it holds the new project while \"" +
                      second.path + "\" holds the old one";
    if (!kept.empty()) status.message += "; the old content of \"" + first.path + "\" is in \"" + kept + "\"";
    return status;
  }
  remove_file(kept);
  if (const int error = sync_folder(folder_of(a.resolved))) {
    failed_path = first.path;
    return sync_failure(first.path, error);
  }
  if (folder_of(b.resolved) != folder_of(a.resolved)) {
    if (const int error = sync_folder(folder_of(b.resolved))) return sync_failure(second.path, error);
  }
  return FileStatus::success();
}

void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

FileStatus read_file_bytes(const std::string& path, std::size_t max_bytes, std::string& out) {
  out.clear();
  auto open_failure = [&](int error) {
    return FileStatus::failure(FileStatus::Code::kOpen,
                               "Cannot open \"" + path + "\": " + reason(error));
  };
  if (path.empty()) return open_failure(ENOENT);
  // Non-blocking, so that a named pipe or a terminal chosen by mistake is refused below instead of
  // waiting for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return open_failure(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return open_failure(error);
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    return open_failure(EISDIR);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return FileStatus::failure(FileStatus::Code::kOpen,
                               "Cannot open \"" + path + "\": not a regular file");
  }
  std::string buffer;
  char chunk[65536];
  while (buffer.size() < max_bytes) {
    const std::size_t want = std::min(sizeof chunk, max_bytes - buffer.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return open_failure(error);
    }
    if (n == 0) break;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  out = std::move(buffer);
  return FileStatus::success();
}

}  // namespace borvane::projectfile
