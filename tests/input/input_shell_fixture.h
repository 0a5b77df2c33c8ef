#pragma once

// The program on a new project, driven as a user would: fields found by their captions, typed into,
// buttons clicked, and the result commands read back.

#include "app/shell_fixture.h"
#include "kit/field_access.h"
#include "kit/graphics.h"

namespace borvane::input::test_support {

namespace kt = kit::testing;
using app::test_support::ShellTest;
namespace cmd = app::cmd;
namespace dlg = app::dlg;

class InputShellTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
    kt::clear_records();
    kt::clear_questions();
  }

  // The shown field of the dialog with that caption; fails the test when there is none.
  int field(int dialog, const std::string& caption) {
    const int id = kt::field_named(dialog, caption);
    EXPECT_NE(id, 0) << "no field \"" << caption << "\" in dialog " << dialog;
    return id;
  }
  std::string text_of(int dialog, const std::string& caption) { return kt::field_text(dialog, field(dialog, caption)); }
  void type(int dialog, const std::string& caption, const std::string& text) {
    EXPECT_TRUE(kt::type_into(dialog, field(dialog, caption), text)) << caption;
  }
  void press(int dialog, const std::string& caption) { click(dialog, field(dialog, caption)); }

  // Runs the analysis (the scripted core succeeds) and closes the end-of-analysis message.
  void run_analysis() {
    trigger(cmd::kRunAnalysis);
    click(dlg::kAnalyze, 1032);
    ASSERT_TRUE(all_result_commands(true));
  }

  // True when all fifteen result menu items and five pane buttons are enabled (on) or greyed (!on).
  static bool all_result_commands(bool on) {
    for (int id : app::kResultMenuItems)
      if (kt::command_enabled(id) != on) return false;
    for (int id : app::kResultToolbarButtons)
      if (kt::command_enabled(id) != on) return false;
    return true;
  }

  // The one message asked since the last clear, or a failure.
  kt::Question only_message() {
    const auto q = kt::questions();
    EXPECT_EQ(q.size(), 1u);
    return q.empty() ? kt::Question{} : q.front();
  }

  std::vector<std::string> sketch_texts() {
    std::vector<std::string> out;
    for (const auto& p : kit::graphics_testing::recorded_texts(kit::Target::field(124, 1140))) out.push_back(p.text);
    return out;
  }
};

}  // namespace borvane::input::test_support
