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
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "projectfile/access_list.h"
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
std::string g_failing_call;
int g_failing_error = 0;
int g_failures_left = 0;
}  // namespace
void set_failure(Failure failure, int n) {
  g_failure = failure;
  g_nth = n;
  g_writes = 0;
}
void set_after_call(std::function<void(const char* call)> hook) { g_after_call = std::move(hook); }
void set_lock_wait(std::chrono::milliseconds wait) { g_lock_wait = wait; }
void set_call_failure(const char* call, int error, int times) {
  g_failing_call = times > 0 ? call : "";
  g_failing_error = error;
  g_failures_left = times;
}
}  // namespace write_seam

namespace detail {
void notify_after_call(const char* call) {
  if (write_seam::g_after_call) write_seam::g_after_call(call);
}
bool injected_failure(const char* call, long result, int& error) {
  using namespace write_seam;
  if (g_failures_left <= 0 || g_failing_call != call) return false;
  --g_failures_left;
  if (g_failing_call == "open" && result >= 0) ::close(static_cast<int>(result));
  error = g_failing_error;
  return true;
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

// Whether this process may act as the owner of any file (CAP_FOWNER in its effective set, as root has).
bool acts_as_any_owner() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() == 0;
  return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
}

// Follows the links of path to the name they end at (resolved); a failure names path and why, and a
// link that another user may have planted (see resolve_links) by its own name.
FileStatus resolve_target(const std::string& path, std::string& resolved) {
  int error = 0;
  std::string planted;
  if (resolve_links(path, resolved, error, &planted)) return FileStatus::success();
  if (!planted.empty())
    return write_failure(path, "the link \"" + planted +
                                   "\" belongs to another user, in a folder that everyone may write, where another "
                                   "user's link is not followed; save it under another name");
  return write_failure(path, reason(error));
}

// Whether the saver may replace the regular file at resolved where it lies. In a folder with the sticky
// bit (a shared folder such as /tmp) the system lets only the file's owner, the folder's owner or a
// process with the right to act as any file's owner (CAP_FOWNER, root) rename over a file or remove it.
// Where that folder is one everyone may write, every saver, root included, is also held to the kernel's
// rule there (see another_users_in_shared_folder): a file another user made there before root saved a
// new project under its name would otherwise keep its owner and mode, and show him root's text.
// Anything but a regular file is looked at, and refused, later.
FileStatus check_replaceable(const std::string& shown, const std::string& resolved) {
  struct stat info {};
  struct stat folder {};
  if (::lstat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      ::stat(folder_of(resolved).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0 ||
      info.st_uid == ::geteuid())
    return FileStatus::success();
  if (folder.st_uid != ::geteuid() && !acts_as_any_owner())
    return write_failure(shown, "the folder lets only the file's owner replace it; save it under another name");
  if (another_users_in_shared_folder(info.st_uid, folder))
    return write_failure(shown, "the file belongs to another user, in a folder that everyone may write, where "
                                "another user's file is not replaced; save it under another name");
  return FileStatus::success();
}

// The name fits and its folder exists, and so for the name its links end at (resolved), and the file
// there, if any, is one the saver may replace where it lies. Checked before a save makes any file
// (its lock file included), and again as it looks at its target.
FileStatus check_name_and_links(const std::string& path, std::string& resolved) {
  FileStatus status = check_name(path, path);
  if (!status.ok()) return status;
  status = resolve_target(path, resolved);
  if (!status.ok()) return status;
  if (resolved != path) {
    status = check_name(path, resolved);
    if (!status.ok()) return status;
  }
  return check_replaceable(path, resolved);
}

FileStatus inspect_target(const std::string& path, Target& target) {
  target = Target{};
  FileStatus status = check_name_and_links(path, target.resolved);
  if (!status.ok()) return status;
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

// Whom a replaced file's new copy belongs to.
struct Ownership {
  bool owner_kept = false;
  bool group_kept = false;
  gid_t group = 0;  // the group it has
};

// Owner and group of a replaced file: the new file takes the old one's owner and group where the
// system allows it (a saver with the right to change owners, or one who owns the file and belongs to
// its group). Where the owner cannot be kept, the group is kept where the saver belongs to it. Where
// neither can be kept the file gets the saver's own, as a new file does. What the new file got is asked
// of the file itself: in a set-group-ID folder (or on a file system mounted with grpid) it has the
// folder's group, not the saver's. What access the old owner and group keep then is give_access's.
bool keep_owner(int fd, const Target& target, Ownership& got) {
  struct stat info {};
  if (!give_owner(fd, target.owner, target.group, info)) return false;
  got = {info.st_uid == target.owner, info.st_gid == target.group, info.st_gid};
  return true;
}

// The extended attributes that say who may use the file and that belong to it, not to its content,
// go to the new file: the user attributes (user.*) and the SELinux label (security.selinux); the access
// list is give_access's. Every other one stays behind: a security.ima or security.evm value is a
// signature of the old content, which would make the new file fail appraisal, and the trusted.*
// attributes belong to the kernel and the file system (overlayfs' among them). Each goes as far as the
// system lets the saver set it (a user attribute needs write permission, a label the right to
// relabel); one that is refused is left out and the save goes on. A file system without attributes
// has none to give.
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
  std::string value;
  for (ssize_t at = 0; at < size;) {
    const char* name = names.data() + at;
    at += static_cast<ssize_t>(std::strlen(name)) + 1;
    if (std::strncmp(name, "user.", 5) != 0 && std::strcmp(name, "security.selinux") != 0) continue;
    if (!read_attribute(target.resolved, name, false, value)) continue;
    after("fsetxattr", ::fsetxattr(fd, name, value.data(), value.size(), 0));
  }
}

enum class Member { kYes, kNo, kUnknown };

// Whether user uid belongs to group gid, as the user and group databases say; kUnknown for a user
// they do not know.
Member member_of(uid_t uid, gid_t gid) {
  passwd entry {};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  while (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 22))
    buffer.resize(buffer.size() * 2);
  if (found == nullptr) return Member::kUnknown;
  if (entry.pw_gid == gid) return Member::kYes;
  std::vector<gid_t> groups(64);
  for (int attempt = 0; attempt < 4; ++attempt) {
    int count = static_cast<int>(groups.size());
    if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) >= 0)
      return std::find(groups.begin(), groups.begin() + count, gid) != groups.begin() + count ? Member::kYes
                                                                                             : Member::kNo;
    groups.resize(static_cast<std::size_t>(count) + 64);  // count says how many there are
  }
  return Member::kUnknown;
}

