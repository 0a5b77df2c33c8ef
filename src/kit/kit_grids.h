#pragma once

// Grids of the kit: grid fields of dialogs and grid windows. Part of the kit (kit/kit.h);
// the conventions there apply: ids, texts, unknown ids.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit_program.h"

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Grids: grid fields of dialogs, and grid windows (read-only text tables with Save and Print).

class GridRef {
 public:
  static GridRef field(int dialog, int field_id) { return GridRef(dialog, field_id, 0); }
  static GridRef window(int window_id) { return GridRef(0, 0, window_id); }
  int dialog() const { return dialog_; }
  int field_id() const { return field_; }
  int window_id() const { return window_; }
  bool is_window() const { return window_ != 0; }

 private:
  GridRef(int d, int f, int w) : dialog_(d), field_(f), window_(w) {}
  int dialog_ = 0;
  int field_ = 0;
  int window_ = 0;
};

struct GridColumn {
  int template_index = 1;  // 1-based control of the row template: the column's cell kind and descriptor
  int width_du = 60;       // dialog units
  std::string caption;     // Latin-1
};

void grid_set_rows(GridRef grid, int rows);
void grid_set_columns(GridRef grid, const std::vector<GridColumn>& columns);
void grid_set_caption(GridRef grid, int column, const std::string& caption);
int grid_rows(GridRef grid);
int grid_columns(GridRef grid);

// Cells are 1-based; out-of-range positions do nothing. A double without a descriptor takes the column's.
void grid_put_integer(GridRef grid, int column, int row, int value);
void grid_put_string(GridRef grid, int column, int row, const std::string& text);
void grid_put_double(GridRef grid, int column, int row, double value,
                     std::optional<std::string_view> descriptor = std::nullopt);
// Rows 1..values.size() of a column.
void grid_put_column(GridRef grid, int column, const std::vector<double>& values,
                     std::optional<std::string_view> descriptor = std::nullopt);
void grid_put_check(GridRef grid, int column, int row, bool on);
bool grid_get_check(GridRef grid, int column, int row);
std::string grid_cell_text(GridRef grid, int column, int row);

// Colours; nullopt keeps the default. A row colour overrides the column's.
void grid_colour_column(GridRef grid, int column, std::optional<Rgb> text, std::optional<Rgb> background);
void grid_colour_row(GridRef grid, int row, std::optional<Rgb> text, std::optional<Rgb> background);

// Editable grid fields. A column whose row-template kind is "double" takes typed numbers (its template's
// "format" shows them, its "range" checks what is typed when read); a "drop_list" column chooses one of
// the column's items. Other columns and grid windows are read-only.
void grid_put_list_items(GridRef grid, int column, const std::vector<std::string>& items);
// Position 1..items in the cell's list, 0 none.
void grid_select_list(GridRef grid, int column, int row, int position);
int grid_get_list(GridRef grid, int column, int row);
// The cell as a field reads: the exact value last put unless the user typed another text, which must be
// a number within the column's range (unreadable / out_of_range otherwise, with the last good value).
Read<double> grid_get_double(GridRef grid, int column, int row);
void grid_set_row_label(GridRef grid, int row, const std::string& label);
// Orders the rows by the column's values (list positions, or numbers; cells that do not read last),
// keeping the order of equal ones. Cells, their values, their own colours and the cursor move with their
// rows.
void grid_sort_by_column(GridRef grid, int column);
// The row holding the cursor, 0 none.
int grid_cursor_row(GridRef grid);
void grid_colour_cell(GridRef grid, int column, int row, std::optional<Rgb> text, std::optional<Rgb> background);

// Opens a grid window (a child of the main window) with a copy of grid `grid` of dialog `dialog`
// (columns, captions, rows, cells, colours). Returns the window id (1000 and up), 0 on failure.
int open_grid_window(int dialog, int grid, const std::string& title, Size size);

}  // namespace borvane::kit
