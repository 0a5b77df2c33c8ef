#pragma once

// A fresh program for each scenario: its own temporary folder as the current directory, a kit in test
// mode with its own settings, a fixed date, a scripted analysis core and recorded profile drawings.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/command_ids.h"
#include "app/dispatch_tables.h"
#include "app/main_program.h"
#include "app/command_states.h"
#include "app/result_invalidation.h"
#include "results/run_messages.h"
#include "app/shell.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "projectfile/project_file.h"

namespace borvane::app::test_support {

namespace fs = std::filesystem;
namespace kt = borvane::kit::testing;

struct DrawLog {
  int plain = 0;
  int curves = 0;
  int last_layer = -1;
  bool last_with_curves = false;
  void clear() { *this = DrawLog{}; }
};

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The summary grid windows the program places, each with the command that opens it.
inline constexpr std::pair<const char*, int> kSummaryWindows[] = {
    {"Analysis Result Summary", cmd::kAnalysisResultSummary},
    {"Pile Input Summary", cmd::kPileInputSummary},
    {"Rock Layer Input Summary", cmd::kRockLayerInputSummary}};

// The window the kit opened last (0 when none is open).
inline int last_window() {
  const auto w = kt::open_windows();
  return w.empty() ? 0 : w.back();
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "borvane_app_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kt::set_screen_size(screen_);
    kt::set_unscripted_handler([](const kt::Question& q) {
      ADD_FAILURE() << "unscripted question: " << q.title << " / " << q.text;
    });
    kt::set_debug_output(true);
    shell_ = std::make_unique<Shell>();
    configure(shell_->services);
    start_up(*shell_);
    pump();
  }

  void TearDown() override {
    // Command states are set only on commands that exist (the pane's buttons once the window is split).
    for (const auto& fault : kt::kit_faults()) {
      EXPECT_EQ(fault.find("enable_command"), std::string::npos) << fault;
    }
    shell_.reset();
    kt::set_screen_size(std::nullopt);
    kit::init(kit::Mode::test);
    std::error_code ec;
    fs::current_path(old_cwd_, ec);
    fs::remove_all(dir_, ec);
  }

  void configure(ShellServices& services) {
    services.clock = std::make_shared<model::FixedClock>(model::LocalDate{2026, 3, 5});
    services.start_dialog_delay = 0;
    services.run_core = [this](const model::Project& p, model::Results& r,
                               const engine::LoadStepProgress& progress) {
      ++run_calls_;
      run_cwd_ = fs::current_path().string();
      for (int k = 1; k <= progress_steps_; ++k) {
        if (progress) progress(k);
        progress_texts_.push_back(kit::get_string(105, 1225));
        progress_values_.push_back(kt::progress_value(105, 1223));
      }
      if (outcome_.capacity_computed) {
        r.capacity.analysed_pile_length = p.pile.length;
        r.head_curve.point_count = model::kHeadCurvePoints;
        r.summary.shaft_capacity = 1234.5;
      }
      return outcome_;
    };
    services.profile.draw_profile = [this](const model::Project&, const model::DisplayFlags&, int layer) {
      ++draws_.plain;
      draws_.last_layer = layer;
      draws_.last_with_curves = false;
    };
    services.profile.draw_profile_with_capacity = [this](const model::Project&, const model::Results&,
                                                         const model::DisplayFlags&, int layer) {
      ++draws_.curves;
      draws_.last_layer = layer;
      draws_.last_with_curves = true;
    };
    services.profile.find_layer_at_point = [this](const model::Project&, float, float) { return pick_layer_; };
  }

  // Hands every queued event to the dispatch.
  void pump() {
    kit::Event e;
    while (kt::try_read_event(e)) dispatch_event(*shell_, e);
  }

  void click(int dialog, int field) {
    ASSERT_TRUE(kt::click(dialog, field)) << dialog << "/" << field;
    pump();
  }
  void trigger(int command) {
    ASSERT_TRUE(kt::trigger(command)) << command;
    pump();
  }
  void inject(int type, int window, int value1, int value2 = 0, int value4 = 0) {
    kit::Event e;
    e.type = type;
    e.message.window_id = window;
    e.message.value1 = value1;
    e.message.value2 = value2;
    e.message.value4 = value4;
    kt::inject_event(e);
    pump();
  }

  void start_new_project() { click(dlg::kStart, fld::kStartNew); }

