// The save question before unsaved work could be lost: New, Open, a recent item and Exit (menu and close
// box), against a stored file that equals the model, differs from it or cannot be read, answered Yes, No
// or Cancel; and a Yes whose write fails.

#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

enum class Op { kNew, kOpen, kRecent, kExitMenu, kExitCloseBox };
enum class Stored { kEqual, kDiffering, kUnreadable, kUnwritable };

const char* op_name(Op op) {
  switch (op) {
    case Op::kNew: return "New";
    case Op::kOpen: return "Open";
    case Op::kRecent: return "Recent";
    case Op::kExitMenu: return "ExitMenu";
    case Op::kExitCloseBox: return "ExitCloseBox";
  }
  return "";
}
const char* stored_name(Stored s) {
  switch (s) {
    case Stored::kEqual: return "Equal";
    case Stored::kDiffering: return "Differing";
    case Stored::kUnreadable: return "Unreadable";
    case Stored::kUnwritable: return "Unwritable";
  }
  return "";
}
const char* answer_name(kit::Answer a) {
  return a == kit::Answer::yes ? "Yes" : (a == kit::Answer::no ? "No" : "Cancel");
}

using Case = std::tuple<Op, Stored, kit::Answer>;

class SaveQuestion : public ShellTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SaveQuestion, AsksAndActsOnTheAnswer) {
  const auto [op, stored, answer] = GetParam();
  fs::create_directory(path("other"));
  const fs::path b = path("other") / "B.BVN";
  write_other_project(b, "Project B");
  ASSERT_TRUE(kit::settings_put("RecentFile1", b.string()));

  start_new_project();
  // A successful run stores results in the file, so that a Yes visibly writes without them.
  outcome_ = {0, 400, true};
  trigger(cmd::kRunAnalysis);
  click(dlg::kAnalyze, 1032);  // the Analyze dialog blocks the other windows until its OK
  ASSERT_EQ(read_file(new_file()).size(), 1570u + 92964u);
  ASSERT_EQ(shell_->state.results_state, 1);
  const std::string title_before = kt::window_title(kMainWindow);

  switch (stored) {
    case Stored::kEqual: break;
    case Stored::kDiffering: write_other_project(new_file(), "Replaced behind the program"); break;
    case Stored::kUnreadable: fs::remove(new_file()); break;
    case Stored::kUnwritable:
      fs::remove(new_file());
      fs::create_directory(new_file());
      break;
  }
  const bool existed = fs::is_regular_file(new_file());
  const std::string bytes_before = existed ? read_file(new_file()) : std::string();

  const bool asks = stored != Stored::kEqual;
  if (asks) kt::answer_message_box(answer);
  if (stored == Stored::kUnwritable && answer == kit::Answer::yes) kt::answer_message_box(kit::Answer::ok);
  if (op == Op::kOpen) kt::answer_open_file(b.string());
  kt::clear_questions();

  switch (op) {
    case Op::kNew: trigger(cmd::kNew); break;
    case Op::kOpen: trigger(cmd::kOpen); break;
    case Op::kRecent: trigger(cmd::kRecentFirst); break;
    case Op::kExitMenu: trigger(cmd::kExit); break;
    case Op::kExitCloseBox:
      ASSERT_TRUE(kt::request_close(kMainWindow));
      pump();
      break;
  }

  EXPECT_EQ(questions_titled("Saving File Confirm"), asks ? 1 : 0);
  for (const auto& q : kt::questions()) {
    if (q.title != "Saving File Confirm") continue;
    EXPECT_EQ(q.text, "Do you want to save the changes to the input file?");
    EXPECT_EQ(q.buttons, kit::Buttons::yes_no_cancel);
    EXPECT_EQ(q.icon, kit::Icon::question);
    EXPECT_EQ(q.default_button, 1);
  }

  const bool write_failed = stored == Stored::kUnwritable && answer == kit::Answer::yes;
  const bool goes_on = !asks || answer == kit::Answer::no || (answer == kit::Answer::yes && !write_failed);
  EXPECT_EQ(questions_titled("Borvane"), write_failed ? 1 : 0);

  // The stored file: written without results after Yes, otherwise untouched.
  if (asks && answer == kit::Answer::yes && !write_failed) {
    EXPECT_EQ(read_file(new_file()).size(), 1570u);
    EXPECT_EQ(shell_->state.results_state, 0);
    const auto& recent = shell_->state.recent_files.paths;
    EXPECT_NE(std::find(recent.begin(), recent.end(), new_file()), recent.end());
  } else if (existed) {
    EXPECT_EQ(read_file(new_file()), bytes_before);
  } else {
    EXPECT_FALSE(fs::is_regular_file(new_file()));
  }

