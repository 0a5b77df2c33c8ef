// Saves of the pair against other processes and users: a save killed at any instant, the leftovers
// it leaves for the next save, two processes saving one pair, another user's files.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "projectfile/file_io.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;
using model::Results;

// Runs body in a forked child, which ends with _exit(0) when body returns, and waits for it; gives
// the wait status (and the child's pid).
template <typename Body>
int in_child(Body body, pid_t* child = nullptr) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (child) *child = pid;
  return status;
}

// Runs check in a forked child as user uid with primary group gid and the supplementary groups;
// gives its exit status: 0 when check held, 1 when not, kCannotChangeUser when the machine does not
// let the test change user.
constexpr int kCannotChangeUser = 77;
template <typename Check>
int as_user(uid_t uid, gid_t gid, const std::vector<gid_t>& groups, Check check) {
  const int status = in_child([&] {
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
      ::_exit(kCannotChangeUser);
    ::_exit(check() ? 0 : 1);
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes the calling process (a forked child) a mount namespace of its own, where it may mount file
// systems that no other process sees; false where the machine does not allow it.
bool own_mount_namespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    // Without the right to mount: a user namespace, in which the caller is root.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    auto put = [](const char* file, const std::string& text) {
      const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
      const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) ::close(fd);
      return done;
    };
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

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
  // The number of the first call named call in one save.
  int first_call(const std::string& call) {
    const std::vector<std::string> calls = calls_of_one_save();
    const auto at = std::find(calls.begin(), calls.end(), call);
    EXPECT_NE(at, calls.end()) << call;
    return static_cast<int>(at - calls.begin()) + 1;
  }
  // The titles the project file and the twin on disk hold.
  std::pair<std::string, std::string> titles_on_disk() {
    Project from_file = new_project();
    std::int32_t state = 0;
    auto results = std::make_unique<Results>();
    EXPECT_TRUE(read_project_file(path("job.BVN"), from_file, state, *results).ok());
    Project from_twin = new_project();
    EXPECT_TRUE(parse_project_text(read_all(path("job.DAT")), from_twin).ok());
    return {from_file.title.project_title, from_twin.title.project_title};
  }
  std::set<std::string> entry_set() const {
    const auto names = entries();
    return {names.begin(), names.end()};
  }

  std::unique_ptr<Results> results_;
  Project a_;
  Project b_;
  std::string old_bvn_, old_dat_, new_bvn_, new_dat_;
};

// A save killed right after each of its file calls in turn leaves each file wholly old or wholly new,
// and both read; the next save of the pair succeeds and leaves nothing of the program's beside them.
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

    const FileStatus next = save(b_);
    EXPECT_TRUE(next.ok()) << next.message;
    EXPECT_TRUE(read_all(path("job.BVN")) == new_bvn_);
    EXPECT_EQ(read_all(path("job.DAT")), new_dat_);
    EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
    write_all(path("job.BVN"), old_bvn_);
    write_all(path("job.DAT"), old_dat_);
  }
}

// The next save removes what a killed save of this pair left, and nothing else: not the files of
// another pair's killed save, not the user's own files, not the files of a process still alive. A
// kept copy of a live process is not counted as another hard link of the twin.
TEST_F(SavePairProcesses, NextSaveRemovesOnlyLeftoversOfThisPairFromDeadProcesses) {
  const std::vector<std::string> calls = calls_of_one_save();
  int last_link = 0;
  for (int n = 1; n <= static_cast<int>(calls.size()); ++n)
    if (calls[n - 1] == std::string("link")) last_link = n;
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
  ASSERT_EQ(this_pair.size(), 4u);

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
  const pid_t child = ::fork();
  if (child == 0) {
    bool stopped = false;
    write_seam::set_after_call([&](const char* call) {
      if (!stopped && std::strcmp(call, "rename") == 0) {
        stopped = true;
        ::raise(SIGSTOP);
      }
    });
    ::_exit(save(b_).ok() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(read_all(path("job.DAT")), new_dat_);
  EXPECT_TRUE(read_all(path("job.BVN")) == old_bvn_);
  EXPECT_EQ(titles_on_disk(), std::make_pair(std::string("Project A"), std::string("Project B")));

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
  EXPECT_EQ(titles_on_disk(), std::make_pair(std::string("Project C"), std::string("Project C")));
  EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
}

// The lock file of a save killed while it held the lock is no obstacle, and the next save removes
// it. Where no lock file can be made (a folder holds its name) the save goes ahead unlocked.
TEST_F(SavePairProcesses, LockFileLeftOrUnmakableIsNoObstacle) {
  ASSERT_TRUE(killed(save_killed_after(first_call("flock"), b_)));
  std::vector<std::string> names = entries();
  ASSERT_EQ(names.size(), 3u);
  const std::string lock = names.front();
  EXPECT_EQ(lock.rfind(".borvane-", 0), 0u) << lock;

  write_seam::set_lock_wait(std::chrono::milliseconds(100));
  FileStatus st = save(b_);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));

  ASSERT_EQ(::mkdir(path(lock).c_str(), 0755), 0);
  st = save(a_);
  EXPECT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entries(), (std::vector<std::string>{lock, "job.BVN", "job.DAT"}));
  EXPECT_TRUE(std::filesystem::is_directory(path(lock)));
  EXPECT_EQ(titles_on_disk(), std::make_pair(std::string("Project A"), std::string("Project A")));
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
      const auto [in_file, in_twin] = titles_on_disk();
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
    for (const std::string& file : {bvn, dat}) {
      write_all(file, read_all(path(file == bvn ? "job.BVN" : "job.DAT")));
      ASSERT_EQ(::chown(file.c_str(), kOwner, kShared), 0);
      ASSERT_EQ(::chmod(file.c_str(), c.file_mode), 0);
    }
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
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  constexpr int kNoMount = 77;
  const int status = in_child([&] {
    ::close(pipe_ends[0]);
    if (!own_mount_namespace() || ::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=4m") != 0)
      ::_exit(kNoMount);
    std::string failed;
    const std::string bvn = mount_point + "/job.BVN";
    const std::string dat = mount_point + "/job.DAT";
    if (!save_project_pair(bvn, dat, a_, 1, *results_, failed).ok()) ::_exit(2);
    if (::mount(nullptr, mount_point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(kNoMount);
    std::string messages;
    for (const std::string& name : {std::string("job"), std::string("new")}) {
      const FileStatus st = save_project_pair(mount_point + "/" + name + ".BVN", mount_point + "/" + name + ".DAT", b_,
                                              1, *results_, failed);
      messages += (st.ok() ? std::string("saved") : failed + ": " + st.message) + "\n";
    }
    (void)!::write(pipe_ends[1], messages.data(), messages.size());
    const bool unchanged = read_all(bvn) == old_bvn_ && read_all(dat) == old_dat_ &&
                           !std::filesystem::exists(mount_point + "/new.BVN");
    ::_exit(unchanged ? 0 : 3);
  });
  ::close(pipe_ends[1]);
  std::string messages;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) messages.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_ends[0]);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "the machine does not let the test mount a file system";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string reason = "the file system is read-only";
  EXPECT_EQ(messages, mount_point + "/job.DAT: Cannot write \"" + mount_point + "/job.DAT\": " + reason + "\n" +
                          mount_point + "/new.DAT: Cannot write \"" + mount_point + "/new.DAT\": " + reason + "\n");
}

}  // namespace
}  // namespace borvane::projectfile::test
