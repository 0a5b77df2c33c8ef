// The capacity chart and the load transfer plot as a user reaches them: the Display commands, the repaint
// of the chart's picture field, and Print Graph.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "kit/graphics.h"
#include "results/capacity_chart_texts.h"
#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;
namespace gt = kit::graphics_testing;

class LengthCharts : public ShellTest {
 protected:
  // The base SetUp runs first. The results are filled only after the analysis has run and Analyze
  // has been hidden, so the values every test checks are the ones set here.
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
    trigger(cmd::kRunAnalysis);
    kit::dialog_hide(dlg::kAnalyze);
    // The new project's 10 m pile in 100 elements: Fs = 100 z and Fb = 160 z (kN, z in m); the load
    // distribution of level e falls from 500 e kN at the head to 200 e kN at the toe.
    auto& r = *shell_->results;
    // j runs over 101 nodes, 0.1 m apart, so z goes from 0 to 10 m. At j = 101, z = 10, which
    // gives Fs = 1000, Fb = 1600, and level 5's force 5 × (500 − 300) = 1000 kN.
    for (int j = 1; j <= 101; ++j) {
      const double z = (j - 1) * 0.1;
      r.capacity.total_shaft_resistance[j - 1] = 100.0 * z;
      r.capacity.end_bearing_resistance[j - 1] = 160.0 * z;
      for (int e = 1; e <= 5; ++e) r.load_distribution.axial_force[e - 1][j - 1] = e * (500.0 - 30.0 * z);
    }
  }

  // picture() is the field the user sees, and chart_bitmap() is the bitmap the shell keeps for the
  // capacity plot. Comparing the two shows whether the field displays the bitmap.
  static kit::Target picture() { return kit::Target::field(dlg::kCapacityResults, fld::kCapacityPicture); }
  kit::Target chart_bitmap() const { return kit::Target::bitmap(shell_->state.plot_bitmaps.capacity_plot_bitmap); }

  // Pixels of two targets of the same size are all equal.
  static bool same_pixels(const kit::Target& a, const kit::Target& b) {
    const kit::Size size = kit::target_size(a);
    // A zero width returns false, so two empty targets never count as the same picture. A size
    // mismatch also returns false before any pixel is read.
    if (size.width == 0 || !(size == kit::target_size(b))) return false;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        if (gt::pixel(a, x, y) != gt::pixel(b, x, y)) return false;
    return true;
  }

  // The first recorded text that carries a " (kN)" or " (kPa)" unit is taken as the chart title.
  // An empty string means no such text was drawn.
  static std::string title_drawn(const kit::Target& t) {
    for (const auto& text : gt::recorded_texts(t))
      if (text.text.find(" (kN)") != std::string::npos || text.text.find(" (kPa)") != std::string::npos)
        return text.text;
    return "";
  }
};

TEST_F(LengthCharts, EachCapacityCommandShowsItsChartInTheField) {
  // Each pair maps a Display command to the quantity number that capacity_chart_title receives for
  // it.
  const std::pair<int, int> commands[] = {{40052, 1}, {40053, 2}, {40014, 3}, {40054, 4}, {40015, 5},
                                          {40055, 6}, {40048, 7}, {40057, 8}, {40049, 9}, {40047, 10}};
  for (const auto& [command, quantity] : commands) {
    SCOPED_TRACE(command);
    trigger(command);
    ASSERT_TRUE(kit::dialog_is_shown(dlg::kCapacityResults));
    EXPECT_EQ(title_drawn(chart_bitmap()), results::capacity_chart_title(quantity, shell_->project));
    EXPECT_EQ(kit::target_size(chart_bitmap()), kit::picture_size(dlg::kCapacityResults, fld::kCapacityPicture));
    // This checks that the field shows the same picture as the bitmap.
    EXPECT_TRUE(same_pixels(chart_bitmap(), picture()));
  }
  // Ultimate total capacity: 0 at the head, 1000 + 1600 kN at the toe.
  trigger(40054);
  EXPECT_EQ(kt::field_text(dlg::kCapacityResults, fld::kCapacityMinimum), "0.00");
  EXPECT_EQ(kt::field_text(dlg::kCapacityResults, fld::kCapacityMaximum), "2600.00");
  // The maximum is expected in blue, {0, 0, 255}.
  EXPECT_EQ(kt::field_text_colour(dlg::kCapacityResults, fld::kCapacityMaximum), (kit::Rgb{0, 0, 255}));
}

