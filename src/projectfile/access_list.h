#pragma once

// Extended attributes and the POSIX access list the kernel keeps in one, for the writers that give
// a file the access of another (a replaced file's, a pair's). Internal to src/projectfile.

#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

namespace borvane::projectfile::detail {

// The umask of this process, read without changing it (another thread may be making a file).
mode_t current_umask();

// Reads the extended attribute name of the file at path (of what a link points to where follow is set)
// into value; false where there is none or it cannot be read (a file system without attributes).
bool read_attribute(const std::string& path, const char* name, bool follow, std::string& value);
// The same for the file open as fd.
bool read_attribute(int fd, const char* name, std::string& value);

// A POSIX access list in the form the kernel reads and writes as the attribute kAttribute: a version
// (2), then 8-byte entries {tag, permission bits rwx, user or group id}, all little-endian, sorted by
// tag and, among the named users and the named groups, by id; the kernel refuses any other order.
namespace access_list {

// The extended attribute in which the kernel keeps a file's access list, and the one of a folder's
// default list (given to the files made in it).
constexpr const char* kAttribute = "system.posix_acl_access";
constexpr const char* kDefaultAttribute = "system.posix_acl_default";

enum Tag : std::uint16_t {
  kOwner = 0x01,       // the file's owner (its bits are the mode's owner bits)
  kUser = 0x02,        // a named user
  kOwningGroup = 0x04, // the file's group
  kGroup = 0x08,       // a named group
  kMask = 0x10,        // the most any named user or group and the owning group get (the mode's group bits)
  kOther = 0x20,       // everyone else (the mode's other bits)
};
constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kNoId = 0xffffffff;  // the id of an entry that names no one

struct Entry {
  std::uint16_t tag = 0;
  std::uint16_t bits = 0;
  std::uint32_t id = kNoId;
};
using List = std::vector<Entry>;

// The entry with the tag (and, for a named user or group, the id); null where there is none.
Entry* find(List& list, std::uint16_t tag, std::uint32_t id = kNoId);

// Puts entry in the list, in place of one with its tag and id.
void put(List& list, const Entry& entry);

// The list a mode alone describes.
List from_mode(mode_t mode);

// Reads a list; false for anything the kernel would not have written (no owner, owning group or other
// entry, or one of them twice, a named entry without a mask, an unknown tag).
bool decode(const std::string& bytes, List& list);

// The kernel's bytes of a list, its entries sorted as the kernel wants them.
std::string encode(List list);

// The bits of the group class (named users, owning group, named groups) the list lets through.
std::uint16_t mask_of(List& list);

// The list of a file newly made with mode in a folder whose default list is list, as the kernel makes
// it: the owner, the group class (through the mask where there is one) and others get no bit the mode
// lacks; the umask does not apply.
void mask_for_new_file(List& list, mode_t mode);

// The access list a file newly made with mode in folder gets from the folder's default list (as
// mask_for_new_file), as the kernel's bytes; "" where the folder has none.
std::string new_file_list(const std::string& folder, mode_t mode);

// The permission bits a list shows: its owner's, its mask's (else the owning group's) and others'.
mode_t mode_of(List list);

// Takes away the access list of the file open as fd where it has one (one it got from its folder's
// default list, say), so that its bits alone say who may use it.
void drop(int fd);

}  // namespace access_list

}  // namespace borvane::projectfile::detail
