// Who may save over a file, and what the new file keeps: in a folder with the sticky bit only those the
// system lets replace a file save over it; only the attributes about who may use a file go to the new
// one.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "projectfile/file_io.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "process_support.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;
using model::Results;

constexpr const char* kAccessList = "system.posix_acl_access";

// An access list written as getfacl's short form ("user::rw-,user:1003:rw-,group::r--,mask::rw-,
// other::---"), turned into the kernel's bytes: version 2, then per entry a 16-bit tag (user 1, named
// user 2, group 4, named group 8, mask 16, other 32), 16-bit bits (r 4, w 2, x 1) and a 32-bit id,
// little-endian, in the order written.
std::string list_bytes(const std::string& text) {
  std::string bytes;
  auto put = [&](std::uint32_t value, int size) {
    for (int k = 0; k < size; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xff);
  };
  put(2, 4);
  std::stringstream entries(text);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const auto first = entry.find(':');
    const auto second = entry.find(':', first + 1);
    const std::string kind = entry.substr(0, first);
    const std::string id = entry.substr(first + 1, second - first - 1);
    const std::string rwx = entry.substr(second + 1);
    const std::uint32_t tag = kind == "user" ? (id.empty() ? 1 : 2)
                              : kind == "group" ? (id.empty() ? 4 : 8)
                              : kind == "mask"  ? 16
                                                : 32;
    put(tag, 2);
    put((rwx[0] == 'r' ? 4 : 0) | (rwx[1] == 'w' ? 2 : 0) | (rwx[2] == 'x' ? 1 : 0), 2);
    put(id.empty() ? 0xffffffff : static_cast<std::uint32_t>(std::stoul(id)), 4);
  }
  return bytes;
}

std::string attribute(const std::string& file, const char* name) {
  std::string value(4096, '\0');
  const ssize_t n = ::lgetxattr(file.c_str(), name, value.data(), value.size());
  return n < 0 ? std::string() : value.substr(0, static_cast<std::size_t>(n));
}

std::set<std::string> attribute_names(const std::string& file) {
  char names[4096];
  const ssize_t size = ::llistxattr(file.c_str(), names, sizeof names);
  std::set<std::string> out;
  for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) out.insert(names + at);
  return out;
}

// A file of bytes for the owner and group with the mode.
void put_file(const std::string& file, const std::string& bytes, uid_t owner, gid_t group, mode_t mode) {
  write_all(file, bytes);
  ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

mode_t mode_of(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

std::vector<std::string> names_of(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class SaveAccess : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    umask_ = ::umask(022);
    ::umask(umask_);
    results_ = make_results(100, 50, 11);
    a_ = new_project();
    a_.title.project_title = "Project A";
    b_ = new_project();
    b_.title.project_title = "Project B";
    ASSERT_TRUE(encode_project_file(a_, 1, *results_, old_bvn_).ok());
    ASSERT_TRUE(format_project_text(a_, old_dat_).ok());
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);  // other users may enter the folders below
  }
  void TearDown() override {
    write_seam::set_after_call({});
    ::umask(umask_);
    ScratchDir::TearDown();
  }
  // A folder in the scratch folder for the owner and group with the mode.
  std::string folder(const std::string& name, uid_t owner, gid_t group, mode_t mode) {
    const std::string made = path(name);
    EXPECT_EQ(::mkdir(made.c_str(), 0700), 0);
    EXPECT_EQ(::chown(made.c_str(), owner, group), 0);
    EXPECT_EQ(::chmod(made.c_str(), mode), 0);
    return made;
  }
  // The old pair, project A, in folder for the owner and group with the mode.
  void put_pair(const std::string& in, uid_t owner, gid_t group, mode_t mode) {
    put_file(in + "/job.BVN", old_bvn_, owner, group, mode);
    put_file(in + "/job.DAT", old_dat_, owner, group, mode);
  }
  FileStatus save_in(const std::string& in, const Project& p) {
    std::string failed;
    return save_project_pair(in + "/job.BVN", in + "/job.DAT", p, 1, *results_, failed);
  }
  // Saves p in folder as user uid with the groups (primary group uid) in a child: 0 when the save
  // succeeded (refused is empty) or was refused with a message holding refused, else 1.
  int saves_as(uid_t uid, const std::vector<gid_t>& groups, const std::string& in, const Project& p,
               const std::string& refused = {}) {
    return as_user(uid, uid, groups, [&] {
      const FileStatus st = save_in(in, p);
      const bool as_expected = refused.empty() ? st.ok() : !st.ok() && st.message.find(refused) != std::string::npos;
      if (!as_expected) std::fprintf(stderr, "%s\n", st.ok() ? "saved" : st.message.c_str());
      return as_expected;
    });
  }
  // The titles the project file and the twin in folder hold.
  std::pair<std::string, std::string> titles_in(const std::string& in) {
    Project from_file = new_project();
    std::int32_t state = 0;
    auto results = std::make_unique<Results>();
    EXPECT_TRUE(read_project_file(in + "/job.BVN", from_file, state, *results).ok());
    Project from_twin = new_project();
    EXPECT_TRUE(parse_project_text(read_all(in + "/job.DAT"), from_twin).ok());
    return {from_file.title.project_title, from_twin.title.project_title};
  }
  void expect_old_pair(const std::string& in) {
    EXPECT_TRUE(read_all(in + "/job.BVN") == old_bvn_);
    EXPECT_EQ(read_all(in + "/job.DAT"), old_dat_);
  }

  mode_t umask_ = 022;
  std::unique_ptr<Results> results_;
  Project a_;
  Project b_;
  std::string old_bvn_, old_dat_;
};

