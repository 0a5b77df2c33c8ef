// Saves of the pair against other processes and users: a save killed at any instant, the leftovers
// it leaves for the next save, two processes saving one pair, another user's files, shared group
// folders (other umasks, set-group-ID folders, access lists), whatever lies at the lock file's name.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "projectfile/file_io.h"
#include "projectfile/own_files.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "process_support.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;
using model::Results;

// A leftover's name with the pid of the process that made it (between dashes) replaced by another text.
std::string with_pid(const std::string& name, pid_t from, const std::string& to) {
  const std::string old_part = "-" + std::to_string(from) + "-";
  const auto at = name.find(old_part);
  return at == std::string::npos ? std::string() : name.substr(0, at) + "-" + to + "-" + name.substr(at + old_part.size());
}

class SavePairProcesses : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    results_ = make_results(100, 50, 11);
    a_ = new_project();
    a_.title.project_title = "Project A";
    b_ = new_project();
    b_.title.project_title = "Project B";
    b_.pile.length = 23.5;
    ASSERT_TRUE(save(a_).ok());
    old_bvn_ = read_all(path("job.BVN"));
    old_dat_ = read_all(path("job.DAT"));
    ASSERT_TRUE(encode_project_file(b_, 1, *results_, new_bvn_).ok());
    ASSERT_TRUE(format_project_text(b_, new_dat_).ok());
  }
  void TearDown() override {
    write_seam::set_after_call({});
    write_seam::set_call_failure("", 0, 0);
    write_seam::set_lock_wait(kLockWait);
    ScratchDir::TearDown();
  }
  FileStatus save(const Project& p, const std::string& name = "job.BVN", const std::string& twin = "job.DAT") {
    std::string failed;
    return save_project_pair(path(name), path(twin), p, 1, *results_, failed);
  }
  // Saves p in a child that is killed right after the file call number n of its save.
  int save_killed_after(int n, const Project& p, const std::string& name = "job.BVN",
                        const std::string& twin = "job.DAT", pid_t* child = nullptr) {
    return in_child(
        [&] {
          int calls = 0;
          write_seam::set_after_call([&](const char*) {
            if (++calls == n) ::raise(SIGKILL);
          });
          (void)save(p, name, twin);
        },
        child);
  }
  // The file calls of one save of b_ over the a_ pair, which is put back afterwards.
  std::vector<std::string> calls_of_one_save() {
    std::vector<std::string> calls;
    write_seam::set_after_call([&](const char* call) { calls.emplace_back(call); });
    EXPECT_TRUE(save(b_).ok());
    write_seam::set_after_call({});
    write_all(path("job.BVN"), old_bvn_);
    write_all(path("job.DAT"), old_dat_);
    return calls;
  }
  // A folder name in the scratch folder of root and group with mode, which the test folder's other
  // users may reach.
  std::string shared_folder(const std::string& name, gid_t group, mode_t mode) {
    EXPECT_EQ(::chmod(dir_.c_str(), 0755), 0);
    const std::string folder = path(name);
    EXPECT_EQ(::mkdir(folder.c_str(), mode), 0);
    EXPECT_EQ(::chown(folder.c_str(), 0, group), 0);
    EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
    return folder;
  }
  // Makes this process (a forked child that saves) stop (SIGSTOP) right after its first file call named
  // call.
  static void stop_after_first(const char* call) {
    write_seam::set_after_call([call, stopped = false](const char* made) mutable {
      if (!stopped && std::strcmp(made, call) == 0) {
        stopped = true;
        ::raise(SIGSTOP);
      }
    });
  }
  // Starts a save of p in a child that stops (SIGSTOP) right after its first rename, between its two
  // renames, holding the lock; gives the child once it has stopped, else -1.
  pid_t save_stopped_between_renames(const Project& p, const std::string& name = "job.BVN",
                                     const std::string& twin = "job.DAT") {
    const pid_t child = ::fork();
    if (child == 0) {
      stop_after_first("rename");
      ::_exit(save(p, name, twin).ok() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status) ? child : -1;
  }
  // The number of the first call named call in one save.
  int first_call(const std::string& call) {
    const std::vector<std::string> calls = calls_of_one_save();
    const auto at = std::find(calls.begin(), calls.end(), call);
    EXPECT_NE(at, calls.end()) << call;
    return static_cast<int>(at - calls.begin()) + 1;
  }
  // The number of the last call named call in one save, 0 where there is none.
  int last_call(const std::string& call) {
    const std::vector<std::string> calls = calls_of_one_save();
    int last = 0;
    for (int n = 1; n <= static_cast<int>(calls.size()); ++n)
      if (calls[n - 1] == call) last = n;
    return last;
  }
  // The name of the pair's lock file (the same in every folder for the twin job.DAT), seen in a save
  // killed right after it locked; the pair is left as it was.
  std::string lock_name() {
    const int n = first_call("flock");
    EXPECT_TRUE(killed(save_killed_after(n, b_)));
    const std::string lock = lock_file();
    EXPECT_FALSE(lock.empty());
    ::unlink(path(lock).c_str());
    return lock;
  }
  // What a save of b_ killed right after its last link leaves beside the pair and its lock file: two
  // temporaries and the kept copy (none where it was not killed there); child is the save's pid.
  std::vector<std::string> leftovers_of_killed_save(pid_t& child) {
    const int last_link = last_call("link");
    if (last_link == 0 || !killed(save_killed_after(last_link, b_, "job.BVN", "job.DAT", &child))) return {};
    const std::string lock = lock_file();
    std::vector<std::string> leftovers;
    for (const std::string& name : entries())
      if (name != lock && name != "job.BVN" && name != "job.DAT") leftovers.push_back(name);
    return leftovers;
  }
  // The name of the lock file in the scratch folder, "" where there is none.
  std::string lock_file() const {
    for (const std::string& name : entries())
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0) return name;
    return {};
  }
  std::set<std::string> entry_set() const {
    const auto names = entries();
    return {names.begin(), names.end()};
  }
  // What may lie at the lock file's name (the path lock) other than a regular file: what it is, how to
  // put it there (false where it cannot be made) and its file type. The link points to "pipe" in the
  // scratch folder.
  struct NotAFile {
    const char* what;
    std::function<bool()> make;
    mode_t type;
  };
  std::vector<NotAFile> not_files_at(const std::string& lock) const {
    auto make_socket = [lock] {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (lock.size() >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, lock.c_str(), lock.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      if (fd >= 0) ::close(fd);
      return bound;
    };
    return {
        {"a pipe", [lock] { return ::mkfifo(lock.c_str(), 0666) == 0; }, S_IFIFO},
        {"a socket", make_socket, S_IFSOCK},
        {"a link to a pipe",
         [lock, pipe = path("pipe")] {
           return ::mkfifo(pipe.c_str(), 0666) == 0 && ::symlink("pipe", lock.c_str()) == 0;
         },
         S_IFLNK},
        {"a folder", [lock] { return ::mkdir(lock.c_str(), 0755) == 0; }, S_IFDIR},
    };
  }

  // What a save left at the lock's name is still what was put there (of type); it is then cleared
  // away, with the pipe a link there points to, leaving the pair alone in the folder.
  void expect_left_then_clear(const std::string& lock, mode_t type) {
    struct stat info {};
    ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, type);
    std::filesystem::remove(lock);
    std::filesystem::remove(path("pipe"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
  }

  std::unique_ptr<Results> results_;
  Project a_;
  Project b_;
  std::string old_bvn_, old_dat_, new_bvn_, new_dat_;
};

// A save killed right after each of its file calls in turn leaves each file wholly old or wholly new,
// and both read; the next save of the pair succeeds and leaves nothing of the program's beside them
// but the killed save's lock file where it had made one (only the save that made a lock file removes
// it; the next one locks it).
TEST_F(SavePairProcesses, KilledAfterAnyFileCallTheNextSaveWorksAndCleansUp) {
  const std::vector<std::string> calls = calls_of_one_save();
  // Two temporaries (one write for the twin, two 64 KiB writes for the project file), the kept copy,
  // two renames.
  ASSERT_GE(calls.size(), 15u);
  for (int n = 1; n <= static_cast<int>(calls.size()); ++n) {
    SCOPED_TRACE(testing::Message() << "killed after call " << n << " (" << calls[n - 1] << ")");
    ASSERT_TRUE(killed(save_killed_after(n, b_)));
    const std::string bvn = read_all(path("job.BVN"));
    const std::string dat = read_all(path("job.DAT"));
    EXPECT_TRUE(bvn == old_bvn_ || bvn == new_bvn_);
    EXPECT_TRUE(dat == old_dat_ || dat == new_dat_);
    Project read = new_project();
    std::int32_t state = 0;
    auto results = std::make_unique<Results>();
    EXPECT_TRUE(read_project_file(path("job.BVN"), read, state, *results).ok());
    EXPECT_TRUE(parse_project_text(dat, read).ok());

    const std::string left = lock_file();
    const FileStatus next = save(b_);
    EXPECT_TRUE(next.ok()) << next.message;
    EXPECT_TRUE(read_all(path("job.BVN")) == new_bvn_);
    EXPECT_EQ(read_all(path("job.DAT")), new_dat_);
    std::vector<std::string> expected = {"job.BVN", "job.DAT"};
    if (!left.empty()) expected.insert(expected.begin(), left);
    EXPECT_EQ(entries(), expected);
    if (!left.empty()) ::unlink(path(left).c_str());  // each round starts as the first
    write_all(path("job.BVN"), old_bvn_);
    write_all(path("job.DAT"), old_dat_);
  }
}

// The next save removes what a killed save of this pair left, and nothing else: not the files of
// another pair's killed save, not the user's own files, not the files of a process still alive, not
// the killed save's lock file (which it locks). A kept copy of a live process is not counted as
// another hard link of the twin.
TEST_F(SavePairProcesses, NextSaveRemovesOnlyLeftoversOfThisPairFromDeadProcesses) {
  const int last_link = last_call("link");
  ASSERT_GT(last_link, 0);

  // A save of the other pair killed at the same stage, then one of this pair.
  ASSERT_TRUE(save(a_, "other.BVN", "other.DAT").ok());
  ASSERT_TRUE(killed(save_killed_after(last_link, b_, "other.BVN", "other.DAT")));
  const std::set<std::string> other_pair = entry_set();
  ASSERT_EQ(other_pair.size(), 8u);  // two pairs, two temporaries, a kept copy and the lock file

  pid_t child = 0;
  ASSERT_TRUE(killed(save_killed_after(last_link, b_, "job.BVN", "job.DAT", &child)));
  std::vector<std::string> this_pair;
  for (const std::string& name : entries())
    if (!other_pair.count(name)) this_pair.push_back(name);
  ASSERT_EQ(this_pair.size(), 4u);  // two temporaries, the kept copy and the lock file
  const auto lock = std::find_if(this_pair.begin(), this_pair.end(),
                                 [](const std::string& name) { return name.ends_with(".lock"); });
  ASSERT_NE(lock, this_pair.end());

  // The kept copy (the twin's second name) and one temporary now belong to a live process.
  struct stat twin {};
  ASSERT_EQ(::stat(path("job.DAT").c_str(), &twin), 0);
  ASSERT_EQ(twin.st_nlink, 2u);
  std::string kept;
  std::string temporary;
  for (const std::string& name : this_pair) {
    struct stat info {};
    ASSERT_EQ(::stat(path(name).c_str(), &info), 0);
    if (info.st_ino == twin.st_ino)
      kept = name;
    else if (info.st_size > 0)
      temporary = name;
  }
  ASSERT_FALSE(kept.empty());
  const std::string live = std::to_string(::getppid());
  const std::set<std::string> alive = {with_pid(kept, child, live), with_pid(temporary, child, live)};
  ASSERT_EQ(::rename(path(kept).c_str(), path(with_pid(kept, child, live)).c_str()), 0);
  ASSERT_EQ(::rename(path(temporary).c_str(), path(with_pid(temporary, child, live)).c_str()), 0);

  // Names of the user's that look alike.
  const std::vector<std::string> users = {"job.BVN.bak", ".borvane-notes.tmp", temporary + "x",
                                          ".borvane-" + std::to_string(child) + "-1.tmp",
                                          with_pid(temporary, child, "12a")};
  for (const std::string& name : users) write_all(path(name), "the user's");

  std::set<std::string> expected = other_pair;
  expected.insert(alive.begin(), alive.end());
  expected.insert(users.begin(), users.end());
  expected.insert(*lock);
  const FileStatus st = save(b_);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entry_set(), expected);
  EXPECT_TRUE(read_all(path("job.BVN")) == new_bvn_);
  EXPECT_EQ(read_all(path("job.DAT")), new_dat_);
  for (const std::string& name : users) EXPECT_EQ(read_all(path(name)), "the user's") << name;
}

