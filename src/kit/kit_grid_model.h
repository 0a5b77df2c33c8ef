#pragma once

// The table behind a grid field or a grid window: cells kept as plain texts and numbers, handed to the
// view one at a time when it paints them. Colours are not stored per cell: a cell's colour is worked out
// when it is asked for, from its column's, its row's and its own (GridData), so colouring a column or
// a row costs one entry, not one change per cell. Only the kit's own .cpp files include this.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "kit/kit_program.h"

namespace borvane::kit::detail {

struct GridData;

// The role that carries a drop-list cell's item position (1-based, 0 none) to and from its editor.
constexpr int kGridPositionRole = Qt::UserRole + 2;

// One cell. A cell nobody wrote is empty: no text, no number, no check box.
// Texts are Latin-1, as everywhere in the kit: most cells' texts are short enough to be kept within
// the string itself, so filling a cell allocates nothing.
struct GridCell {
  std::string text;
  std::string shown;        // the text the kit showed for `value`
  double value = 0.0;       // the exact number last put
  int position = 0;         // a drop-list cell's item, 1-based; 0 none
  signed char check = -1;   // -1 no check box, else a Qt::CheckState
  bool has_value = false;   // a number was put (value and shown hold it)
};

// A cell's colours (text, background): its own over its row's over its column's; nullopt is the
// view's default. Column and row are 1-based and within the grid.
std::pair<std::optional<Rgb>, std::optional<Rgb>> grid_cell_colours(const GridData& g, int column, int row);

class GridModel : public QAbstractTableModel {
 public:
  // `grid` holds the columns (templates, captions, colours) and the row and cell colours; it owns this
  // model and outlives it. A read-only model (a grid window) lets the user neither tick nor type.
  GridModel(const GridData& grid, bool read_only);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A user's edit through the view: typed text, a tick, a drop-list choice.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Cells by 1-based column and row, within the table (callers check). `cell` is for writing: the view
  // hears of the writes once, when control is back in the event loop, so a table filled cell by cell is
  // taken in at once where each cell would be a change of its own.
  const GridCell& at(int column, int row) const {
    const std::vector<GridCell>& r = cells_[static_cast<size_t>(row) - 1];
    return r.empty() ? kEmptyCell : r[static_cast<size_t>(column) - 1];
  }
  GridCell& cell(int column, int row) {
    changed();
    std::vector<GridCell>& r = cells_[static_cast<size_t>(row) - 1];
    if (r.empty()) r.resize(static_cast<size_t>(columns_));
    return r[static_cast<size_t>(column) - 1];
  }
  // Something every cell may show changed (colours): the view repaints once.
  void changed();
  // Called after the view has heard of the writes (the grid fits its columns to them).
  void set_on_flush(std::function<void()> on_flush) { on_flush_ = std::move(on_flush); }

  // Rows and columns added at the end are empty; cells of the rows and columns kept stay, and so do
  // the labels of the rows kept.
  void set_rows(int rows);
  void set_columns(int columns);
  // The columns' captions changed (the header repaints).
  void captions_changed(int first, int last);
  // A row's label in the row header (none: the row's number).
  void set_row_label(int row, const QString& label);
  const std::optional<QString>& row_label(int row) const;
  // Rows in the order `from` gives (from[i] is the 1-based row that becomes row i + 1); labels stay.
  void reorder_rows(const std::vector<int>& from);
  // The rows, columns and cells of `other` (not its row labels), for a window opened on a grid field.
  void copy_cells(const GridModel& other);

 private:
  void flush();
  // Sets `count` (rows_ or columns_) to `to` around `change`, telling the view before and after.
  void resize(Qt::Orientation orientation, int& count, int to, const std::function<void()>& change);

  const GridData& grid_;
  bool read_only_ = false;
  int rows_ = 0;
  int columns_ = 0;
  // Row by row; a row nobody wrote to holds no cells (a table is sized long before it is filled, and
  // a window's copy of a grid field is made before it is filled).
  std::vector<std::vector<GridCell>> cells_;
  static const GridCell kEmptyCell;
  std::vector<std::optional<QString>> row_labels_;  // per row; none: the row's number
  bool pending_ = false;             // writes the view has not heard of yet
  std::function<void()> on_flush_;
};

}  // namespace borvane::kit::detail