// Where the file system keeps no access lists, the mode alone says who may use a file that now belongs
// to the saver: what it would take from the old owner, or give a group that did not have it, or "".
// The old owner then falls in the group class where it belongs to the file's group, else in the others
// (both, where the databases do not know it); members of a group other than the old file's get the
// group bits where they had the other bits before.
std::string access_lost_without_list(const Target& target, const Ownership& got) {
  const mode_t owner = (target.mode >> 6) & 7;
  const mode_t group = (target.mode >> 3) & 7;
  const mode_t other = target.mode & 7;
  const Member member = member_of(target.owner, got.group);
  const bool owner_keeps = (member == Member::kNo || (owner & ~group) == 0) &&
                           (member == Member::kYes || (owner & ~other) == 0);
  if (!owner_keeps) return "the file's owner would lose access to it; only its owner can save it here";
  if (!got.group_kept && (group & ~other) != 0)
    return "the file's group cannot be kept and another group would get its access; only its owner can save it "
           "here";
  return {};
}

// The access list and permission bits of the new file, set only after the owner and group (a change of
// owner clears the set-ID bits) and from a file made private (0600), so that at no instant does it
// grant more than the old file did. Where the owner was kept, the old file's access list (if any) is
// copied as it is; one the new file inherited from the folder's default list, where the old file had
// none, is taken away. Where the owner could not be kept (a colleague saves the owner's project: the
// saver now owns it), the old owner keeps the bits it had through an entry of its own in the list;
// where the group could not be kept either, the old group keeps its bits through an entry of its own
// and the file's new group gets no more than it had (its entry in the old list, else the other bits).
// The mask, the most the group class gets, is widened to let the new entries through; an entry of the
// old list is narrowed by what the mask gains, so that it grants what it did. Where the file system
// keeps no access lists and the mode alone would take access from the old owner or give it to another
// group, the save is refused.
FileStatus give_access(const std::string& shown, int fd, const Target& target, const Ownership& got) {
  namespace acl = access_list;
  std::string old;
  const bool listed = read_attribute(target.resolved, acl::kAttribute, false, old);
  mode_t mode = target.mode;
  if (got.owner_kept) {
    if (listed)
      after("fsetxattr", ::fsetxattr(fd, acl::kAttribute, old.data(), old.size(), 0));
    else
      acl::drop(fd);
  } else {
    acl::List list;
    if (!listed || !acl::decode(old, list)) list = acl::from_mode(target.mode);
    const std::uint16_t old_mask = acl::mask_of(list);
    acl::List given = {{acl::kUser, acl::find(list, acl::kOwner)->bits, target.owner}};
    if (!got.group_kept) {
      const acl::Entry* old_group = acl::find(list, acl::kGroup, target.group);
      const acl::Entry* new_group = acl::find(list, acl::kGroup, got.group);
      given.push_back({acl::kGroup,
                       static_cast<std::uint16_t>((acl::find(list, acl::kOwningGroup)->bits |
                                                   (old_group ? old_group->bits : 0)) & old_mask),
                       target.group});
      given.push_back({acl::kOwningGroup,
                       static_cast<std::uint16_t>(new_group ? new_group->bits & old_mask
                                                            : acl::find(list, acl::kOther)->bits),
                       acl::kNoId});
    }
    std::uint16_t mask = old_mask;
    for (const acl::Entry& entry : given) mask |= entry.bits;
    for (acl::Entry& entry : list)
      if (entry.tag == acl::kUser || entry.tag == acl::kOwningGroup || entry.tag == acl::kGroup)
        entry.bits &= static_cast<std::uint16_t>(~(mask & ~old_mask));
    for (const acl::Entry& entry : given) acl::put(list, entry);
    acl::put(list, {acl::kMask, mask, acl::kNoId});
    const std::string bytes = acl::encode(list);
    if (after("fsetxattr", ::fsetxattr(fd, acl::kAttribute, bytes.data(), bytes.size(), 0)) == 0) {
      mode = (mode & ~mode_t{070}) | (mode_t{mask} << 3);  // the group bits show the mask
    } else if (const std::string lost = access_lost_without_list(target, got); !lost.empty()) {
      return write_failure(shown, lost);  // no access lists here (EOPNOTSUPP), or none could be set
    }
  }
  if (after("fchmod", ::fchmod(fd, mode)) != 0) return write_failure(shown, reason(errno));
  return FileStatus::success();
}