// A second save of the pair while the first is stopped between its two renames: refused after the
// lock wait, touching nothing; when the first goes on within the wait, the second waits for it and then
// saves over it. Reading the project does not wait.
TEST_F(SavePairProcesses, ASecondSaveWaitsForTheFirstOrIsRefused) {
  const pid_t child = save_stopped_between_renames(b_);
  ASSERT_GT(child, 0);
  int status = 0;
  EXPECT_EQ(read_all(path("job.DAT")), new_dat_);
  EXPECT_TRUE(read_all(path("job.BVN")) == old_bvn_);
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project A"), std::string("Project B")));

  Project c = new_project();
  c.title.project_title = "Project C";
  const std::set<std::string> before = entry_set();
  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  std::string failed;
  FileStatus st = save_project_pair(path("job.BVN"), path("job.DAT"), c, 1, *results_, failed);
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("\"" + path("job.BVN") + "\": another program is saving this project"), std::string::npos)
      << st.message;
  EXPECT_EQ(failed, path("job.BVN"));
  EXPECT_EQ(entry_set(), before);
  EXPECT_EQ(read_all(path("job.DAT")), new_dat_);
  EXPECT_TRUE(read_all(path("job.BVN")) == old_bvn_);

  write_seam::set_lock_wait(kLockWait);
  std::thread resume([child] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, SIGCONT);
  });
  st = save(c);
  resume.join();
  EXPECT_TRUE(st.ok()) << st.message;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project C"), std::string("Project C")));
  EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
}

// The lock file of a save killed while it held the lock is no obstacle: the next save locks it and
// leaves it as it is (only the save that made a lock file removes it). Where no lock file can be made
// (a folder holds its name) the save goes ahead under the lock of the folder.
TEST_F(SavePairProcesses, LockFileLeftOrUnmakableIsNoObstacle) {
  ASSERT_TRUE(killed(save_killed_after(first_call("flock"), b_)));
  std::vector<std::string> names = entries();
  ASSERT_EQ(names.size(), 3u);
  const std::string lock = names.front();
  EXPECT_EQ(lock.rfind(".borvane-", 0), 0u) << lock;
  struct stat left {};
  ASSERT_EQ(::lstat(path(lock).c_str(), &left), 0);

  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  FileStatus st = save(b_);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entries(), (std::vector<std::string>{lock, "job.BVN", "job.DAT"}));
  struct stat after_save {};
  ASSERT_EQ(::lstat(path(lock).c_str(), &after_save), 0);
  EXPECT_EQ(after_save.st_ino, left.st_ino);
  EXPECT_EQ(after_save.st_mode, left.st_mode);
  ASSERT_EQ(::unlink(path(lock).c_str()), 0);

  ASSERT_EQ(::mkdir(path(lock).c_str(), 0755), 0);
  st = save(a_);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entries(), (std::vector<std::string>{lock, "job.BVN", "job.DAT"}));
  EXPECT_TRUE(std::filesystem::is_directory(path(lock)));
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project A"), std::string("Project A")));
}

// Two processes save different projects over one pair at nearly the same instant, round after round;
// one of them pauses between its two renames, so that the other could come between its two files,
// and the other starts a little later in most rounds. Whenever both report success the two files
// describe one project, and neither is ever refused with the hard-link message.
TEST_F(SavePairProcesses, TwoProcessesSavingOnePairKeepItInStep) {
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
      children[k] = ::fork();
      if (children[k] == 0) {
        ::close(go[1]);
        char c = 0;
        (void)!::read(go[0], &c, 1);  // both start when the parent closes the pipe
        const bool pauses = k == round % 2;
        if (pauses) {
          write_seam::set_after_call([renamed = false](const char* call) mutable {
            if (!renamed && std::strcmp(call, "rename") == 0) {
              renamed = true;
              std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
          });
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(round % 4 * 3));
        }
        const FileStatus st = save(k == 0 ? a_ : b_);
        ::_exit(st.ok() ? 0 : st.message.find("hard links") != std::string::npos ? 2 : 1);
      }
    }
    ::close(go[0]);
    ::close(go[1]);
    int codes[2];
    for (int k = 0; k < 2; ++k) {
      int status = 0;
      ASSERT_EQ(::waitpid(children[k], &status, 0), children[k]);
      ASSERT_TRUE(WIFEXITED(status));
      codes[k] = WEXITSTATUS(status);
      EXPECT_NE(codes[k], 2) << "refused with the hard-link message";
    }
    if (codes[0] == 0 && codes[1] == 0) {
      const auto [in_file, in_twin] = titles_in(dir_);
      EXPECT_EQ(in_file, in_twin);
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
  }
}

// Saved by root, another user's project keeps its owner, group and permission bits.
TEST_F(SavePairProcesses, RootKeepsTheOwnerAndGroupOfAnotherUsersFiles) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  for (const auto& [name, mode] : {std::pair{"job.BVN", 0640}, std::pair{"job.DAT", 0604}}) {
    ASSERT_EQ(::chown(path(name).c_str(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(path(name).c_str(), mode), 0);
  }
  const FileStatus st = save(b_);
  ASSERT_TRUE(st.ok()) << st.message;
  for (const auto& [name, mode] : {std::pair{"job.BVN", 0640u}, std::pair{"job.DAT", 0604u}}) {
    SCOPED_TRACE(name);
    struct stat info {};
    ASSERT_EQ(::stat(path(name).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 23456u);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
  EXPECT_TRUE(read_all(path("job.BVN")) == new_bvn_);
}

// Users without the right to change owners. A project of user 4001 in a folder of group 4100, mode
// 0660, saved by user 4002, a member of the group: the files are 4002's but keep the group and the
// bits, so their owner still opens the project. Saved by user 4003, who is not a member, from a
// folder open to all with files of mode 0666: the save goes ahead, the files are 4003's own and keep
// their bits.
TEST_F(SavePairProcesses, AnotherUserKeepsTheGroupWhereHeBelongsToIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up files of other users";
  constexpr uid_t kOwner = 4001, kMember = 4002, kOutsider = 4003;
  constexpr gid_t kShared = 4100;
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  struct Case {
    const char* folder;
    mode_t folder_mode;
    mode_t file_mode;
    uid_t saver;
    std::vector<gid_t> saver_groups;
    uid_t owner_after;
    gid_t group_after;
  };
  const Case cases[] = {
      {"group", 0770, 0660, kMember, {kShared}, kMember, kShared},
      {"open", 0777, 0666, kOutsider, {}, kOutsider, kOutsider},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string folder = path(c.folder);
    ASSERT_EQ(::mkdir(folder.c_str(), c.folder_mode), 0);
    ASSERT_EQ(::chown(folder.c_str(), 0, kShared), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    const std::string bvn = folder + "/job.BVN";
    const std::string dat = folder + "/job.DAT";
    put_pair(folder, old_bvn_, old_dat_, kOwner, kShared, c.file_mode);
    const int saved = as_user(c.saver, c.saver, c.saver_groups, [&] {
      std::string failed;
      return save_project_pair(bvn, dat, b_, 1, *results_, failed).ok();
    });
    if (saved == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(saved, 0);
    for (const std::string& file : {bvn, dat}) {
      struct stat info {};
      ASSERT_EQ(::stat(file.c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, c.owner_after) << file;
      EXPECT_EQ(info.st_gid, c.group_after) << file;
      EXPECT_EQ(info.st_mode & 07777, c.file_mode) << file;
    }
    EXPECT_TRUE(read_all(bvn) == new_bvn_);
    EXPECT_EQ(as_user(kOwner, kOwner, {kShared}, [&] {
                Project p = new_project();
                std::int32_t state = 0;
                auto results = std::make_unique<Results>();
                return read_project_file(bvn, p, state, *results).ok() && p.title.project_title == "Project B";
              }),
              0);
  }
}

// On a file system mounted read-only the message says so, for a project saved over its files and
// for a new one, and nothing changes. (A forked child mounts a small file system of its own, saves
// the pair there, makes it read-only and saves again; it hands the messages back through a pipe.)
TEST_F(SavePairProcesses, ReadOnlyFileSystemIsNamed) {
  const std::string mount_point = path("mounted");
  ASSERT_EQ(::mkdir(mount_point.c_str(), 0755), 0);
  constexpr const char* kNoMount = "no mount";
  const std::string messages = text_from_child([&]() -> std::string {
    if (!own_mount_namespace() || ::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=4m") != 0)
      return kNoMount;
    std::string failed;
    const std::string bvn = mount_point + "/job.BVN";
    const std::string dat = mount_point + "/job.DAT";
    if (!save_project_pair(bvn, dat, a_, 1, *results_, failed).ok()) return "the first save failed";
    if (::mount(nullptr, mount_point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return kNoMount;
    std::string lines;
    for (const std::string& name : {std::string("job"), std::string("new")}) {
      const FileStatus st = save_project_pair(mount_point + "/" + name + ".BVN", mount_point + "/" + name + ".DAT", b_,
                                              1, *results_, failed);
      lines += (st.ok() ? std::string("saved") : failed + ": " + st.message) + "\n";
    }
    const bool unchanged = read_all(bvn) == old_bvn_ && read_all(dat) == old_dat_ &&
                           !std::filesystem::exists(mount_point + "/new.BVN");
    return lines + (unchanged ? "unchanged" : "changed");
  });
  if (messages == kNoMount) GTEST_SKIP() << "the machine does not let the test mount a file system";
  const std::string reason = "the file system is read-only";
  EXPECT_EQ(messages, mount_point + "/job.DAT: Cannot write \"" + mount_point + "/job.DAT\": " + reason + "\n" +
                          mount_point + "/new.DAT: Cannot write \"" + mount_point + "/new.DAT\": " + reason + "\n" +
                          "unchanged");
}

// The lock file is locked through a descriptor open for writing, which an exclusive flock over NFS
// needs (a read-only one is refused there): the one the save made it with, or for a lock file it
// finds (here one left by a killed save), one opened for reading and writing.
TEST_F(SavePairProcesses, TheLockFileIsLockedOpenForWriting) {
  std::vector<int> modes;
  auto look = [&](const char* call) {
    struct stat lock {};
    if (std::strcmp(call, "flock") != 0 || lock_file().empty() || ::stat(path(lock_file()).c_str(), &lock) != 0)
      return;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      struct stat info {};
      if (::stat(entry.path().c_str(), &info) != 0 || info.st_dev != lock.st_dev || info.st_ino != lock.st_ino)
        continue;
      const std::string info_text = read_all("/proc/self/fdinfo/" + entry.path().filename().string());
      const auto at = info_text.find("flags:");
      if (at != std::string::npos) modes.push_back(std::stoi(info_text.substr(at + 6), nullptr, 8) & O_ACCMODE);
    }
  };
  write_seam::set_after_call(look);
  FileStatus st = save(b_);
  write_seam::set_after_call({});
  ASSERT_TRUE(st.ok()) << st.message;
  ASSERT_FALSE(modes.empty());
  for (const int mode : modes) EXPECT_NE(mode, O_RDONLY);

  ASSERT_TRUE(killed(save_killed_after(first_call("flock"), a_)));
  ASSERT_FALSE(lock_file().empty());
  modes.clear();
  write_seam::set_after_call(look);
  st = save(b_);
  write_seam::set_after_call({});
  ASSERT_TRUE(st.ok()) << st.message;
  ASSERT_FALSE(modes.empty());
  for (const int mode : modes) EXPECT_EQ(mode, O_RDWR);
}

// job.BVN, job.bvn and job all have the twin job.DAT: while a save of one pair is stopped between its
// renames, a save of either other pair waits for it and is refused, touching nothing.
TEST_F(SavePairProcesses, PairsSharingTheTwinTakeOneLock) {
  const pid_t child = save_stopped_between_renames(b_);
  ASSERT_GT(child, 0);
  int status = 0;
  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  for (const std::string name : {"job.bvn", "job"}) {
    SCOPED_TRACE(name);
    const std::set<std::string> before = entry_set();
    const FileStatus st = save(a_, name, "job.DAT");
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message.find("another program is saving this project"), std::string::npos) << st.message;
    EXPECT_EQ(entry_set(), before);
  }
  ::kill(child, SIGCONT);
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project B")));
  EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
}

// Whatever other than a regular file lies at the lock file's name, the save neither hangs (a pipe once
// held it for good) nor fails: it goes ahead under the folder's lock, and what lies there stays. The
// save runs in a child that an alarm ends should it hang.
TEST_F(SavePairProcesses, SomethingElseAtTheLocksNameNeverHangsASave) {
  const std::string lock = path(lock_name());
  int k = 0;
  for (const NotAFile& c : not_files_at(lock)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make());
    const Project& p = ++k % 2 ? b_ : a_;
    const int status = in_child([&] {
      ::alarm(20);  // four times the lock wait
      ::_exit(save(p).ok() ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string title = p.title.project_title;
    EXPECT_EQ(titles_in(dir_), std::make_pair(title, title));
    expect_left_then_clear(lock, c.type);
  }
}

// A save that does not get the lock (another process holds it for the whole wait) removes no
// leftover, not even one of a dead process: without a lock it cannot tell it from a file of a save
// running meanwhile. Under a lock (the lock file's, or the folder's where a folder holds the lock's
// name) a save removes those of dead processes whose ids it can check: not one named where its process
// id means another process (another machine, an earlier boot, another container), nor one named before
// temporaries carried that, which also does not count as another hard link of the twin.
TEST_F(SavePairProcesses, LeftoversAreRemovedOnlyUnderALockAndOnlyKnownDeadOnes) {
  pid_t child = 0;
  std::vector<std::string> leftovers = leftovers_of_killed_save(child);
  const std::string lock = lock_file();
  ASSERT_FALSE(lock.empty());
  ASSERT_EQ(leftovers.size(), 3u);  // two temporaries and the kept copy

  const std::set<std::string> all = entry_set();
  const int holder = ::open(path(lock).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  FileStatus st = save(a_);
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("another program is saving this project"), std::string::npos) << st.message;
  EXPECT_EQ(entry_set(), all);
  ::close(holder);

  // ".borvane-" and 16 hex digits of the name's hash, "-", then 8 hex digits naming where the process
  // ran.
  constexpr std::size_t kTagAt = 26;
  std::string elsewhere = leftovers[0];
  for (std::size_t i = kTagAt; i < kTagAt + 8; ++i) elsewhere[i] = elsewhere[i] == '0' ? '1' : '0';
  ASSERT_EQ(::rename(path(leftovers[0]).c_str(), path(elsewhere).c_str()), 0);
  const std::string untagged = leftovers[0].substr(0, kTagAt) + std::to_string(child) + "-99.tmp";
  ASSERT_EQ(::link(path("job.DAT").c_str(), path(untagged).c_str()), 0);
  ASSERT_EQ(::unlink(path(lock).c_str()), 0);
  ASSERT_EQ(::mkdir(path(lock).c_str(), 0755), 0);
  st = save(b_);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entry_set(), (std::set<std::string>{lock, "job.BVN", "job.DAT", elsewhere, untagged}));
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project B")));
}

// A folder shared by group 4100, whose members 4001 (umask 077) and 4002 save one pair of mode 0660:
// whichever made the lock file, the other can lock it. While 4001's save is stopped between its
// renames, 4002's is kept out, also where the pair's group is 4200, to which 4002 belongs and 4001
// does not (4001's lock file then keeps 4001's group, and its access list names group 4200). A lock
// file of 4001's save killed while holding it does not stop 4002's save, which locks it and leaves it.
// Nor does a lock file that 4002 may only read (one made where the maker could give it neither the
// pair's group nor an access list, as on a file system without lists, or left by an earlier version's
// save killed before it set the file's access): 4002's save locks it open for reading, and while
// another process holds it, waits and is refused. One that 4002 cannot open at all it waits for (its
// maker removes it when done), and is then refused with a message naming it.
TEST_F(SavePairProcesses, GroupMembersWithAnyUmaskShareTheLock) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a folder shared by two users";
  constexpr uid_t kStrict = 4001, kMember = 4002;
  constexpr gid_t kShared = 4100, kMembersOnly = 4200;
  const std::string lock = lock_name();
  const std::string folder = shared_folder("group", kShared, 0770);
  const std::vector<std::string> pair_only = {"job.BVN", "job.DAT"};
  Project c = new_project();
  c.title.project_title = "Project C";
  auto save_in = [&](const Project& p) {
    std::string failed;
    return save_project_pair(folder + "/job.BVN", folder + "/job.DAT", p, 1, *results_, failed);
  };
  const std::vector<gid_t> member_groups = {kShared, kMembersOnly};
  auto member_saves = [&](const Project& p) {
    return as_user(kMember, kMember, member_groups, [&] {
      ::umask(007);
      const FileStatus st = save_in(p);
      if (!st.ok()) std::fprintf(stderr, "%s\n", st.message.c_str());
      return st.ok();
    });
  };
  auto member_is_refused = [&] {
    return as_user(kMember, kMember, member_groups, [&] {
      ::umask(007);
      write_seam::set_lock_wait(std::chrono::milliseconds(100));
      const FileStatus st = save_in(c);
      return !st.ok() && st.message.find("another program is saving this project") != std::string::npos;
    });
  };
  // Saves p as 4001 under umask 077 in a child, which stops (SIGSTOP) or is killed (SIGKILL) right
  // after its first call named call.
  auto strict_saves_until = [&](const Project& p, const char* call, int signal) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgroups(1, &kShared) != 0 || ::setgid(kStrict) != 0 || ::setuid(kStrict) != 0) ::_exit(kCannotChangeUser);
      ::umask(077);
      bool done = false;
      write_seam::set_after_call([&](const char* made) {
        if (!done && std::strcmp(made, call) == 0) {
          done = true;
          ::raise(signal);
        }
      });
      ::_exit(save_in(p).ok() ? 0 : 1);
    }
    return pid;
  };

  int status = 0;
  for (const gid_t group : {kMembersOnly, kShared}) {
    SCOPED_TRACE(group);
    put_pair(folder, old_bvn_, old_dat_, kStrict, group, 0660);
    const pid_t strict = strict_saves_until(b_, "rename", SIGSTOP);
    ASSERT_EQ(::waitpid(strict, &status, WUNTRACED), strict);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotChangeUser)
      GTEST_SKIP() << "the machine does not let the test change user";
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(member_is_refused(), 0);
    ::kill(strict, SIGCONT);
    ASSERT_EQ(::waitpid(strict, &status, 0), strict);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));
    EXPECT_EQ(names_in(folder), pair_only);
  }

  const pid_t killed_save = strict_saves_until(a_, "flock", SIGKILL);
  ASSERT_EQ(::waitpid(killed_save, &status, 0), killed_save);
  ASSERT_TRUE(killed(status));
  ASSERT_EQ(names_in(folder).size(), 3u);
  EXPECT_EQ(member_saves(c), 0);
  const std::vector<std::string> with_lock = {lock, "job.BVN", "job.DAT"};
  EXPECT_EQ(names_in(folder), with_lock);
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project C"), std::string("Project C")));

  const std::string lock_path = folder + "/" + lock;
  ASSERT_EQ(::unlink(lock_path.c_str()), 0);
  write_all(lock_path, "");
  ASSERT_EQ(::chown(lock_path.c_str(), kStrict, kShared), 0);
  ASSERT_EQ(::chmod(lock_path.c_str(), 0444), 0);
  const int holder = ::open(lock_path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_EQ(member_is_refused(), 0);
  ::close(holder);
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project C"), std::string("Project C")));
  EXPECT_EQ(member_saves(b_), 0);
  EXPECT_EQ(names_in(folder), with_lock);
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));

  ASSERT_EQ(::chown(lock_path.c_str(), kStrict, kStrict), 0);
  ASSERT_EQ(::chmod(lock_path.c_str(), 0400), 0);
  EXPECT_EQ(as_user(kMember, kMember, member_groups, [&] {
              ::umask(007);
              write_seam::set_lock_wait(std::chrono::milliseconds(100));
              const FileStatus st = save_in(c);
              return !st.ok() && st.message.find("the lock file \"" + lock_path + "\"") != std::string::npos &&
                     st.message.find("cannot be opened for writing: Permission denied") != std::string::npos;
            }),
            0);
  EXPECT_EQ(names_in(folder), with_lock);
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));
}

