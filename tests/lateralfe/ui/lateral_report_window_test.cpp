#include "lateralfe/ui/lateral_report_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/testing.h"
#include "lateralfe/report/lateral_report.h"

namespace borvane::lateralfe::ui {
namespace {

namespace kt = kit::testing;

class LateralReportWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kt::set_debug_output(true);
    kt::clear_records();
  }
  void TearDown() override { kit::init(kit::Mode::test); }
};

model::Project project() {
  model::Project p;
  p.title.project_title = "Pile P1";
  p.title.description = "Lateral load test";
  p.options.element_count = 100;
  p.pile.section_type = 1;
  p.pile.section_dim[0] = 1.2;
  p.pile.length = 20.0;
  p.lateral.segment_count = 1;
  p.lateral.segment_length[0] = 20.0;
  p.lateral.segment_ei[0] = 1.5e6;
  p.lateral.static_load = 1;
  p.lateral.no_distributed_loads = 1;
  p.layers.layer_count = 1;
  p.layers.name[0] = "Rock";
  p.layers.params[0] = {24.0, 10.0, 5e-5, 4e5, 50.0, 41.0, 0.0, 0.0};
  return p;
}

TEST_F(LateralReportWindow, ShowsTheReportWithItsFormats) {
  const model::Project p = project();
  model::Results results;
  results.head_curve.point_count = 200;
  const int w = show_lateral_input_report(p, results);
  EXPECT_EQ(kt::window_title(w), "Tyvok Input File Viewer");
  EXPECT_EQ(kt::window_client_size(w), (kit::Size{600, 600}));
  EXPECT_TRUE(kt::editor_read_only(w));
  EXPECT_EQ(kt::editor_font_family(w), "Arial");

  const LateralReport r = build_lateral_input_report(p, 200);
  ASSERT_EQ(kit::editor_text(w), r.text);
  // Every character has the format the builder's spans give it, applied in order.
  std::vector<kit::TextFormat> expected(r.text.size());
  for (auto& f : expected) f.bold = f.underline = false;
  for (const auto& s : r.spans)
    for (int pos = s.first; pos <= std::min<int>(s.last, static_cast<int>(r.text.size())); ++pos) {
      auto& f = expected[static_cast<std::size_t>(pos - 1)];
      if (s.bold) f.bold = s.bold;
      if (s.underline) f.underline = s.underline;
      if (s.colour) f.colour = kit::Rgb::from_packed(*s.colour);
      if (s.background) f.background = kit::Rgb::from_packed(*s.background);
    }
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const kit::TextFormat got = kt::editor_format_at(w, static_cast<int>(k) + 1);
    ASSERT_EQ(got.bold, expected[k].bold) << k + 1;
    ASSERT_EQ(got.underline, expected[k].underline) << k + 1;
    ASSERT_EQ(got.colour, expected[k].colour) << k + 1;
    ASSERT_EQ(got.background, expected[k].background) << k + 1;
  }
  // "Title" (line 5, from position 4 x 57 + 1) is bold blue.
  EXPECT_EQ(kt::editor_format_at(w, 229).bold, std::optional<bool>(true));
  EXPECT_EQ(kt::editor_format_at(w, 229).colour, (std::optional<kit::Rgb>(kit::Rgb{0, 0, 255})));

  // The description line of this project starts at 1 + 4 x 57 + 7 + 2 + (75 + 1 + 7 + 2) + 2 x 78
  // + 79 = 558 (empty job number and engineer: 75 + 1 + 2; empty date after two TABs: 75 + 2 + 2);
  // its value has 17 characters, so the position looked up is 558 + 17 + 79; line 12 follows it.
  EXPECT_EQ(kt::debug_lines(), (std::vector<std::string>{"IPOS1,=558", "IPOS2,=654", "Line,=12"}));

  // Each call opens a further window.
  const int w2 = show_lateral_input_report(p, results);
  EXPECT_NE(w2, w);
  EXPECT_EQ(kt::open_windows().size(), 2u);
}

}  // namespace
}  // namespace borvane::lateralfe::ui
