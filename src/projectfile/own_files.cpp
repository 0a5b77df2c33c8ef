#include "projectfile/own_files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "projectfile/file_calls.h"
#include "projectfile/file_io.h"

namespace borvane::projectfile::detail {

namespace {

// The program's own files beside a target, its temporaries and kept copies, are named
// ".borvane-<h>-<m>-<pid>-<n>.tmp": h the 16 hex digits of a hash of the target's name (64-bit FNV-1a),
// so that the leftovers of one file are told from those of another and from the user's files whatever
// the length of its name; m 8 hex digits naming where the process id holds (pid_space below), since a
// process id says whether a save still runs only within one boot of one machine and one pid namespace,
// and a folder may be shared by several machines (a network file system) and containers; pid the
// process that made it, so that a save leaves alone the files of a save still running; n a counter of
// that process. Saves before m was added wrote ".borvane-<h>-<pid>-<n>.tmp"; such a file is still known
// as the program's own (it is no other hard link of the twin) but never removed, where its process ran
// being unknown. Nor is one whose m names somewhere else: another machine, boot or pid namespace, or
// an earlier version's name for this machine alone. The lock of a pair is ".borvane-<h>.lock", h of the
// twin's name (the twin is shared by every project name that maps to it).
std::uint64_t fnv1a(std::string_view text, std::uint64_t h = 0xcbf29ce484222325ULL) {
  for (const unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

constexpr std::size_t kTagDigits = 8;

// Where a process id names one process: this boot of this machine (the kernel's boot id, new at every
// start and different on every machine, cloned ones included) and the process's pid namespace (a
// container has its own, in which the ids of the host's processes mean nothing). Asked anew at each
// call: a forked child may be in a new pid namespace. known is false where either cannot be read; no
// file is then taken for one of a process here.
struct PidSpace {
  std::string tag;  // kTagDigits hex digits of a hash of both
  bool known = false;
};

PidSpace pid_space() {
  static const std::string boot = [] {
    std::string id;
    if (!read_file_bytes("/proc/sys/kernel/random/boot_id", 64, id).ok()) id.clear();
    return id;
  }();
  struct stat ns {};
  const bool known = !boot.empty() && ::stat("/proc/self/ns/pid", &ns) == 0;
  const std::uint64_t h = fnv1a(std::to_string(known ? ns.st_ino : 0), fnv1a(boot));
  char hex[kTagDigits + 1];
  std::snprintf(hex, sizeof hex, "%08llx", static_cast<unsigned long long>(h & 0xffffffffULL));
  return {hex, known};
}

std::string own_prefix(const std::string& target_name) { return own_name(target_name) + "-"; }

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
  const bool tagged = name.size() > at + kTagDigits && name[at + kTagDigits] == '-' &&
                      std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at),
                                  name.begin() + static_cast<std::ptrdiff_t>(at + kTagDigits),
                                  [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  if (tagged && parse(at + kTagDigits + 1, file.pid)) {
    const PidSpace here = pid_space();
    file.pid_here = here.known && name.compare(at, kTagDigits, here.tag) == 0;
  } else if (!parse(at, file.pid)) {
    return {};
  }
  file.own = file.pid > 0;
  return file;
}

// Whether the save that made a file of the program's own is known to be over: its process is one of
// this boot and pid namespace (see pid_space) and is gone. A file that carries this process's own id
// is a dead process's too: the pair's lock is held, so no save of this process is making files for the
// pair, and this save has made none yet. (The kernel reuses the numbers of pid namespaces, and a
// sandboxed program runs as the same small id in each, so such files are left by earlier runs.)
bool save_is_over(const OwnFile& file) {
  if (!file.pid_here) return false;
  return file.pid == ::getpid() || (::kill(file.pid, 0) != 0 && errno == ESRCH);
}

}  // namespace

std::string own_name(const std::string& target_name) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(target_name)));
  return ".borvane-" + std::string(hex);
}

std::string temporary_name(const std::string& folder_path, const std::string& target_name) {
  static unsigned counter = 0;
  std::string folder = folder_path;
  if (folder.back() != '/') folder += '/';
  return folder + own_prefix(target_name) + pid_space().tag + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(++counter) + ".tmp";
}

void for_each_leftover(const std::string& resolved,
                       const std::function<void(const std::string&, const OwnFile&, const struct stat&)>& visit) {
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

int make_with_fresh_name(const std::string& folder, const std::string& target_name, std::string& temp_path,
                         const std::function<int(const std::string&)>& make) {
  // Bounded by time, not by a count of names: any number of dead saves' files is passed over in far
  // less than the lock wait, while a file system that answers "File exists" to every name (a faulty
  // network or user-space one) would otherwise hold the save through all 2^32 values of the counter.
  const auto deadline = std::chrono::steady_clock::now() + lock_wait();
  while (true) {
    temp_path = temporary_name(folder, target_name);
    const int result = make(temp_path);
    if (result >= 0 || errno != EEXIST) return result;
    if (std::chrono::steady_clock::now() >= deadline) {
      errno = EEXIST;
      return -1;
    }
  }
}

int create_temporary(const std::string& folder, const std::string& target_name, std::string& temp_path) {
  return make_with_fresh_name(folder, target_name, temp_path, [](const std::string& path) {
    return after("open", ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  });
}

// Removes the program's own files left beside the target at resolved by saves that were cut short (see
// save_is_over); the files of a save still running, those made elsewhere and every other name stay.
// Called only while a lock of the pair is held: without it a save cannot tell a file of a dead save
// from one another save has just made.
void remove_leftovers(const std::string& resolved) {
  for_each_leftover(resolved, [](const std::string& leftover, const OwnFile& owner, const struct stat&) {
    if (save_is_over(owner)) after("unlink", ::unlink(leftover.c_str()));
  });
}
}  // namespace borvane::projectfile::detail