// A pair 4002:4002 of mode 0640 in a set-group-ID folder of group 4100, where new files get the
// folder's group: saved by its owner (a member of both groups) or by root, it keeps its group, so
// the folder's group still cannot read it.
TEST_F(SavePairProcesses, SetGroupIdFolderKeepsThePairsGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a set-group-ID folder of other users";
  constexpr uid_t kOwner = 4002;
  constexpr gid_t kOwnGroup = 4002, kFolderGroup = 4100;
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  const std::string folder = path("setgid");
  ASSERT_EQ(::mkdir(folder.c_str(), 0770), 0);
  ASSERT_EQ(::chown(folder.c_str(), kOwner, kFolderGroup), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);
  for (const uid_t saver : {kOwner, uid_t{0}}) {
    SCOPED_TRACE(saver == 0 ? "root" : "the owner");
    put_pair(folder, old_bvn_, old_dat_, kOwner, kOwnGroup, 0640);
    auto saved = [&] {
      std::string failed;
      return save_project_pair(folder + "/job.BVN", folder + "/job.DAT", b_, 1, *results_, failed).ok();
    };
    const int status = saver == 0 ? (saved() ? 0 : 1) : as_user(kOwner, kOwnGroup, {kOwnGroup, kFolderGroup}, saved);
    if (status == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(status, 0);
    for (const char* name : {"/job.BVN", "/job.DAT"}) {
      struct stat info {};
      ASSERT_EQ(::stat((folder + name).c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, kOwner) << name;
      EXPECT_EQ(info.st_gid, kOwnGroup) << name;
      EXPECT_EQ(info.st_mode & 07777, 0640u) << name;
    }
    EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));
  }
}

// A pair of user 4001 whose access list gives user 4003 read and write (mode 0660: the list's mask
// is the group bits, the owning group reading only) and which has a user attribute: saved by root and
// by its owner, both files keep the list, the attribute and the mode, and user 4003 can still open
// them for writing.
TEST_F(SavePairProcesses, AccessListAndAttributesSurviveASave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up files of other users";
  constexpr uid_t kOwner = 4001, kColleague = 4003;
  const std::string list = list_bytes("user::rw-,user:4003:rw-,group::r--,mask::rw-,other::---");
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  const std::string folder = path("listed");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chown(folder.c_str(), kOwner, kOwner), 0);
  for (const uid_t saver : {uid_t{0}, kOwner}) {
    SCOPED_TRACE(saver == 0 ? "root" : "the owner");
    put_pair(folder, old_bvn_, old_dat_, kOwner, kOwner, 0640);
    std::vector<std::pair<std::string, mode_t>> before;
    for (const char* name : {"/job.BVN", "/job.DAT"}) {
      const std::string file = folder + name;
      if (::setxattr(file.c_str(), kAccessList, list.data(), list.size(), 0) != 0 ||
          ::setxattr(file.c_str(), "user.note", "keep", 4, 0) != 0)
        GTEST_SKIP() << "the file system refuses access lists or user attributes: " << std::strerror(errno);
      struct stat info {};
      ASSERT_EQ(::stat(file.c_str(), &info), 0);
      ASSERT_EQ(info.st_mode & 07777, 0660u);
      before.emplace_back(attribute(file, kAccessList), info.st_mode & 07777);
    }
    auto saved = [&] {
      std::string failed;
      return save_project_pair(folder + "/job.BVN", folder + "/job.DAT", b_, 1, *results_, failed).ok();
    };
    const int status = saver == 0 ? (saved() ? 0 : 1) : as_user(kOwner, kOwner, {}, saved);
    if (status == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(status, 0);
    int k = 0;
    for (const char* name : {"/job.BVN", "/job.DAT"}) {
      SCOPED_TRACE(name);
      const std::string file = folder + name;
      struct stat info {};
      ASSERT_EQ(::stat(file.c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, kOwner);
      EXPECT_EQ(info.st_mode & 07777, before[k].second);
      EXPECT_EQ(attribute(file, kAccessList), before[k].first);
      EXPECT_EQ(attribute(file, "user.note"), "keep");
      EXPECT_EQ(opens_as(kColleague, {}, file, O_WRONLY), 0);
      ++k;
    }
    EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));
  }
}

// Files the saver may write in a folder he may not: the message names the folder, not the file, and
// nothing changes.
TEST_F(SavePairProcesses, AFolderTheSaverCannotWriteIsNamed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a folder of another user";
  constexpr uid_t kUser = 4002;
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  const std::string folder = path("closed");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  put_pair(folder, old_bvn_, old_dat_, kUser, kUser, 0644);
  const std::string dat = folder + "/job.DAT";
  const int named = as_user(kUser, kUser, {}, [&] {
    std::string failed;
    const FileStatus st = save_project_pair(folder + "/job.BVN", dat, b_, 1, *results_, failed);
    const std::string expected = "Cannot write \"" + dat + "\": no new file can be made in the folder \"" + folder +
                                 "\": " + std::strerror(EACCES);
    if (st.message != expected) std::fprintf(stderr, "%s\n", st.message.c_str());
    return !st.ok() && failed == dat && st.message == expected;
  });
  if (named == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
  EXPECT_EQ(named, 0);
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"job.BVN", "job.DAT"}));
  EXPECT_TRUE(read_all(folder + "/job.BVN") == old_bvn_);
  EXPECT_EQ(read_all(dat), old_dat_);
}