// A new file gets, once its content is written, what a file newly made with mode 0666 would get in its
// folder: the folder's default access list masked by that mode where the folder has one (the umask
// then does not apply), else 0666 less the umask.
int give_new_file_access(int fd, const std::string& folder) {
  const std::string list = access_list::new_file_list(folder, 0666);
  if (!list.empty() && after("fsetxattr", ::fsetxattr(fd, access_list::kAttribute, list.data(), list.size(), 0)) == 0)
    return 0;
  return after("fchmod", ::fchmod(fd, 0666 & ~current_umask())) == 0 ? 0 : errno;
}

// A temporary file that cannot be made: for lack of permission that is the folder's doing, not the
// file's, and the message says so; so is a folder in which every name tried was taken for the whole
// search (make_with_fresh_name), as a faulty file system answering "File exists" to all would have it.
FileStatus creation_failure(const std::string& shown, const std::string& folder, int error) {
  if (error == EACCES || error == EPERM || error == EEXIST)
    return write_failure(shown, "no new file can be made in the folder \"" + folder + "\": " + reason(error));
  return write_failure(shown, reason(error));
}

// Writes bytes completely to a new temporary file beside the target, synced and closed. It is made
// private (0600, whatever the umask) and gets the old file's owner, group, attributes and access (as
// above) before its content is written; a new file gets its access (as above) after. On failure
// nothing is left behind.
FileStatus write_temporary(const std::string& shown, const Target& target, std::string_view bytes,
                           bool second_of_pair, std::string& temp_path) {
  const Failure seam = write_seam::g_failure;
  const std::string folder = folder_of(target.resolved);
  const int fd = create_temporary(folder, name_of(target.resolved), temp_path);
  if (fd < 0) return creation_failure(shown, folder, errno);
  auto discard = [&](FileStatus status) {
    after("close", ::close(fd));
    after("unlink", ::unlink(temp_path.c_str()));
    temp_path.clear();
    return status;
  };
  auto fail = [&](int error) { return discard(write_failure(shown, reason(error))); };
  if (target.exists) {
    Ownership got;
    if (!keep_owner(fd, target, got)) return fail(errno);
    keep_attributes(fd, target);
    if (FileStatus given = give_access(shown, fd, target, got); !given.ok()) return discard(given);
  }
  if (seam == Failure::kMidway) {
    if (!write_all(fd, bytes.data(), bytes.size() / 2)) return fail(errno);
    return fail(ENOSPC);
  }
  if (seam == Failure::kSecondFile && second_of_pair) return fail(EIO);
  if (!write_all(fd, bytes.data(), bytes.size())) return fail(errno);
  if (!target.exists) {
    if (const int error = give_new_file_access(fd, folder)) return fail(error);
  }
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
  if (make_with_fresh_name(folder_of(target.resolved), name_of(target.resolved), copy_path,
                           [&](const std::string& path) {
                             return after("link", ::link(target.resolved.c_str(), path.c_str()));
                           }) == 0)
    return FileStatus::success();
  copy_path.clear();
  std::string old;
  FileStatus status = read_file_bytes(target.resolved, std::size_t{1} << 31, old);
  if (!status.ok()) return write_failure(shown, status.message);
  return write_temporary(shown, target, old, false, copy_path);
}