  switch (op) {
    case Op::kNew:
      EXPECT_EQ(kit::dialog_is_shown(dlg::kStart), goes_on);
      EXPECT_EQ(kt::window_title(kMainWindow), title_before);
      break;
    case Op::kOpen:
    case Op::kRecent:
      EXPECT_EQ(kt::window_title(kMainWindow), goes_on ? "Borvane  -  " + b.string() : title_before);
      EXPECT_EQ(shell_->state.file_names.file_path, goes_on ? b.string() : new_file());
      break;
    case Op::kExitMenu:
    case Op::kExitCloseBox:
      EXPECT_EQ(program_ended(), goes_on);
      if (goes_on) {
        EXPECT_EQ(kit::exit_status(), 0);
      }
      break;
  }
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (Op op : {Op::kNew, Op::kOpen, Op::kRecent, Op::kExitMenu, Op::kExitCloseBox}) {
    cases.emplace_back(op, Stored::kEqual, kit::Answer::cancel);
    for (Stored s : {Stored::kDiffering, Stored::kUnreadable}) {
      for (kit::Answer a : {kit::Answer::yes, kit::Answer::no, kit::Answer::cancel}) cases.emplace_back(op, s, a);
    }
    cases.emplace_back(op, Stored::kUnwritable, kit::Answer::yes);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, SaveQuestion, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           const Stored stored = std::get<1>(info.param);
                           return std::string(op_name(std::get<0>(info.param))) + "_" + stored_name(stored) +
                                  "_" +
                                  (stored == Stored::kEqual ? "NoQuestion" : answer_name(std::get<2>(info.param)));
                         });

// A number typed into the input panel and not applied is an unsaved edit: New asks about it, Yes
// applies and saves it (a refused number keeps the project), No drops it, Cancel keeps it typed.
struct TypedCase {
  const char* typed;
  kit::Answer answer;
  bool asks;
  bool goes_on;
  double stored_diameter;  // in the file afterwards (m)
  const char* name;
};

class TypedPanelEdit : public ShellTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedPanelEdit, NewAsksAboutItAndActsOnTheAnswer) {
  const TypedCase c = GetParam();
  constexpr int kDiameter = 1061;
  start_new_project();
  ASSERT_EQ(projectfile::compare_with_project_file(new_file(), shell_->project), 0);
  const std::string bytes_before = read_file(new_file());
  ASSERT_TRUE(kt::type_into(dlg::kPilePanel, kDiameter, c.typed));
  if (c.asks) kt::answer_message_box(c.answer);
  if (c.asks && std::string(c.typed) == "abc") kt::answer_message_box(kit::Answer::ok);  // the refusal
  kt::clear_questions();

  trigger(cmd::kNew);

  EXPECT_EQ(questions_titled("Saving File Confirm"), c.asks ? 1 : 0);
  EXPECT_EQ(kit::dialog_is_shown(dlg::kStart), c.goes_on);
  model::Project stored;
  std::int32_t results_state = 0;
  model::Results results;
  ASSERT_TRUE(projectfile::read_project_file(new_file(), stored, results_state, results).ok());
  // The file holds the diameter in single precision.
  EXPECT_FLOAT_EQ(static_cast<float>(stored.pile.section_dim[0]), static_cast<float>(c.stored_diameter));
  if (c.stored_diameter == 0.6) {
    EXPECT_EQ(read_file(new_file()), bytes_before);
  }
  // The text twin beside it describes the same project.
  model::Project from_twin;
  ASSERT_TRUE(projectfile::read_project_text_file(path("NewFile.DAT").string(), from_twin).ok());
  EXPECT_FLOAT_EQ(static_cast<float>(from_twin.pile.section_dim[0]), static_cast<float>(c.stored_diameter));
  // Cancel and a refusal leave the typing where it was.
  if (!c.goes_on) {
    EXPECT_EQ(kt::field_text(dlg::kPilePanel, kDiameter), c.typed);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TypedPanelEdit,
                         ::testing::Values(TypedCase{"0.8", kit::Answer::yes, true, true, 0.8, "Yes"},
                                           TypedCase{"0.8", kit::Answer::no, true, true, 0.6, "No"},
                                           TypedCase{"0.8", kit::Answer::cancel, true, false, 0.6, "Cancel"},
                                           TypedCase{"abc", kit::Answer::yes, true, false, 0.6, "RefusedYes"},
                                           // Typed back to the text shown: nothing to ask.
                                           TypedCase{"0.600", kit::Answer::cancel, false, true, 0.6, "TypedBack"}),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// A Loading Type chosen in the input panel and not applied is an unsaved edit as well: New asks, and
// Yes saves it.
class ChosenLoadingType : public ShellTest {};

TEST_F(ChosenLoadingType, NewAsksAboutItAndYesSavesIt) {
  start_new_project();
  ASSERT_TRUE(kt::choose(dlg::kPilePanel, 1069, 2));  // Uplift
  pump();
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::yes);
  trigger(cmd::kNew);
  EXPECT_EQ(questions_titled("Saving File Confirm"), 1);
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kStart));
  model::Project stored;
  std::int32_t results_state = 0;
  model::Results results;
  ASSERT_TRUE(projectfile::read_project_file(new_file(), stored, results_state, results).ok());
  EXPECT_EQ(stored.pile.load_direction, 2);  // uplift
}

}  // namespace
}  // namespace borvane::app