// Children of a test that must not outlive it stopped: those not waited for yet are killed at the end.
class Children {
 public:
  Children() = default;
  Children(const Children&) = delete;
  Children& operator=(const Children&) = delete;
  ~Children() {
    for (const pid_t pid : pids_) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  pid_t add(pid_t pid) {
    if (pid > 0) pids_.push_back(pid);
    return pid;
  }
  // Waits until the child stops or ends: -1 when it stopped, else how it ended (its exit code, or 128
  // and the signal).
  int stopped_or_ended(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, WUNTRACED) != pid) return -2;
    if (WIFSTOPPED(status)) return -1;
    forget(pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Lets the child go on where it stopped and waits for its end, told as above.
  int end(pid_t pid) {
    ::kill(pid, SIGCONT);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -2;
    forget(pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  void forget(pid_t pid) { pids_.erase(std::remove(pids_.begin(), pids_.end(), pid), pids_.end()); }
  std::vector<pid_t> pids_;
};

// Runs body in a forked child that is the first process of a pid namespace of its own, with a /proc
// of its own, as a container on the same host is; gives what body returned, or kNoPidNamespace where
// the machine does not allow it.
constexpr int kNoPidNamespace = 78;
int in_own_pid_namespace(const std::function<int()>& body) {
  const int status = in_child([&] {
    if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) ::_exit(kNoPidNamespace);
    const int inner = in_child([&] {
      if (::getpid() != 1 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        ::_exit(kNoPidNamespace);
      ::_exit(body());
    });
    ::_exit(WIFEXITED(inner) ? WEXITSTATUS(inner) : 128 + WTERMSIG(inner));
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool is_lock(const std::string& name) { return name.ends_with(".lock"); }

// How a save in a child ended, as its exit code.
enum SaveEnd : int { kSaved = 0, kRefusedBusy = 10, kRefusedLockFile = 11, kFailed = 12 };
int save_end(const FileStatus& st) {
  if (st.ok()) return kSaved;
  if (st.message.find("another program is saving this project") != std::string::npos) return kRefusedBusy;
  if (st.message.find("the lock file") != std::string::npos) return kRefusedLockFile;
  std::fprintf(stderr, "%s\n", st.message.c_str());
  return kFailed;
}
std::string told(int end) {
  switch (end) {
    case kSaved: return "saved";
    case kRefusedBusy: return "refused as busy";
    case kRefusedLockFile: return "refused for the lock file";
    case kFailed: return "failed";
    case kCannotChangeUser: return "cannot change user";
    case kNoPidNamespace: return "no pid namespace";
    default: return "ended with " + std::to_string(end);
  }
}

// Whatever other than a regular file lies at the lock's name, saves of the pair keep apart by the
// lock of the folder: while one is stopped between its renames, another is refused after the wait,
// touching nothing (before, both went ahead unlocked); the first then ends well, the pair holding its
// project. What lies there stays.
TEST_F(SavePairProcesses, SomethingElseAtTheLocksNameStillKeepsSavesApart) {
  const std::string lock = path(lock_name());
  Project c = new_project();
  c.title.project_title = "Project C";
  for (const NotAFile& k : not_files_at(lock)) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(k.make());
    Children children;
    const pid_t first = children.add(save_stopped_between_renames(b_));
    ASSERT_GT(first, 0);
    const std::set<std::string> before = entry_set();
    write_seam::set_lock_wait(std::chrono::milliseconds(100));
    const FileStatus st = save(c);
    write_seam::set_lock_wait(kLockWait);
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message.find("another program is saving this project"), std::string::npos) << st.message;
    EXPECT_EQ(entry_set(), before);
    EXPECT_EQ(children.end(first), 0);
    EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project B")));
    expect_left_then_clear(lock, k.type);
    write_all(path("job.BVN"), old_bvn_);
    write_all(path("job.DAT"), old_dat_);
  }
}

// A hard link at the lock's name (here to another file of the folder, of mode 0600): the save locks it
// but neither gives it the pair's access nor removes the name; the other file keeps its content.
TEST_F(SavePairProcesses, AHardLinkAtTheLocksNameIsLeftAsItIs) {
  const std::string lock = path(lock_name());
  const std::string notes = path("notes");
  write_all(notes, "the user's notes");
  ASSERT_EQ(::chmod(notes.c_str(), 0600), 0);
  ASSERT_EQ(::link(notes.c_str(), lock.c_str()), 0);
  for (const char* name : {"job.BVN", "job.DAT"}) ASSERT_EQ(::chmod(path(name).c_str(), 0644), 0);
  struct stat before {};
  ASSERT_EQ(::stat(notes.c_str(), &before), 0);
  const FileStatus st = save(b_);
  ASSERT_TRUE(st.ok()) << st.message;
  struct stat named {};
  ASSERT_EQ(::lstat(lock.c_str(), &named), 0);
  EXPECT_EQ(named.st_ino, before.st_ino);
  EXPECT_EQ(named.st_nlink, 2u);
  EXPECT_EQ(named.st_mode & 07777, 0600u);
  EXPECT_EQ(named.st_uid, before.st_uid);
  EXPECT_EQ(named.st_gid, before.st_gid);
  EXPECT_EQ(read_all(notes), "the user's notes");
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project B")));
}

// A save from another pid namespace (a container on the same host sharing the folder) leaves alone
// the leftovers named here, of a live process and of a dead one alike: their process ids mean other
// processes there. A save here then removes the dead process's and leaves the live one's.
TEST_F(SavePairProcesses, ASaveFromAnotherPidNamespaceLeavesLeftoversNamedHereAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a pid namespace";
  pid_t child = 0;
  std::vector<std::string> leftovers = leftovers_of_killed_save(child);
  const std::string lock = lock_file();
  ASSERT_EQ(leftovers.size(), 3u);  // two temporaries and the kept copy
  // Two of them now belong to a live process here (this one's parent; a save takes those of its own
  // process for a dead one's, as it has made none yet).
  const std::string live = std::to_string(::getppid());
  for (int k = 0; k < 2; ++k) {
    const std::string renamed = with_pid(leftovers[k], child, live);
    ASSERT_EQ(::rename(path(leftovers[k]).c_str(), path(renamed).c_str()), 0);
    leftovers[k] = renamed;
  }
  const std::set<std::string> all = entry_set();

  const int there = in_own_pid_namespace([&] { return save(a_).ok() ? 0 : 1; });
  if (there == kNoPidNamespace) GTEST_SKIP() << "needs root to make a pid namespace with a /proc of its own";
  EXPECT_EQ(there, 0);
  EXPECT_EQ(entry_set(), all);
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project A"), std::string("Project A")));

  const FileStatus st = save(b_);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entry_set(), (std::set<std::string>{lock, "job.BVN", "job.DAT", leftovers[0], leftovers[1]}));
}

// Colleagues saving one pair in a shared folder: the folder 0770 root:4100; users 4001 (umask 077), the
// pair's owner, and 4002 (umask 007), both of group 4100; the pair 4001:4001 0660 whose access list
// gives 4002 read and write (user:4002:rw-), as a colleague is given a project. User 4003, also of
// group 4100, is given nothing.
constexpr uid_t kPairOwner = 4001, kListed = 4002, kLeftOut = 4003;
constexpr gid_t kTeam = 4100;

struct Saver {
  uid_t uid;
  mode_t umask;
};
constexpr Saver kOwnerSaves{kPairOwner, 077};
constexpr Saver kColleagueSaves{kListed, 007};

// Where a save in a child stops (SIGSTOP): right after its first call named call, or right after its
// file call number n; nowhere where neither is given.
struct Stop {
  const char* call = nullptr;
  int n = 0;
};

constexpr std::chrono::milliseconds kShortWait{20};

class SharedPairLock : public SavePairProcesses {
 protected:
  void SetUp() override {
    SavePairProcesses::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a folder shared by two users";
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    c_ = new_project();
    c_.title.project_title = "Project C";
  }
  // The pair's access list: owner rw, user 4002 rw, the owning group rw, mask rw, others nothing.
  static std::string shared_list() {
    return list_bytes("user::rw-,user:4002:rw-,group::rw-,mask::rw-,other::---");
  }
  // Makes the shared folder with the pair of project A in it; false (and a skip) where the file system
  // refuses access lists.
  bool make_shared_folder(const std::string& folder) {
    EXPECT_EQ(::mkdir(folder.c_str(), 0770), 0);
    EXPECT_EQ(::chown(folder.c_str(), 0, kTeam), 0);
    EXPECT_EQ(::chmod(folder.c_str(), 0770), 0);
    return put_shared_pair(folder);
  }
  // Puts the shared pair of project A (named name) in folder, after removing everything else there.
  bool put_shared_pair(const std::string& folder, const std::string& name = "job") {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    const std::string list = shared_list();
    for (const std::string ext : {".BVN", ".DAT"}) {
      const std::string file = folder + "/" + name + ext;
      write_all(file, ext == ".BVN" ? old_bvn_ : old_dat_);
      if (::chown(file.c_str(), kPairOwner, kPairOwner) != 0 || ::chmod(file.c_str(), 0660) != 0 ||
          ::setxattr(file.c_str(), kAccessList, list.data(), list.size(), 0) != 0)
        return false;
    }
    return true;
  }
  FileStatus save_in(const std::string& folder, const Project& p, const std::string& name = "job") {
    std::string failed;
    return save_project_pair(folder + "/" + name + ".BVN", folder + "/" + name + ".DAT", p, 1, *results_, failed);
  }
  // Saves p in folder as saver and ends the process with how the save ended; stops as stop says, and
  // waits for another save up to wait.
  [[noreturn]] void save_and_end(const std::string& folder, const Saver& saver, const Project& p, Stop stop,
                                 std::chrono::milliseconds wait, const std::string& name = "job") {
    if (::setgroups(1, &kTeam) != 0 || ::setgid(saver.uid) != 0 || ::setuid(saver.uid) != 0)
      ::_exit(kCannotChangeUser);
    ::umask(saver.umask);
    write_seam::set_lock_wait(wait);
    int calls = 0;
    bool stopped = false;
    write_seam::set_after_call([&](const char* call) {
      ++calls;
      if (!stopped && ((stop.call != nullptr && std::strcmp(call, stop.call) == 0) || calls == stop.n)) {
        stopped = true;
        ::raise(SIGSTOP);
      }
    });
    ::_exit(save_end(save_in(folder, p, name)));
  }
  pid_t start_save(Children& children, const std::string& folder, const Saver& saver, const Project& p, Stop stop,
                   std::chrono::milliseconds wait, const std::string& name = "job") {
    const pid_t pid = ::fork();
    if (pid == 0) save_and_end(folder, saver, p, stop, wait, name);
    return children.add(pid);
  }
  // The path of the lock file that a save of p in folder as saver, killed right after its first call
  // named call, leaves there ("" where none); stop is kCannotChangeUser where the test cannot change
  // user.
  std::string lock_of_killed_save(const std::string& folder, const Saver& saver, const Project& p, const char* call,
                                  int& stop) {
    Children children;
    const pid_t killed_save = start_save(children, folder, saver, p, {call}, kShortWait);
    stop = children.stopped_or_ended(killed_save);
    if (stop != -1) return {};
    ::kill(killed_save, SIGKILL);
    EXPECT_EQ(children.end(killed_save), 128 + SIGKILL);
    for (const std::string& name : names_in(folder))
      if (is_lock(name)) return folder + "/" + name;
    return {};
  }
  // Makes the shared folder with project A's pair, in which the owner's save of p, killed right after
  // its first call named call, leaves its lock file: that file's path, or "" with why saying what
  // keeps the test from running here.
  std::string lock_left_in_shared_folder(const std::string& folder, const Project& p, const char* call,
                                         std::string& why) {
    if (!make_shared_folder(folder)) {
      why = "the file system refuses access lists";
      return {};
    }
    int stop = 0;
    const std::string lock = lock_of_killed_save(folder, kOwnerSaves, p, call, stop);
    if (stop == kCannotChangeUser) why = "the machine does not let the test change user";
    return lock;
  }
  // What the colleagues' saves of the shared pair in folder come to, told as text: the owner's save of
  // project B stopped between its renames, holding the lock; meanwhile the colleague's save of
  // project C (from a pid namespace of its own where asked); then the owner's save goes on.
  std::string held_save_outcome(const std::string& folder, bool colleague_in_own_pid_namespace) {
    Children children;
    const pid_t owner = start_save(children, folder, kOwnerSaves, b_, {"rename"}, kShortWait);
    const int held = children.stopped_or_ended(owner);
    if (held != -1) return "the owner's save did not stop between its renames: " + told(held);
    std::vector<std::string> owners;  // the held save's temporary and kept copy
    for (const std::string& name : names_in(folder))
      if (name.find("-" + std::to_string(owner) + "-") != std::string::npos) owners.push_back(name);
    const int colleague =
        colleague_in_own_pid_namespace
            ? in_own_pid_namespace([&]() -> int {
                Children inner;
                return inner.end(start_save(inner, folder, kColleagueSaves, c_, {}, kShortWait));
              })
            : children.end(start_save(children, folder, kColleagueSaves, c_, {}, kShortWait));
    const bool kept = std::all_of(owners.begin(), owners.end(), [&](const std::string& name) {
      return std::filesystem::exists(folder + "/" + name);
    });
    const int owner_end = children.end(owner);
    const auto [in_file, in_twin] = titles_in(folder);
    std::string left;
    for (const std::string& name : names_in(folder)) left += " " + name;
    return "colleague: " + told(colleague) + "; owner's " + std::to_string(owners.size()) + " files " +
           (kept ? "kept" : "removed") + "; owner: " + told(owner_end) + "; pair: " + in_file + " / " + in_twin +
           "; left:" + left;
  }

  Project c_;
};

// What the colleagues' saves come to: the colleague is refused, the owner's running save keeps its
// files and ends well, the pair holds its project, and nothing is left but the pair.
const std::string kHeldSaveOutcome =
    "colleague: refused as busy; owner's 2 files kept; owner: saved; pair: Project B / Project B; left: job.BVN "
    "job.DAT";

// The colleague may write the pair by its access list alone and cannot open a lock file with the
// pair's bits and group only. While the owner's save holds the lock, the colleague's save is refused
// (before, it replaced the lock file where it could not tell that a save held it, and both saves
// reported success with the pair mixed): on the test folder's file system, on btrfs (whose devices the
// machine's list of locks names otherwise), and from a pid namespace of its own (which sees none of
// the host's locks nor processes, and then took the owner's live files for a dead save's).
enum class Where { kTestFolder, kBtrfs, kOwnPidNamespace };

class SharedPairHeld : public SharedPairLock, public testing::WithParamInterface<Where> {};

TEST_P(SharedPairHeld, TheColleagueIsRefusedWhileTheOwnerSaves) {
  if (GetParam() != Where::kBtrfs) {
    const std::string folder = path("team");
    if (!make_shared_folder(folder)) GTEST_SKIP() << "the file system refuses access lists";
    const std::string outcome = held_save_outcome(folder, GetParam() == Where::kOwnPidNamespace);
    if (outcome.find(told(kNoPidNamespace)) != std::string::npos)
      GTEST_SKIP() << "needs root to make a pid namespace with a /proc of its own";
    if (outcome.find(told(kCannotChangeUser)) != std::string::npos)
      GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(outcome, kHeldSaveOutcome);
    return;
  }
  if (std::system("command -v mkfs.btrfs >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs mkfs.btrfs (btrfs-progs) to make a btrfs image";
  const std::string image = path("btrfs.img");
  write_all(image, "");
  ASSERT_EQ(::truncate(image.c_str(), 128 << 20), 0);  // sparse; btrfs wants more than 109 MiB
  ASSERT_EQ(std::system(("mkfs.btrfs -q -f '" + image + "' >/dev/null 2>&1").c_str()), 0);
  const std::string mount_point = path("btrfs");
  ASSERT_EQ(::mkdir(mount_point.c_str(), 0755), 0);
  constexpr const char* kNoMount = "no mount";
  const std::string outcome = text_from_child([&]() -> std::string {
    if (!own_mount_namespace() ||
        std::system(("mount -o loop '" + image + "' '" + mount_point + "' >/dev/null 2>&1").c_str()) != 0)
      return kNoMount;
    std::string told_back;
    const std::string folder = mount_point + "/team";
    if (::chmod(mount_point.c_str(), 0755) != 0 || !make_shared_folder(folder))
      told_back = "the btrfs image refuses the set-up";
    else
      told_back = held_save_outcome(folder, false);
    ::umount2(mount_point.c_str(), MNT_DETACH);
    return told_back;
  });
  if (outcome == kNoMount) GTEST_SKIP() << "needs root and a loop device to mount a btrfs image";
  if (outcome.find(told(kCannotChangeUser)) != std::string::npos)
    GTEST_SKIP() << "the machine does not let the test change user";
  EXPECT_EQ(outcome, kHeldSaveOutcome);
}

INSTANTIATE_TEST_SUITE_P(Places, SharedPairHeld,
                         testing::Values(Where::kTestFolder, Where::kBtrfs, Where::kOwnPidNamespace),
                         [](const testing::TestParamInfo<Where>& info) {
                           switch (info.param) {
                             case Where::kTestFolder: return "TestFolder";
                             case Where::kBtrfs: return "Btrfs";
                             case Where::kOwnPidNamespace: return "OwnPidNamespace";
                           }
                           return "";
                         });

// The colleague's save stopped right after each of its file calls in turn while the owner saves
// (stopped between its renames where it gets the lock), with and without a lock file left by a killed
// save of the owner: the owner is never held between its renames while the colleague's save, stopped
// before its last rename, goes on to succeed; each save either saves or is refused as busy, never for
// a lock file it cannot open; none of the owner's files goes while its save runs; the pair always
// holds one project, that of the save that ended well last.
class SharedPairInterleaved : public SharedPairLock, public testing::WithParamInterface<bool> {};

TEST_P(SharedPairInterleaved, NeverBothSucceedOutOfStep) {
  const bool lock_left = GetParam();
  const std::string folder = path("team");
  if (!make_shared_folder(folder)) GTEST_SKIP() << "the file system refuses access lists";
  auto set_up = [&] {
    ASSERT_TRUE(put_shared_pair(folder));
    if (!lock_left) return;
    Children children;
    const pid_t killed_save = start_save(children, folder, kOwnerSaves, a_, {"flock"}, kShortWait);
    ASSERT_EQ(children.stopped_or_ended(killed_save), -1);
    ::kill(killed_save, SIGKILL);
    ASSERT_EQ(children.end(killed_save), 128 + SIGKILL);
    const std::vector<std::string> names = names_in(folder);
    ASSERT_EQ(std::count_if(names.begin(), names.end(), is_lock), 1);
  };
  // The colleague's file calls when nothing stops it.
  set_up();
  const std::string listed = text_from_child([&] {
    std::string calls;
    write_seam::set_after_call([&](const char* call) { calls += std::string(call) + "\n"; });
    if (::setgroups(1, &kTeam) != 0 || ::setgid(kListed) != 0 || ::setuid(kListed) != 0) return std::string();
    ::umask(kColleagueSaves.umask);
    return save_in(folder, c_).ok() ? calls : std::string();
  });
  std::vector<std::string> calls;
  for (std::size_t at = 0, end; (end = listed.find('\n', at)) != std::string::npos; at = end + 1)
    calls.push_back(listed.substr(at, end - at));
  if (calls.empty()) GTEST_SKIP() << "the machine does not let the test change user";
  const int last_rename = static_cast<int>(std::find(calls.rbegin(), calls.rend(), "rename").base() - calls.begin());
  ASSERT_GT(last_rename, 0);

  for (int n = 1; n <= static_cast<int>(calls.size()); ++n) {
    SCOPED_TRACE(testing::Message() << "the colleague stopped after call " << n << " (" << calls[n - 1] << ")");
    set_up();
    Children children;
    const pid_t colleague = start_save(children, folder, kColleagueSaves, c_, {nullptr, n}, kShortWait);
    ASSERT_EQ(children.stopped_or_ended(colleague), -1);
    const pid_t owner = start_save(children, folder, kOwnerSaves, b_, {"rename"}, kShortWait);
    const int owner_stop = children.stopped_or_ended(owner);
    const bool held = owner_stop == -1;
    std::vector<std::string> owners;
    for (const std::string& name : names_in(folder))
      if (held && name.find("-" + std::to_string(owner) + "-") != std::string::npos) owners.push_back(name);
    const int colleague_end = children.end(colleague);
    for (const std::string& name : owners) EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << name;
    const int owner_end = held ? children.end(owner) : owner_stop;
    EXPECT_TRUE(colleague_end == kSaved || colleague_end == kRefusedBusy) << told(colleague_end);
    if (n < last_rename) {
      if (held) {
        EXPECT_NE(colleague_end, kSaved);
      }
      EXPECT_TRUE(owner_end == kSaved || owner_end == kRefusedBusy) << told(owner_end);
      EXPECT_TRUE(colleague_end == kSaved || owner_end == kSaved);
    } else {
      // The colleague's save has replaced both files before the owner's began: the owner waits while
      // it still holds the lock, and keeps its access to the files it made.
      EXPECT_EQ(colleague_end, kSaved);
      EXPECT_TRUE(owner_end == kSaved || owner_end == kRefusedBusy) << told(owner_end);
    }
    const std::string last = owner_end == kSaved ? "Project B" : "Project C";
    EXPECT_EQ(titles_in(folder), std::make_pair(last, last));
  }
}

INSTANTIATE_TEST_SUITE_P(LockFile, SharedPairInterleaved, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "LeftByAKilledSave" : "NoneYet";
                         });

// While the owner's save holds the lock (stopped between its renames), the lock file it made has the
// pair's owner, group, bits and access list, so that the colleague may open it for writing. While the
// colleague's save holds it, the lock file the colleague made, which the colleague can give neither the
// pair's owner nor its group, names both in its access list, so that the owner may open it for writing.
// User 4003, whom the pair's access leaves out, can open neither.
TEST_F(SharedPairLock, TheLockFileGetsThePairsAccess) {
  const std::string folder = path("team");
  if (!make_shared_folder(folder)) GTEST_SKIP() << "the file system refuses access lists";
  struct Case {
    Saver saver;
    uid_t other;  // the user who must be able to open the lock file for writing
    uid_t lock_owner;
    gid_t lock_group;
    std::string list;
  };
  const Case cases[] = {
      {kOwnerSaves, kListed, kPairOwner, kPairOwner, shared_list()},
      // The colleague's own group is 4002, to which the pair gives nothing (no entry: what others get);
      // the list adds the owner and the pair's group with the bits the pair gives them (read and
      // write), within the mask (read and write).
      {kColleagueSaves, kPairOwner, kListed, kListed,
       list_bytes("user::rw-,user:4001:rw-,user:4002:rw-,group::---,group:4001:rw-,mask::rw-,other::---")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.saver.uid);
    ASSERT_TRUE(put_shared_pair(folder));
    Children children;
    const pid_t saving = start_save(children, folder, k.saver, b_, {"rename"}, kShortWait);
    const int stop = children.stopped_or_ended(saving);
    if (stop == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    ASSERT_EQ(stop, -1);
    std::string lock;
    for (const std::string& name : names_in(folder))
      if (is_lock(name)) lock = folder + "/" + name;
    ASSERT_FALSE(lock.empty());
    struct stat info {};
    ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, k.lock_owner);
    EXPECT_EQ(info.st_gid, k.lock_group);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_EQ(attribute(lock, kAccessList), k.list);
    EXPECT_EQ(opens_as(k.other, {kTeam}, lock, O_RDWR), 0);
    EXPECT_EQ(opens_as(kLeftOut, {kTeam}, lock, O_RDONLY), 1);
    EXPECT_EQ(children.end(saving), kSaved);
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{"job.BVN", "job.DAT"}));
  }
}

// A lock file the colleague cannot open at all (4001:4001 0600 at the lock's name: one made where its
// maker could give it neither the pair's group nor an access list, or left by an earlier version's
// save killed before it set the file's access): the colleague's save waits for its maker to remove it,
// and is then refused with a message naming it and what can be done. The pair, the lock file and a
// killed save's leftovers stay as they were (a refused save removes none), and the refused save leaves
// nothing of its own.
TEST_F(SharedPairLock, ALockFileTheSaverCannotOpenIsNamed) {
  const std::string folder = path("team");
  std::string why;
  const std::string lock = lock_left_in_shared_folder(folder, b_, "rename", why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(lock.empty());
  ASSERT_EQ(::unlink(lock.c_str()), 0);
  write_all(lock, "");
  ASSERT_EQ(::chown(lock.c_str(), kPairOwner, kPairOwner), 0);
  ASSERT_EQ(::chmod(lock.c_str(), 0600), 0);
  const std::vector<std::string> before = names_in(folder);
  ASSERT_EQ(before.size(), 5u);  // the pair, the lock file, the killed save's temporary and kept copy
  const std::string bvn = read_all(folder + "/job.BVN");
  const std::string dat = read_all(folder + "/job.DAT");

  const std::string project = folder + "/job.BVN";
  const std::string expected = "Cannot write \"" + project + "\": the lock file \"" + lock +
                               "\", which keeps two saves of this project apart, cannot be opened for writing: " +
                               "Permission denied. Its owner may remove it while no one saves the project";
  EXPECT_EQ(as_user(kListed, kListed, {kTeam}, [&] {
              ::umask(kColleagueSaves.umask);
              write_seam::set_lock_wait(std::chrono::milliseconds(100));
              std::string failed;
              const FileStatus st = save_project_pair(project, folder + "/job.DAT", c_, 1, *results_, failed);
              if (st.message != expected) std::fprintf(stderr, "%s\n", st.message.c_str());
              return !st.ok() && failed == project && st.message == expected;
            }),
            0);
  EXPECT_EQ(names_in(folder), before);
  EXPECT_TRUE(read_all(folder + "/job.BVN") == bvn);
  EXPECT_EQ(read_all(folder + "/job.DAT"), dat);
  struct stat info {};
  ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kPairOwner);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// Saves of different pairs in one folder never wait for each other. While the owner's save of pair
// "job" is stopped between its renames and the colleague's save of that pair is stopped as it waits
// for its lock (the colleague may only read that lock file, made 0640 as by an earlier version), the
// colleague's save of pair "other" goes ahead at once, also though it may only read that pair's lock
// file too (left by a killed save, made 0640). Before, a save that could not write a lock file waited
// for it holding a lock on the whole folder, which every such save took.
TEST_F(SharedPairLock, SavesOfAnotherPairInTheFolderNeverWait) {
  const std::string folder = path("team");
  if (!make_shared_folder(folder)) GTEST_SKIP() << "the file system refuses access lists";
  for (const char* file : {"/job.BVN", "/job.DAT"}) {
    ASSERT_EQ(::chown((folder + file).c_str(), kPairOwner, kTeam), 0);
    ASSERT_EQ(::removexattr((folder + file).c_str(), kAccessList), 0);
    ASSERT_EQ(::chmod((folder + file).c_str(), 0660), 0);
  }
  write_all(folder + "/other.BVN", old_bvn_);
  write_all(folder + "/other.DAT", old_dat_);
  for (const char* file : {"/other.BVN", "/other.DAT"}) {
    ASSERT_EQ(::chown((folder + file).c_str(), kPairOwner, kTeam), 0);
    ASSERT_EQ(::chmod((folder + file).c_str(), 0660), 0);
  }
  Children children;
  // The lock file of "other", left by a killed save, made 0640.
  const pid_t killed_save = start_save(children, folder, kOwnerSaves, a_, {"flock"}, kShortWait, "other");
  const int stop = children.stopped_or_ended(killed_save);
  if (stop == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
  ASSERT_EQ(stop, -1);
  ::kill(killed_save, SIGKILL);
  ASSERT_EQ(children.end(killed_save), 128 + SIGKILL);
  std::vector<std::string> names = names_in(folder);
  const auto other_lock = std::find_if(names.begin(), names.end(), is_lock);
  ASSERT_NE(other_lock, names.end());
  ASSERT_EQ(::chmod((folder + "/" + *other_lock).c_str(), 0640), 0);

  const pid_t owner = start_save(children, folder, kOwnerSaves, b_, {"rename"}, kShortWait);
  ASSERT_EQ(children.stopped_or_ended(owner), -1);
  const std::string other_lock_name = *other_lock;
  names = names_in(folder);
  const auto job_lock = std::find_if(names.begin(), names.end(),
                                     [&](const std::string& name) { return is_lock(name) && name != other_lock_name; });
  ASSERT_NE(job_lock, names.end());
  ASSERT_EQ(::chmod((folder + "/" + *job_lock).c_str(), 0640), 0);
  const pid_t waiting = start_save(children, folder, kColleagueSaves, c_, {"flock"}, kShortWait);
  ASSERT_EQ(children.stopped_or_ended(waiting), -1);
  const pid_t other = start_save(children, folder, kColleagueSaves, c_, {}, std::chrono::milliseconds(100), "other");
  EXPECT_EQ(told(children.end(other)), told(kSaved));
  EXPECT_EQ(told(children.end(waiting)), told(kRefusedBusy));
  EXPECT_EQ(told(children.end(owner)), told(kSaved));
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));
  Project from_file = new_project();
  std::int32_t state = 0;
  auto results = std::make_unique<Results>();
  ASSERT_TRUE(read_project_file(folder + "/other.BVN", from_file, state, *results).ok());
  EXPECT_EQ(from_file.title.project_title, "Project C");
}

// One failing call while another save holds the lock file never lets a save through: an open of the
// lock file refused for want of descriptors, a flock that meets a stale handle (a save waiting over
// NFSv3 when another computer's save removed the file) or an I/O error, a flock that finds no locks.
// Before, each moved the save to the folder's lock, which the save holding the lock file never takes
// (or, for no locks, let it go ahead unlocked): both saves succeeded and the pair ended mixed. Such a
// failure is tried again until the wait ends: once, it passes unnoticed; throughout, the save is
// refused naming the lock file and the error, also where the lock file cannot be made (writing its
// text fails), which never moves the save to the folder's lock either. Only a file system without
// locks (ENOLCK throughout) lets the save go ahead unlocked, as before.
TEST_F(SavePairProcesses, AFailedCallNeverDropsTheLock) {
  const std::string lock = path(lock_name());
  const std::string project = path("job.BVN");
  Project c = new_project();
  c.title.project_title = "Project C";
  struct Case {
    const char* call;
    int error;
    const char* failure;  // what the lock file "cannot be" when it fails throughout; null: saved unlocked
  };
  const Case cases[] = {{"open", EMFILE, "opened"}, {"flock", ESTALE, "locked"}, {"flock", EIO, "locked"},
                        {"write", EIO, "made"},     {"flock", ENOLCK, nullptr}};
  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.call << " " << std::strerror(k.error));
    {
      Children children;
      const pid_t holder = children.add(save_stopped_between_renames(b_));
      ASSERT_GT(holder, 0);
      const std::set<std::string> before = entry_set();
      write_seam::set_call_failure(k.call, k.error, 1);
      const FileStatus st = save(c);
      EXPECT_FALSE(st.ok());
      EXPECT_NE(st.message.find("another program is saving this project"), std::string::npos) << st.message;
      EXPECT_EQ(entry_set(), before);
      EXPECT_EQ(children.end(holder), 0);
      EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project B")));
    }

    write_seam::set_call_failure(k.call, k.error, 1);
    FileStatus st = save(c);
    EXPECT_TRUE(st.ok()) << st.message;
    EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project C"), std::string("Project C")));

    write_seam::set_call_failure(k.call, k.error, 1 << 20);
    st = save(a_);
    write_seam::set_call_failure("", 0, 0);
    std::filesystem::remove(lock);  // one this process made and could not lock
    EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
    if (k.failure == nullptr) {
      EXPECT_TRUE(st.ok()) << st.message;
      EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project A"), std::string("Project A")));
      continue;
    }
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.message, "Cannot write \"" + project + "\": the lock file \"" + lock +
                              "\", which keeps two saves of this project apart, cannot be " + k.failure + ": " +
                              std::strerror(k.error));
    EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project C"), std::string("Project C")));
  }
}

