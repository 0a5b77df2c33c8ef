// Save as a pair: both files or neither, names and targets checked before a byte is written.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "projectfile/file_io.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

namespace fs = std::filesystem;
using model::Project;
using model::Results;

class SavePair : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    results_ = make_results(100, 50, 11);
    project_ = new_project();
    project_.title.project_title = "New content";
    write_all(path("job.BVN"), kOldProject);
    write_all(path("job.DAT"), kOldTwin);
  }
  void TearDown() override {
    write_seam::set_failure(write_seam::Failure::kNone);
    ScratchDir::TearDown();
  }
  FileStatus save(const std::string& name = "job.BVN", const std::string& twin = "job.DAT") {
    return save_project_pair(path(name), path(twin), project_, 1, *results_, failed_);
  }
  void expect_old_pair() {
    EXPECT_EQ(read_all(path("job.BVN")), kOldProject);
    EXPECT_EQ(read_all(path("job.DAT")), kOldTwin);
    EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
  }
  void expect_new_pair() {
    std::string bytes;
    std::string text;
    ASSERT_TRUE(encode_project_file(project_, 1, *results_, bytes).ok());
    ASSERT_TRUE(format_project_text(project_, text).ok());
    EXPECT_TRUE(read_all(path("job.BVN")) == bytes);
    EXPECT_EQ(read_all(path("job.DAT")), text);
  }

  static constexpr const char* kOldProject = "the old project file";
  static constexpr const char* kOldTwin = "the old text twin";
  Project project_;
  std::unique_ptr<Results> results_;
  std::string failed_;
};

// Every failure the write seam can make, at every stage of the pair, leaves both old files byte for
// byte, says so, and leaves no temporary file. The project file with results (94 534 bytes) takes
// two 64 KiB writes and the twin one, so the fourth write is the first that cannot fail.
TEST_F(SavePair, EveryFailureLeavesBothOldFiles) {
  using write_seam::Failure;
  struct Case {
    Failure failure;
    int n;
    const char* failed;
  };
  const Case cases[] = {
      {Failure::kNthWrite, 1, "job.DAT"},   {Failure::kNthWrite, 2, "job.BVN"},
      {Failure::kNthWrite, 3, "job.BVN"},   {Failure::kMidway, 0, "job.DAT"},
      {Failure::kSync, 0, "job.DAT"},       {Failure::kSecondFile, 0, "job.BVN"},
      {Failure::kRename, 0, "job.DAT"},     {Failure::kSecondRename, 0, "job.BVN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.failure) << " " << c.n);
    write_seam::set_failure(c.failure, c.n);
    const FileStatus st = save();
    write_seam::set_failure(Failure::kNone);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.code, FileStatus::Code::kWrite);
    EXPECT_EQ(failed_, path(c.failed));
    EXPECT_NE(st.message.find(path(c.failed)), std::string::npos) << st.message;
    expect_old_pair();
  }
  write_seam::set_failure(Failure::kNthWrite, 4);
  EXPECT_TRUE(save().ok());
  expect_new_pair();
  EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));
}

TEST_F(SavePair, SecondRenameOfANewPairLeavesNoFile) {
  write_seam::set_failure(write_seam::Failure::kSecondRename);
  EXPECT_FALSE(save("new.BVN", "new.DAT").ok());
  expect_old_pair();
}

// When the first file cannot be put back, the message says which file holds what and where the
// old content is.
TEST_F(SavePair, FailedRollbackSaysWhichFileHoldsWhat) {
  write_seam::set_failure(write_seam::Failure::kRollback);
  const FileStatus st = save();
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("\"" + path("job.DAT") + "\" could not be put back: it holds the new project while \"" +
                            path("job.BVN") + "\" holds the old one"),
            std::string::npos)
      << st.message;
  EXPECT_EQ(read_all(path("job.BVN")), kOldProject);
  const auto kept = st.message.rfind(dir_.string());
  ASSERT_NE(kept, std::string::npos);
  EXPECT_EQ(read_all(st.message.substr(kept, st.message.size() - kept - 1)), kOldTwin);
}