// Looks at both targets of a pair, the twin (first) and the project file; failed_path is the one a
// failure concerns.
FileStatus inspect_pair(const PairedFile& first, const PairedFile& second, Target& a, Target& b,
                        std::string& failed_path) {
  failed_path = first.path;
  FileStatus status = inspect_target(first.path, a);
  if (!status.ok()) return status;
  failed_path = second.path;
  return inspect_target(second.path, b);
}

// Takes the pair's lock and looks at its targets (a the twin, b the project file) under it: success
// where the pair may be written now, held by lock (or with no lock to be had), else what refuses it.
// Names and links are checked before any file is made, the lock file included: a link that another
// user may have planted, or a file of another user's that the saver may not replace, is refused. The
// lock is that of the twin the links lead to then; under it the targets must be where they were, or
// the lock held is not theirs (another program changed a link meanwhile) and nothing is written. Only a
// save kept from the lock file looks at the targets before it has the lock, so that one that could not
// go ahead as they stand now (its user may not write them, say) is not kept waiting for a lock file it
// may not open.
FileStatus lock_pair(const PairedFile& first, const PairedFile& second, PairLock& lock, Target& a, Target& b,
                     std::string& failed_path) {
  std::string twin;
  std::string project;
  failed_path = first.path;
  FileStatus status = check_name_and_links(first.path, twin);
  if (!status.ok()) return status;
  failed_path = second.path;
  status = check_name_and_links(second.path, project);
  if (!status.ok()) return status;
  const Lock locked = lock.take(twin, lock_access(project, twin),
                                [&] { return inspect_pair(first, second, a, b, failed_path).ok(); });
  if (locked == Lock::kBusy) {
    failed_path = second.path;
    return write_failure(second.path, "another program is saving this project; save again in a moment");
  }
  // Where the targets refuse the save too (the lock refused, no lock file made), that is what the user
  // must know.
  status = inspect_pair(first, second, a, b, failed_path);
  if (!status.ok()) return status;
  if (a.resolved != twin || b.resolved != project) {
    failed_path = a.resolved != twin ? first.path : second.path;
    return write_failure(failed_path,
                         "the project's links changed while it was being saved, so nothing was written; save again");
  }
  if (locked == Lock::kRefused) return write_failure(second.path, lock.refusal());
  if (same_file(a, b)) return write_failure(second.path, "it is the same file as \"" + first.path + "\"");
  // No lock file could be made, the folder taking no new file: the twin's temporary could not be made
  // either, and nothing is written without the lock.
  failed_path = first.path;
  if (locked == Lock::kNoNewFile) return creation_failure(first.path, folder_of(a.resolved), lock.error());
  if (locked == Lock::kHeld) {
    remove_leftovers(a.resolved);
    remove_leftovers(b.resolved);
  }
  return FileStatus::success();
}

// Writes the pair over the targets a (the twin) and b (the project file) that lock_pair found, while
// its lock is held: both temporaries, a kept copy of the old twin, then the two renames, the twin put
// back where the second fails.
FileStatus replace_pair(const PairedFile& first, const PairedFile& second, const Target& a, const Target& b,
                        std::string& failed_path) {
  const Failure seam = write_seam::g_failure;
  std::string temp_a;
  std::string temp_b;
  std::string kept;
  auto clean_up = [&] {
    remove_file(temp_a);
    remove_file(temp_b);
    remove_file(kept);
  };
  failed_path = first.path;
  FileStatus status = write_temporary(first.path, a, first.bytes, false, temp_a);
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
  PairLock lock;
  Target a;
  Target b;
  FileStatus status = lock_pair(first, second, lock, a, b, failed_path);
  if (!status.ok()) return status;
  return replace_pair(first, second, a, b, failed_path);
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