// Where a pipe lies at the lock's name the saves of the pair lock the folder instead. A flock of the
// folder that fails for another reason than another save holding it (an I/O error, for the whole
// wait) refuses the save, naming what lies there: it never goes ahead unlocked. Only a file system
// without locks (ENOLCK throughout) lets it. What lies there stays.
TEST_F(SavePairProcesses, AFolderLockThatFailsRefusesTheSave) {
  const std::string lock = path(lock_name());
  ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  write_seam::set_call_failure("flock", EIO, 1 << 20);
  FileStatus st = save(b_);
  EXPECT_EQ(st.message, "Cannot write \"" + path("job.BVN") + "\": \"" + lock +
                            "\", the name of the lock that keeps two saves of this project apart, holds a named "
                            "pipe, not a lock file, and the folder \"" + dir_.string() +
                            "\" cannot be locked in its place: Input/output error. It may be removed while no one "
                            "saves the project");
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project A"), std::string("Project A")));
  write_seam::set_call_failure("flock", ENOLCK, 1 << 20);
  st = save(b_);
  write_seam::set_call_failure("", 0, 0);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project B")));
  expect_left_then_clear(lock, S_IFIFO);
}

// A folder gone by the time the lock file is made (moved away, or a file put in its place) refuses the
// save at once, naming the folder: no save can make files there, and none waits for it. The one try to
// make the lock file is the save's last open.
TEST_F(SavePairProcesses, AFolderGoneWhileTheLockIsMadeRefusesTheSaveAtOnce) {
  const std::string folder = path("work");
  const std::string moved = path("moved");
  write_seam::set_lock_wait(std::chrono::seconds(1));
  for (const bool file_in_its_place : {false, true}) {
    SCOPED_TRACE(file_in_its_place ? "a file in its place" : "moved away");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    int opens = 0;
    write_seam::set_after_call([&](const char* call) {
      if (std::strcmp(call, "open") != 0 || ++opens != 1) return;
      // Right after the save looked for a lock file, and found none.
      ASSERT_EQ(::rename(folder.c_str(), moved.c_str()), 0);
      if (file_in_its_place) write_all(folder, "a file");
    });
    std::string failed;
    const FileStatus st = save_project_pair(folder + "/job.BVN", folder + "/job.DAT", b_, 1, *results_, failed);
    write_seam::set_after_call({});
    EXPECT_EQ(st.message, "Cannot write \"" + folder + "/job.DAT\": the folder \"" + folder + "\" does not exist");
    EXPECT_EQ(failed, folder + "/job.DAT");
    EXPECT_EQ(opens, 2);
    EXPECT_TRUE(names_in(moved).empty());
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(moved);
  }
}

