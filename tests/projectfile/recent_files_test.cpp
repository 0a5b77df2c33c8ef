/*
 * Tests the recent-files list, kept in a SettingsStore as RecentFile1 to RecentFile4.
 * update_recent_files moves the saved path to the front and puts all four values.
 * read_recent_files loads them, counts those present and writes empty values for the absent ones.
 * recent_menu_state turns the list into menu text. MemoryStore keeps the values in a map and can
 * refuse every put. The path tests cover twin_path and the splitting of a project path into
 * directory and file name.
 */
#include <gtest/gtest.h>

#include <map>

#include "projectfile/project_paths.h"
#include "projectfile/recent_files.h"

namespace borvane::projectfile {
namespace {

// The user's settings in memory; can refuse every write, as a locked store would.
class MemoryStore : public SettingsStore {
 public:
  // An absent name gives nullopt, which is kept apart from an empty stored value.
  std::optional<std::string> get(const std::string& name) override {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool put(const std::string& name, const std::string& value) override {
    // Counted before the refusal, so a test can see writes that were attempted and refused.
    ++puts;
    if (read_only) return false;
    values[name] = value;
    return true;
  }
  std::map<std::string, std::string> values;
  bool read_only = false;
  int puts = 0;
};

model::RecentFiles list_of(std::array<std::string, 4> paths) {
  model::RecentFiles r;
  r.paths = std::move(paths);
  return r;
}

TEST(RecentFiles, SavingMovesThePathToTheFront) {
  struct Case {
    const char* saved;
    std::array<std::string, 4> expected;
  };
  // "C" leaves its slot and the paths before it shift down one. A new "E" pushes "D" off the end,
  // and a path already first stays put.
  const Case cases[] = {
      {"C", {"C", "A", "B", "D"}},
      {"E", {"E", "A", "B", "C"}},
      {"A", {"A", "B", "C", "D"}},
      {"D", {"D", "A", "B", "C"}},
      {"B  ", {"B  ", "A", "C", "D"}},  // trailing blanks do not count in matching, but are kept
      {"a", {"a", "A", "B", "C"}},    // another spelling is another entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    MemoryStore store;
    auto recent = list_of({"A", "B", "C", "D"});
    update_recent_files(recent, c.saved, store);
    EXPECT_EQ(recent.paths, c.expected);
    EXPECT_EQ(recent.file_count, 4);
    // Every update writes all four slots, not just the changed ones.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(store.values["RecentFile" + std::to_string(k)], c.expected[k - 1]);
  }
}

TEST(RecentFiles, FirstRunCreatesFourEmptyValuesAndGreysTheSubmenu) {
  MemoryStore store;
  model::RecentFiles recent;
  // A first read finds no values and writes four empty ones.
  read_recent_files(recent, store);
  EXPECT_EQ(recent.file_count, 0);
  EXPECT_EQ(store.values.size(), 4u);
  for (const auto& [name, value] : store.values) EXPECT_EQ(value, "") << name;
  const RecentMenuState menu = recent_menu_state(recent);
  EXPECT_FALSE(menu.submenu_enabled);
  EXPECT_FALSE(menu.set_checks);
  // nullopt means the item's text is left as it was.
  for (const auto& text : menu.item_text) EXPECT_FALSE(text.has_value());

  // After the first save: four items, the empty slots as their access-key prefix only.
  update_recent_files(recent, "/home/eng/Pier 4.BVN", store);
  read_recent_files(recent, store);
  // The count is now 4 because all four values exist, even the empty ones.
  EXPECT_EQ(recent.file_count, 4);
  const RecentMenuState after = recent_menu_state(recent);
  EXPECT_TRUE(after.submenu_enabled);
  EXPECT_TRUE(after.set_checks);
  EXPECT_EQ(after.item_text[0], "&1 /home/eng/Pier 4.BVN");
  EXPECT_EQ(after.item_text[1], "&2 ");
  EXPECT_EQ(after.item_text[2], "&3 ");
  EXPECT_EQ(after.item_text[3], "&4 ");
}

TEST(RecentFiles, PartlyStoredListShowsOnlyTheValuesThatExist) {
  MemoryStore store;
  store.values = {{"RecentFile1", "/a.BVN"}, {"RecentFile2", "/b.BVN"}};
  model::RecentFiles recent = list_of({"x", "y", "z", "w"});
  read_recent_files(recent, store);
  // Only the two stored names count; the other two slots are cleared to "".
  EXPECT_EQ(recent.file_count, 2);
  EXPECT_EQ(recent.paths, (std::array<std::string, 4>{"/a.BVN", "/b.BVN", "", ""}));
  EXPECT_EQ(store.values["RecentFile3"], "");
  const RecentMenuState menu = recent_menu_state(recent);
  EXPECT_EQ(menu.item_text[1], "&2 /b.BVN");
  EXPECT_FALSE(menu.item_text[2].has_value());  // keeps its previous text
}

TEST(RecentFiles, AmpersandsAreDoubledAndLongPathsKeptWhole) {
  MemoryStore store;
  model::RecentFiles recent;
  const std::string long_path = "/" + std::string(291, 'p') + "/job.BVN";
  ASSERT_EQ(long_path.size(), 300u);  // longer than the 256 characters of the old slots
  update_recent_files(recent, long_path, store);
  update_recent_files(recent, "/work/R&D/a&b.BVN", store);
  read_recent_files(recent, store);
  EXPECT_EQ(recent.paths[1], long_path);
  const RecentMenuState menu = recent_menu_state(recent);
  // '&' is doubled in the menu text so it shows literally instead of marking an access key; the
  // stored path keeps single ampersands.
  EXPECT_EQ(menu.item_text[0], "&1 /work/R&&D/a&&b.BVN");
  EXPECT_EQ(menu.item_text[1], "&2 " + long_path);
  // The long path matches itself when saved again.
  update_recent_files(recent, long_path, store);
  EXPECT_EQ(recent.paths[0], long_path);
  EXPECT_EQ(recent.paths[1], "/work/R&D/a&b.BVN");
  EXPECT_EQ(recent.paths[2], "");
}

TEST(RecentFiles, AStoreThatCannotWriteIsIgnored) {
  MemoryStore store;
  store.read_only = true;
  auto recent = list_of({"A", "B", "C", "D"});
  update_recent_files(recent, "C", store);
  EXPECT_EQ(recent.paths, (std::array<std::string, 4>{"C", "A", "B", "D"}));
  // All four puts were attempted and refused, yet the list in memory is still reordered.
  EXPECT_EQ(store.puts, 4);
  read_recent_files(recent, store);  // the store shows what it holds: nothing
  EXPECT_EQ(recent.file_count, 0);
}

TEST(ProjectPaths, TwinPath) {
  struct Case {
    const char* project;
    const char* twin;
  };
  const Case cases[] = {
      {"/work/Pier.BVN", "/work/Pier.DAT"},
      {"/work/pier.bvn", "/work/pier.DAT"},
      {"/work/pier.Bvn", "/work/pier.DAT"},
      {"/work/pier", "/work/pier.DAT"},
      {"/work/pier.DAT", "/work/pier.DAT.DAT"},  // never the project file itself
      {"/work/pier.txt", "/work/pier.txt.DAT"},  // never an unrelated file
      {"/site.v2/pier", "/site.v2/pier.DAT"},    // a dot in a folder name
      {"/site.BVN/pier", "/site.BVN/pier.DAT"},
      {"NewFile.BVN", "NewFile.DAT"},
      {"abcd", "abcd.DAT"},
      {".BVN", ".DAT"},
      {"", ".DAT"},
  };
  // Only a final .BVN extension, in any letter case, is replaced by .DAT; anything else gets .DAT
  // appended. A dot in a folder name is not an extension.
  for (const Case& c : cases) EXPECT_EQ(twin_path(c.project), c.twin) << c.project;
}

TEST(ProjectPaths, FileNameAfterTheDirectory) {
  // Inside the directory the result is the relative path; otherwise it is the last path component.
  // "/work/jobsB.BVN" shares the prefix without a separator, so it is not inside.
  EXPECT_EQ(file_name_in_directory("/work/jobs/B.BVN", "/work/jobs"), "B.BVN");
  EXPECT_EQ(file_name_in_directory("/B.BVN", "/"), "B.BVN");
  EXPECT_EQ(file_name_in_directory("/work/jobs/sub/B.BVN", "/work/jobs"), "sub/B.BVN");
  EXPECT_EQ(file_name_in_directory("/other/B.BVN", "/work/jobs"), "B.BVN");
  EXPECT_EQ(file_name_in_directory("/work/jobsB.BVN", "/work/jobs"), "jobsB.BVN");  // not inside
  const PathParts parts = split_project_path("/work/jobs/B.BVN");
  EXPECT_EQ(parts.directory, "/work/jobs");
  EXPECT_EQ(parts.file_name, "B.BVN");
  // A file at the root keeps "/" as its directory, and a bare name has an empty one.
  EXPECT_EQ(split_project_path("/B.BVN").directory, "/");
  EXPECT_EQ(split_project_path("B.BVN").directory, "");
}

}  // namespace
}  // namespace borvane::projectfile
