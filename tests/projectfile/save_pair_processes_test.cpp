// Saves of the pair against other processes: a save killed at any instant, the leftovers it leaves
// for the next save.

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>
#include <vector>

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
  ASSERT_EQ(other_pair.size(), 7u);  // two pairs, two temporaries and a kept copy

  pid_t child = 0;
  ASSERT_TRUE(killed(save_killed_after(last_link, b_, "job.BVN", "job.DAT", &child)));
  std::vector<std::string> this_pair;
  for (const std::string& name : entries())
    if (!other_pair.count(name)) this_pair.push_back(name);
  ASSERT_EQ(this_pair.size(), 3u);

  // The kept copy (the twin's second name) and one temporary now belong to a live process.
  struct stat twin {};
  ASSERT_EQ(::stat(path("job.DAT").c_str(), &twin), 0);
  ASSERT_EQ(twin.st_nlink, 2u);
  std::string kept;
  std::string temporary;
  for (const std::string& name : this_pair) {
    struct stat info {};
    ASSERT_EQ(::stat(path(name).c_str(), &info), 0);
    (info.st_ino == twin.st_ino ? kept : temporary) = name;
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

}  // namespace
}  // namespace borvane::projectfile::test