// The pair written is the pair locked. L/job.BVN and L/job.DAT are links to pair A; a save of pair B is
// stopped between its renames, holding B's lock. A save through L takes A's lock, and right then (after
// its flock) one or both links are pointed at B's files: the save writes nothing and says that the
// links changed. Before, it wrote B's files under A's lock, or one pair's twin and the other's project
// file, reported success, and a pair ended mixed. B's own save then ends well; each pair holds one
// project.
TEST_F(SavePairProcesses, ThePairWrittenIsThePairLocked) {
  struct Case {
    const char* what;
    std::vector<std::string> moved;
    const char* named;  // the link the refusal names
  };
  const Case cases[] = {
      {"both links", {"job.BVN", "job.DAT"}, "job.DAT"},
      {"the project file's link", {"job.BVN"}, "job.BVN"},
      {"the twin's link", {"job.DAT"}, "job.DAT"},
  };
  Project c = new_project();
  c.title.project_title = "Project C";
  Project d = new_project();
  d.title.project_title = "Project D";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const char* folder : {"A", "B", "L"}) {
      std::filesystem::remove_all(path(folder));
      ASSERT_EQ(::mkdir(path(folder).c_str(), 0755), 0);
    }
    ASSERT_TRUE(save(a_, "A/job.BVN", "A/job.DAT").ok());
    ASSERT_TRUE(save(b_, "B/job.BVN", "B/job.DAT").ok());
    for (const char* name : {"job.BVN", "job.DAT"})
      ASSERT_EQ(::symlink(("../A/" + std::string(name)).c_str(), path("L/" + std::string(name)).c_str()), 0);
    Children children;
    const pid_t b_save = children.add(save_stopped_between_renames(c, "B/job.BVN", "B/job.DAT"));
    ASSERT_GT(b_save, 0);
    write_seam::set_after_call([&, moved = false](const char* call) mutable {
      if (moved || std::strcmp(call, "flock") != 0) return;
      moved = true;
      for (const std::string& name : k.moved) {
        ASSERT_EQ(::unlink(path("L/" + name).c_str()), 0);
        ASSERT_EQ(::symlink(("../B/" + name).c_str(), path("L/" + name).c_str()), 0);
      }
    });
    std::string failed;
    const FileStatus st = save_project_pair(path("L/job.BVN"), path("L/job.DAT"), d, 1, *results_, failed);
    write_seam::set_after_call({});
    const std::string named = path("L/" + std::string(k.named));
    EXPECT_EQ(st.message, "Cannot write \"" + named +
                              "\": the project's links changed while it was being saved, so nothing was written; "
                              "save again");
    EXPECT_EQ(failed, named);
    EXPECT_EQ(children.end(b_save), 0);
    EXPECT_EQ(titles_in(path("A")), std::make_pair(std::string("Project A"), std::string("Project A")));
    EXPECT_EQ(titles_in(path("B")), std::make_pair(std::string("Project C"), std::string("Project C")));
    EXPECT_EQ(names_in(path("A")), (std::vector<std::string>{"job.BVN", "job.DAT"}));
    EXPECT_EQ(names_in(path("B")), (std::vector<std::string>{"job.BVN", "job.DAT"}));
  }
}

// After its flock a save checks that the lock's name still holds the file it locked. Save B has opened
// the lock file of save A and waits at its flock (stopped there); A ends and removes its lock file;
// save C makes a new one and is stopped between its renames; B then gets the flock of the removed file,
// and must see that C holds the lock: it waits for C and is refused. C then ends well.
TEST_F(SavePairProcesses, ALockOnARemovedLockFileIsNoLock) {
  Children children;
  const pid_t a = children.add(save_stopped_between_renames(b_));
  ASSERT_GT(a, 0);
  Project c = new_project();
  c.title.project_title = "Project C";
  const pid_t b = children.add(::fork());
  if (b == 0) {
    stop_after_first("flock");
    ::_exit(save_end(save(c)));
  }
  ASSERT_EQ(children.stopped_or_ended(b), -1);
  const std::string first_lock = lock_file();
  ASSERT_FALSE(first_lock.empty());
  struct stat first {};
  ASSERT_EQ(::stat(path(first_lock).c_str(), &first), 0);
  EXPECT_EQ(children.end(a), 0);
  EXPECT_TRUE(lock_file().empty());
  const pid_t c_save = children.add(save_stopped_between_renames(a_));
  ASSERT_GT(c_save, 0);
  struct stat second {};
  ASSERT_EQ(::stat(path(lock_file()).c_str(), &second), 0);
  EXPECT_NE(second.st_ino, first.st_ino);
  EXPECT_EQ(told(children.end(b)), told(kRefusedBusy));
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project A")));
  EXPECT_EQ(children.end(c_save), 0);
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project A"), std::string("Project A")));
  EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
}

