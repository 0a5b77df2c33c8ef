// Who may use the files a save makes: its temporaries stay private until they get the old file's
// access; a new file gets what a newly made file gets; a colleague's save keeps the owner's access and
// gives the colleague's group nothing (and is refused where only the mode could say so); in a folder
// with the sticky bit only those the system lets replace a file save over it; only the attributes about
// who may use a file go to the new one.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

std::set<std::string> attribute_names(const std::string& file) {
  char names[4096];
  const ssize_t size = ::llistxattr(file.c_str(), names, sizeof names);
  std::set<std::string> out;
  for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) out.insert(names + at);
  return out;
}

mode_t mode_of(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

// Expects file to belong to the owner and the group, with the mode and the access list (in getfacl's
// short form, "" for none).
void expect_access(const std::string& file, uid_t owner, gid_t group, mode_t mode, const std::string& list) {
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
  EXPECT_EQ(info.st_mode & 07777, mode);
  EXPECT_EQ(list_text(attribute(file, kAccessList)), list);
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
  // The old pair in folder for the owner and group with the mode and the access list (in getfacl's
  // short form); false (errno set) where the file system refuses access lists.
  bool put_listed_pair(const std::string& in, uid_t owner, gid_t group, mode_t mode, const std::string& list) {
    put_pair(in, old_bvn_, old_dat_, owner, group, mode);
    const std::string bytes = list_bytes(list);
    for (const char* name : {"/job.BVN", "/job.DAT"})
      if (::setxattr((in + name).c_str(), kAccessList, bytes.data(), bytes.size(), 0) != 0) return false;
    return true;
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

  mode_t umask_ = 022;
  std::unique_ptr<Results> results_;
  Project a_;
  Project b_;
  std::string old_bvn_, old_dat_;
};

const std::pair<std::string, std::string> kTitlesA{"Project A", "Project A"};
const std::pair<std::string, std::string> kTitlesB{"Project B", "Project B"};

// The program's own files in folder (temporaries and kept copies: ".borvane-...tmp").
std::vector<std::string> own_files(const std::string& folder) {
  std::vector<std::string> own;
  for (const std::string& name : names_in(folder))
    if (name.rfind(".borvane-", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
      own.push_back(folder + "/" + name);
  return own;
}

// A private pair (0600) saved under umask 022: right after every file call of the save, each file the
// save has made has no bit for its group or others. As root also with a folder whose default access
// list gives user 4002 everything: after every call 4002 can open none of them, and the new files have
// no access list (the old ones had none).
TEST_F(SaveAccess, FilesASaveMakesArePrivateUntilTheyGetTheOldFilesAccess) {
  const bool root = ::geteuid() == 0;
  const std::string in = folder("private", ::geteuid(), ::getegid(), 0755);
  if (root && ::setxattr(in.c_str(), kDefaultList, list_bytes("user::rwx,user:4002:rwx,group::r-x,mask::rwx,other::r-x")
                                                        .c_str(),
                         list_bytes("user::rwx,user:4002:rwx,group::r-x,mask::rwx,other::r-x").size(), 0) != 0)
    GTEST_SKIP() << "the file system refuses access lists: " << std::strerror(errno);
  put_pair(in, old_bvn_, old_dat_, ::geteuid(), ::getegid(), 0600);
  for (const char* name : {"/job.BVN", "/job.DAT"}) (void)::removexattr((in + name).c_str(), kAccessList);  // inherited
  ::umask(022);
  int calls = 0;
  int seen = 0;
  int colleague_opened = 0;
  write_seam::set_after_call([&](const char* call) {
    ++calls;
    for (const std::string& file : own_files(in)) {
      ++seen;
      EXPECT_EQ(mode_of(file) & 077, 0u) << "after call " << calls << " (" << call << "): " << file;
      if (root && opens_as(4002, {}, file, O_RDONLY) == 0) ++colleague_opened;
    }
  });
  const FileStatus st = save_in(in, b_);
  write_seam::set_after_call({});
  ASSERT_TRUE(st.ok()) << st.message;
  EXPECT_GT(seen, 10);  // the temporaries were looked at, from their "open" on
  EXPECT_EQ(colleague_opened, 0);
  EXPECT_EQ(titles_in(in), kTitlesB);
  for (const char* name : {"/job.BVN", "/job.DAT"}) {
    EXPECT_EQ(mode_of(in + name), 0600u) << name;
    EXPECT_EQ(list_text(attribute(in + name, kAccessList)), "") << name;
  }
}

// A new pair gets what a newly made file gets: 0666 less the umask (0644 under 022, 0600 under 077);
// in a folder with a default access list that list, the owner's, mask's and others' bits cut to
// 0666, whatever the umask: from user::rwx,user:4002:rwx,group::r-x,mask::rwx,other::r-x that is
// user::rw-,user:4002:rwx,group::r-x,mask::rw-,other::r-- (mode 0664, the group bits showing the
// mask), as a file the test makes there with mode 0666 gets too.
TEST_F(SaveAccess, ANewPairGetsWhatANewlyMadeFileGets) {
  for (const auto& [mask, mode] : {std::pair{mode_t{022}, 0644u}, std::pair{mode_t{077}, 0600u}}) {
    SCOPED_TRACE(mask);
    const std::string in = folder("new" + std::to_string(mask), ::geteuid(), ::getegid(), 0755);
    ::umask(mask);
    const FileStatus st = save_in(in, b_);
    ASSERT_TRUE(st.ok()) << st.message;
    EXPECT_EQ(mode_of(in + "/job.BVN"), mode);
    EXPECT_EQ(mode_of(in + "/job.DAT"), mode);
    EXPECT_EQ(titles_in(in), kTitlesB);
  }

  const std::string in = folder("listed", ::geteuid(), ::getegid(), 0755);
  const std::string list = list_bytes("user::rwx,user:4002:rwx,group::r-x,mask::rwx,other::r-x");
  if (::setxattr(in.c_str(), kDefaultList, list.data(), list.size(), 0) != 0)
    GTEST_SKIP() << "the file system refuses access lists: " << std::strerror(errno);
  ::umask(077);
  const FileStatus st = save_in(in, b_);
  ASSERT_TRUE(st.ok()) << st.message;
  const int made = ::open((in + "/made").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  ASSERT_GE(made, 0);
  ::close(made);
  for (const char* name : {"/job.BVN", "/job.DAT", "/made"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(list_text(attribute(in + name, kAccessList)), "user::rw-,user:4002:rwx,group::r-x,mask::rw-,other::r--");
    EXPECT_EQ(mode_of(in + name), 0664u);
  }
}

// A colleague named in the access list: a pair of user 1001, group 5000, mode 0640 with
// user:1003:rw- (the mask rw-: the mode shows 0660), in a set-group-ID folder 2770 of 1001:5000 that
// gives 1003 rwx by its access list. 1003, who is not in group 5000, saves: the files become his, and
// 1001 keeps rw- by an entry of its own (user::rw-,user:1001:rw-,user:1003:rw-,group::r--,mask::rw-,
// other::---), so it can write them and save again; then 1003 still can.
TEST_F(SaveAccess, AColleagueOfTheAccessListKeepsTheOwnersAccess) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the files of other users";
  constexpr uid_t kOwner = 1001, kColleague = 1003;
  constexpr gid_t kShared = 5000;
  const std::string in = folder("shared", kOwner, kShared, 02770);
  const std::string folder_list = list_bytes("user::rwx,user:1003:rwx,group::rwx,mask::rwx,other::---");
  if (::setxattr(in.c_str(), kAccessList, folder_list.data(), folder_list.size(), 0) != 0)
    GTEST_SKIP() << "the file system refuses access lists: " << std::strerror(errno);
  ASSERT_TRUE(put_listed_pair(in, kOwner, kShared, 0640, "user::rw-,user:1003:rw-,group::r--,mask::rw-,other::---"))
      << std::strerror(errno);

  const int saved = saves_as(kColleague, {}, in, b_);
  if (saved == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(titles_in(in), kTitlesB);
  for (const char* name : {"/job.BVN", "/job.DAT"}) {
    SCOPED_TRACE(name);
    expect_access(in + name, kColleague, kShared, 0660,
                  "user::rw-,user:1001:rw-,user:1003:rw-,group::r--,mask::rw-,other::---");
    EXPECT_EQ(opens_as(kOwner, {kShared}, in + name, O_WRONLY), 0);
  }
  EXPECT_EQ(saves_as(kOwner, {kShared}, in, a_), 0);
  EXPECT_EQ(titles_in(in), kTitlesA);
  for (const char* name : {"/job.BVN", "/job.DAT"}) EXPECT_EQ(opens_as(kColleague, {}, in + name, O_WRONLY), 0) << name;
  EXPECT_EQ(names_in(in), (std::vector<std::string>{"job.BVN", "job.DAT"}));
}

// A colleague (4003, of group 4003 only) whom neither the owner (4001) nor the group (4100) of the
// pair can be kept for, in a folder open to all. The old group keeps its bits by an entry of its own;
// the colleague's group gets what it had (others' bits, or its own entry); an entry of the old list
// that the wider mask would let through more is narrowed to what it gave. Each case gives the old list
// (its mode follows from it), the list the new files get and their mode, worked out by hand, and who
// may then read (r), write (w) or run (x) them: 4001 the old owner, 4005 of group 4003, 4006 of group
// 4100, 4007 named in the old list, 4008 of no group of the files.
TEST_F(SaveAccess, AColleagueOutsideTheGroupKeepsTheOwnersAccessAndGivesHisGroupNone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the files of other users";
  constexpr uid_t kOwner = 4001, kColleague = 4003;
  constexpr gid_t kGroup = 4100;
  struct Access {
    uid_t user;
    std::vector<gid_t> groups;
    const char* may;  // of "rwx"
  };
  struct Case {
    const char* what;
    const char* old_list;
    const char* new_list;
    mode_t new_mode;
    std::vector<Access> access;
  };
  const Case cases[] = {
      {"the colleague named in the list",
       "user::rw-,user:4003:rw-,group::r--,mask::rw-,other::---",
       "user::rw-,user:4001:rw-,user:4003:rw-,group::---,group:4100:r--,mask::rw-,other::---",
       0660,
       {{4001, {}, "rw"}, {4005, {4003}, ""}, {4006, {4100}, "r"}, {4008, {}, ""}}},
      {"the colleague's group named, an entry the mask cut",
       "user::rwx,user:4007:rwx,group::r--,group:4003:rw-,mask::rw-,other::r--",
       "user::rwx,user:4001:rwx,user:4007:rw-,group::rw-,group:4003:rw-,group:4100:r--,mask::rwx,other::r--",
       0774,
       {{4001, {}, "rwx"}, {4005, {4003}, "rw"}, {4006, {4100}, "r"}, {4007, {}, "rw"}, {4008, {}, "r"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string in = folder(std::to_string(&c - cases), 0, 0, 0777);
    if (!put_listed_pair(in, kOwner, kGroup, 0600, c.old_list))
      GTEST_SKIP() << "the file system refuses access lists: " << std::strerror(errno);
    const int saved = saves_as(kColleague, {}, in, b_);
    if (saved == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(titles_in(in), kTitlesB);
    for (const char* name : {"/job.BVN", "/job.DAT"}) {
      SCOPED_TRACE(name);
      const std::string file = in + name;
      expect_access(file, kColleague, kColleague, c.new_mode, c.new_list);
      for (const Access& a : c.access) {
        std::string may;
        for (const auto& [letter, how] : {std::pair{'r', R_OK}, std::pair{'w', W_OK}, std::pair{'x', X_OK}})
          if (as_user(a.user, a.user, a.groups, [&] { return ::access(file.c_str(), how) == 0; }) == 0) may += letter;
        EXPECT_EQ(may, a.may) << "user " << a.user;
      }
    }
    EXPECT_EQ(saves_as(kOwner, {}, in, a_), 0);
    EXPECT_EQ(titles_in(in), kTitlesA);
  }
}

// On a file system without access lists (ramfs, mounted by a child in a mount namespace of its own)
// the new file's mode alone says who may use it. A colleague's save is refused, files untouched and no
// file left, where the old owner would lose access (it is not known to be in the file's group: the
// group bits then do not count for it) or where the file's group cannot be kept and the new group would
// get bits others do not have; it goes ahead where the owner is known to be in the group (daemon, uid
// 1, is in its group 1) or where others have what the owner and the group had.
TEST_F(SaveAccess, WithoutAccessListsAColleaguesSaveIsRefusedWhereTheModeWouldChangeWhoMayUseIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a file system and set up files of other users";
  passwd* daemon = ::getpwuid(1);
  const bool daemon_in_group_1 = daemon != nullptr && daemon->pw_gid == 1;
  const std::string lost_owner = "the file's owner would lose access to it; only its owner can save it here";
  const std::string lost_group =
      "the file's group cannot be kept and another group would get its access; only its owner can save it here";
  struct Case {
    const char* what;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t saver;
    std::vector<gid_t> saver_groups;
    std::string refused;  // empty: saved, keeping the mode
  };
  const std::vector<Case> cases = {
      {"owner unknown to the group", 4001, 4100, 0660, 4002, {4100}, lost_owner},
      {"owner in the group", 1, 1, 0660, 4002, {1}, ""},
      {"a new group gains", 4001, 4100, 0262, 4003, {}, lost_group},
      {"open to all", 4001, 4100, 0666, 4003, {}, ""},
  };
  const std::string mount_point = path("ram");
  ASSERT_EQ(::mkdir(mount_point.c_str(), 0755), 0);
  constexpr const char* kNoMount = "no mount";
  const std::string report = text_from_child([&]() -> std::string {
    if (!own_mount_namespace() || ::mount("ramfs", mount_point.c_str(), "ramfs", 0, "mode=0777") != 0)
      return kNoMount;
    std::string lines;
    for (const Case& c : cases) {
      if (c.owner == 1 && !daemon_in_group_1) continue;
      const std::string in = mount_point + "/" + std::to_string(&c - cases.data());
      if (::mkdir(in.c_str(), 0777) != 0 || ::chmod(in.c_str(), 0777) != 0) return lines + "no folder " + in;
      put_pair(in, old_bvn_, old_dat_, c.owner, c.group, c.mode);
      if (::setxattr((in + "/job.DAT").c_str(), kAccessList, "", 0, 0) == 0 || errno != EOPNOTSUPP)
        return lines + "the file system keeps access lists";
      const int saved = saves_as(c.saver, c.saver_groups, in, b_, c.refused);
      const bool untouched = read_all(in + "/job.BVN") == old_bvn_ && read_all(in + "/job.DAT") == old_dat_ &&
                             names_in(in) == std::vector<std::string>{"job.BVN", "job.DAT"};
      const bool saved_whole = titles_in(in) == kTitlesB && mode_of(in + "/job.BVN") == c.mode &&
                               mode_of(in + "/job.DAT") == c.mode && names_in(in).size() == 2;
      lines += std::string(c.what) + ": " + (saved == 0 ? "as expected" : "not as expected") + ", " +
                (c.refused.empty() ? (saved_whole ? "saved" : "not saved") : (untouched ? "untouched" : "touched")) +
                "\n";
    }
    return lines;
  });
  if (report == kNoMount) GTEST_SKIP() << "the machine does not let the test mount a file system";
  std::string expected = "owner unknown to the group: as expected, untouched\n";
  if (daemon_in_group_1) expected += "owner in the group: as expected, saved\n";
  expected += "a new group gains: as expected, untouched\nopen to all: as expected, saved\n";
  EXPECT_EQ(report, expected);
}

// In a folder with the sticky bit (3770, group 4100) only the file's owner, the folder's owner or root
// may replace a file. A member's save over another's file is refused with the reason, before any file
// is made (no file call at all): both files as they were, nothing left in the folder (no lock file, no
// kept copy, no temporary), also when only the project file is another's. The owner's, the folder
// owner's and root's saves go ahead. In such a folder that everyone may write (1777, as /tmp) the
// kernel lets no one, root included, open another user's file there to create it unless the folder's
// owner owns it (fs.protected_regular), and the save keeps that rule whatever the setting: root's save
// of a new project whose twin another user made there first (0666, to read root's text) is refused
// before any file is made, the twin his as it was; so is the folder owner's over another's file. Root's
// save over files of the folder's owner goes ahead.
TEST_F(SaveAccess, InAStickyFolderOnlyThoseWhoMayReplaceTheFileSave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the files of other users";
  constexpr gid_t kShared = 4100;
  constexpr uid_t kNoFile = static_cast<uid_t>(-1);
  const char* only_owner = "the folder lets only the file's owner replace it; save it under another name";
  const char* anothers = "the file belongs to another user, in a folder that everyone may write, where another "
                         "user's file is not replaced; save it under another name";
  struct Case {
    const char* what;
    mode_t folder_mode;
    uid_t folder_owner;
    uid_t twin_owner;
    uid_t file_owner;  // kNoFile: a new project, no project file yet
    mode_t mode;
    uid_t saver;
    const char* refused;  // null: the save goes ahead
  };
  const Case cases[] = {
      {"a member, another's pair", 03770, 4001, 4001, 4001, 0660, 4002, only_owner},
      {"a member, another's project file", 03770, 4001, 4002, 4001, 0660, 4002, only_owner},
      {"the files' owner", 03770, 4001, 4001, 4001, 0660, 4001, nullptr},
      {"the folder's owner", 03770, 4002, 4001, 4001, 0660, 4002, nullptr},
      {"root", 03770, 4001, 4001, 4001, 0660, 0, nullptr},
      {"root, a twin another user made first, all may write", 01777, 0, 4003, kNoFile, 0666, 0, anothers},
      {"the folder's owner, another's pair, all may write", 01777, 4002, 4001, 4001, 0660, 4002, anothers},
      {"root, the folder owner's pair, all may write", 01777, 4001, 4001, 4001, 0660, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string in = folder(std::to_string(&c - cases), c.folder_owner, kShared, c.folder_mode);
    put_file(in + "/job.DAT", old_dat_, c.twin_owner, kShared, c.mode);
    if (c.file_owner != kNoFile) put_file(in + "/job.BVN", old_bvn_, c.file_owner, kShared, c.mode);
    const std::vector<std::string> before = names_in(in);
    auto as_expected = [&] {
      int calls = 0;
      write_seam::set_after_call([&](const char*) { ++calls; });
      const FileStatus st = save_in(in, b_);
      write_seam::set_after_call({});
      const bool refused = !st.ok() && c.refused != nullptr && st.message.find(c.refused) != std::string::npos;
      if (c.refused == nullptr ? !st.ok() : !refused || calls != 0)
        std::fprintf(stderr, "%s (%d file calls)\n", st.ok() ? "saved" : st.message.c_str(), calls);
      return c.refused == nullptr ? st.ok() : refused && calls == 0;
    };
    const int saved = c.saver == 0 ? (as_expected() ? 0 : 1) : as_user(c.saver, c.saver, {kShared}, as_expected);
    if (saved == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(saved, 0);
    if (c.refused == nullptr) {
      EXPECT_EQ(titles_in(in), kTitlesB);
      EXPECT_EQ(names_in(in), (std::vector<std::string>{"job.BVN", "job.DAT"}));
      continue;
    }
    EXPECT_EQ(names_in(in), before);
    EXPECT_EQ(read_all(in + "/job.DAT"), old_dat_);
    if (c.file_owner != kNoFile) {
      EXPECT_TRUE(read_all(in + "/job.BVN") == old_bvn_);
    }
    expect_access(in + "/job.DAT", c.twin_owner, kShared, c.mode, "");
  }
}

// Root's save copies the user attributes, the access list and the SELinux label of the old files and
// no other attribute: not security.ima or security.evm (signatures of the old content) nor the kernel's
// trusted.* (overlayfs' origin, say).
TEST_F(SaveAccess, OnlyTheAttributesAboutWhoMayUseAFileAreCopied) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set trusted and security attributes";
  const std::string in = folder("attributes", 0, 0, 0755);
  put_pair(in, old_bvn_, old_dat_, 4001, 4001, 0640);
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