  // True once Exit has ended the event loop.
  static bool program_ended() {
    kit::Event probe;
    probe.type = 99;
    kt::inject_event(probe);
    kit::Event e;
    return !kit::read_event(e);
  }

  // Writes a project that differs from the current model (another title) to path.
  void write_other_project(const fs::path& path, const std::string& title = "Another project") {
    model::Project other = shell_->project;
    if (other.options.element_count == 0) {  // no project yet: start from the new-project values
      std::int32_t results_state = 0;
      model::init_new_project_defaults(other, results_state, model::FixedClock({2026, 3, 5}));
    }
    other.title.project_title = title;
    auto results = std::make_unique<model::Results>();
    ASSERT_TRUE(projectfile::write_project_file(path.string(), other, 0, *results).ok());
  }

  int questions_titled(const std::string& title) {
    int n = 0;
    for (const auto& q : kt::questions()) n += q.title == title ? 1 : 0;
    return n;
  }

  fs::path path(const std::string& name) const { return dir_ / name; }
  std::string new_file() const { return (dir_ / "NewFile.BVN").string(); }

  // A routine that is built shows its real effect: the grid window it opens, by title. The others write
  // their stub line.
  bool routine_reached(const std::string& name, const std::vector<int>& windows_before) const {
    static const std::map<std::string, std::string> kOpensWindow = {
        {"show_pile_input_summary", "Pile Input Parameter Summary"},
        {"show_layer_input_summary", "Rock Layer Input Parameter Summary"},
        {"show_capacity_summary_table", "Summary of Analysis Results - Borvane"},
        {"show_qw_results_table", "Q-W Curve Results Table"},
        {"show_tz_results_table", "T-Z Curve Results Table"}};
    // A result chart shows its frame on the picture's corner pixel.
    auto framed = [](int dialog, int field) {
      return kit::graphics_testing::pixel(kit::Target::field(dialog, field), 0, 0) == kit::Rgb{60, 60, 60};
    };
    if (name == "show_toe_qw_curve") {
      // The Q-W view shows its chart with the pile-head radios hidden.
      return kit::dialog_is_shown(143) && !kt::field_visible(143, 1228) && !kt::field_visible(143, 1232) &&
             framed(143, 1221);
    }
    if (name == "show_load_settlement_curve") {
      return kit::dialog_is_shown(144) && kt::field_text(144, 1186) == "&Display Results >>" && framed(144, 1181);
    }
    if (name == "show_tz_curves_output") {
      return kit::dialog_is_shown(103) &&
             kit::grid_rows(kit::GridRef::field(103, 1065)) == shell_->project.options.element_count + 1 &&
             framed(103, 1200);
    }
    if (name == "update_tz_plot") {
      // The stored selection is what the boxes show.
      const auto& sel = shell_->project.selected_tz_nodes;
      const auto grid = kit::GridRef::field(103, 1065);
      int ticked = 0;
      for (int r = 1; r <= kit::grid_rows(grid); ++r) ticked += kit::grid_get_check(grid, 1, r);
      bool all = sel.node_count >= 1 && ticked == sel.node_count;
      for (int i = 0; all && i < sel.node_count; ++i) all = kit::grid_get_check(grid, 1, sel.nodes[static_cast<std::size_t>(i)]);
      return all && framed(103, 1200);
    }
    const auto it = kOpensWindow.find(name);
    if (it == kOpensWindow.end()) return stub_reached(name);
    const std::vector<int> now = kt::open_windows();
    return now.size() == windows_before.size() + 1 && kt::window_title(now.back()) == it->second;
  }

  bool stub_reached(const std::string& name) const {
    for (const auto& line : kt::debug_lines()) {
      if (line.find("stub: " + name) != std::string::npos) return true;
    }
    return false;
  }

  // The available screen the program starts on (a fixture may set another; nullopt: the real screen's).
  std::optional<kit::Size> screen_ = kit::Size{1920, 1080};
  fs::path dir_;
  fs::path old_cwd_;
  std::unique_ptr<Shell> shell_;
  DrawLog draws_;
  engine::RunOutcome outcome_{0, 400, true};
  int progress_steps_ = 3;
  int run_calls_ = 0;
  std::string run_cwd_;
  std::vector<std::string> progress_texts_;
  std::vector<int> progress_values_;
  int pick_layer_ = 0;
};

}  // namespace borvane::app::test_support