// Names that cannot be created are refused before anything is written, naming the problem. A twin
// name that is the project file, by a link or by another path, is refused as the same file.
TEST_F(SavePair, BadNamesAreRefusedBeforeAnyByteIsWritten) {
  fs::create_directory(path("folder.DAT"));
  fs::create_directory(path("sub"));
  fs::create_symlink("./job.BVN", path("link.DAT"));
  fs::create_symlink("./new.BVN", path("new-link.DAT"));  // neither exists yet
  struct Case {
    std::string name;
    std::string twin;
    std::string failed;
    std::string reason;
  };
  const std::string long_name(255, 'n');  // the longest name; its twin name is 259 bytes
  const Case cases[] = {
      {long_name, long_name + ".DAT", long_name + ".DAT", "the name is too long for the file system"},
      {"folder.BVN", "folder.DAT", "folder.DAT", "a folder of that name exists"},
      {"none/x.BVN", "none/x.DAT", "none/x.DAT", "the folder \"" + path("none") + "\" does not exist"},
      {"job.BVN", "job.BVN", "job.BVN", "it is the same file as"},
      {"job.BVN", "link.DAT", "job.BVN", "it is the same file as \"" + path("link.DAT") + "\""},
      {"job.BVN", "sub/../job.BVN", "job.BVN", "it is the same file as"},
      {"new.BVN", "new-link.DAT", "new.BVN", "it is the same file as"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileStatus st = save(c.name, c.twin);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(failed_, path(c.failed));
    EXPECT_NE(st.message.find(c.reason), std::string::npos) << st.message;
    EXPECT_EQ(read_all(path("job.BVN")), kOldProject);
    EXPECT_EQ(read_all(path("job.DAT")), kOldTwin);
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"folder.DAT", "job.BVN", "job.DAT", "link.DAT", "new-link.DAT", "sub"}));
  }
}

// Existing targets: read-only refused (by the mode bits, so also for root), permission bits kept, a
// symbolic link followed and kept, a file with other hard links refused, a file-size limit
// reported.
TEST_F(SavePair, ExistingTargetsAreRespected) {
  // Read-only.
  ASSERT_EQ(::chmod(path("job.BVN").c_str(), 0444), 0);
  FileStatus st = save();
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("the file is read-only"), std::string::npos) << st.message;
  EXPECT_EQ(failed_, path("job.BVN"));
  expect_old_pair();

  // Permission bits of each file kept.
  ASSERT_EQ(::chmod(path("job.BVN").c_str(), 0640), 0);
  ASSERT_EQ(::chmod(path("job.DAT").c_str(), 0604), 0);
  ASSERT_TRUE(save().ok());
  expect_new_pair();
  EXPECT_EQ(fs::status(path("job.BVN")).permissions(), static_cast<fs::perms>(0640));
  EXPECT_EQ(fs::status(path("job.DAT")).permissions(), static_cast<fs::perms>(0604));

  // A symbolic link to a file in another folder: the link stays, its target gets the project.
  fs::create_directory(path("real"));
  write_all(path("real/target.BVN"), kOldProject);
  fs::create_symlink("real/target.BVN", path("link.BVN"));
  ASSERT_TRUE(save("link.BVN", "link.DAT").ok());
  EXPECT_TRUE(fs::is_symlink(path("link.BVN")));
  std::string bytes;
  ASSERT_TRUE(encode_project_file(project_, 1, *results_, bytes).ok());
  EXPECT_TRUE(read_all(path("real/target.BVN")) == bytes);
  EXPECT_EQ(fs::directory_iterator(path("real")) == fs::directory_iterator(), false);
  EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), fs::directory_iterator()), 1);

  // Another hard link: refused, both names keep the old content.
  write_all(path("job.BVN"), kOldProject);
  write_all(path("job.DAT"), kOldTwin);
  fs::create_hard_link(path("job.BVN"), path("real/other-name.BVN"));
  st = save();
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("other hard links"), std::string::npos) << st.message;
  EXPECT_EQ(read_all(path("real/other-name.BVN")), kOldProject);
  fs::remove(path("real/other-name.BVN"));
  fs::remove_all(path("real"));
  fs::remove(path("link.BVN"));
  fs::remove(path("link.DAT"));
  expect_old_pair();
}

// A failed sync of the folder after the renames is reported as a failed write, naming the reason,
// though the new files are then in place; so is a failed sync after a single file's rename.
TEST_F(SavePair, FailedFolderSyncIsReported) {
  write_seam::set_failure(write_seam::Failure::kFolderSync);
  FileStatus st = save();
  EXPECT_FALSE(st.ok());
  EXPECT_EQ(st.code, FileStatus::Code::kWrite);
  EXPECT_EQ(failed_, path("job.DAT"));
  EXPECT_NE(st.message.find("\"" + path("job.DAT") + "\": " + std::strerror(EIO)), std::string::npos) << st.message;
  expect_new_pair();
  EXPECT_EQ(entries(), (std::vector<std::string>{"job.BVN", "job.DAT"}));

  st = write_project_file(path("job.BVN"), project_, 1, *results_);
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("\"" + path("job.BVN") + "\": " + std::strerror(EIO)), std::string::npos) << st.message;
}

// A file-size limit below the file's size: the write fails with EFBIG instead of ending the
// program by SIGXFSZ, and both old files stay.
TEST_F(SavePair, FileSizeLimitIsAReportedFailure) {
  ignore_file_size_signal();
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit low = old;
  low.rlim_cur = 4096;  // the twin (about 2 KB) fits, the project file (94 534 bytes) does not
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
  const FileStatus st = save();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
  EXPECT_FALSE(st.ok());
  EXPECT_EQ(failed_, path("job.BVN"));
  EXPECT_NE(st.message.find(std::strerror(EFBIG)), std::string::npos) << st.message;
  expect_old_pair();
}

}  // namespace
}  // namespace borvane::projectfile::test
