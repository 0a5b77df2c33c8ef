// Editable grid fields: number cells typed and checked as fields are, drop-list cells chosen, rows
// sorted, labelled, coloured one cell at a time, and the cursor's row.

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

using KitGridEditTest = KitTest;

constexpr int kDialog = 902;
const GridRef kGrid = GridRef::field(kDialog, 50);

void define_grid(int rows) {
  ASSERT_TRUE(testing::define_dialog(kDialog, R"json({"id": 902, "caption": "Grid", "layout": "rows", "rows": [[
      {"id": 50, "kind": "grid", "rows": )json" + std::to_string(rows) + R"json(, "columns": 5, "row_template": [
        {"caption": "Node", "kind": "drop_list", "editable": true},
        {"caption": "Depth (m)", "kind": "double", "format": "(F7.2)", "range": [0, 200], "editable": true},
        {"caption": "Shear (kN)", "kind": "double", "format": "(F10.2)", "editable": true},
        {"caption": "No", "kind": "integer"},
        {"caption": "Level (m)", "kind": "double", "format": "(F7.2)"}]}]]})json"));
  ASSERT_TRUE(dialog_show(kDialog));
}

TEST_F(KitGridEditTest, NumberCellsReadAsFieldsDo) {
  define_grid(2);
  grid_put_double(kGrid, 2, 1, 3.14159);
  EXPECT_EQ(grid_cell_text(kGrid, 2, 1), "3.14");
  // Untouched, the exact value comes back.
  EXPECT_EQ(grid_get_double(kGrid, 2, 1).value, 3.14159);
  ASSERT_TRUE(testing::edit_cell(kGrid, 2, 1, " 12.5 "));
  EXPECT_EQ(grid_get_double(kGrid, 2, 1).value, 12.5);
  ASSERT_TRUE(testing::edit_cell(kGrid, 2, 1, "1d1"));
  EXPECT_EQ(grid_get_double(kGrid, 2, 1).value, 10.0);
  // A number column the resource does not mark editable shows what the program puts.
  grid_put_double(kGrid, 5, 1, 2.5);
  EXPECT_FALSE(testing::edit_cell(kGrid, 5, 1, "7"));
  EXPECT_EQ(grid_get_double(kGrid, 5, 1).value, 2.5);
  struct Case {
    const char* typed;
    ReadStatus status;
  };
  for (const Case c : {Case{"abc", ReadStatus::unreadable}, Case{"", ReadStatus::unreadable},
                       Case{"nan", ReadStatus::unreadable}, Case{"200.5", ReadStatus::out_of_range},
                       Case{"-1", ReadStatus::out_of_range}}) {
    ASSERT_TRUE(testing::edit_cell(kGrid, 2, 1, c.typed));
    const Read<double> r = grid_get_double(kGrid, 2, 1);
    EXPECT_EQ(r.status, c.status) << c.typed;
    EXPECT_EQ(r.value, 3.14159) << c.typed;  // the last value put
  }
  // Without a range any number reads; an integer column and a grid window take no typing.
  ASSERT_TRUE(testing::edit_cell(kGrid, 3, 2, "-1e6"));
  EXPECT_EQ(grid_get_double(kGrid, 3, 2).value, -1e6);
  EXPECT_FALSE(testing::edit_cell(kGrid, 4, 1, "5"));
  EXPECT_FALSE(testing::edit_cell(kGrid, 2, 3, "5"));  // no row 3
  const int window = open_grid_window(kDialog, 50, "Copy", {300, 200});
  ASSERT_NE(window, 0);
  EXPECT_FALSE(testing::edit_cell(GridRef::window(window), 2, 1, "5"));
}

