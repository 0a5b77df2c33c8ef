#include "projectfile/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace borvane::projectfile {

namespace write_seam {
namespace {
Failure g_failure = Failure::kNone;
}
void set_failure(Failure failure) { g_failure = failure; }
}  // namespace write_seam

namespace {

std::string reason(int error) { return std::strerror(error); }

std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes all of data to fd, retrying short writes and interruptions; false with errno set on failure.
bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Creates a new temporary file in the target's folder (so that the rename stays on one file
// system); the name is short whatever the target's, unique for this process and checked against
// existing files by O_EXCL.
int create_temporary(const std::string& target, std::string& temp_path) {
  static unsigned counter = 0;
  std::string folder = folder_of(target);
  if (folder.back() != '/') folder += '/';
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_path = folder + ".borvane-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

FileStatus write_failure(const std::string& path, int error) {
  return FileStatus::failure(FileStatus::Code::kWrite,
                             "Cannot write \"" + path + "\": " + reason(error));
}

}  // namespace

FileStatus write_file_atomically(const std::string& path, std::string_view bytes) {
  using write_seam::Failure;
  const Failure seam = write_seam::g_failure;

  if (path.empty()) return write_failure(path, ENOENT);
  std::string temp_path;
  const int fd = create_temporary(path, temp_path);
  if (fd < 0) return write_failure(path, errno);

  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp_path.c_str());
    return write_failure(path, error);
  };

  if (seam == Failure::kMidway) {
    if (!write_all(fd, bytes.data(), bytes.size() / 2)) return fail(errno);
    return fail(ENOSPC);
  }
  if (!write_all(fd, bytes.data(), bytes.size())) return fail(errno);
  if (seam == Failure::kSync) return fail(EIO);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp_path.c_str());
    return write_failure(path, error);
  }
  if (seam == Failure::kRename || ::rename(temp_path.c_str(), path.c_str()) != 0) {
    const int error = seam == Failure::kRename ? EIO : errno;
    ::unlink(temp_path.c_str());
    return write_failure(path, error);
  }
  // Make the rename itself durable; a failure here leaves a complete file in place, so it is not
  // reported.
  const int dir = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return FileStatus::success();
}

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
