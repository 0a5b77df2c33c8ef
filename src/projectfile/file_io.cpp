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

#include "projectfile/file_calls.h"
#include "projectfile/own_files.h"
#include "projectfile/pair_lock.h"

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

namespace detail {
void notify_after_call(const char* call) {
  if (write_seam::g_after_call) write_seam::g_after_call(call);
}
std::chrono::milliseconds lock_wait() { return write_seam::g_lock_wait; }
}  // namespace detail

namespace {

using namespace detail;
using write_seam::Failure;

constexpr std::size_t kChunk = 64 * 1024;  // bytes per write call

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
  if (locked == Lock::kRefused) return write_failure(second.path, lock.refusal());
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
