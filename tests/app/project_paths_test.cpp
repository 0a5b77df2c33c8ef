// Path rules of the file commands.

#include <gtest/gtest.h>

#include "app/project_paths.h"
#include "projectfile/project_paths.h"

namespace borvane::app {
namespace {

// Each pair is a chosen path and what Save As makes of it: ".BVN" is added only when the last name
// has no extension, so "/my.dir/B" gains it despite the dotted folder, while "b.bvn" and "B.txt"
// stay as given.
TEST(ProjectPaths, SaveAsAddsTheSuffixOnlyWithoutExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/work/B", "/work/B.BVN"},          {"/work/B.BVN", "/work/B.BVN"},
      {"/work/b.bvn", "/work/b.bvn"},      {"/my.dir/B", "/my.dir/B.BVN"},
      {"/work/B.txt", "/work/B.txt"},      {"B", "B.BVN"},
  };
  for (const auto& [chosen, path] : cases) EXPECT_EQ(save_as_path(chosen), path) << chosen;
}

// The directory keeps "/" only at the root; the twin keeps the stem's case, so "b.bvn" gives
// "b.DAT", and a name without extension gets ".DAT" added.
TEST(ProjectPaths, SaveAsNamesAndTwin) {
  // The names Save As records and the twin it writes first.
  struct Case {
    const char* path;
    const char* directory;
    const char* file_name;
    const char* twin;
  };
  const Case cases[] = {
      {"/work/jobs/B.BVN", "/work/jobs", "B.BVN", "/work/jobs/B.DAT"},
      {"/B.BVN", "/", "B.BVN", "/B.DAT"},
      {"/work/b.bvn", "/work", "b.bvn", "/work/b.DAT"},
      {"/work/x.y/abcd", "/work/x.y", "abcd", "/work/x.y/abcd.DAT"},
  };
  for (const Case& c : cases) {
    const auto parts = projectfile::split_project_path(c.path);
    EXPECT_EQ(parts.directory, c.directory) << c.path;
    EXPECT_EQ(parts.file_name, c.file_name) << c.path;
    EXPECT_EQ(projectfile::twin_path(c.path), c.twin) << c.path;
  }
}

// Trailing spaces are dropped before the extension is read, so "B.BVN   " gives "BVN"; paths under
// five characters, as "xBVN", give "Nul".
TEST(ProjectPaths, ExtensionIsCaseSensitiveAndNeedsFiveCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"/a/Job.BVN", "BVN"}, {"/a/job.bvn", "bvn"}, {"A.BVN", "BVN"},
      {"B.BVN   ", "BVN"},   {"BVN", "Nul"},        {"xBVN", "Nul"},
  };
  for (const auto& [path, ext] : cases) EXPECT_EQ(project_extension(path), ext) << path;
}

TEST(ProjectPaths, TitleAndManual) {
  EXPECT_EQ(project_window_title("/w/NewFile.BVN"), "Borvane  -  /w/NewFile.BVN");
  // Spaces around the given folder are trimmed; with no folder, the second argument's folder holds
  // the manual.
  EXPECT_EQ(user_manual_path(std::string("  /opt/borvane   "), "/home/u"),
            "/opt/borvane/User Manual for Borvane.pdf");
  EXPECT_EQ(user_manual_path(std::nullopt, "/home/u"), "/home/u/User Manual for Borvane.pdf");
}

}  // namespace
}  // namespace borvane::app
