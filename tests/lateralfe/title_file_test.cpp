/*
 * Checks write_title_file, which writes a project title as five blank-padded text records at fixed
 * offsets and logs each text and its written byte count to a debug sink. The fixture makes a fresh
 * folder under the system temporary directory for each test and removes it afterwards. Its helpers
 * read and write whole files and list the folder, so a test can show that a failed write keeps the
 * old contents and leaves no extra file behind. The projectfile write seam is switched on around
 * one call to make a write fail partway through.
 */
#include "lateralfe/tools/title_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "projectfile/file_io.h"

namespace borvane::lateralfe {
namespace {

namespace fs = std::filesystem;

class TitleFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX of a writable buffer in place, so the string's own data
    // is passed and the changed string becomes the folder path; a null return fails the setup
    // before dir_ is set.
    std::string tmpl = (fs::temp_directory_path() / "borvane-title-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  // remove_all deletes the folder together with every file a test left in it, so no test sees
  // another test's files.
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string read_all(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void write_all(const std::string& file, const std::string& bytes) {
    // An ofstream opened this way truncates any existing file, so write_all always replaces the
    // contents.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    // Only bare file names are collected, so a comparison does not depend on where the temporary
    // folder is.
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

model::ProjectTitle sample_title() {
  model::ProjectTitle t;
  t.project_title = "Bridge pier 4";
  t.job_number = "J-1021";
  t.date = "14/12/2026";
  t.design_engineer = "A. Engineer";
  // Exactly 64 characters, so this text fills its logged width with no blank padding.
  t.description = std::string(64, 'd');  // a full-width text
  // A marker that is searched for in the written bytes, to show the client field is never written.
  t.client = "CLIENT-NOT-WRITTEN";
  return t;
}

struct Recorder {
  std::vector<std::string> lines;
  // Each text becomes one line and each integer one "caption=value" line, so the test compares
  // plain strings in call order.
  model::DebugSink sink() {
    model::DebugSink s;
    s.log_text = [this](const std::string& t) { lines.push_back(t); };
    s.log_integer = [this](const std::string& c, std::int32_t v) {
      lines.push_back(c + "=" + std::to_string(v));
    };
    return s;
  }
};

TEST_F(TitleFile, RecordsAtTheirOffsetsReplacingALongerFile) {
  const std::string file = path("title.bin");
  write_all(file, std::string(5000, 'x'));  // a longer old file
  Recorder rec;
  // Blanks around the path show that the writer trims it before opening.
  const auto st = write_title_file(sample_title(), "  " + file + "  ", rec.sink());
  ASSERT_TRUE(st.ok()) << st.message;
  const std::string bytes = read_all(file);
  // 4 x 128 + 512 = 1024 bytes, so the old 5000-byte file was truncated rather than partly
  // overwritten.
  ASSERT_EQ(bytes.size(), 1024u);
  // Pads text with blanks to width; width must not be smaller than the text, or the size
  // subtraction wraps around.
  auto record = [](const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), ' ');
  };
  EXPECT_EQ(bytes.substr(0, 128), record("Bridge pier 4", 128));
  EXPECT_EQ(bytes.substr(128, 128), record("J-1021", 128));
  EXPECT_EQ(bytes.substr(256, 128), record("14/12/2026", 128));
  EXPECT_EQ(bytes.substr(384, 128), record("A. Engineer", 128));
  EXPECT_EQ(bytes.substr(512, 512), record(std::string(64, 'd'), 512));
  EXPECT_EQ(bytes.find("CLIENT"), std::string::npos);

  // Each text blank-filled to 64 characters, then its count: 512 after every text.
  ASSERT_EQ(rec.lines.size(), 10u);
  EXPECT_EQ(rec.lines[0], record("Bridge pier 4", 64));
  EXPECT_EQ(rec.lines[8], std::string(64, 'd'));
  // Odd indices hold the counts that follow each text line.
  for (std::size_t i = 1; i < 10; i += 2) EXPECT_EQ(rec.lines[i], "NWRITTEN=512") << i;
}

TEST_F(TitleFile, FailuresLeaveTheOldFileAndReportMinusOne) {
  const std::string file = path("keep.bin");
  write_all(file, "old title file");

  Recorder blank;
  // A path of nothing but blanks is refused, yet all ten lines are still logged, each count as -1.
  const auto st_blank = write_title_file(sample_title(), std::string(256, ' '), blank.sink());
  EXPECT_FALSE(st_blank.ok());
  EXPECT_FALSE(st_blank.message.empty());
  ASSERT_EQ(blank.lines.size(), 10u);
  for (std::size_t i = 1; i < 10; i += 2) EXPECT_EQ(blank.lines[i], "NWRITTEN=-1");

  // The failure setting is shared by the whole process, so it is reset right after the one call it
  // is meant for.
  projectfile::write_seam::set_failure(projectfile::write_seam::Failure::kMidway);
  Recorder failed;
  const auto st_failed = write_title_file(sample_title(), file, failed.sink());
  projectfile::write_seam::set_failure(projectfile::write_seam::Failure::kNone);
  EXPECT_FALSE(st_failed.ok());
  EXPECT_EQ(failed.lines[9], "NWRITTEN=-1");
  EXPECT_EQ(read_all(file), "old title file");
  // Only the original name remains, so no partly written file was left in the folder.
  EXPECT_EQ(entries(), std::vector<std::string>{"keep.bin"});  // no temporary file left behind

  // A folder in the path that does not exist: reported, nothing created.
  EXPECT_FALSE(write_title_file(sample_title(), path("no/such/folder.bin")).ok());
}

}  // namespace
}  // namespace borvane::lateralfe
