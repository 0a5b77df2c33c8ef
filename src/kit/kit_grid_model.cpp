/*
 * Backs a grid's table view with cells stored row by row, where a row nobody wrote holds no cells,
 * and works out each cell's colours only when the view asks. Writes through cell() and colour
 * changes call changed(), which queues one zero-delay timer; flush() then sends one dataChanged
 * over the whole table and runs the on_flush hook. Row and column counts change only through
 * resize(), so the view's begin and end notices surround the storage change. Row labels stay with
 * row numbers while reorder_rows() moves the cells.
 */
#include "kit/kit_grid_model.h"

#include <QTimer>

#include "kit/kit_state.h"

namespace borvane::kit::detail {

// Each layer overrides only the channels it sets: a column with red text and a row with a blue
// background, under a cell with green text, gives green text on blue.
std::pair<std::optional<Rgb>, std::optional<Rgb>> grid_cell_colours(const GridData& g, int column, int row) {
  const GridColumnState& c = g.columns[static_cast<size_t>(column) - 1];
  std::optional<Rgb> text = c.text;
  std::optional<Rgb> back = c.background;
  if (auto it = g.row_colours.find(row); it != g.row_colours.end()) {
    if (it->second.first) text = it->second.first;
    if (it->second.second) back = it->second.second;
  }
  // Most grids colour no single cell, so the lookup for each painted cell is skipped.
  if (!g.cell_colours.empty()) {
    if (auto it = g.cell_colours.find({column, row}); it != g.cell_colours.end()) {
      if (it->second.first) text = it->second.first;
      if (it->second.second) back = it->second.second;
    }
  }
  return {text, back};
}

// Returned by at() for rows never written, so reading a row does not allocate it.
const GridCell GridModel::kEmptyCell;

GridModel::GridModel(const GridData& grid, bool read_only) : grid_(grid), read_only_(read_only) {}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return {};
  const int column = index.column() + 1;
  const int row = index.row() + 1;
  const GridCell& c = at(column, row);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return internal::from_latin1(c.text);
    case Qt::ToolTipRole: {
      // A text its column is too narrow for is elided; the tooltip shows it whole.
      if (c.text.empty() || !grid_.table) return {};
      const QString text = internal::from_latin1(c.text);
      // Example: a column 80 pixels wide with grid lines leaves 79; a text whose size hint is 85
      // gets the tooltip.
      const int room = grid_.table->columnWidth(index.column()) - (grid_.table->showGrid() ? 1 : 0);
      return grid_.table->sizeHintForIndex(index).width() > room ? QVariant(text) : QVariant();
    }
    case Qt::CheckStateRole:
      // A check of -1 gives no value, so the view draws no check box.
      return c.check < 0 ? QVariant() : QVariant(static_cast<int>(c.check));
    case kGridPositionRole:
      return c.position;
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      // The colour table may lag behind the cells while columns are being replaced.
      if (column > static_cast<int>(grid_.columns.size())) return {};
      const auto [text, back] = grid_cell_colours(grid_, column, row);
      const std::optional<Rgb>& colour = role == Qt::ForegroundRole ? text : back;
      return colour ? QVariant(qcolor(*colour)) : QVariant();
    }
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  if (orientation == Qt::Horizontal) {
    if (section >= static_cast<int>(grid_.columns.size())) return {};
    return internal::from_latin1(grid_.columns[static_cast<size_t>(section)].caption);
  }
  if (section >= rows_) return {};
  const std::optional<QString>& label = row_labels_[static_cast<size_t>(section)];
  // An unlabelled section shows its 1-based number: section 4 reads 5.
  return label ? QVariant(*label) : QVariant(section + 1);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (read_only_) return shown;
  // A check cell is the user's to tick; a cell of a number or drop-list column of a grid field with
  // editable columns is the user's to type into or choose.
  if (at(index.column() + 1, index.row() + 1).check >= 0) return shown | Qt::ItemIsUserCheckable;
  const auto column = static_cast<size_t>(index.column());
  const bool editable =
      grid_.editable_cells && column < grid_.columns.size() && grid_.columns[column].tmpl.editable();
  return editable ? shown | Qt::ItemIsEditable : shown;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return false;
  // A user edit on a never-written row creates that row's cells first; setData reports the change
  // at once rather than through changed(), since it is a single cell.
  std::vector<GridCell>& r = cells_[static_cast<size_t>(index.row())];
  if (r.empty()) r.resize(static_cast<size_t>(columns_));
  GridCell& c = r[static_cast<size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      c.text = internal::to_latin1(value.toString());
      break;
    case Qt::CheckStateRole:
      // Only a cell that already has a check box can be ticked; any state but Checked is stored as
      // Unchecked.
      if (c.check < 0) return false;
      c.check = value.toInt() == Qt::Checked ? Qt::Checked : Qt::Unchecked;
      break;
    case kGridPositionRole:
      c.position = value.toInt();
      break;
    default:
      return false;
  }
  emit dataChanged(index, index, {role});
  return true;
}

