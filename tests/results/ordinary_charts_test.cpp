// The result charts of an ordinary project, whose numbers and labels all fit, are drawn exactly as they
// were before the charts learnt to leave out numbers that would run together: the same primitives with the
// same coordinates, colours, line styles, texts and font sizes, in the same order, hence the same pixels.
//
// The reference is tests/data/results/ordinary_chart_digests.txt: one digest per chart of the canonical
// listing below, taken from the drawing code as it stood before that rule existed (the load-settlement
// charts whose design labels lay on the curve or a guide line taken again when the labels learnt to keep
// off them, the capacity charts when their legend learnt to stand inside the frame on a white ground). With
// the environment variable BORVANE_WRITE_CHART_DIGESTS set to a path the test writes the digests it sees
// there instead (to take a reference again after a deliberate change of an ordinary drawing).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/axial_run.h"
#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/settlement_methods.h"
#include "model/program_state.h"
#include "profile_fixtures.h"
#include "support/sample_projects.h"
#include "results/capacity_chart.h"
#include "results/load_transfer_plot.h"
#include "results/profile_picture.h"
#include "results/qw_curve_view.h"
#include "results/result_views.h"

namespace borvane::results {
namespace {

namespace gt = kit::graphics_testing;
namespace dlg = gui::dlg;
namespace fld = gui::fld;

// Everything a primitive puts on the pixels, in a fixed text form (the glyphs' own metrics left out).
std::string listing(const kit::Target& target) {
  std::ostringstream out;
  char number[32];
  const auto put = [&](double v) {
    std::snprintf(number, sizeof number, " %.9g", v);
    out << number;
  };
  for (const gt::Primitive& p : gt::recorded(target)) {
    out << static_cast<int>(p.kind) << " c" << p.colour.packed() << " l" << p.line_type << "/" << p.line_width
        << " f" << p.fill_style << "/" << p.fill_density << "/" << p.fill_angle << " m" << p.marker;
    for (const auto& q : p.points) {
      put(q.x);
      put(q.y);
    }
    put(p.radius_x);
    put(p.radius_y);
    if (p.kind == gt::Kind::text) {
      out << " [" << p.text << "] j" << p.justify << " px" << p.font_px;
      put(p.angle);
    }
    out << "\n";
  }
  return out.str();
}

// FNV-1a, 64 bits.
std::string digest(const std::string& s) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

std::map<std::string, std::string> reference_digests() {
  std::map<std::string, std::string> out;
  std::ifstream in(std::string(BORVANE_TEST_DATA_DIR) + "/results/ordinary_chart_digests.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, value;
    if (fields >> name >> value) out[name] = value;
  }
  return out;
}

// The new project's example (two rock layers, a 0.6 m pile of 10 m under 2500 kN) analysed by `method`.
std::unique_ptr<model::Results> example_run(model::Project& project, std::int32_t method) {
  project = fixtures::default_project();
  project.options.socket_method = method;
  auto results = std::make_unique<model::Results>();
  const engine::RunOutcome outcome = engine::compute_axial_analysis(project, *results, {});
  EXPECT_TRUE(model::RunStatus::is_success(outcome.run_status)) << outcome.run_status;
  return results;
}

class OrdinaryCharts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    gt::reset();
  }
  void TearDown() override { gt::reset(); }

  void take(const std::string& name, const kit::Target& target) {
    const std::string text = listing(target);
    ASSERT_FALSE(text.empty()) << name;
    seen_[name] = digest(text);
  }

  std::map<std::string, std::string> seen_;
};

TEST_F(OrdinaryCharts, AreDrawnAsBefore) {
  model::Project project;
  for (const auto& [method, tag] : {std::pair{model::SocketMethod::kFleming, "fleming"},
                                    std::pair{model::SocketMethod::kKulhawyCarter, "kulhawy_carter"},
                                    std::pair{model::SocketMethod::kLoadTransfer, "load_transfer"}}) {
    const auto results = example_run(project, method);
    const kit::Target settlement = kit::Target::field(dlg::kLoadSettlement, fld::kSettlementPicture);
    show_load_settlement_curve(project, *results);
    take(std::string("load_settlement_") + tag, settlement);
  }

  // The load-transfer run has every result: the capacity chart of each quantity, the load transfer plot,
  // the Q-W chart and the T-Z chart of a node in each layer.
  const auto results = example_run(project, model::SocketMethod::kLoadTransfer);
  kit::dialog_load(dlg::kCapacityResults);
  const kit::Size size = kit::picture_size(dlg::kCapacityResults, fld::kCapacityPicture);
  const kit::Target capacity = kit::Target::bitmap(kit::create_bitmap(size.width, size.height));
  for (int q = 1; q <= 13; ++q) {
    kit::select_target(capacity);
    plot_capacity_vs_length(project, *results, q);
    take("capacity_q" + std::to_string(q), capacity);
  }
  plot_axial_load_transfer(project, *results);
  take("load_transfer", kit::Target::field(dlg::kLoadTransfer, fld::kTransferPicture));

  model::PlotBitmaps bitmaps;
  kit::dialog_load(dlg::kQwCurve);
  const kit::Size qw = kit::picture_size(dlg::kQwCurve, fld::kQwPicture);
  bitmaps.toe_plot_bitmap = kit::create_bitmap(qw.width, qw.height);
  show_toe_qw_curve(project, *results, bitmaps);
  take("qw", kit::Target::bitmap(bitmaps.toe_plot_bitmap));

  kit::dialog_load(dlg::kTzCurves);
  const kit::Size tz = kit::picture_size(dlg::kTzCurves, fld::kTzPicture);
  bitmaps.tz_plot_bitmap = kit::create_bitmap(tz.width, tz.height);
  project.selected_tz_nodes = {};
  project.selected_tz_nodes.node_count = 2;
  project.selected_tz_nodes.nodes[0] = 1;
  project.selected_tz_nodes.nodes[1] = 101;
  show_tz_curves_output(project, *results, bitmaps);
  take("tz_nodes_1_101", kit::Target::bitmap(bitmaps.tz_plot_bitmap));

  // The pile-head response charts of a record of three lateral load steps.
  model::LateralHeadResults l;
  samples::three_lateral_steps(l);
  for (int kind = 1; kind <= 3; ++kind) {
    const PileHeadResponse data = pile_head_response_data(l, kind);
    plot_pile_head_response(data.y, data.x, kind, bitmaps);
    take("pile_head_kind" + std::to_string(kind), kit::Target::bitmap(bitmaps.toe_plot_bitmap));
  }

  // The profile with its resistance curves and their axis, at the size of the profile bitmap.
  const kit::Target profile = kit::Target::bitmap(kit::create_bitmap(1200, 782));
  draw_profile_with_capacity(project, *results, fixtures::all_flags(), 0, profile);
  take("profile_with_capacity", profile);

  if (const char* path = std::getenv("BORVANE_WRITE_CHART_DIGESTS")) {
    std::ofstream out(path);
    for (const auto& [name, value] : seen_) out << name << " " << value << "\n";
    GTEST_SKIP() << "digests written to " << path;
  }
  const std::map<std::string, std::string> reference = reference_digests();
  ASSERT_EQ(reference.size(), seen_.size());
  for (const auto& [name, value] : seen_) {
    const auto it = reference.find(name);
    ASSERT_NE(it, reference.end()) << name;
    EXPECT_EQ(value, it->second) << name << " is drawn differently";
  }
}

}  // namespace
}  // namespace borvane::results