TEST_F(KitGridEditTest, DropListCellsChooseFromTheColumnsItems) {
  define_grid(2);
  grid_put_list_items(kGrid, 1, {"  1", "  2", "  3"});
  EXPECT_EQ(grid_get_list(kGrid, 1, 1), 0);
  grid_select_list(kGrid, 1, 1, 2);
  EXPECT_EQ(grid_get_list(kGrid, 1, 1), 2);
  EXPECT_EQ(grid_cell_text(kGrid, 1, 1), "  2");
  ASSERT_TRUE(testing::choose_cell(kGrid, 1, 2, 3));
  EXPECT_EQ(grid_get_list(kGrid, 1, 2), 3);
  EXPECT_FALSE(testing::choose_cell(kGrid, 1, 2, 4));  // no such item
  EXPECT_FALSE(testing::choose_cell(kGrid, 2, 2, 1));  // a number column
  EXPECT_EQ(grid_get_list(kGrid, 1, 2), 3);
  // New items keep the positions chosen.
  grid_put_list_items(kGrid, 1, {"a", "b", "c"});
  EXPECT_EQ(grid_cell_text(kGrid, 1, 2), "c");
  EXPECT_TRUE(testing::kit_faults().empty());
  grid_get_list(kGrid, 2, 1);
  EXPECT_FALSE(testing::kit_faults().empty());  // a number column has no list
}

TEST_F(KitGridEditTest, SortingByAColumnIsStableAndMovesWholeRows) {
  define_grid(4);
  grid_put_list_items(kGrid, 1, {"1", "2", "3"});
  const int nodes[] = {3, 1, 3, 2};
  for (int r = 1; r <= 4; ++r) {
    grid_select_list(kGrid, 1, r, nodes[r - 1]);
    grid_put_double(kGrid, 3, r, 10.0 * r);
  }
  grid_colour_cell(kGrid, 3, 1, std::nullopt, Rgb{255, 0, 0});
  ASSERT_TRUE(testing::edit_cell(kGrid, 3, 3, "33"));
  ASSERT_TRUE(testing::set_grid_cursor(kGrid, 1));  // the first node-3 row
  grid_sort_by_column(kGrid, 1);
  EXPECT_EQ(grid_cursor_row(kGrid), 3);  // the cursor moved with its row
  const int sorted_nodes[] = {1, 2, 3, 3};
  const double shears[] = {20.0, 40.0, 10.0, 33.0};  // the two node-3 rows keep their order
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(grid_get_list(kGrid, 1, r), sorted_nodes[r - 1]) << r;
    EXPECT_EQ(grid_get_double(kGrid, 3, r).value, shears[r - 1]) << r;
  }
  EXPECT_EQ(testing::grid_cell_background(kGrid, 3, 3), (Rgb{255, 0, 0}));
  EXPECT_EQ(testing::grid_cell_background(kGrid, 3, 1), std::nullopt);
  // By a number column: a cell that does not read goes last.
  ASSERT_TRUE(testing::edit_cell(kGrid, 3, 1, "x"));
  grid_sort_by_column(kGrid, 3);
  EXPECT_EQ(grid_cell_text(kGrid, 3, 4), "x");
  EXPECT_EQ(grid_get_double(kGrid, 3, 1).value, 10.0);
}

TEST_F(KitGridEditTest, CellColoursLabelsAndTheCursor) {
  define_grid(3);
  grid_colour_row(kGrid, 2, std::nullopt, Rgb{0, 0, 255});
  grid_colour_cell(kGrid, 1, 2, Rgb{1, 2, 3}, Rgb{0, 255, 0});
  EXPECT_EQ(testing::grid_cell_background(kGrid, 1, 2), (Rgb{0, 255, 0}));  // the cell's own
  EXPECT_EQ(testing::grid_cell_text_colour(kGrid, 1, 2), (Rgb{1, 2, 3}));
  EXPECT_EQ(testing::grid_cell_background(kGrid, 2, 2), (Rgb{0, 0, 255}));  // the row's
  EXPECT_EQ(testing::grid_cell_background(kGrid, 1, 1), std::nullopt);
  grid_set_row_label(kGrid, 2, "2  ");
  EXPECT_EQ(testing::grid_row_label(kGrid, 2), "2  ");
  EXPECT_EQ(grid_cursor_row(kGrid), 0);
  ASSERT_TRUE(testing::set_grid_cursor(kGrid, 3));
  EXPECT_EQ(grid_cursor_row(kGrid), 3);
  EXPECT_FALSE(testing::set_grid_cursor(kGrid, 4));
  // The row count is kept by grid_rows and set by grid_set_rows; cells of the rows kept stay.
  grid_put_double(kGrid, 2, 1, 7.0);
  grid_set_rows(kGrid, 5);
  EXPECT_EQ(grid_rows(kGrid), 5);
  EXPECT_EQ(grid_get_double(kGrid, 2, 1).value, 7.0);
}

}  // namespace
}  // namespace borvane::kit