TEST_F(LengthCharts, ARepaintRedrawsTheSelectedQuantityIntoTheFieldAlone) {
  trigger(40015);  // combined plot, ultimate
  // Spoil the field's image, then leave the profile pane as the last target drawn.
  kit::select_target(picture());
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  kit::set_palette_rgb(0, kit::Rgb{0, 0, 0});
  kit::clear_area();
  ASSERT_FALSE(same_pixels(chart_bitmap(), picture()));
  const kit::Target pane = kit::Target::window(2);
  ASSERT_GT(kit::target_size(pane).width, 0);
  // The pane is left as the selected target, and its record count and one pixel are saved. A
  // repaint that drew into the selected target instead of the field would change them.
  kit::select_target(pane);
  const std::size_t pane_before = gt::recorded(pane).size();
  const auto pane_pixel = gt::pixel(pane, 10, 10);

  inject(kit::kExpose, 0, 0, 0, fld::kCapacityPicture);
  EXPECT_TRUE(same_pixels(chart_bitmap(), picture()));
  EXPECT_EQ(title_drawn(picture()), "Ultimate Capacity, Fs, Fb and Fc (kN)");
  EXPECT_EQ(gt::recorded(pane).size(), pane_before);
  EXPECT_EQ(gt::pixel(pane, 10, 10), pane_pixel);

  // A resize does the same.
  kit::select_target(pane);
  inject(kit::kResize, 0, 0, 0, fld::kCapacityPicture);
  EXPECT_TRUE(same_pixels(chart_bitmap(), picture()));
  EXPECT_EQ(gt::recorded(pane).size(), pane_before);
}

TEST_F(LengthCharts, PrintGraphPrintsTheChartUnderItsTitle) {
  trigger(40054);
  // One print-options answer is queued before each Print click, one per print dialog. That is why
  // exactly two jobs are expected.
  kt::answer_print_options(true);
  click(dlg::kCapacityResults, fld::kCapacityPrint);
  trigger(cmd::kLoadDistribution);
  ASSERT_TRUE(kit::dialog_is_shown(dlg::kLoadTransfer));
  kt::answer_print_options(true);
  click(dlg::kLoadTransfer, fld::kTransferPrint);
  const auto jobs = kt::print_jobs();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].title, "Borvane Analysis Results");
  EXPECT_EQ(jobs[1].title, "Axial Load Transfer Plot");
}

TEST_F(LengthCharts, CopyGraphPutsThe1To99PercentCropOfTheFieldOnTheClipboard) {
  trigger(40015);
  trigger(cmd::kLoadDistribution);
  for (const auto& [dialog, field, button] :
       {std::tuple{dlg::kCapacityResults, fld::kCapacityPicture, fld::kCapacityCopy},
        std::tuple{dlg::kLoadTransfer, fld::kTransferPicture, fld::kTransferCopy}}) {
    SCOPED_TRACE(dialog);
    // The clipboard is cleared so an image left by the previous dialog cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    click(dialog, button);
    const QImage clip = QGuiApplication::clipboard()->image();
    const kit::Target t = kit::Target::field(dialog, field);
    const kit::Size size = kit::target_size(t);
    // For a 400 × 300 field: left = 4 and top = 3, the right and bottom edges round to 396 and
    // 297, so the clip must be 392 × 294. Each clip pixel is compared with the field pixel shifted
    // by left and top.
    const int left = static_cast<int>(std::lround(0.01 * size.width));
    const int top = static_cast<int>(std::lround(0.01 * size.height));
    ASSERT_EQ(clip.width(), static_cast<int>(std::lround(0.99 * size.width)) - left);
    ASSERT_EQ(clip.height(), static_cast<int>(std::lround(0.99 * size.height)) - top);
    int differing = 0;
    for (int y = 0; y < clip.height(); ++y)
      for (int x = 0; x < clip.width(); ++x) {
        const QRgb c = clip.pixel(x, y);
        differing += gt::pixel(t, left + x, top + y) != kit::Rgb{qRed(c), qGreen(c), qBlue(c)};
      }
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(LengthCharts, AxialLoadDistributionShowsFiveCurves) {
  for (int command : {cmd::kLoadDistribution, cmd::kTbLoadDistribution}) {
    SCOPED_TRACE(command);
    // The dialog is hidden first, so the ASSERT proves this command opened it, not the previous
    // loop pass.
    kit::dialog_hide(dlg::kLoadTransfer);
    trigger(command);
    ASSERT_TRUE(kit::dialog_is_shown(dlg::kLoadTransfer));
    EXPECT_EQ(shell_->state.dialog_state, model::DialogState::kLoadTransferPlot);
    const kit::Target field = kit::Target::field(dlg::kLoadTransfer, fld::kTransferPicture);
    int curves = 0;
    // Only polylines are counted. SetUp fills five load levels, e = 1 to 5, so five curves are
    // expected.
    for (const auto& p : gt::recorded(field)) curves += p.kind == gt::Kind::polyline;
    EXPECT_EQ(curves, 5);
    EXPECT_EQ(title_drawn(field), "Axial Force along the Pile Shaft (kN)");
  }
}

}  // namespace
}  // namespace borvane::app
