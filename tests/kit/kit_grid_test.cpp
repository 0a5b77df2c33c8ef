#include <QFile>
#include <QTemporaryDir>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

const char* kGridDialog = R"J({"id":142,"caption":"grid","layout":"rows","rows":[
  [{"id":1201,"kind":"grid","rows":1,"columns":2,"row_template":[
     {"caption":"Y (mm)","kind":"real","format":"(F9.2)"},
     {"caption":"Pu (kN/m)","kind":"real","format":"(F10.2)"},
     {"caption":"Node","kind":"integer"}]}]]})J";

class KitGridTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(testing::define_dialog(142, kGridDialog));
    MainWindowSpec spec;
    spec.size = {800, 600};
    ASSERT_TRUE(open_main_window(spec));
    ASSERT_TRUE(dialog_load(142));
  }
  // Builds a 3-row table the way the result tables do and opens its window.
  int open_table() {
    const GridRef g = GridRef::field(142, 1201);
    grid_set_rows(g, 3);
    grid_set_columns(g, {{2, 85, "Settlement (mm)"}, {1, 150, "Mobilised End Bearing Resistance (kPa)"}});
    const int w = open_grid_window(142, 1201, "Q-W Curve Results Table", {640, 800});
    dialog_unload(142);
    const GridRef t = GridRef::window(w);
    grid_put_column(t, 1, {1.25, 2.5, 1e9}, "(F6.1)");
    grid_put_column(t, 2, {10.0, 20.0, 30.0});  // the template's (F9.2)
    return w;
  }
};

TEST_F(KitGridTest, ColumnsComeFromTheTemplateAndCellsTakeItsDescriptor) {
  const int w = open_table();
  ASSERT_GE(w, 1000);
  const GridRef t = GridRef::window(w);
  EXPECT_EQ(grid_rows(t), 3);
  EXPECT_EQ(grid_columns(t), 2);
  EXPECT_EQ(testing::grid_caption(t, 1), "Settlement (mm)");
  EXPECT_EQ(testing::grid_column_width_px(t, 1), 128);  // 85 dialog units
  EXPECT_EQ(grid_cell_text(t, 1, 1), "1.2");            // F6.1 of 1.25 rounds to even on the binary value
  EXPECT_EQ(grid_cell_text(t, 1, 3), "**********");
  EXPECT_EQ(grid_cell_text(t, 2, 2), "20.00");
  EXPECT_EQ(testing::window_title(w), "Q-W Curve Results Table");
  // Out-of-range cells do nothing.
  grid_put_integer(t, 3, 1, 5);
  grid_put_integer(t, 1, 4, 5);
  EXPECT_EQ(testing::kit_faults().size(), 2u);
}

TEST_F(KitGridTest, RowColourOverridesColumnColour) {
  const int w = open_table();
  const GridRef t = GridRef::window(w);
  grid_colour_column(t, 1, std::nullopt, Rgb{236, 232, 156});
  grid_colour_row(t, 2, Rgb{0, 0, 0}, Rgb{97, 245, 139});
  grid_colour_column(t, 2, std::nullopt, Rgb{1, 2, 3});  // after the row: the row still wins
  EXPECT_EQ(testing::grid_cell_background(t, 1, 1), (Rgb{236, 232, 156}));
  EXPECT_EQ(testing::grid_cell_background(t, 1, 2), (Rgb{97, 245, 139}));
  EXPECT_EQ(testing::grid_cell_background(t, 2, 2), (Rgb{97, 245, 139}));
  EXPECT_EQ(testing::grid_cell_background(t, 2, 3), (Rgb{1, 2, 3}));
  EXPECT_EQ(testing::grid_cell_text_colour(t, 1, 2), (Rgb{0, 0, 0}));
}

TEST_F(KitGridTest, SaveWritesCaptionsAndCellsTabSeparated) {
  const int w = open_table();
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/table.txt").toStdString();
  testing::answer_save_file(path);
  ASSERT_TRUE(testing::grid_window_save(w));
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(),
            "Settlement (mm)\tMobilised End Bearing Resistance (kPa)\r\n"
            "1.2\t10.00\r\n2.5\t20.00\r\n**********\t30.00\r\n");
  testing::answer_save_file(std::nullopt);  // cancelled: nothing written
  EXPECT_FALSE(testing::grid_window_save(w));
}

TEST_F(KitGridTest, PrintGoesToANonEmptyPdfTitledByTheWindow) {
  const int w = open_table();
  testing::answer_print_options(false);
  EXPECT_FALSE(testing::grid_window_print(w));
  EXPECT_TRUE(testing::print_jobs().empty());
  testing::answer_print_options(true);
  ASSERT_TRUE(testing::grid_window_print(w));
  const auto jobs = testing::print_jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "Q-W Curve Results Table");
  QFile f(QString::fromStdString(jobs[0].pdf_path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 1000);
  QByteArray utf16{"\xFE\xFF", 2};
  for (char c : std::string("Q-W Curve Results Table")) utf16.append('\0').append(c);
  EXPECT_TRUE(pdf.contains("Q-W Curve Results Table") || pdf.contains(utf16) ||
              pdf.contains(utf16.toHex().toUpper()) || pdf.contains(utf16.toHex()));
}