// A folder its members may write and enter but not list (0730) with a pipe at the lock's name: the
// folder's lock, which saves of the pair then take, cannot be had (it needs the folder open for
// reading). The member's save is refused after the wait, naming what lies at the lock's name and that
// it may be removed; before, it went ahead with no lock at all. Nothing changes.
TEST_F(SavePairProcesses, AFolderThatCannotBeLockedInPlaceOfTheLockFileRefusesTheSave) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a folder shared by two users";
  constexpr uid_t kOwner = 4001, kMember = 4002;
  constexpr gid_t kShared = 4100;
  const std::string lock_name_here = lock_name();
  const std::string folder = shared_folder("unlisted", kShared, 0730);
  put_pair(folder, old_bvn_, old_dat_, kOwner, kShared, 0660);
  const std::string lock = folder + "/" + lock_name_here;
  ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
  const std::string project = folder + "/job.BVN";
  const std::string expected = "Cannot write \"" + project + "\": \"" + lock +
                               "\", the name of the lock that keeps two saves of this project apart, holds a named "
                               "pipe, not a lock file, and the folder \"" + folder +
                               "\" cannot be locked in its place: Permission denied. It may be removed while no one "
                               "saves the project";
  const int refused = as_user(kMember, kMember, {kShared}, [&] {
    ::umask(007);
    write_seam::set_lock_wait(std::chrono::milliseconds(100));
    std::string failed;
    const FileStatus st = save_project_pair(project, folder + "/job.DAT", b_, 1, *results_, failed);
    if (st.message != expected) std::fprintf(stderr, "%s\n", st.message.c_str());
    return !st.ok() && failed == project && st.message == expected;
  });
  if (refused == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{lock_name_here, "job.BVN", "job.DAT"}));
  EXPECT_TRUE(read_all(project) == old_bvn_);
  EXPECT_EQ(read_all(folder + "/job.DAT"), old_dat_);
  struct stat info {};
  ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A link planted in a folder with the sticky bit that everyone may write (as /tmp) is followed only
// where the kernel would follow it for the saver (fs.protected_symlinks): a link of the saver's own or
// of the folder's owner; a link of anyone in a folder that is not both sticky and open to all. User
// 4003 links job.DAT (or job.BVN, or a hop on the way) to a private file of user 4001, who then saves
// the project job.BVN beside it: refused before any file is made (no file call at all), naming the
// link, the private file as it was. Before, the save followed the link and the private file held the project's text. Root is
// held to the rule as the kernel holds it.
TEST_F(SavePairProcesses, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up links of other users";
  constexpr uid_t kSaver = 4001, kPlanter = 4003;
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  const std::string home = path("home");
  const std::string secret = home + "/profile";
  const std::string shared = path("shared");
  constexpr const char* kSecret = "4001's private notes";
  // Where the link lies, who made it and who owns that folder; the links on the way (hop first, to
  // another name in the folder); the name that is a link; whether the save goes ahead.
  struct Case {
    const char* what;
    mode_t folder_mode;
    uid_t folder_owner;
    uid_t link_owner;
    uid_t hop_owner;  // 0: no hop
    const char* link_name;
    uid_t saver;
    bool followed;
  };
  const Case cases[] = {
      {"another user's twin link, sticky folder open to all", 01777, 0, kPlanter, 0, "job.DAT", kSaver, false},
      {"another user's project link there", 01777, 0, kPlanter, 0, "job.BVN", kSaver, false},
      {"the saver's own link to another user's link there", 01777, 0, kSaver, kPlanter, "job.DAT", kSaver, false},
      {"the same for root", 01777, 0, kPlanter, 0, "job.DAT", 0, false},
      {"the saver's own link there", 01777, 0, kSaver, 0, "job.DAT", kSaver, true},
      {"a link of the folder's owner there", 01777, kPlanter, kPlanter, 0, "job.DAT", kSaver, true},
      {"another user's link, folder open to all but not sticky", 0777, 0, kPlanter, 0, "job.DAT", kSaver, true},
      {"another user's link, sticky folder not open to all", 01775, 0, kPlanter, 0, "job.DAT", kSaver, true},
  };
  const bool kernel_rule = read_all("/proc/sys/fs/protected_symlinks").starts_with("1");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(shared);
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    ASSERT_EQ(::chown(home.c_str(), kSaver, kSaver), 0);
    put_file(secret, kSecret, kSaver, kSaver, 0600);
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chown(shared.c_str(), k.folder_owner, k.folder_owner == 0 ? kSaver : k.folder_owner), 0);
    ASSERT_EQ(::chmod(shared.c_str(), k.folder_mode), 0);
    const std::string link = shared + "/" + k.link_name;
    const std::string hop = shared + "/hop";
    if (k.hop_owner != 0) {
      ASSERT_EQ(::symlink(secret.c_str(), hop.c_str()), 0);
      ASSERT_EQ(::lchown(hop.c_str(), k.hop_owner, k.hop_owner), 0);
    }
    ASSERT_EQ(::symlink(k.hop_owner != 0 ? "hop" : secret.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), k.link_owner, k.link_owner), 0);
    const std::vector<std::string> before = names_in(shared);
    const std::string refused_link = k.hop_owner != 0 ? hop : link;
    const std::string expected = "Cannot write \"" + link + "\": the link \"" + refused_link +
                                 "\" belongs to another user, in a folder that everyone may write, where another "
                                 "user's link is not followed; save it under another name";
    // A refused save makes no file call at all: not even a lock file is made (and removed).
    auto saves = [&] {
      std::string failed;
      int calls = 0;
      write_seam::set_after_call([&](const char*) { ++calls; });
      const FileStatus st =
          save_project_pair(shared + "/job.BVN", shared + "/job.DAT", b_, 1, *results_, failed);
      write_seam::set_after_call({});
      if (k.followed) {
        if (!st.ok()) std::fprintf(stderr, "%s\n", st.message.c_str());
        return st.ok();
      }
      if (st.message != expected || calls != 0) std::fprintf(stderr, "%s (%d file calls)\n", st.message.c_str(), calls);
      return !st.ok() && failed == link && st.message == expected && calls == 0;
    };
    const int outcome = k.saver == 0 ? (saves() ? 0 : 1) : as_user(k.saver, k.saver, {}, saves);
    if (outcome == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(outcome, 0);
    if (k.followed) {
      EXPECT_NE(read_all(secret), kSecret);  // the link's target is the saved file now
    } else {
      EXPECT_EQ(read_all(secret), kSecret);
      EXPECT_EQ(names_in(shared), before);
      EXPECT_EQ(names_in(home), std::vector<std::string>{"profile"});
    }
    if (kernel_rule) {  // the kernel agrees: it follows the link for the saver exactly where the save does
      EXPECT_EQ(as_user(k.saver, k.saver, {}, [&] {
                  const int fd = ::open(link.c_str(), O_RDONLY | O_CLOEXEC);
                  if (fd >= 0) ::close(fd);
                  return (fd >= 0) == k.followed;
                }),
                0);
    }
  }
}

// The lock file opens only for those who may write the pair. A 0644 pair of user 4001: a save killed
// holding the lock leaves a lock file that user 4003, who may only read the pair, cannot open (flock
// needs no more than read access: with the pair's read bits he could hold the lock as long as he liked
// and keep 4001 from saving); his own save is refused for the read-only file. A lock file of 4001's that
// has come to give others read access is given the pair's writers' access by 4001's next save; one of
// 4003's own at the lock's name is left as it is.
TEST_F(SharedPairLock, OnlyThoseWhoMayWriteThePairOpenItsLockFile) {
  const std::string folder = path("private");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chown(folder.c_str(), kPairOwner, kPairOwner), 0);
  put_pair(folder, old_bvn_, old_dat_, kPairOwner, kPairOwner, 0644);
  const Saver owner{kPairOwner, 022};
  int stop = 0;
  const std::string lock = lock_of_killed_save(folder, owner, a_, "flock", stop);
  if (stop == kCannotChangeUser) GTEST_SKIP() << "the machine does not let the test change user";
  ASSERT_FALSE(lock.empty());
  Children children;
  auto mode_of = [&] {
    struct stat info {};
    EXPECT_EQ(::lstat(lock.c_str(), &info), 0);
    return info.st_mode & 07777;
  };
  EXPECT_EQ(mode_of(), 0600u);
  EXPECT_EQ(opens_as(kLeftOut, {}, lock, O_RDONLY), 1);
  // 4003's own save is told what stops it: the files, not the lock file he may not open.
  const std::string twin = folder + "/job.DAT";
  EXPECT_EQ(as_user(kLeftOut, kLeftOut, {}, [&] {
              std::string failed;
              const FileStatus st = save_project_pair(folder + "/job.BVN", twin, c_, 1, *results_, failed);
              if (st.ok() || failed != twin) std::fprintf(stderr, "%s\n", st.message.c_str());
              return !st.ok() && failed == twin && st.message == "Cannot write \"" + twin + "\": the file is read-only";
            }),
            0);
  EXPECT_EQ(told(children.end(start_save(children, folder, owner, b_, {}, kShortWait))), told(kSaved));

  ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
  EXPECT_EQ(opens_as(kLeftOut, {}, lock, O_RDONLY), 0);
  EXPECT_EQ(told(children.end(start_save(children, folder, owner, c_, {}, kShortWait))), told(kSaved));
  EXPECT_EQ(mode_of(), 0600u);
  EXPECT_EQ(opens_as(kLeftOut, {}, lock, O_RDONLY), 1);
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project C"), std::string("Project C")));

  ASSERT_EQ(::chown(lock.c_str(), kLeftOut, kLeftOut), 0);
  ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
  EXPECT_EQ(told(children.end(start_save(children, folder, owner, b_, {}, kShortWait))), told(kSaved));
  struct stat info {};
  ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kLeftOut);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));
}

