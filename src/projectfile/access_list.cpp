/*
 * Reads the process umask and extended attributes, and converts POSIX access lists between the
 * kernel's bytes and a List of entries. An attribute read asks for the value's size first and then
 * the value, and retries while it grows. decode refuses lists the kernel would not write, find and
 * put edit entries, and mask_for_new_file narrows a folder's default list for a new file. encode
 * sorts the entries back into the kernel's order, mask_of and mode_of derive permission bits from
 * a list, and drop removes a file's list.
 */
#include "projectfile/access_list.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <sys/xattr.h>

#include "projectfile/file_calls.h"
#include "projectfile/file_io.h"

namespace borvane::projectfile::detail {

mode_t current_umask() {
  std::string status;
  // The 7 skipped characters are the newline and "Umask:"; strtoul skips the blank after them and
  // reads the mask in octal.
  if (read_file_bytes("/proc/self/status", 1 << 16, status).ok()) {
    const auto at = status.find("\nUmask:");
    if (at != std::string::npos) return static_cast<mode_t>(std::strtoul(status.c_str() + at + 7, nullptr, 8)) & 0777;
  }
  // Otherwise the mask can only be read by setting one and restoring the old one at once.
  const mode_t mask = ::umask(022);  // kernels before 4.7 do not show it
  ::umask(mask);
  return mask;
}

namespace {
// Reads a value through get(into, size), as getxattr does: first its size, then the value.
template <typename Get>
bool read_value(Get get, std::string& value) {
  for (int attempt = 0; attempt < 4; ++attempt) {  // the value may grow between the two calls
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size) + 1);
    const ssize_t got = get(value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return true;
    }
    // ERANGE means the value outgrew the buffer after its size was asked; any other error ends the
    // read.
    if (errno != ERANGE) return false;
  }
  return false;
}
}  // namespace

bool read_attribute(const std::string& path, const char* name, bool follow, std::string& value) {
  return read_value(
      [&](void* into, std::size_t size) {
        return follow ? ::getxattr(path.c_str(), name, into, size) : ::lgetxattr(path.c_str(), name, into, size);
      },
      value);
}

bool read_attribute(int fd, const char* name, std::string& value) {
  return read_value([&](void* into, std::size_t size) { return ::fgetxattr(fd, name, into, size); }, value);
}

namespace access_list {

Entry* find(List& list, std::uint16_t tag, std::uint32_t id) {
  for (Entry& entry : list)
    if (entry.tag == tag && ((tag != kUser && tag != kGroup) || entry.id == id)) return &entry;
  return nullptr;
}

void put(List& list, const Entry& entry) {
  if (Entry* same = find(list, entry.tag, entry.id))
    *same = entry;
  else
    list.push_back(entry);
}

List from_mode(mode_t mode) {
  return {{kOwner, static_cast<std::uint16_t>((mode >> 6) & 7), kNoId},
          {kOwningGroup, static_cast<std::uint16_t>((mode >> 3) & 7), kNoId},
          {kOther, static_cast<std::uint16_t>(mode & 7), kNoId}};
}

bool decode(const std::string& bytes, List& list) {
  auto number = [&](std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < size; ++k) value |= std::uint32_t{static_cast<unsigned char>(bytes[at + k])} << (8 * k);
    return value;
  };
  // A list is a 4-byte version followed by whole 8-byte entries: 28 bytes hold three entries,
  // while 27 are refused.
  if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0 || number(0, 4) != kVersion) return false;
  list.clear();
  int base = 0;
  bool named = false;
  for (std::size_t at = 4; at < bytes.size(); at += 8) {
    const Entry entry{static_cast<std::uint16_t>(number(at, 2)), static_cast<std::uint16_t>(number(at + 2, 2) & 7),
                      number(at + 4, 4)};
    switch (entry.tag) {
      case kOwner:
      case kOwningGroup:
      case kOther:
      case kMask:
        // Owner, owning group, other and mask may each appear once, and their stored id is
        // replaced by kNoId.
        if (find(list, entry.tag)) return false;
        if (entry.tag != kMask) ++base;
        list.push_back({entry.tag, entry.bits, kNoId});
        break;
      case kUser:
      case kGroup:
        named = true;
        list.push_back(entry);
        break;
      default:
        return false;
    }
  }
  return base == 3 && (!named || find(list, kMask));
}

std::string encode(List list) {
  // Tag values rise in the kernel's order from owner to other, so sorting by tag and then by id
  // gives the layout it accepts.
  std::sort(list.begin(), list.end(),
            [](const Entry& a, const Entry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
  std::string bytes;
  auto put_number = [&](std::uint32_t value, std::size_t size) {
    for (std::size_t k = 0; k < size; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xff);
  };
  put_number(kVersion, 4);
  for (const Entry& entry : list) {
    put_number(entry.tag, 2);
    put_number(entry.bits, 2);
    put_number(entry.tag == kUser || entry.tag == kGroup ? entry.id : kNoId, 4);
  }
  return bytes;
}

std::uint16_t mask_of(List& list) {
  if (const Entry* mask = find(list, kMask)) return mask->bits;
  // Without a mask, the owning group's bits stand for the whole group class.
  return find(list, kOwningGroup)->bits;
}

void mask_for_new_file(List& list, mode_t mode) {
  const bool masked = find(list, kMask) != nullptr;
  for (Entry& entry : list) {
    if (entry.tag == kOwner) entry.bits &= (mode >> 6) & 7;
    // With a mask, the owning group entry keeps its bits and only the mask is narrowed; for mode
    // 0666 an rwx (7) entry becomes rw (6).
    if (entry.tag == kMask || (entry.tag == kOwningGroup && !masked)) entry.bits &= (mode >> 3) & 7;
    if (entry.tag == kOther) entry.bits &= mode & 7;
  }
}

std::string new_file_list(const std::string& folder, mode_t mode) {
  std::string bytes;
  List list;
  if (!read_attribute(folder, kDefaultAttribute, true, bytes) || !decode(bytes, list)) return {};
  mask_for_new_file(list, mode);
  return encode(list);
}

mode_t mode_of(List list) {
  // Example: owner 6, mask 4 and other 0 give mode 0640.
  return static_cast<mode_t>(find(list, kOwner)->bits << 6 | mask_of(list) << 3 | find(list, kOther)->bits);
}

void drop(int fd) {
  // A size of 0 or an error means there is no list to remove; the removal goes through after, so
  // the test seam sees it.
  if (::fgetxattr(fd, kAttribute, nullptr, 0) > 0) after("fremovexattr", ::fremovexattr(fd, kAttribute));
}

}  // namespace access_list

}  // namespace borvane::projectfile::detail