const std::pair<std::string, std::string> kTitlesB{"Project B", "Project B"};

// In a folder with the sticky bit (3770, group 4100) only the file's owner, the folder's owner or root
// may replace a file. A member's save over another's file is refused with the reason, before any file
// is made: both files as they were, nothing left in the folder (no kept copy, no temporary), also when
// only the project file is another's. The owner's, the folder owner's and root's saves go ahead.
TEST_F(SaveAccess, InAStickyFolderOnlyThoseWhoMayReplaceTheFileSave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the files of other users";
  constexpr gid_t kShared = 4100;
  const std::string refused = "the folder lets only the file's owner replace it";
  struct Case {
    const char* what;
    uid_t folder_owner;
    uid_t twin_owner;
    uid_t file_owner;
    uid_t saver;
    bool saves;
  };
  const Case cases[] = {
      {"a member, another's pair", 4001, 4001, 4001, 4002, false},
      {"a member, another's project file", 4001, 4002, 4001, 4002, false},
      {"the files' owner", 4001, 4001, 4001, 4001, true},
      {"the folder's owner", 4002, 4001, 4001, 4002, true},
      {"root", 4001, 4001, 4001, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string in = folder(std::to_string(&c - cases), c.folder_owner, kShared, 03770);
    put_file(in + "/job.DAT", old_dat_, c.twin_owner, kShared, 0660);
    put_file(in + "/job.BVN", old_bvn_, c.file_owner, kShared, 0660);
    const int saved = c.saver == 0 ? (save_in(in, b_).ok() ? 0 : 1)
                                   : saves_as(c.saver, {kShared}, in, b_, c.saves ? "" : refused);
    if (saved == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(saved, 0);
    if (c.saves) {
      EXPECT_EQ(titles_in(in), kTitlesB);
    } else {
      expect_old_pair(in);
    }
    EXPECT_EQ(names_of(in), (std::vector<std::string>{"job.BVN", "job.DAT"}));
  }
}

// Root's save copies the user attributes, the access list and the SELinux label of the old files and
// no other attribute: not security.ima or security.evm (signatures of the old content) nor the kernel's
// trusted.* (overlayfs' origin, say).
TEST_F(SaveAccess, OnlyTheAttributesAboutWhoMayUseAFileAreCopied) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set trusted and security attributes";
  const std::string in = folder("attributes", 0, 0, 0755);
  put_pair(in, 4001, 4001, 0640);
  const std::string list = list_bytes("user::rw-,user:4003:rw-,group::r--,mask::rw-,other::---");
  const std::string label = std::string("system_u:object_r:user_home_t:s0") + '\0';
  struct Attribute {
    const char* name;
    std::string value;
    bool kept;
  };
  const Attribute attributes[] = {
      {"user.note", "keep", true},
      {kAccessList, list, true},
      {"security.selinux", label, true},
      {"security.ima", std::string("\x04\x03\xfe", 3), false},
      {"security.evm", std::string("\x01\x02", 2), false},
      {"trusted.overlay.origin", std::string("\x00\x01\x02\x03", 4), false},
  };
  std::set<std::string> kept;
  for (const Attribute& a : attributes) {
    bool set = true;
    for (const char* name : {"/job.BVN", "/job.DAT"})
      set = set && ::setxattr((in + name).c_str(), a.name, a.value.data(), a.value.size(), 0) == 0;
    if (!set && (a.kept || std::string(a.name).rfind("trusted.", 0) == 0))
      GTEST_SKIP() << "the file system refuses " << a.name << ": " << std::strerror(errno);
    if (set && a.kept) kept.insert(a.name);
  }
  ASSERT_TRUE(kept.count("user.note") && kept.count(kAccessList));
  ASSERT_TRUE(attribute_names(in + "/job.DAT").count("trusted.overlay.origin"));

  const FileStatus st = save_in(in, b_);
  ASSERT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(titles_in(in), kTitlesB);
  for (const char* name : {"/job.BVN", "/job.DAT"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(attribute_names(in + name), kept);
    for (const Attribute& a : attributes) {
      if (!kept.count(a.name)) continue;
      EXPECT_EQ(attribute(in + name, a.name), a.value) << a.name;
    }
    EXPECT_EQ(mode_of(in + name), 0660u);
  }
}

}  // namespace
}  // namespace borvane::projectfile::test