void GridModel::changed() {
  // Every write before control returns to the event loop shares the one queued timer.
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] { flush(); });
}

void GridModel::flush() {
  if (!pending_) return;
  // Cleared before emitting, so a write made while the view or the on_flush hook reacts queues a
  // new flush.
  pending_ = false;
  // An empty table has no valid corner index to report.
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
  if (on_flush_) on_flush_();
}

void GridModel::resize(Qt::Orientation orientation, int& count, int to, const std::function<void()>& change) {
  if (to == count) return;
  const bool rows = orientation == Qt::Vertical;
  const bool more = to > count;
  if (more) {
    // Example: 3 rows to 5 inserts rows 3 to 4 (0-based); 5 to 2 removes rows 2 to 4. The count is
    // updated before the end notice, so the view reads the new size.
    rows ? beginInsertRows({}, count, to - 1) : beginInsertColumns({}, count, to - 1);
  } else {
    rows ? beginRemoveRows({}, to, count - 1) : beginRemoveColumns({}, to, count - 1);
  }
  change();
  count = to;
  if (more) {
    rows ? endInsertRows() : endInsertColumns();
  } else {
    rows ? endRemoveRows() : endRemoveColumns();
  }
}

void GridModel::set_rows(int rows) {
  resize(Qt::Vertical, rows_, rows, [&] {
    // New rows start as empty vectors and take no cells until written.
    cells_.resize(static_cast<size_t>(rows));
    row_labels_.resize(static_cast<size_t>(rows));
  });
}

void GridModel::set_columns(int columns) {
  resize(Qt::Horizontal, columns_, columns, [&] {
    // Rows never written stay empty; at() treats them as empty cells at any width.
    for (auto& r : cells_)
      if (!r.empty()) r.resize(static_cast<size_t>(columns));
  });
}

void GridModel::captions_changed(int first, int last) {
  // 1-based to 0-based; set_grid_columns with no columns passes (1, 0) and nothing is sent.
  if (first <= last) emit headerDataChanged(Qt::Horizontal, first - 1, last - 1);
}

void GridModel::set_row_label(int row, const QString& label) {
  // No range check here; the row must be 1-based and within rows_.
  row_labels_[static_cast<size_t>(row) - 1] = label;
  emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
}

const std::optional<QString>& GridModel::row_label(int row) const { return row_labels_[static_cast<size_t>(row) - 1]; }

void GridModel::reorder_rows(const std::vector<int>& from) {
  std::vector<std::vector<GridCell>> cells(cells_.size());
  // Example: from {3, 1, 2} makes old row 3 the new row 1. Each source row is moved out, so from
  // must name every row once.
  for (size_t r = 0; r < cells.size(); ++r) cells[r] = std::move(cells_[static_cast<size_t>(from[r]) - 1]);
  cells_ = std::move(cells);
  changed();
}

void GridModel::copy_cells(const GridModel& other) {
  // Sizing first gives the view its insert and remove notices; the copied cells then replace the
  // emptied storage.
  set_columns(other.columns_);
  set_rows(other.rows_);
  cells_ = other.cells_;
  changed();
}

}  // namespace borvane::kit::detail