TEST_F(KitGridTest, CloseRequestOfAGridWindowIsAnEventAndCloseWindowClosesIt) {
  const int w = open_table();
  drain();
  ASSERT_TRUE(testing::request_close(w));
  const auto ev = drain();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].type, kCloseRequest);
  EXPECT_EQ(ev[0].message.window_id, w);
  EXPECT_TRUE(testing::window_exists(w));
  close_window(w);
  EXPECT_FALSE(testing::window_exists(w));
  EXPECT_TRUE(testing::open_windows().empty());
}

TEST_F(KitGridTest, CheckCellsOfADialogGrid) {
  const GridRef g = GridRef::field(142, 1201);
  grid_set_rows(g, 51);
  grid_put_check(g, 1, 51, true);
  EXPECT_TRUE(grid_get_check(g, 1, 51));
  EXPECT_FALSE(grid_get_check(g, 1, 50));
  grid_set_columns(g, {{4, 40, "x"}});  // no template control 4: refused
  EXPECT_EQ(grid_columns(g), 2);
}

}  // namespace
}  // namespace borvane::kit

namespace borvane::kit {
namespace {

// A check column in a grid field of a shown dialog: the seam's click ticks and clears it through the
// widget, as the user's click on the box does; a grid window, a hidden grid or a cell that is not a
// check refuse the click.
TEST_F(KitTest, ClickGridCheckTicksAsTheUserDoes) {
  ASSERT_TRUE(testing::define_dialog(150, R"J({"id":150,"caption":"nodes","layout":"rows","rows":[
    [{"id":1065,"kind":"grid","rows":40,"columns":2,"row_template":[
       {"caption":"","kind":"check","width_du":11},{"caption":"Node","kind":"integer","width_du":35}]}]]})J"));
  MainWindowSpec spec;
  spec.size = {800, 600};
  ASSERT_TRUE(open_main_window(spec));
  ASSERT_TRUE(dialog_show(150));
  const GridRef g = GridRef::field(150, 1065);
  for (int r = 1; r <= 40; ++r) {
    grid_put_check(g, 1, r, false);
    grid_put_integer(g, 2, r, r);
  }
  EXPECT_TRUE(testing::click_grid_check(g, 1, 2));
  EXPECT_TRUE(grid_get_check(g, 1, 2));
  EXPECT_FALSE(grid_get_check(g, 1, 1));
  // A row out of view is scrolled to first.
  EXPECT_TRUE(testing::click_grid_check(g, 1, 38));
  EXPECT_TRUE(grid_get_check(g, 1, 38));
  EXPECT_TRUE(testing::click_grid_check(g, 1, 2));
  EXPECT_FALSE(grid_get_check(g, 1, 2));
  // Not a check cell, a row beyond the grid, a hidden dialog's grid, a grid window: refused.
  EXPECT_FALSE(testing::click_grid_check(g, 2, 3));
  EXPECT_FALSE(testing::click_grid_check(g, 1, 41));
  const int w = open_grid_window(150, 1065, "copy", {300, 300});
  ASSERT_GE(w, 1000);
  EXPECT_FALSE(testing::click_grid_check(GridRef::window(w), 1, 3));
  dialog_hide(150);
  EXPECT_FALSE(testing::click_grid_check(g, 1, 3));
  EXPECT_FALSE(grid_get_check(g, 1, 3));
}

}  // namespace
}  // namespace borvane::kit

namespace borvane::kit {
namespace {

// A column narrower than its caption widens at once; one narrower than a cell widens when the view takes
// in the cells (back in the event loop), up to 480 px: a longer text is elided, its tooltip whole. A column
// wider than it needs keeps its width. A grid window too narrow for its columns widens, within the screen.
TEST_F(KitGridTest, ColumnsWidenToTheirCaptionsAndCellsAndTheWindowToItsColumns) {
  testing::set_screen_size(Size{1366, 768});
  const GridRef g = GridRef::field(142, 1201);
  grid_set_rows(g, 2);
  grid_set_columns(g, {{1, 10, "A caption far wider than ten dialog units"}, {1, 200, "Short"}, {1, 10, "B"}});
  EXPECT_GE(testing::grid_column_width_px(g, 1), testing::grid_caption_text_width_px(g, 1));
  EXPECT_EQ(testing::grid_column_width_px(g, 2), 300);  // 200 dialog units: room to spare
  const int w = open_grid_window(142, 1201, "Table", {200, 300});
  const GridRef t = GridRef::window(w);
  const std::string longest(300, 'W');
  grid_put_string(t, 3, 1, "A cell of forty characters, give or take");
  grid_put_string(t, 3, 2, longest);
  testing::process_events();
  EXPECT_EQ(testing::grid_column_width_px(t, 3), 480);
  EXPECT_EQ(testing::grid_cell_tooltip(t, 3, 2), longest);
  EXPECT_EQ(testing::grid_cell_tooltip(t, 3, 1), "");
  EXPECT_EQ(testing::grid_column_width_px(t, 2), 300);
  EXPECT_EQ(testing::grid_hidden_width_px(t), 0);
  const Geometry shown = window_geometry(w);
  EXPECT_GT(shown.width, 200);
  // A table wider than the screen: the window as wide as the screen allows, the rest scrolls.
  grid_put_string(t, 2, 1, longest);
  grid_set_caption(t, 1, std::string(100, 'M'));
  testing::process_events();
  EXPECT_LE(window_geometry(w).x + window_geometry(w).width, 1366);
  EXPECT_GT(testing::grid_hidden_width_px(t), 0);
  testing::set_screen_size(std::nullopt);
}

}  // namespace
}  // namespace borvane::kit
