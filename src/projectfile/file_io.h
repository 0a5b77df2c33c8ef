#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "projectfile/file_status.h"

namespace borvane::projectfile {

// Checks, before a byte is written, that path can take a new file: the name fits the file system,
// its folder exists and is not on a file system mounted read-only, and an existing target is a
// regular file (a symbolic link is followed to one, except one that another user may have planted in a
// sticky folder everyone may write, which the kernel would not follow either: see resolve_links in
// file_calls.h; the message names it) that the user may write by its mode bits (checked
// for root as well, as editors do), that has no other hard links (a hidden kept copy left by a save
// that was cut short does not count) and that, in a folder with the sticky bit, the user may replace
// (its owner, the folder's owner or root; where everyone may write the folder, as /tmp, root too only
// its own file or the folder owner's, as the kernel's fs.protected_regular would have it). A kWrite
// status names the path and the problem; nothing is touched.
FileStatus check_write_target(const std::string& path);

// Writes bytes to path so that the old file survives any failure: the target is checked as above,
// the bytes go to a new temporary file beside it (beside the link's target for a symbolic link,
// which stays a link), which is flushed and synced to disk and then renamed over the target. The
// temporary file is private (0600) until it has the access of the file it replaces, so that no one
// opens it who could not open the old file. A new file gets, once written, what a newly made file gets
// (0666 less the umask, or what the folder's default access list gives). A replaced one keeps its
// permission bits, its access list, its user attributes (user.*) and its SELinux label, and, as far
// as the system allows, its owner and group (else its group alone); no other extended attribute is
// copied (security.ima and security.evm describe the old content, trusted.* belong to the kernel).
// Where the owner cannot be kept (another user saves it), the old owner keeps the access it had by
// an entry of its own in the access list, and so does the old group where the group cannot be kept
// either, the new group getting no more than it had; where the file system has no access lists and
// the mode alone would take access from the old owner or give it to another group, the write is
// refused, saying that only the owner can save the file there. A folder in which no file may be made
// is named, and so is one where no free name for the temporary was found within the lock wait (every
// name tried answered "File exists").
// On any failure the temporary file is removed, the target is left as it was, and the status
// carries the system's reason. A failed sync of the folder after the rename is reported as well,
// though the new file is then in place.
FileStatus write_file_atomically(const std::string& path, std::string_view bytes);

// A file of a pair: where it goes and what it holds.
struct PairedFile {
  std::string path;
  std::string_view bytes;
};

// Writes two files as one: both targets are checked first, then both are written completely to
// temporary files (synced), and only then renamed, first before second. If the second rename
// fails, the first target is put back from a kept copy of its old content (a new first file is
// removed). Either both files hold the new bytes or both hold what they held, with no temporary
// file left. On failure failed_path is the file the failure concerns; when even putting the first
// file back fails, the message says which file holds what. A failed sync of the folder after the
// renames is reported too, though both files then hold the new bytes.
// Names, links and whose files lie at them (as above) are checked before any file is made. While it
// runs the pair save holds the pair's lock (a hidden lock file beside the first file, the twin, which
// every project name with that twin shares; it opens for those who may write the project file and is
// removed afterwards by the save that made it; see pair_lock.h): another save of a pair with that
// twin waits for it up to kLockWait and is otherwise refused with a message saying that another
// program is saving this project, or, where the lock file could not be opened or locked for the whole
// wait, naming it and why. Only where anything but a regular file lies at its name does the save lock
// the folder instead (refused, naming what lies there, where the folder cannot be opened); where the
// folder takes no new file the save is refused as the twin's temporary would be; only where no lock
// can be had at all (a file system without locks) does it go ahead unlocked. The lock is that of the
// twin the links led to when they were checked; where under it a link leads elsewhere (another
// program changed it meanwhile), the save writes nothing and is refused, saying that the project's
// links changed: it never writes a file whose lock it does not hold.
// A save cut short at any instant (the process killed) leaves each file wholly old or wholly new;
// its temporaries and kept copy stay beside the files under hidden names of the program's own (and
// its lock file, which later saves lock and leave), and the next pair save of these files that holds a
// lock removes the temporaries and kept copies whose process is known to be gone (one of this boot of
// the machine and of the saver's pid namespace) before it makes files of its own; it never touches
// another name, nor the files of a save still running, nor those made on another machine, before a
// restart or in another container.
FileStatus write_file_pair(const PairedFile& first, const PairedFile& second, std::string& failed_path);

// How long a pair save waits for another save of the same pair to end.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// Reads at most max_bytes from the start of the file at path (read-only; bytes beyond are never
// read). A missing file, a folder, anything but a regular file (a named pipe, a device) or a file
// without read permission gives a kOpen status.
FileStatus read_file_bytes(const std::string& path, std::size_t max_bytes, std::string& out);

// Makes a file-size limit (RLIMIT_FSIZE) end a write with EFBIG, which the writers report, instead of
// the SIGXFSZ signal that would end the program. Called once at start-up.
void ignore_file_size_signal();

// Test seam: makes the following writes fail at a chosen stage, as a full disk or a failing device
// would, until it is set back to kNone.
namespace write_seam {
enum class Failure {
  kNone,
  kMidway,        // after half of the bytes have reached the temporary file
  kSync,          // when the temporary file is synced
  kRename,        // when the temporary file is put in place of the target
  kNthWrite,      // the nth write of file content (counted from 1 over all files; at most 64 KiB each)
  kSecondFile,    // writing the second file of a pair, after the first was written
  kSecondRename,  // renaming the second file of a pair, after the first was renamed
  kRollback,      // as kSecondRename, and putting the first file back fails too
  kFolderSync,    // syncing the folder after the renames
};
void set_failure(Failure failure, int n = 0);
// Calls hook right after each file call that a write makes ("open", "flock", "write", "fchown",
// "fchmod", "fsetxattr", "fremovexattr", "fsync", "close", "link", "rename", "unlink"), with that
// name, until it is set back to an empty function: a test stops the save there (a forked child that
// ends itself) to see what any instant leaves behind.
void set_after_call(std::function<void(const char* call)> hook);
// Makes the next `times` file calls named call (as above) fail with error once made, as a failing
// device or a network file system would (a descriptor an open gave is closed); 0 times sets it back.
void set_call_failure(const char* call, int error, int times = 1);
// Makes a pair save wait up to wait (kLockWait when set back) for another save of the pair.
void set_lock_wait(std::chrono::milliseconds wait);
}  // namespace write_seam

}  // namespace borvane::projectfile
