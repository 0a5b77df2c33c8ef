#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "projectfile/file_status.h"

namespace borvane::projectfile {

// Writes bytes to path so that the old file survives any failure: the bytes go to a new temporary
// file in the same folder, which is flushed and synced to disk and then renamed over the target.
// The file gets the permissions of a newly created file (0666 less the umask). On any failure the
// temporary file is removed, the target is left as it was, and the status carries the system's
// reason.
FileStatus write_file_atomically(const std::string& path, std::string_view bytes);

// Reads at most max_bytes from the start of the file at path (read-only; bytes beyond are never
// read). A missing file, a folder, anything but a regular file (a named pipe, a device) or a file
// without read permission gives a kOpen status.
FileStatus read_file_bytes(const std::string& path, std::size_t max_bytes, std::string& out);

// Test seam: makes the following atomic writes fail at a chosen stage, as a full disk or a failing
// device would, until it is set back to kNone.
namespace write_seam {
enum class Failure {
  kNone,
  kMidway,  // after half of the bytes have reached the temporary file
  kSync,    // when the temporary file is synced
  kRename,  // when the temporary file is put in place of the target
};
void set_failure(Failure failure);
}  // namespace write_seam

}  // namespace borvane::projectfile
