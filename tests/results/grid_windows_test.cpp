// The grid windows on the kit's test seam: what each window shows, where it goes, and that Save, Print
// and the close box work as the user reaches them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include <unistd.h>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/grid_palette.h"
#include "profile_fixtures.h"
#include "support/sample_projects.h"
#include "results/capacity_chart.h"
#include "results/input_summaries.h"
#include "results/result_grid_window.h"
#include "results/result_views.h"
#include "results/run_messages.h"

namespace borvane::results {
namespace {

namespace kt = kit::testing;
namespace fs = std::filesystem;

// Background that the pile summary gives every row of its values column (column 3), while column 2
// has none.
constexpr kit::Rgb kPalette1{224, 244, 246};
// Background of the capacity summary's layer-coloured column when the project has no layers, so no
// layer colour applies.
constexpr kit::Rgb kPalette2{236, 232, 156};

// Reads the whole file as bytes; binary mode keeps each "\r\n" intact so line checks see both
// characters. A file that was never written yields an empty string, since the stream fails and
// both iterators start equal.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds the text a fixed-point cell is expected to show, e.g. fixed(0.1, 3) gives "0.100", the
// pile-length cell of row 2.
std::string fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Each test starts from a freshly initialised kit on a 1920 x 1080 screen with an open main
// window, a default project, curve results and its own scratch directory, and TearDown undoes all
// of it. Helpers open nothing themselves: a test opens a window, takes it with last_window, then
// drives its buttons through save and print_is_titled.
class GridWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kt::set_screen_size(kit::Size{1920, 1080});
    // Any question the program asks that the test did not script first fails the test rather than
    // blocking it.
    kt::set_unscripted_handler([](const kt::Question& q) { ADD_FAILURE() << "unscripted question: " << q.title; });
    kit::MainWindowSpec spec;
    // 80 % of the fake screen each way; the pile summary's expected left edge is worked out from
    // this width.
    spec.size = {1536, 864};
    spec.title = "Main";
    ASSERT_TRUE(kit::open_main_window(spec));
    project_ = fixtures::default_project();
    results_ = fixtures::curve_results();
    // The process id in the name keeps test processes that run at once out of each other's files.
    dir_ = fs::temp_directory_path() / ("borvane_grids_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    kt::set_screen_size(std::nullopt);
    kit::init(kit::Mode::test);
    // The error_code form keeps a failed removal from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The window the last call opened.
  static int last_window() {
    // Gives 0 when no window is open, so callers assert a non-zero id before using it.
    const auto w = kt::open_windows();
    return w.empty() ? 0 : w.back();
  }
  static kit::GridRef grid(int window) { return kit::GridRef::window(window); }
  // Save through the window's own button with a scripted file name; returns the file's bytes.
  std::string save(int window, const std::string& name) {
    const fs::path path = dir_ / name;
    kt::answer_save_file(path.string());
    EXPECT_TRUE(kt::click_window_button(window, "Save..."));
    return read_file(path);
  }
  // Counts print jobs before the click so exactly one new job is required, then checks its title
  // and that its PDF has content.
  void print_is_titled(int window, const std::string& title) {
    kt::answer_print_options(true);
    const auto before = kt::print_jobs().size();
    EXPECT_TRUE(kt::click_window_button(window, "Print..."));
    ASSERT_EQ(kt::print_jobs().size(), before + 1);
    EXPECT_EQ(kt::print_jobs().back().title, title);
    EXPECT_TRUE(fs::file_size(kt::print_jobs().back().pdf_path) > 0);
  }
  // Bounds are the 1920 x 1080 of SetUp; a test that changes the screen size must not rely on this
  // helper.
  void inside_screen(int window) {
    const kit::Geometry g = kit::window_geometry(window);
    EXPECT_GE(g.x, 0);
    EXPECT_GE(g.y, 0);
    EXPECT_LE(g.x + g.width, 1920);
    EXPECT_LE(g.y + g.height, 1080);
  }

  model::Project project_;
  std::unique_ptr<model::Results> results_;
  fs::path dir_;
};

TEST_F(GridWindows, PileSummaryOfANewProject) {
  show_pile_input_summary(project_);
  const int w = last_window();
  ASSERT_NE(w, 0);
  EXPECT_EQ(kt::window_title(w), "Pile Input Parameter Summary");
  EXPECT_EQ(kt::window_client_size(w), (kit::Size{720, 800}));
  inside_screen(w);
  // Left edge (main width - 640) / 2 right of the main window's, top at its top.
  const kit::Geometry main = kit::window_geometry(0);
  // With the main width 1536 the window sits (1536 - 640) / 2 = 448 px right of the main window's
  // left edge; the offset uses 640 even though this window's client area is 720 wide.
  EXPECT_EQ(kit::window_geometry(w).x, main.x + (main.width - 640) / 2);
  EXPECT_EQ(kit::window_geometry(w).y, main.y);

  const auto g = grid(w);
  ASSERT_EQ(kit::grid_rows(g), 13);
  ASSERT_EQ(kit::grid_columns(g), 3);
  EXPECT_EQ(kt::grid_caption(g, 1), "No");
  EXPECT_EQ(kt::grid_caption(g, 2), "Pile Parameters");
  EXPECT_EQ(kt::grid_caption(g, 3), "Values");
  // 30 dialog units at 1.5 px each give 45 px.
  EXPECT_EQ(kt::grid_column_width_px(g, 1), 45);  // 30 dialog units of 1.5 px
  EXPECT_EQ(kit::grid_cell_text(g, 3, 1), "Bored Pile / Drilled Shaft");
  EXPECT_EQ(kit::grid_cell_text(g, 3, 2), "Circular Section");
  EXPECT_EQ(kit::grid_cell_text(g, 3, 3), "0.600");
  // Rows 4 to 9 of a new project have no value and show a dash.
  for (int row = 4; row <= 9; ++row) EXPECT_EQ(kit::grid_cell_text(g, 3, row), "-") << row;
  EXPECT_EQ(kit::grid_cell_text(g, 1, 13), "13");
  EXPECT_EQ(kit::grid_cell_text(g, 2, 13), "Pile Material Stiffness (kPa)");
  for (int row = 1; row <= 13; ++row) {
    EXPECT_EQ(kt::grid_cell_background(g, 3, row), kPalette1) << row;
    // An empty optional: the parameter names carry no background colour.
    EXPECT_FALSE(kt::grid_cell_background(g, 2, row)) << row;
  }

  const std::string tsv = save(w, "pile.txt");
  // Finds the first "\r\n", searches for the next one from just past it, and keeps through its two
  // characters: the captions line plus the first data line.
  EXPECT_EQ(tsv.substr(0, tsv.find("\r\n", tsv.find("\r\n") + 2) + 2),
            "No\tPile Parameters\tValues\r\n1\tPile Type\tBored Pile / Drilled Shaft\r\n");
  EXPECT_NE(tsv.find("3\tPile Diameter(m)\t0.600\r\n"), std::string::npos);
  // The stiffness is written in E-format with three decimals, unlike the fixed-point diameter.
  EXPECT_NE(tsv.find("13\tPile Material Stiffness (kPa)\t3.500E+07\r\n"), std::string::npos);
  print_is_titled(w, "Pile Input Parameter Summary");

  // A second opening gives a second window; the close box asks the program to close it.
  show_pile_input_summary(project_);
  const int w2 = last_window();
  EXPECT_NE(w2, w);
  EXPECT_TRUE(kt::window_exists(w));
  // The close box only posts a request; the window stays until the program acts on it, so the loop
  // drains the whole event queue looking for a close request naming w.
  ASSERT_TRUE(kt::request_close(w));
  kit::Event e;
  bool asked = false;
  while (kt::try_read_event(e))
    asked = asked || (e.type == kit::kCloseRequest && e.message.window_id == w);
  EXPECT_TRUE(asked);
}

TEST_F(GridWindows, SaveThatCannotWriteLeavesTheOldFileWholeAndCancelWritesNothing) {
  show_pile_input_summary(project_);
  const int w = last_window();
  const fs::path path = dir_ / "old.txt";
  { std::ofstream(path, std::ios::binary) << "old contents"; }
  // Read and execute without write on the directory make the save fail; the scripted OK answers
  // the error message box that follows.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  kt::answer_save_file(path.string());
  kt::answer_message_box(kit::Answer::ok);
  EXPECT_TRUE(kt::click_window_button(w, "Save..."));
  // Write permission comes back before any assertion, so a failed check cannot leave a directory
  // that TearDown cannot remove.
  fs::permissions(dir_, fs::perms::owner_all);
  // Permission bits do not stop root, so the old-contents and message-box checks run only for
  // other users.
  if (::geteuid() != 0) {  // root writes anyway
    EXPECT_EQ(read_file(path), "old contents");
    ASSERT_FALSE(kt::questions().empty());
    EXPECT_EQ(kt::questions().back().kind, kt::QuestionKind::message_box);
  }
  kt::clear_questions();
  // No file name scripts a cancel: after clearing, the file dialog is the only question recorded,
  // so a cancel raises no error box.
  kt::answer_save_file(std::nullopt);
  EXPECT_TRUE(kt::click_window_button(w, "Save..."));
  EXPECT_EQ(kt::questions().size(), 1u);
}

TEST_F(GridWindows, LayerSummaryHasAColumnPerLayerInItsColour) {
  project_.layers.colour[0] = model::pack_rgb(200, 100, 50);
  show_layer_input_summary(project_);
  const int w = last_window();
  EXPECT_EQ(kt::window_title(w), "Rock Layer Input Parameter Summary");
  EXPECT_EQ(kt::window_client_size(w), (kit::Size{720, 800}));
  const auto g = grid(w);
  ASSERT_EQ(kit::grid_rows(g), 31);
  ASSERT_EQ(kit::grid_columns(g), 4);
  EXPECT_EQ(kt::grid_caption(g, 2), "Layer Parameters");
  EXPECT_EQ(kt::grid_caption(g, 3), "Layer No 1");
  EXPECT_EQ(kt::grid_caption(g, 4), "Layer No 2");
  EXPECT_EQ(kit::grid_cell_text(g, 2, 9), "Total Unit Weight (kN/m^3)");
  // Row 20 of layer 1's column carries that layer's packed colour unpacked to RGB.
  EXPECT_EQ(kt::grid_cell_background(g, 3, 20), (kit::Rgb{200, 100, 50}));
  EXPECT_EQ(kt::grid_cell_background(g, 4, 1), kit::Rgb::from_packed(project_.layers.colour[1]));
  // The cells keep their leading blanks (the grid shows the text as given).
  EXPECT_EQ(kit::grid_cell_text(g, 3, 7), "241");
  EXPECT_EQ(kit::grid_cell_text(g, 3, 8), "General Rocks - Bored Pile");

  struct Case {
    int count;
    int columns;
  };
  // Layer counts and the columns they give: two fixed columns plus one per layer, so 50 gives 52;
  // 60 gives the same 52 as 50; zero and negative counts leave only the two fixed columns.
  for (const Case c : {Case{50, 52}, Case{60, 52}, Case{0, 2}, Case{-3, 2}}) {
    project_.layers.layer_count = c.count;
    // Colours cycle through palette entries 1..10, so column col expects entry 1 + (col - 3) % 10;
    // column 13, the tenth layer, wraps back to entry 1.
    for (int i = 0; i < model::kMaxLayers; ++i) project_.layers.colour[i] = model::grid_palette(1 + i % 10);
    show_layer_input_summary(project_);
    const auto h = grid(last_window());
    ASSERT_EQ(kit::grid_columns(h), c.columns) << c.count;
    for (int col = 3; col <= c.columns; ++col)
      EXPECT_EQ(kt::grid_cell_background(h, col, 31), kit::Rgb::from_packed(model::grid_palette(1 + (col - 3) % 10)));
  }
  // After the last case, with no layer columns, the parameter caption is still in place.
  EXPECT_EQ(kt::grid_caption(grid(last_window()), 2), "Layer Parameters");
}

// A new project is a rock socket of rock layers: row 2 of every layer column reads "Rock".
TEST_F(GridWindows, LayerSummaryOfANewProjectNamesItsLayersRock) {
  show_layer_input_summary(project_);
  const auto g = grid(last_window());
  ASSERT_EQ(kit::grid_columns(g), project_.layers.layer_count + 2);
  EXPECT_EQ(kit::grid_cell_text(g, 2, 2), "Layer Type Name");
  for (int col = 3; col <= project_.layers.layer_count + 2; ++col) {
    // Every layer column's first row reads " 2", kept with its leading blank.
    EXPECT_EQ(kit::grid_cell_text(g, col, 1), " 2") << col;
    EXPECT_EQ(kit::grid_cell_text(g, col, 2), "Rock") << col;
  }
}

class CapacityTable : public GridWindows {
 protected:
  // The grid lives on the capacity results dialog, which fill_results_table refills in place
  // rather than opening a new window.
  kit::GridRef table() const { return kit::GridRef::field(gui::dlg::kCapacityResults, gui::fld::kCapacityGrid); }
  std::vector<std::string> column(int c) const {
    std::vector<std::string> out;
    // Cells of column c from row 1 to the current row count, so a table with no rows gives an
    // empty vector.
    for (int r = 1; r <= kit::grid_rows(table()); ++r) out.push_back(kit::grid_cell_text(table(), c, r));
    return out;
  }
};

TEST_F(CapacityTable, HundredElementsOfTenMetres) {
  fill_results_table(project_, *results_, 4);
  // 100 elements give 101 rows, one per node from the head; row j holds length (j - 1) / 10, so
  // row 51 reads "5.000".
  ASSERT_EQ(kit::grid_rows(table()), 101);
  for (int j = 1; j <= 101; ++j) EXPECT_EQ(kit::grid_cell_text(table(), 1, j), fixed((j - 1) / 10.0, 3)) << j;
  EXPECT_EQ(kit::grid_cell_text(table(), 2, 1), "0.00");        // the head: no shaft, no base
  EXPECT_EQ(kit::grid_cell_text(table(), 2, 51), "2000.00");    // 500 + 1500 at 5 m
  EXPECT_EQ(kit::grid_cell_text(table(), 2, 101), "3750.00");   // 1750 + 2000 at the toe
  EXPECT_EQ(kt::grid_caption(table(), 1), "Pile Length (m)");
  EXPECT_EQ(kt::grid_caption(table(), 2), "Ultimate Fc (kN)");
  // At least the dialog-unit width, wider where its caption needs more.
  EXPECT_GE(kt::grid_column_width_px(table(), 1), 90);   // 60 dialog units, or its caption's width
  EXPECT_GE(kt::grid_column_width_px(table(), 2), 120);  // 80 dialog units, or its caption's width
  EXPECT_EQ(kt::field_background(gui::dlg::kCapacityResults, gui::fld::kCapacityGrid), (kit::Rgb{255, 255, 210}));

  const auto lengths = column(1);
  const auto total = column(2);
  fill_results_table(project_, *results_, 5);
  // Quantities 4 and 5 fill column 2 with the same numbers and caption, as do 8 and 9 further
  // down.
  EXPECT_EQ(column(2), total);
  EXPECT_EQ(kt::grid_caption(table(), 2), "Ultimate Fc (kN)");
  fill_results_table(project_, *results_, 8);
  const auto factored = column(2);
  EXPECT_EQ(kit::grid_cell_text(table(), 2, 101), "1875.00");  // 0.5 x 3750
  fill_results_table(project_, *results_, 9);
  EXPECT_EQ(column(2), factored);

  // Another quantity changes column 2 and its caption only.
  fill_results_table(project_, *results_, 2);
  EXPECT_EQ(column(1), lengths);
  EXPECT_EQ(kit::grid_cell_text(table(), 2, 101), "1750.00");
  EXPECT_EQ(kt::grid_caption(table(), 2), "Ultimate Fs (kN)");
  EXPECT_EQ(kt::grid_caption(table(), 1), "Pile Length (m)");

  // A quantity outside 1..13 keeps the caption.
  fill_results_table(project_, *results_, 14);
  EXPECT_EQ(kt::grid_caption(table(), 2), "Ultimate Fs (kN)");

  project_.options.units = 2;
  fill_results_table(project_, *results_, 1);
  EXPECT_EQ(kt::grid_caption(table(), 1), "Pile Length (ft)");
  EXPECT_EQ(kt::grid_caption(table(), 2), "Ultimate fs (lbs/ft^2)");
  // Units 2 changes the captions only; the same length strings show.
  EXPECT_EQ(column(1), lengths);  // the numbers are never converted
}

TEST_F(CapacityTable, ElementCountsOutsideTheirRoomGiveNoRows) {
  for (int n : {0, 301}) {
    // A full table is filled first, so a count outside the room must clear its rows rather than
    // leave stale ones, while the caption still follows quantity 3.
    fill_results_table(project_, *results_, 4);
    project_.options.element_count = n;
    fill_results_table(project_, *results_, 3);
    EXPECT_EQ(kit::grid_rows(table()), 0) << n;
    EXPECT_EQ(kt::grid_caption(table(), 2), "Ultimate Fb (kN)") << n;
    // Restores the fixture's count for the next pass.
    project_.options.element_count = 100;
  }
}

TEST_F(CapacityTable, TooWideAndNotFiniteValuesShowAsterisks) {
  // Row r shows index r - 1, so indices 3 and 4 land in rows 4 and 5.
  results_->capacity.total_shaft_resistance[3] = 1.0e13;  // 14 digits before the point in F13.2
  results_->capacity.total_shaft_resistance[4] = std::numeric_limits<double>::quiet_NaN();
  fill_results_table(project_, *results_, 2);
  // A value too wide for its descriptor shows as ten asterisks; a NaN in the next row shows the
  // same.
  EXPECT_EQ(kit::grid_cell_text(table(), 2, 4), "**********");
  EXPECT_EQ(kit::grid_cell_text(table(), 2, 5), "**********");
}

TEST_F(GridWindows, CapacitySummaryRowsInLayerColours) {
  project_.layers.colour[0] = model::pack_rgb(10, 20, 30);
  project_.layers.colour[1] = model::pack_rgb(40, 50, 60);
  show_capacity_summary_table(project_, *results_);
  const int w = last_window();
  EXPECT_EQ(kt::window_title(w), "Summary of Analysis Results - Borvane");
  EXPECT_EQ(kt::window_client_size(w), (kit::Size{640, 800}));
  inside_screen(w);
  const auto g = grid(w);
  ASSERT_EQ(kit::grid_rows(g), 101);
  ASSERT_EQ(kit::grid_columns(g), 9);
  const char* captions[] = {"Length (m)",        "Pile Width (m)",         "ULS Unit fs (kPa)",
                            "ULS Total Fs (kN)", "ULS Fb (kN)",            "ULS Total Capacity (kN)",
                            "Factored Total Fs (kN)", "Factored Fb (kN)", "Factored Total Capacity (kN)"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(kt::grid_caption(g, c), captions[c - 1]);
  // Node 51 at 5 m: the boundary belongs to layer 2. Fs 500, Fb 1500, factors 0.5.
  const std::string row51[] = {"5.00", "0.60", "0.00", "500.00", "1500.00", "2000.00", "250.00", "750.00", "1000.00"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(kit::grid_cell_text(g, c, 51), row51[c - 1]) << c;
  // Row 50 takes layer 1's colour and row 51 layer 2's: the node on the 5 m boundary counts with
  // the lower layer.
  EXPECT_EQ(kt::grid_cell_background(g, 4, 50), (kit::Rgb{10, 20, 30}));
  EXPECT_EQ(kt::grid_cell_background(g, 4, 51), (kit::Rgb{40, 50, 60}));
  EXPECT_EQ(kt::grid_cell_text_colour(g, 9, 51), (kit::Rgb{0, 0, 0}));

  // A later run leaves the open window as it was.
  results_->capacity.total_shaft_resistance[50] = 9.0;
  project_.layers.colour[1] = 0;
  EXPECT_EQ(kit::grid_cell_text(g, 4, 51), "500.00");
  EXPECT_EQ(kt::grid_cell_background(g, 4, 51), (kit::Rgb{40, 50, 60}));

  // Without layers the rows keep the column colour.
  project_.layers.layer_count = 0;
  show_capacity_summary_table(project_, *results_);
  EXPECT_EQ(kt::grid_cell_background(grid(last_window()), 4, 51), kPalette2);

  // Placed on dialog 140 as loaded: left = its left + its width / 2 - 320, top at its top.
  const kit::Geometry anchor = kit::dialog_geometry(gui::dlg::kCapacityResults);
  const kit::Geometry placed = kit::window_geometry(last_window());
  // The window is 640 wide, so x = anchor.x + width / 2 - 320 centres it on the dialog; both
  // coordinates are clamped at 0.
  EXPECT_EQ(placed.x, std::max(0, anchor.x + anchor.width / 2 - 320));
  EXPECT_EQ(placed.y, std::max(0, anchor.y));

  EXPECT_FALSE(save(w, "summary.txt").empty());
  print_is_titled(w, "Summary of Analysis Results - Borvane");
}

// Dialog units to pixels as the kit lays dialogs out: 1.5 px across.
int du_across(int units) { return static_cast<int>(units * 1.5 + 0.5); }

TEST_F(GridWindows, QwTableWorksWhileTheQwViewShows) {
  // Displacements in metres, 0 to 0.05; the table shows them in mm.
  for (int k = 0; k < 51; ++k) {
    results_->qw_table.displacement[k] = 0.001 * k;
    results_->qw_table.unit_end_bearing[k] = 123.45 * k;
  }
  // A large screen keeps the placement beside the dialog from being pulled back onto the screen.
  kt::set_screen_size(kit::Size{4000, 3000});  // room for the placement unclamped
  ASSERT_TRUE(kit::dialog_show(gui::dlg::kQwCurve, kit::ShowMode::semi_modeless));
  show_qw_results_table(project_, *results_);
  const int w = last_window();
  EXPECT_EQ(kt::window_title(w), "Q-W Curve Results Table");
  EXPECT_EQ(kt::window_client_size(w), (kit::Size{640, 800}));
  const auto g = grid(w);
  ASSERT_EQ(kit::grid_rows(g), 51);
  EXPECT_EQ(kt::grid_caption(g, 1), "Settlement (mm)");
  EXPECT_EQ(kt::grid_caption(g, 2), "Mobilised End Bearing Resistance (kPa)");
  EXPECT_EQ(kit::grid_cell_text(g, 1, 51), "50.0");     // F6.1 of 1000 x 0.05
  EXPECT_EQ(kit::grid_cell_text(g, 2, 51), "6172.5");   // F8.1 of 123.45 x 50
  // Left edge at the right edge of dialog 143, top at its top.
  const kit::Geometry anchor = kit::dialog_geometry(gui::dlg::kQwCurve);
  EXPECT_EQ(kit::window_geometry(w).y, anchor.y);
  // The table's left edge meets the dialog's right edge.
  EXPECT_EQ(kit::window_geometry(w).x, anchor.x + anchor.width);
  // With dialog 143 showing, the table takes the user's clicks: it saves and prints.
  ASSERT_TRUE(kit::dialog_is_shown(gui::dlg::kQwCurve));
  EXPECT_NE(save(w, "qw.txt").find("50.0\t6172.5\r\n"), std::string::npos);
  print_is_titled(w, "Q-W Curve Results Table");
  // It stays when the dialog hides and when the dialog goes.
  kit::dialog_hide(gui::dlg::kQwCurve);
  EXPECT_TRUE(kt::window_exists(w));
  kit::dialog_unload(gui::dlg::kQwCurve);
  EXPECT_TRUE(kt::window_exists(w));
  EXPECT_EQ(kit::grid_cell_text(g, 1, 51), "50.0");
  EXPECT_FALSE(save(w, "qw2.txt").empty());
}

TEST_F(GridWindows, HeadCurveTableOnBothSidesOfTheWidthLimit) {
  auto& h = results_->head_curve;
  h.point_count = 2;
  h.settlement[0] = 0.0015;
  // 9.999 m is 9999 mm, still formatted F7.3, but "9999.000" needs 8 characters, so the cell shows
  // asterisks.
  h.settlement[1] = 9.999;  // 9999 mm: F7.3 still
  h.load[0] = 1234.5;
  h.load[1] = 2500.0;
  show_head_curve_table(*results_);
  auto g = grid(last_window());
  EXPECT_EQ(kt::window_title(last_window()), "Axial Load Settlement Results");
  ASSERT_EQ(kit::grid_rows(g), 2);
  EXPECT_EQ(kt::grid_caption(g, 1), "Settlement (mm)");
  EXPECT_EQ(kt::grid_caption(g, 2), "Axial Load (kN)");
  EXPECT_EQ(kit::grid_cell_text(g, 1, 1), "1.500");
  EXPECT_EQ(kit::grid_cell_text(g, 1, 2), "**********");  // 9999.000 needs 8 columns of F7.3
  EXPECT_EQ(kit::grid_cell_text(g, 2, 1), "1234.5");      // G15.5E2: five significant digits
  // At 10000 mm the whole settlement column switches to ES11.3, so row 1 changes too.
  h.settlement[1] = 10.0;                                  // 10000 mm: ES11.3 for the column
  show_head_curve_table(*results_);
  g = grid(last_window());
  EXPECT_EQ(kit::grid_cell_text(g, 1, 1), "1.500E+00");
  EXPECT_EQ(kit::grid_cell_text(g, 1, 2), "1.000E+04");
  // A count of zero or above 500 gives a table with no rows.
  for (int count : {0, 501}) {
    h.point_count = count;
    show_head_curve_table(*results_);
    EXPECT_EQ(kit::grid_rows(grid(last_window())), 0) << count;
  }
}

TEST_F(GridWindows, HeadCurveTableKeepsAnOpenQwView) {
  // The Q-W view hides the two pile-head radios and puts its chart into picture 1221; a reload of
  // dialog 143 would show the radios again over the Q-W chart.
  model::PlotBitmaps bitmaps;
  const kit::Size picture = kit::picture_size(gui::dlg::kQwCurve, gui::fld::kQwPicture);
  // The bitmap is sized to the picture field that the Q-W chart is drawn into.
  bitmaps.toe_plot_bitmap = kit::create_bitmap(picture.width, picture.height);
  show_toe_qw_curve(project_, *results_, bitmaps);
  ASSERT_TRUE(kit::dialog_show(gui::dlg::kQwCurve, kit::ShowMode::semi_modeless));
  // Precondition: the Q-W view has hidden the rotation radio before the head curve table opens.
  ASSERT_FALSE(kt::field_visible(gui::dlg::kQwCurve, gui::fld::kQwRotationRadio));
  show_head_curve_table(*results_);
  EXPECT_EQ(kt::window_title(last_window()), "Axial Load Settlement Results");
  EXPECT_TRUE(kit::dialog_is_shown(gui::dlg::kQwCurve));
  EXPECT_FALSE(kt::field_visible(gui::dlg::kQwCurve, gui::fld::kQwRotationRadio));
  EXPECT_FALSE(kt::field_visible(gui::dlg::kQwCurve, gui::fld::kQwMomentRadio));
}

TEST_F(GridWindows, PileTopResponseTable) {
  auto& l = results_->lateral_head;
  samples::three_lateral_steps(l);
  show_pile_top_response_table(*results_);
  auto g = grid(last_window());
  EXPECT_EQ(kt::window_title(last_window()), "Pile Top Load Deflection Curve Results Table");
  // Three steps give four rows: a zero row for load factor 0, then one row per step.
  ASSERT_EQ(kit::grid_rows(g), 4);
  ASSERT_EQ(kit::grid_columns(g), 6);
  EXPECT_EQ(kt::grid_caption(g, 3), "Top Bending kN.m)");
  const std::string row1[] = {"0.000", "0.00", "0.00", "0.00", "0.000000", "0.00"};
  const std::string row4[] = {"1.000", "100.00", "40.00", "6.00", "0.000800", "61.25"};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(kit::grid_cell_text(g, c, 1), row1[c - 1]) << c;
    EXPECT_EQ(kit::grid_cell_text(g, c, 4), row4[c - 1]) << c;
  }
  EXPECT_EQ(kit::grid_cell_text(g, 2, 2), "25.00");  // 0.25 x 100 kN
  // Zero steps leave only the zero row; 501 gives no rows at all.
  l.step_count = 0;
  show_pile_top_response_table(*results_);
  EXPECT_EQ(kit::grid_rows(grid(last_window())), 1);
  l.step_count = 501;
  show_pile_top_response_table(*results_);
  EXPECT_EQ(kit::grid_rows(grid(last_window())), 0);
}

// The three tables placed beside the Q-W view (dialog 143, 511 dialog units wide): left edge at its
// right edge, top at its top, 640 x 800; where the screen ends at the dialog's right edge the table
// stays on the screen.
TEST_F(GridWindows, TablesBesideTheQwViewAndAWindowAnchoredAtTheScreensRightEdgeStaysOnIt) {
  results_->head_curve.point_count = 3;
  results_->lateral_head.step_count = 2;
  const std::pair<const char*, std::function<void()>> tables[] = {
      {"Q-W Curve Results Table", [&] { show_qw_results_table(project_, *results_); }},
      {"Axial Load Settlement Results", [&] { show_head_curve_table(*results_); }},
      {"Pile Top Load Deflection Curve Results Table", [&] { show_pile_top_response_table(*results_); }},
  };
  for (const auto& [title, open] : tables) {
    SCOPED_TRACE(title);
    // Reset on each pass because the second half of the loop shrinks the screen.
    kt::set_screen_size(kit::Size{4000, 3000});  // room for the placement unclamped
    ASSERT_TRUE(kit::dialog_show(gui::dlg::kQwCurve, kit::ShowMode::semi_modeless));
    ASSERT_EQ(kt::dialog_title(gui::dlg::kQwCurve), "Load Deflection Curve for Pile Base");
    const kit::Geometry d = kit::dialog_geometry(gui::dlg::kQwCurve);
    // The dialog is 511 units wide, 767 px.
    ASSERT_EQ(d.width, du_across(511));
    open();
    const int w = last_window();
    EXPECT_EQ(kt::window_title(w), title);
    EXPECT_EQ(kt::window_client_size(w), (kit::Size{640, 800}));
    EXPECT_EQ(kit::window_geometry(w).x, d.x + d.width);
    EXPECT_EQ(kit::window_geometry(w).y, d.y);

    // A screen that ends at the dialog's right edge: the table's place lies wholly off the screen.
    const int right = d.x + d.width;
    // The dialog's right edge must lie past 640 px so a 640-wide table can fit wholly to its left.
    ASSERT_GT(right, 640);
    // Unclamped, the table would start at x = right, wholly off the screen; it must move back onto
    // the screen at full width.
    kt::set_screen_size(kit::Size{right, 3000});
    open();
    const kit::Geometry g = kit::window_geometry(last_window());
    EXPECT_GE(g.x, 0);
    EXPECT_LE(g.x + g.width, right);
    EXPECT_EQ(g.width, 640);
    // Unloads the dialog so the next pass shows it afresh.
    kit::dialog_unload(gui::dlg::kQwCurve);
  }
}

TEST_F(GridWindows, EveryWindowSavesAndPrints) {
  results_->head_curve.point_count = 3;
  results_->lateral_head.step_count = 2;
  struct Case {
    const char* title;
    std::function<void()> open;
    const char* first_line;  // the captions, tab-separated
  };
  const Case cases[] = {
      {"Pile Input Parameter Summary", [&] { show_pile_input_summary(project_); }, "No\tPile Parameters\tValues"},
      {"Rock Layer Input Parameter Summary", [&] { show_layer_input_summary(project_); },
       "No\tLayer Parameters\tLayer No 1\tLayer No 2"},
      {"Summary of Analysis Results - Borvane", [&] { show_capacity_summary_table(project_, *results_); },
       "Length (m)\tPile Width (m)\tULS Unit fs (kPa)\tULS Total Fs (kN)\tULS Fb (kN)\tULS Total Capacity (kN)\t"
       "Factored Total Fs (kN)\tFactored Fb (kN)\tFactored Total Capacity (kN)"},
      {"Q-W Curve Results Table", [&] { show_qw_results_table(project_, *results_); },
       "Settlement (mm)\tMobilised End Bearing Resistance (kPa)"},
      {"Axial Load Settlement Results", [&] { show_head_curve_table(*results_); },
       "Settlement (mm)\tAxial Load (kN)"},
      {"Pile Top Load Deflection Curve Results Table", [&] { show_pile_top_response_table(*results_); },
       "Load Factor\tTop Lateral Load (kN)\tTop Bending kN.m)\tTop Deflection (mm)\tTop Rotation (Rad)\t"
       "Maximum Bending (kN.m)"},
  };
  int k = 0;
  for (const Case& c : cases) {
    c.open();
    const int w = last_window();
    ASSERT_EQ(kt::window_title(w), c.title);
    // ++k gives each case its own file, so a failed save cannot pass by reading an earlier case's
    // file.
    const std::string tsv = save(w, "table" + std::to_string(++k) + ".txt");
    EXPECT_EQ(tsv.substr(0, tsv.find("\r\n")), c.first_line) << c.title;
    // Captions, then one line per row.
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), kit::grid_rows(grid(w)) + 1) << c.title;
    print_is_titled(w, c.title);
  }
}

TEST_F(GridWindows, RunDialogProgressChangesNothingShown) {
  ASSERT_TRUE(kit::dialog_load(kAnalyzeDialog));
  kit::put_progress(kAnalyzeDialog, kAnalyzeProgress, 7);
  // Clears earlier records so only faults from the next call are counted.
  kt::clear_records();
  set_run_dialog_progress(30);
  // The call leaves the bar at the 7 put there directly and records exactly one kit fault.
  EXPECT_EQ(kt::progress_value(kAnalyzeDialog, kAnalyzeProgress), 7);
  EXPECT_EQ(kt::kit_faults().size(), 1u);
}

TEST_F(GridWindows, EveryIdUsedResolvesWithItsKind) {
  // An empty problem list means each dialog and field id the grid windows use resolves to a field
  // of the kind they use it as.
  const auto problems = kit::check_field_uses(grid_window_field_uses());
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace borvane::results
