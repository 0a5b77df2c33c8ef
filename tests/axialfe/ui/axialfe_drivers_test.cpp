// The kit halves of the load-transfer run and of the lateral end-force pass, on a new project.

#include "axialfe/ui/axialfe_drivers.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/shell_fixture.h"
#include "projectfile/file_io.h"

namespace borvane::app {
namespace {

using namespace test_support;

// The thirteen capacity and curve items and three pane buttons every run enables, and the four
// commands a completed run adds.
const std::vector<int> kAnyRun = {40030, 40036, 40052, 40053, 40014, 40054, 40015, 40055,
                                  40048, 40057, 40049, 40047, 40050, 40103, 40102, 40114};
const std::vector<int> kCompletedRun = {40062, 40046, 40110, 40109};

class LoadTransferDriver : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
    kt::clear_records();
    draws_.clear();
  }
  void read_back(std::int32_t& results_state, model::Results& results) {
    model::Project project;
    ASSERT_TRUE(projectfile::read_project_file(shell_->state.file_names.file_path, project, results_state, results)
                    .ok());
  }
  bool has_debug_line_starting(const std::string& start) {
    for (const auto& l : kt::debug_lines())
      if (l.starts_with(start)) return true;
    return false;
  }
};

TEST_F(LoadTransferDriver, ACompletedRunEnablesTheResultCommandsSetsTheStateAndSavesTheResults) {
  // The new project uses Fleming's method: the driver runs the load-transfer method all the same.
  ASSERT_EQ(shell_->project.options.socket_method, 1);
  for (int id : gui::kResultMenuItems) kit::enable_command(id, false);
  // ResultsState changes only when the run has ended: every load step still sees the state before it.
  shell_->state.results_state = -1;
  std::vector<std::int32_t> states_seen;
  axialfe::ui::run_axial_analysis_load_transfer(
      *shell_, [this, &states_seen](int) { states_seen.push_back(shell_->state.results_state); });
  ASSERT_FALSE(states_seen.empty());
  for (std::int32_t seen : states_seen) EXPECT_EQ(seen, -1);
  for (int id : kAnyRun) EXPECT_TRUE(kt::command_enabled(id)) << id;
  for (int id : kCompletedRun) EXPECT_TRUE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.results_state, 1);
  // The caption keeps its own "=", the kit adds one: "MaxEndBearingC ==<value>".
  EXPECT_TRUE(has_debug_line_starting("MaxEndBearingC =="));
  // The end message stays in "Analyze", in the completed run's blue.
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kAnalyze));
  EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageBlue);
  EXPECT_EQ(draws_.plain + draws_.curves, 0);  // the profile pane is not redrawn
  std::int32_t stored_state = -5;
  model::Results stored;
  read_back(stored_state, stored);
  EXPECT_EQ(stored_state, 1);
  EXPECT_EQ(stored.summary.toe_unit_end_bearing, shell_->results->summary.toe_unit_end_bearing);
  EXPECT_EQ(stored.head_curve.load, shell_->results->head_curve.load);
}

TEST_F(LoadTransferDriver, AFailedCheckSavesWithoutResultsAndEnablesTheCapacityViews) {
  for (int id : gui::kResultMenuItems) kit::enable_command(id, false);
  for (int id : gui::kResultToolbarButtons) kit::enable_command(id, false);
  shell_->project.layers.layer_count = 0;  // no layer that is not null: check code 21
  axialfe::ui::run_axial_analysis_load_transfer(*shell_);
  for (int id : kAnyRun) EXPECT_TRUE(kt::command_enabled(id)) << id;
  for (int id : kCompletedRun) EXPECT_FALSE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.results_state, 0);
  EXPECT_FALSE(has_debug_line_starting("MaxEndBearingC"));
  const std::string message = kit::get_string(dlg::kAnalyze, 1225);
  EXPECT_NE(message.find("Warning:"), std::string::npos) << message;
  EXPECT_NE(message.find("Solution:"), std::string::npos) << message;
  EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageRed);
  std::int32_t stored_state = -5;
  model::Results stored;
  read_back(stored_state, stored);
  EXPECT_EQ(stored_state, 0);
}

TEST_F(LoadTransferDriver, AFailedSaveIsReported) {
  const std::string before = read_file(shell_->state.file_names.file_path);
  projectfile::write_seam::set_failure(projectfile::write_seam::Failure::kMidway);
  kt::answer_message_box(kit::Answer::ok);
  kt::clear_questions();
  axialfe::ui::run_axial_analysis_load_transfer(*shell_);
  projectfile::write_seam::set_failure(projectfile::write_seam::Failure::kNone);
  ASSERT_EQ(kt::questions().size(), 1u);
  EXPECT_NE(kt::questions()[0].text.find("could not be written"), std::string::npos) << kt::questions()[0].text;
  EXPECT_EQ(read_file(shell_->state.file_names.file_path), before);
}

TEST_F(LoadTransferDriver, WithoutAProjectNothingHappens) {
  shell_->state.file_names.file_path.clear();
  shell_->state.results_state = -1;
  const model::Results before = *shell_->results;
  axialfe::ui::run_axial_analysis_load_transfer(*shell_);
  EXPECT_EQ(shell_->state.results_state, -1);
  EXPECT_TRUE(kt::debug_lines().empty());
  EXPECT_EQ(shell_->results->head_curve.load, before.head_curve.load);
}

TEST(AxialDriverResources, FieldsAndCommandsResolve) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  EXPECT_EQ(kit::check_field_uses(axialfe::ui::axialfe_driver_field_uses()), std::vector<std::string>{});
}

// The bar shows 100 before the results are written, whatever the pass gives; nodes 1..N+1 only.
TEST(LateralEndForcePass, FillsTheBarThenTheNodes) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  ASSERT_TRUE(kit::dialog_load(129));
  model::Project p;
  p.options.element_count = 2;
  p.pile.length = 2.0;
  // A rigid translation of 0.01 m: no bending, no shear; soil reaction k y at each node.
  const std::vector<double> solution = {0.01, 0.0, 0.01, 0.0, 0.01, 0.0};
  const std::vector<double> ei = {1.0e5, 1.0e5};
  const std::vector<double> k = {1000.0, 1000.0, 1000.0};
  model::LateralNodeResults r{};
  r.deflection[3] = 42.0;
  EXPECT_EQ(axialfe::ui::run_lateral_end_force_pass(p, solution, ei, k, r), axialfe::LateralEndForceStatus::done);
  EXPECT_EQ(kt::progress_value(129, 1071), 100);
  for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(r.deflection[j], 0.01) << j;
  EXPECT_EQ(r.deflection[3], 42.0);
  // A solution of the wrong size: the bar still shows 100, nothing is written.
  kit::put_progress(129, 1071, 0);
  model::LateralNodeResults untouched{};
  EXPECT_EQ(axialfe::ui::run_lateral_end_force_pass(p, std::vector<double>(5, 1.0), ei, k, untouched),
            axialfe::LateralEndForceStatus::refused);
  EXPECT_EQ(kt::progress_value(129, 1071), 100);
  EXPECT_EQ(untouched.deflection[0], 0.0);
  kit::init(kit::Mode::test);
}

}  // namespace
}  // namespace borvane::app
