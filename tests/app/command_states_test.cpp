// Which result commands are enabled after opening a stored project and after a run.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/shell.h"
#include "app/command_states.h"

namespace borvane::app {
namespace {

// Maps each id to its enabled flag, failing when an id is listed twice; for a duplicate, the later
// value is kept.
std::map<int, bool> as_map(const std::vector<CommandState>& states) {
  std::map<int, bool> m;
  for (const auto& s : states) {
    EXPECT_EQ(m.count(s.id), 0u) << "listed twice: " << s.id;
    m[s.id] = s.enabled;
  }
  return m;
}

// Every state list is checked against this set of the result menu items and toolbar buttons taken
// together.
std::set<int> all_twenty() {
  std::set<int> ids(kResultMenuItems.begin(), kResultMenuItems.end());
  ids.insert(kResultToolbarButtons.begin(), kResultToolbarButtons.end());
  return ids;
}

// These are disabled for methods 1 and 2 and after runs with status 100 or 200; method 3 and
// status 400 enable them.
const std::set<int> kLoadTransferOnly = {40030, 40036, 40046, 40102, 40114, 40109};

TEST(CommandStates, StoredResultsByMethod) {
  struct Case {
    int results_state;
    int method;
    std::set<int> enabled;
  };
  std::set<int> fleming = all_twenty();
  for (int id : kLoadTransferOnly) fleming.erase(id);
  // Only results_state 1 enables anything. Methods 0 and 7, and states 0 and -1, leave every
  // listed command disabled.
  const Case cases[] = {
      {1, 1, fleming}, {1, 2, fleming}, {1, 3, all_twenty()}, {1, 0, {}}, {1, 7, {}},
      {0, 3, {}},      {-1, 3, {}},     {0, 1, {}},
  };
  for (const Case& c : cases) {
    const auto m = as_map(stored_result_command_states(c.results_state, c.method));
    // Each list must name all twenty commands, whether enabled or disabled.
    ASSERT_EQ(m.size(), 20u);
    for (const auto& [id, on] : m) {
      EXPECT_EQ(on, c.enabled.count(id) == 1) << "state " << c.results_state << " method " << c.method << " id " << id;
    }
  }
  // Fleming or Kulhawy-Carter: 14 enabled (12 menu items, 2 buttons).
  EXPECT_EQ(fleming.size(), 14u);
}

TEST(CommandStates, AfterARunByStatus) {
  const std::set<int> thirteen = {40030, 40036, 40052, 40053, 40014, 40054, 40015,
                                  40055, 40048, 40057, 40049, 40047, 40050};
  struct Case {
    int status;
    std::set<int> on;
    std::set<int> off;
  };
  std::set<int> on_all = all_twenty();
  std::set<int> on_fleming = all_twenty();
  for (int id : kLoadTransferOnly) on_fleming.erase(id);
  std::set<int> on_failed = thirteen;
  on_failed.insert({40103, 40102, 40114});
  // The failure cases expect off to be empty, so those lists hold only the sixteen enabled ids.
  const Case cases[] = {
      {100, on_fleming, kLoadTransferOnly},
      {200, on_fleming, kLoadTransferOnly},
      {400, on_all, {}},
      // A failed run or check enables the thirteen items and three buttons and leaves the rest.
      {101, on_failed, {}},
      {201, on_failed, {}},
      {401, on_failed, {}},
  };
  for (const Case& c : cases) {
    const auto m = as_map(run_result_command_states(c.status));
    std::set<int> on, off;
    // The list is split by flag so that both the enabled and the disabled sets are compared
    // exactly.
    for (const auto& [id, enabled] : m) (enabled ? on : off).insert(id);
    EXPECT_EQ(on, c.on) << c.status;
    EXPECT_EQ(off, c.off) << c.status;
  }
}

TEST(CommandStates, GreyListsAllTwenty) {
  // Every listed command must be disabled.
  const auto m = as_map(all_result_commands_grey());
  EXPECT_EQ(m.size(), 20u);
  for (const auto& [id, on] : m) EXPECT_FALSE(on) << id;
}

}  // namespace
}  // namespace borvane::app