// A lock file left by a killed save keeps the pair's access of that moment. The owner then gives user
// 4004 read and write in the pair's access list; the owner's next save gives its lock file the pair's
// access of now, so that 4004 may open it for writing and save. Before, every save of 4004 was refused
// for a lock file it could not open, until someone found and removed the hidden file.
TEST_F(SharedPairLock, ALeftLockFileTakesThePairsAccessOfNow) {
  constexpr uid_t kAddedLater = 4004;
  const std::string folder = path("team");
  std::string why;
  const std::string lock = lock_left_in_shared_folder(folder, a_, "flock", why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(lock.empty());
  Children children;
  const std::string widened = list_bytes("user::rw-,user:4002:rw-,user:4004:rw-,group::rw-,mask::rw-,other::---");
  for (const char* file : {"/job.BVN", "/job.DAT"})
    ASSERT_EQ(::setxattr((folder + file).c_str(), kAccessList, widened.data(), widened.size(), 0), 0);
  EXPECT_EQ(opens_as(kAddedLater, {kTeam}, lock, O_RDWR), 1);

  EXPECT_EQ(told(children.end(start_save(children, folder, kOwnerSaves, b_, {}, kShortWait))), told(kSaved));
  EXPECT_EQ(attribute(lock, kAccessList), widened);
  EXPECT_EQ(opens_as(kAddedLater, {kTeam}, lock, O_RDWR), 0);
  const Saver added{kAddedLater, 007};
  EXPECT_EQ(told(children.end(start_save(children, folder, added, c_, {}, kShortWait))), told(kSaved));
  EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project C"), std::string("Project C")));
}

// A file at the lock's name is changed only where the save can tell it is a lock file of its user's:
// the saver's own, with no other link, holding the lock text (as a killed save leaves it), which then
// gets the pair's access of now. Anyone who may rename files in the folder can move another file there
// (in a group folder without the sticky bit any member may): a private note of the owner's, empty or
// not, which the owner's save would have opened to the pair's group; a private file of root's, which
// root's save would have given to the pair's owner; a file with the lock text that has a second name,
// or that is another user's. Each stays as it was (owner, group, mode, access list, content), no one
// else reads a private one, and the save goes ahead, locking it.
TEST_F(SharedPairLock, AFileAtTheLocksNameIsChangedOnlyWhereItIsALockFile) {
  const std::string folder = path("team");
  std::string why;
  const std::string lock = lock_left_in_shared_folder(folder, a_, "flock", why);
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(lock.empty());
  const std::string lock_text = read_all(lock);
  ASSERT_FALSE(lock_text.empty());
  constexpr uid_t kRoot = 0;
  struct Case {
    const char* what;
    uid_t saver;  // the owner in a child, or root in this process
    std::string content;
    uid_t owner;  // of the file, and its group
    mode_t mode;
    bool second_name;
    bool lock_file;
  };
  const Case cases[] = {
      {"the owner's private note", kPairOwner, "4001's private note", kPairOwner, 0600, false, false},
      {"the owner's empty private file", kPairOwner, "", kPairOwner, 0600, false, false},
      {"root's private file", kRoot, "root's private notes", kRoot, 0600, false, false},
      {"the lock text, with a second name", kPairOwner, lock_text, kPairOwner, 0644, true, false},
      {"the lock text, another user's", kRoot, lock_text, kLeftOut, 0644, false, false},
      {"the owner's lock file", kPairOwner, lock_text, kPairOwner, 0644, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(put_shared_pair(folder));
    put_file(lock, k.content, k.owner, k.owner, k.mode);
    if (k.second_name) {
      ASSERT_EQ(::link(lock.c_str(), (folder + "/notes").c_str()), 0);
    }
    Children children;
    const int end = k.saver == kRoot ? save_end(save_in(folder, b_))
                                     : children.end(start_save(children, folder, kOwnerSaves, b_, {}, kShortWait));
    EXPECT_EQ(told(end), told(kSaved));
    EXPECT_EQ(titles_in(folder), std::make_pair(std::string("Project B"), std::string("Project B")));
    struct stat info {};
    ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
    if (k.lock_file) {
      EXPECT_EQ(info.st_mode & 07777, 0660u);
      EXPECT_EQ(attribute(lock, kAccessList), shared_list());
      continue;
    }
    EXPECT_EQ(info.st_uid, k.owner);
    EXPECT_EQ(info.st_gid, k.owner);
    EXPECT_EQ(info.st_mode & 07777, k.mode);
    EXPECT_EQ(attribute(lock, kAccessList), "");
    EXPECT_EQ(read_all(lock), k.content);
    if ((k.mode & 077) == 0) {
      EXPECT_EQ(opens_as(kListed, {kTeam}, lock, O_RDONLY), 1);
    }
  }
}

// The lock file gives read and write to each class and access-list entry of the pair that may write
// it, and nothing to one that may only read it: a user the pair's list lets read (4003), a group that
// may only read. Where the lock file cannot have the pair's group (the colleague made it, who is not of
// that group), its own group gets what the pair gives that group, its entry in the list, else what
// others get, never the pair's group's bits: so also on a file system without access lists (ramfs,
// mounted in a namespace of the test's own), where the mode alone says it (the pair 0646: others may
// write it, its group only read). Seen in a save killed right after it locked.
TEST_F(SharedPairLock, TheLockFileGivesOnlyThoseWhoMayWriteThePair) {
  struct Case {
    const char* what;
    Saver saver;
    const char* pair_list;  // "" for none: the pair is 0646 on a file system without access lists
    std::string seen;       // the lock file's owner, mode and access list, and whether 4003 may read it
  };
  const Case cases[] = {
      {"a reader named in the list", kOwnerSaves,
       "user::rw-,user:4002:rw-,user:4003:r--,group::rw-,mask::rw-,other::---",
       "4001 0660 user::rw-,user:4002:rw-,user:4003:---,group::rw-,mask::rw-,other::---; 4003 may not read it"},
      {"the colleague's group, a reader in the list", kColleagueSaves,
       "user::rw-,user:4002:rw-,group::rw-,group:4002:r--,mask::rw-,other::---",
       "4002 0660 user::rw-,user:4001:rw-,user:4002:rw-,group::---,group:4001:rw-,group:4002:---,mask::rw-,"
       "other::---; 4003 may not read it"},
      {"the colleague's group, no access lists", kColleagueSaves, "", "4002 0666 ; 4003 may read it"},
  };
  constexpr const char* kNoMount = "no mount";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto seen_in = [&](const std::string& folder) -> std::string {
      int stop = 0;
      const std::string lock = lock_of_killed_save(folder, k.saver, a_, "flock", stop);
      struct stat info {};
      if (stop == kCannotChangeUser) return told(kCannotChangeUser);
      if (lock.empty() || ::lstat(lock.c_str(), &info) != 0) return "no lock file";
      char mode[8];
      std::snprintf(mode, sizeof mode, "%04o", info.st_mode & 07777);
      return std::to_string(info.st_uid) + " " + mode + " " + list_text(attribute(lock, kAccessList)) + "; 4003 " +
             (opens_as(kLeftOut, {kTeam}, lock, O_RDONLY) == 0 ? "may" : "may not") + " read it";
    };
    std::string seen;
    if (*k.pair_list != '\0') {
      const std::string folder = path("team");
      std::filesystem::remove_all(folder);
      if (!make_shared_folder(folder)) GTEST_SKIP() << "the file system refuses access lists";
      const std::string list = list_bytes(k.pair_list);
      for (const char* name : {"/job.BVN", "/job.DAT"})
        ASSERT_EQ(::setxattr((folder + name).c_str(), kAccessList, list.data(), list.size(), 0), 0);
      seen = seen_in(folder);
    } else {
      const std::string mount_point = path("ramfs");
      ASSERT_EQ(::mkdir(mount_point.c_str(), 0755), 0);
      seen = text_from_child([&]() -> std::string {
        if (!own_mount_namespace() || ::mount("ramfs", mount_point.c_str(), "ramfs", 0, nullptr) != 0)
          return kNoMount;
        const std::string folder = mount_point + "/team";
        if (::chmod(mount_point.c_str(), 0755) != 0 || ::mkdir(folder.c_str(), 0770) != 0 ||
            ::chown(folder.c_str(), 0, kTeam) != 0 || ::chmod(folder.c_str(), 0770) != 0)
          return "the set-up failed";
        put_pair(folder, old_bvn_, old_dat_, kPairOwner, kPairOwner, 0646);
        return seen_in(folder);
      });
      if (seen == kNoMount) GTEST_SKIP() << "needs root to mount a ramfs";
    }
    if (seen == told(kCannotChangeUser)) GTEST_SKIP() << "the machine does not let the test change user";
    EXPECT_EQ(seen, k.seen);
  }
}

// Saves killed inside pid namespaces leave temporaries that carry the namespace's tag and a small
// process id; the kernel reuses namespace numbers and a sandboxed program runs as the same small id, so
// a later save there finds files that carry its own tag and id. Holding the lock, before it has made a
// file of its own, it takes them for a dead save's and removes them (the first process of a namespace
// of its own saves here, with files of a killed save of that namespace renamed to its own id and many
// more of them). Before, they were taken for its own running files and stayed, until making a
// temporary failed for good: "File exists".
TEST_F(SavePairProcesses, LeftoversOfTheSaversOwnIdInItsPidNamespaceAreRemoved) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a pid namespace";
  const int there = in_own_pid_namespace([&] {
    pid_t child = 0;
    const std::vector<std::string> leftovers = leftovers_of_killed_save(child);
    if (leftovers.size() != 3) return 2;
    const std::string lock = lock_file();
    const std::string own = std::to_string(::getpid());
    for (const std::string& name : leftovers) {
      const std::string renamed = with_pid(name, child, own);
      if (renamed.empty() || ::rename(path(name).c_str(), path(renamed).c_str()) != 0) return 3;
      // More of them, as a hundred killed saves would leave: "...-<id>-<n>.tmp", n from 1.
      const std::string stem = renamed.substr(0, renamed.rfind('-') + 1);
      for (int n = 1; n <= 150; ++n) write_all(path(stem + std::to_string(n) + ".tmp"), "a dead save's");
    }
    const FileStatus st = save(b_);
    if (!st.ok()) {
      std::fprintf(stderr, "%s\n", st.message.c_str());
      return 4;
    }
    if (entries() != std::vector<std::string>{lock, "job.BVN", "job.DAT"}) return 5;
    return titles_in(dir_) == std::make_pair(std::string("Project B"), std::string("Project B")) ? 0 : 6;
  });
  if (there == kNoPidNamespace) GTEST_SKIP() << "needs root to make a pid namespace with a /proc of its own";
  EXPECT_EQ(there, 0);
}

// Making a temporary never fails because files already hold the names it tries: with the next 300
// names of this process taken (as leftovers of dead saves that had its tag and id), a write that takes
// no lock (and so removes no leftover) still finds a free name. Before, it gave up after 100 tries:
// "File exists".
// The kept copy of a pair's twin too: with the next 300 names taken right before it is made (after the
// second temporary is closed), it is still a second name of the old twin, found beside it right after
// the first rename, not a copy made after too few tries.
TEST_F(SavePairProcesses, TakenNamesNeverStopAWrite) {
  // Takes the next 300 names of this process for a file beside target.
  auto take_next_names = [&](const std::string& target) {
    const std::string probe = detail::temporary_name(dir_.string(), target);
    const auto dash = probe.rfind('-');
    ASSERT_NE(dash, std::string::npos);
    const unsigned long next = std::stoul(probe.substr(dash + 1));
    for (unsigned long n = next + 1; n <= next + 300; ++n)
      write_all(probe.substr(0, dash + 1) + std::to_string(n) + ".tmp", "a dead save's");
  };
  take_next_names("notes.txt");
  FileStatus st = write_file_atomically(path("notes.txt"), "the user's notes");
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(read_all(path("notes.txt")), "the user's notes");
  EXPECT_EQ(entries().size(), 300u + 3u);  // the taken names, the pair and the notes

  struct stat old_twin {};
  ASSERT_EQ(::stat(path("job.DAT").c_str(), &old_twin), 0);
  int closes = 0;
  int renames = 0;
  bool kept_as_a_name = false;
  write_seam::set_after_call([&](const char* call) {
    if (std::strcmp(call, "close") == 0 && ++closes == 2) take_next_names("job.DAT");
    if (std::strcmp(call, "rename") != 0 || ++renames != 1) return;
    for (const std::string& name : entries()) {
      struct stat info {};
      kept_as_a_name = kept_as_a_name || (::stat(path(name).c_str(), &info) == 0 && info.st_ino == old_twin.st_ino);
    }
  });
  st = save(b_);
  write_seam::set_after_call({});
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_TRUE(kept_as_a_name);
  EXPECT_EQ(titles_in(dir_), std::make_pair(std::string("Project B"), std::string("Project B")));
}

// A search for a free name ends within the lock wait, also where the file system answers "File exists"
// to every name (a faulty network or user-space file system: before, the search ran through all 2^32
// values of its counter, for hours). A write's temporary, the pair's lock file or the twin's temporary
// that finds no name is refused with a message naming the folder and the error, the files as they were
// and no lock file left; a kept copy that cannot be linked under any name is copied instead, and the
// save ends well. Every open (or link) fails so from right after the nth call named after; the test
// seam makes a call before it fails it, so the names it was given stay, and are cleared. Each save runs
// in a child that an alarm would end.
TEST_F(SavePairProcesses, ASearchForAFreeNameEnds) {
  struct Case {
    const char* what;
    bool pair;
    const char* after;  // null: from the start
    int nth;
    const char* call;
    std::string told;
  };
  const std::string refused = "Cannot write \"" + path("job.DAT") + "\": no new file can be made in the folder \"" +
                              dir_.string() + "\": File exists";
  const Case cases[] = {
      {"a write's temporary", false, nullptr, 0, "open",
       "Cannot write \"" + path("notes.txt") + "\": no new file can be made in the folder \"" + dir_.string() +
           "\": File exists"},
      {"the pair's lock file", true, "open", 1, "open", refused},
      {"the twin's temporary", true, "flock", 1, "open", refused},
      {"the kept copy", true, "close", 2, "link", "saved"},
  };
  write_all(path("notes.txt"), "the user's notes");
  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string told = text_from_child([&] {
      ::alarm(30);
      int seen = 0;
      if (k.after == nullptr) write_seam::set_call_failure(k.call, EEXIST, 1 << 30);
      write_seam::set_after_call([&](const char* call) {
        if (k.after != nullptr && std::strcmp(call, k.after) == 0 && ++seen == k.nth)
          write_seam::set_call_failure(k.call, EEXIST, 1 << 30);
      });
      const FileStatus st = k.pair ? save(b_) : write_file_atomically(path("notes.txt"), "new notes");
      return st.ok() ? std::string("saved") : st.message;
    });
    EXPECT_EQ(told, k.told);
    const std::string title = told == "saved" ? "Project B" : "Project A";
    EXPECT_EQ(titles_in(dir_), std::make_pair(title, title));
    EXPECT_EQ(read_all(path("notes.txt")), "the user's notes");
    EXPECT_EQ(lock_file(), "");
    for (const std::string& name : entries())
      if (name.starts_with(".borvane-")) std::filesystem::remove(path(name));
  }
}

// A new pair's lock file gets, for writers only, what a file newly made in its folder gets: 0666 less
// the umask, or the folder's default access list (the umask then does not apply). Seen in a save of a
// new pair killed right after it locked.
TEST_F(SavePairProcesses, ANewPairsLockFileGetsWhatANewFileGetsThere) {
  const std::string lock_here = lock_name();
  struct Case {
    const char* what;
    mode_t umask;
    const char* default_list;  // the folder's, "" for none
    mode_t mode;
    const char* list;
  };
  const Case cases[] = {
      {"umask 022", 022, "", 0600, ""},
      {"umask 002", 002, "", 0660, ""},
      {"a default access list", 022, "user::rw-,user:4002:rw-,user:4003:r--,group::r--,mask::rw-,other::r--", 0660,
       "user::rw-,user:4002:rw-,user:4003:---,group::---,mask::rw-,other::---"},
  };
  const std::string folder = path("new");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string list = list_bytes(k.default_list);
    if (*k.default_list != '\0' && ::setxattr(folder.c_str(), kDefaultList, list.data(), list.size(), 0) != 0)
      GTEST_SKIP() << "the file system refuses access lists: " << std::strerror(errno);
    const int status = in_child([&] {
      ::umask(k.umask);
      write_seam::set_after_call([](const char* call) {
        if (std::strcmp(call, "flock") == 0) ::raise(SIGKILL);
      });
      (void)save(b_, "new/job.BVN", "new/job.DAT");
    });
    ASSERT_TRUE(killed(status));
    const std::string lock = folder + "/" + lock_here;
    struct stat info {};
    ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, k.mode);
    EXPECT_EQ(list_text(attribute(lock, kAccessList)), k.list);
  }
}

}  // namespace
}  // namespace borvane::projectfile::test
