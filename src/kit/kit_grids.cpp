// Grid fields and grid windows (read-only tables with Save and Print). The cells live in a GridModel
// (kit_grid_model.h) behind a QTableView: a table of 602 x 51 cells is filled at the cost of its texts.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QPushButton>
#include <QScrollBar>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include "kit/kit_format.h"
#include "kit/kit_state.h"

namespace borvane::kit {
namespace detail {

namespace {

const GridTemplate* column_template(const GridData& g, int column) {
  if (column < 1 || column > static_cast<int>(g.columns.size())) return nullptr;
  return &g.columns[static_cast<size_t>(column) - 1].tmpl;
}

// The editor of a drop-list cell: a combo box of the column's items.
class ListCellDelegate : public QStyledItemDelegate {
 public:
  ListCellDelegate(std::weak_ptr<GridData> grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto g = grid_.lock();
    const GridTemplate* t = g ? column_template(*g, index.column() + 1) : nullptr;
    if (!t || t->kind != "drop_list") return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    for (const auto& item : g->columns[static_cast<size_t>(index.column())].list_items)
      combo->addItem(internal::from_latin1(item));
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      combo->setCurrentIndex(index.data(kGridPositionRole).toInt() - 1);
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      model->setData(index, combo->currentIndex() + 1, kGridPositionRole);
      model->setData(index, combo->currentText(), Qt::DisplayRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  std::weak_ptr<GridData> grid_;
};

bool cell_ok(GridData& g, int column, int row, const char* op) {
  if (column < 1 || column > static_cast<int>(g.columns.size()) || row < 1 || row > g.rows) {
    internal::fault(std::string("kit: ") + op + ": cell (" + std::to_string(column) + ", " + std::to_string(row) +
                    ") out of range");
    return false;
  }
  return true;
}

// Colours kept for cells beyond the table would come back on cells that are not theirs.
template <class Map, class Beyond>
void erase_colours_beyond(Map& colours, Beyond beyond) {
  for (auto it = colours.begin(); it != colours.end();) it = beyond(it->first) ? colours.erase(it) : std::next(it);
}

// The view and the model of a grid: the table's columns (cells of the columns kept stay), their
// captions in the header and their widths (at least what their captions and cells need).
void set_grid_columns(GridData& g, std::vector<GridColumnState> columns) {
  const int n = static_cast<int>(columns.size());
  g.columns = std::move(columns);
  erase_colours_beyond(g.cell_colours, [n](const std::pair<int, int>& cell) { return cell.first > n; });
  g.model->set_columns(n);
  g.model->captions_changed(1, n);
  g.model->changed();
  for (int c = 0; c < n; ++c) g.table->setColumnWidth(c, du_x(g.columns[static_cast<size_t>(c)].width_du));
  fit_grid_columns(g);
}

// Widths of a grid's texts, measured once per shape. Laying out every text of a large table costs more
// than filling it; where a font's digits are all as wide (tabular figures, as in the usual interface
// fonts), texts that differ only in their digits are as wide as each other, so a text of each shape is
// measured once and its width stands for the others.
class WidthsByShape {
 public:
  explicit WidthsByShape(const QFont& font) {
    const QFontMetrics fm(font);
    for (char d = '1'; d <= '9'; ++d) tabular_ = tabular_ && fm.horizontalAdvance(QChar(d)) == fm.horizontalAdvance(QChar('0'));
  }
  // The width of text, from measure() the first time a text of its shape is met.
  template <class Measure>
  int of(const std::string& text, Measure measure) {
    key_ = text;
    if (tabular_) std::replace_if(key_.begin(), key_.end(), [](char ch) { return ch >= '1' && ch <= '9'; }, '0');
    auto [at, added] = widths_.try_emplace(key_, 0);
    if (added) at->second = measure();
    return at->second;
  }

 private:
  bool tabular_ = true;
  std::string key_;
  std::unordered_map<std::string, int> widths_;
};

// What one fitting of a grid's columns measures with: its fonts' widths by shape.
struct GridMeasures {
  explicit GridMeasures(const QTableView& t) : text(t.font()), cell(t.font()), header(header_font(t)) {}
  // A header section's text is laid out in the header's font made bold.
  static QFont header_font(const QTableView& t) {
    QFont f = t.horizontalHeader()->font();
    f.setBold(true);
    return f;
  }
  WidthsByShape text;    // advance of a cell's text
  WidthsByShape cell;    // the view's size for a text cell
  WidthsByShape header;  // the header's size for a caption
};

// The least width in pixels that shows column c's (0-based) caption and every one of its cells whole: the
// header's size for the caption; the view's size for the cell of the widest text (up to
// kMaxFittedCellWidth: a longer text is elided, its cell's tooltip holding it whole) and for a check cell.
int column_content_width(const GridData& g, int c, GridMeasures& m) {
  QTableView& t = *g.table;
  const std::string& caption = g.columns[static_cast<size_t>(c)].caption;
  int need = m.header.of(caption, [&] { return t.horizontalHeader()->sectionSizeHint(c); });
  const QFontMetrics fm(t.font());
  int widest_row = 0, widest = -1, check_row = 0;
  for (int r = 1; r <= g.rows; ++r) {
    const GridCell& cell = g.model->at(c + 1, r);
    if (!cell.text.empty()) {
      const int w = m.text.of(cell.text, [&] { return fm.horizontalAdvance(internal::from_latin1(cell.text)); });
      if (w > widest) {
        widest = w;
        widest_row = r;
      }
    }
    if (cell.check >= 0 && check_row == 0) check_row = r;
  }
  // A cell's text shows in its column less the grid line.
  const int grid_line = t.showGrid() ? 1 : 0;
  const auto hint = [&](int r) { return t.sizeHintForIndex(g.model->index(r - 1, c)).width(); };
  if (widest_row != 0) {
    const std::string& text = g.model->at(c + 1, widest_row).text;
    need = std::max(need, std::min(kMaxFittedCellWidth, m.cell.of(text, [&] { return hint(widest_row); }) + grid_line));
  }
  if (check_row != 0) need = std::max(need, std::min(kMaxFittedCellWidth, hint(check_row) + grid_line));
  return need;
}

// A grid window as wide as its columns need, its whole frame within the screen; its height and the place
// of its frame kept where the screen allows.
void widen_grid_window(GridData& g) {
  QTableView& t = *g.table;
  int columns = 0;
  for (int c = 0; c < t.model()->columnCount(); ++c) columns += t.columnWidth(c);
  const QHeaderView* rows = t.verticalHeader();
  const int row_header = rows->isHidden() ? 0 : rows->sizeHint().width();
  const int scroll_bar = t.verticalScrollBar()->sizeHint().width();
  const int room = t.width() - 2 * t.frameWidth() - row_header - scroll_bar;
  if (columns <= room) return;
  QWidget* w = g.window;
  place_window(w, std::nullopt, w->size() + QSize(columns - room, 0));
}

QTableView* new_grid_view(GridData& g, QWidget* parent) {
  auto* table = new QTableView(parent);
  table->setModel(g.model.get());
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setDefaultSectionSize(20);
  return table;
}

}  // namespace

std::shared_ptr<GridData> make_grid(const QJsonObject& control, QWidget* parent) {
  auto g = std::make_shared<GridData>();
  for (const auto& tv : control["row_template"].toArray()) {
    const QJsonObject t = tv.toObject();
    // A control's width is checked like the counts below: a wild width is a fault, not a huge column.
    int width = t["width_du"].toInt(60);
    if (width < 1 || width > kMaxGridColumnWidthDu) {
      internal::fault("kit: grid resource: bad column width " + std::to_string(width));
      width = 60;
    }
    GridTemplate tmpl;
    tmpl.caption = t["caption"].toString().toStdString();
    tmpl.kind = t["kind"].toString().toStdString();
    tmpl.format = t["format"].toString().toStdString();
    tmpl.width_du = width;
    const QJsonArray r = t["range"].toArray();
    if (r.size() == 2) {
      if (!r[0].isNull()) tmpl.min = r[0].toDouble();
      if (!r[1].isNull()) tmpl.max = r[1].toDouble();
    }
    tmpl.user_edits = t["editable"].toBool(false);
    g->editable_cells = g->editable_cells || tmpl.editable();
    g->row_template.push_back(tmpl);
  }
  g->model = std::make_unique<GridModel>(*g, false);
  g->model->set_on_flush([grid = g.get()] { fit_grid_columns(*grid); });
  g->table = new_grid_view(*g, parent);
  if (g->editable_cells) {
    g->table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    g->table->setItemDelegate(new ListCellDelegate(g, g->table));
  }
  // Counts from the resource are checked against the kit's limits (a broken resource is a fault, not hours
  // of building a table nobody can use).
  int columns = control["columns"].toInt(static_cast<int>(g->row_template.size()));
  if (columns < 0 || columns > kMaxGridColumns) {
    internal::fault("kit: grid resource: bad column count " + std::to_string(columns));
    columns = std::clamp(columns, 0, kMaxGridColumns);
  }
  std::vector<GridColumnState> cols;
  for (int i = 1; i <= columns; ++i) {
    const int t = std::min<int>(i, std::max<int>(1, static_cast<int>(g->row_template.size())));
    const bool has = t <= static_cast<int>(g->row_template.size());
    GridColumnState c;
    if (has) c.tmpl = g->row_template[static_cast<size_t>(t) - 1];
    c.width_du = has ? c.tmpl.width_du : 60;
    c.caption = has ? c.tmpl.caption : "";
    cols.push_back(c);
  }
  set_grid_columns(*g, std::move(cols));
  g->rows = control["rows"].toInt();
  if (g->rows < 0 || g->rows > kMaxGridRows) {
    internal::fault("kit: grid resource: bad row count " + std::to_string(g->rows));
    g->rows = std::clamp(g->rows, 0, kMaxGridRows);
  }
  g->model->set_rows(g->rows);
  return g;
}

GridData* find_grid(GridRef g, const char* op) {
  State& s = state();
  if (g.is_window()) {
    auto it = s.grid_windows.find(g.window_id());
    if (it == s.grid_windows.end() || !it->second.grid || !it->second.grid->table) {
      internal::fault(std::string("kit: ") + op + ": no grid window " + std::to_string(g.window_id()));
      return nullptr;
    }
    return it->second.grid.get();
  }
  Field* f = find_field_of(g.dialog(), g.field_id(), {FieldKind::grid}, op);
  return f && f->grid && f->grid->table ? f->grid.get() : nullptr;
}

void fit_grid_columns(GridData& g) {
  if (!g.table || !g.model) return;
  const int n = std::min(static_cast<int>(g.columns.size()), g.model->columnCount());
  GridMeasures measures(*g.table);
  for (int c = 0; c < n; ++c) {
    const int need = column_content_width(g, c, measures);
    if (g.table->columnWidth(c) < need) g.table->setColumnWidth(c, need);
  }
  if (g.window) widen_grid_window(g);
}

std::string grid_format_cell(const GridColumnState& c, double value, std::optional<std::string_view> descriptor) {
  std::string desc = descriptor ? std::string(*descriptor) : c.tmpl.format;
  if (desc.empty()) desc = c.tmpl.kind == "integer" ? "(I11)" : "(G15.5E2)";
  auto t = kit_convert(value, desc);
  if (!t) {
    internal::fault("kit: grid: bad descriptor " + desc);
    t = kit_convert(value, "(G15.5E2)");
  }
  // Trimmed in place: a short text stays within the string, with no allocation per cell.
  std::string& text = *t;
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
  return std::move(text);
}

}  // namespace detail

using namespace detail;

void grid_set_rows(GridRef grid, int rows) {
  GridData* g = find_grid(grid, "grid_set_rows");
  if (!g) return;
  if (rows < 0 || rows > kMaxGridRows) {
    internal::fault("kit: grid_set_rows: bad row count " + std::to_string(rows));
    return;
  }
  g->rows = rows;
  g->model->set_rows(rows);
  erase_colours_beyond(g->row_colours, [rows](int row) { return row > rows; });
  erase_colours_beyond(g->cell_colours, [rows](const std::pair<int, int>& cell) { return cell.second > rows; });
}

void grid_set_columns(GridRef grid, const std::vector<GridColumn>& columns) {
  GridData* g = find_grid(grid, "grid_set_columns");
  if (!g) return;
  if (columns.size() > static_cast<size_t>(kMaxGridColumns)) {
    internal::fault("kit: grid_set_columns: bad column count " + std::to_string(columns.size()));
    return;
  }
  for (const auto& c : columns) {
    if (c.template_index < 1 || c.template_index > static_cast<int>(g->row_template.size())) {
      internal::fault("kit: grid_set_columns: no template control " + std::to_string(c.template_index));
      return;
    }
  }
  std::vector<GridColumnState> cols;
  cols.reserve(columns.size());
  for (const auto& column : columns) {
    GridColumnState c;
    c.tmpl = g->row_template[static_cast<size_t>(column.template_index) - 1];
    c.width_du = column.width_du;
    c.caption = column.caption.empty() ? c.tmpl.caption : column.caption;
    cols.push_back(std::move(c));
  }
  set_grid_columns(*g, std::move(cols));
}

void grid_set_caption(GridRef grid, int column, const std::string& caption) {
  GridData* g = find_grid(grid, "grid_set_caption");
  if (!g) return;
  if (column < 1 || column > static_cast<int>(g->columns.size())) {
    internal::fault("kit: grid_set_caption: no column " + std::to_string(column));
    return;
  }
  g->columns[static_cast<size_t>(column) - 1].caption = caption;
  g->model->captions_changed(column, column);
  fit_grid_columns(*g);
}

int grid_rows(GridRef grid) {
  GridData* g = find_grid(grid, "grid_rows");
  return g ? g->rows : 0;
}

int grid_columns(GridRef grid) {
  GridData* g = find_grid(grid, "grid_columns");
  return g ? static_cast<int>(g->columns.size()) : 0;
}

void grid_put_integer(GridRef grid, int column, int row, int value) {
  GridData* g = find_grid(grid, "grid_put_integer");
  if (!g || !cell_ok(*g, column, row, "grid_put_integer")) return;
  g->model->cell(column, row).text = std::to_string(value);
}

void grid_put_string(GridRef grid, int column, int row, const std::string& text) {
  GridData* g = find_grid(grid, "grid_put_string");
  if (!g || !cell_ok(*g, column, row, "grid_put_string")) return;
  g->model->cell(column, row).text = text;
}

void grid_put_double(GridRef grid, int column, int row, double value, std::optional<std::string_view> descriptor) {
  GridData* g = find_grid(grid, "grid_put_double");
  if (!g || !cell_ok(*g, column, row, "grid_put_double")) return;
  GridCell& c = g->model->cell(column, row);
  c.text = grid_format_cell(g->columns[static_cast<size_t>(column) - 1], value, descriptor);
  c.shown = c.text;
  c.value = value;
  c.has_value = true;
}

void grid_put_column(GridRef grid, int column, const std::vector<double>& values,
                     std::optional<std::string_view> descriptor) {
  GridData* g = find_grid(grid, "grid_put_column");
  if (!g) return;
  const int n = std::min<int>(static_cast<int>(values.size()), g->rows);
  if (n < static_cast<int>(values.size())) internal::fault("kit: grid_put_column: more values than rows");
  for (int r = 1; r <= n; ++r) {
    if (!cell_ok(*g, column, r, "grid_put_column")) return;
    g->model->cell(column, r).text =
        grid_format_cell(g->columns[static_cast<size_t>(column) - 1], values[static_cast<size_t>(r) - 1], descriptor);
  }
}

// A grid field's check cells are the user's to tick; a grid window only shows them.
void grid_put_check(GridRef grid, int column, int row, bool on) {
  GridData* g = find_grid(grid, "grid_put_check");
  if (!g || !cell_ok(*g, column, row, "grid_put_check")) return;
  g->model->cell(column, row).check = on ? Qt::Checked : Qt::Unchecked;
}

bool grid_get_check(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_get_check");
  if (!g || !cell_ok(*g, column, row, "grid_get_check")) return false;
  return g->model->at(column, row).check == Qt::Checked;
}

std::string grid_cell_text(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_cell_text");
  if (!g || !cell_ok(*g, column, row, "grid_cell_text")) return {};
  return g->model->at(column, row).text;
}

void grid_colour_column(GridRef grid, int column, std::optional<Rgb> text, std::optional<Rgb> background) {
  GridData* g = find_grid(grid, "grid_colour_column");
  if (!g) return;
  if (column < 1 || column > static_cast<int>(g->columns.size())) {
    internal::fault("kit: grid_colour_column: no column " + std::to_string(column));
    return;
  }
  g->columns[static_cast<size_t>(column) - 1].text = text;
  g->columns[static_cast<size_t>(column) - 1].background = background;
  g->model->changed();
}

void grid_colour_row(GridRef grid, int row, std::optional<Rgb> text, std::optional<Rgb> background) {
  GridData* g = find_grid(grid, "grid_colour_row");
  if (!g) return;
  if (row < 1 || row > g->rows) {
    internal::fault("kit: grid_colour_row: no row " + std::to_string(row));
    return;
  }
  g->row_colours[row] = {text, background};
  g->model->changed();
}

// ---------------------------------------------------------------------------------------------------------
// Editable grid fields

namespace {

GridData* list_column(GridRef grid, int column, int row, const char* op) {
  GridData* g = find_grid(grid, op);
  if (!g || !cell_ok(*g, column, row, op)) return nullptr;
  if (column_template(*g, column)->kind != "drop_list") {
    internal::fault(std::string("kit: ") + op + ": column " + std::to_string(column) + " is no drop list");
    return nullptr;
  }
  return g;
}

void show_list_choice(GridData& g, int column, int row, int position) {
  const auto& items = g.columns[static_cast<size_t>(column) - 1].list_items;
  const bool chosen = position >= 1 && position <= static_cast<int>(items.size());
  GridCell& c = g.model->cell(column, row);
  c.position = chosen ? position : 0;
  c.text = chosen ? items[static_cast<size_t>(position) - 1] : std::string();
}

// A typed cell text as a number: blanks, a leading "+" and Fortran's "d" exponent allowed, as in fields.
std::optional<double> parse_number(const std::string& text) {
  std::string t = internal::to_latin1(internal::from_latin1(text).trimmed());
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'e';
  double v = 0.0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The sort key of a cell: its list position or its number; a cell that does not read sorts last.
double sort_key(GridRef grid, const GridData& g, int column, int row) {
  if (column_template(g, column)->kind == "drop_list") {
    const int pos = g.model->at(column, row).position;
    return pos > 0 ? pos : HUGE_VAL;
  }
  const Read<double> r = grid_get_double(grid, column, row);
  return r.ok() ? r.value : HUGE_VAL;
}

}  // namespace

void grid_put_list_items(GridRef grid, int column, const std::vector<std::string>& items) {
  GridData* g = find_grid(grid, "grid_put_list_items");
  if (!g) return;
  const GridTemplate* t = column_template(*g, column);
  if (!t || t->kind != "drop_list") {
    internal::fault("kit: grid_put_list_items: column " + std::to_string(column) + " is no drop list");
    return;
  }
  g->columns[static_cast<size_t>(column) - 1].list_items = items;
  // Cells keep their positions; their texts follow the new items.
  for (int r = 1; r <= g->rows; ++r) show_list_choice(*g, column, r, g->model->at(column, r).position);
}

void grid_select_list(GridRef grid, int column, int row, int position) {
  if (GridData* g = list_column(grid, column, row, "grid_select_list")) show_list_choice(*g, column, row, position);
}

int grid_get_list(GridRef grid, int column, int row) {
  GridData* g = list_column(grid, column, row, "grid_get_list");
  return g ? g->model->at(column, row).position : 0;
}

Read<double> grid_get_double(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_get_double");
  if (!g || !cell_ok(*g, column, row, "grid_get_double")) return {0.0, ReadStatus::unreadable};
  const GridCell& c = g->model->at(column, row);
  const double last = c.value;
  // The text the kit showed for the value, untouched: the exact value.
  if (c.has_value && c.text == c.shown) return {last, ReadStatus::ok};
  const auto v = parse_number(c.text);
  if (!v) return {last, ReadStatus::unreadable};
  const GridTemplate* t = column_template(*g, column);
  const bool in_range = (!t->min || *v >= *t->min) && (!t->max || *v <= *t->max);
  if (!in_range) return {last, ReadStatus::out_of_range};
  return {*v, ReadStatus::ok};
}

void grid_set_row_label(GridRef grid, int row, const std::string& label) {
  GridData* g = find_grid(grid, "grid_set_row_label");
  if (!g) return;
  if (row < 1 || row > g->rows) {
    internal::fault("kit: grid_set_row_label: no row " + std::to_string(row));
    return;
  }
  g->model->set_row_label(row, internal::from_latin1(label));
}

void grid_sort_by_column(GridRef grid, int column) {
  GridData* g = find_grid(grid, "grid_sort_by_column");
  if (!g) return;
  if (column < 1 || column > static_cast<int>(g->columns.size())) {
    internal::fault("kit: grid_sort_by_column: no column " + std::to_string(column));
    return;
  }
  std::vector<std::pair<double, int>> keys;
  for (int r = 1; r <= g->rows; ++r) keys.push_back({sort_key(grid, *g, column, r), r});
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> from;
  from.reserve(keys.size());
  for (const auto& k : keys) from.push_back(k.second);
  const QModelIndex cursor = g->table->currentIndex();
  g->model->reorder_rows(from);
  // A cell's own colours move with it; the rows' colours stay with the row numbers.
  const int columns = static_cast<int>(g->columns.size());
  std::map<std::pair<int, int>, std::pair<std::optional<Rgb>, std::optional<Rgb>>> colours;
  for (int r = 1; r <= g->rows; ++r)
    for (int c = 1; c <= columns; ++c)
      if (auto cc = g->cell_colours.find({c, from[static_cast<size_t>(r) - 1]}); cc != g->cell_colours.end())
        colours[{c, r}] = cc->second;
  g->cell_colours = std::move(colours);
  // The cursor stays on its row wherever the row moves.
  for (int r = 1; r <= g->rows; ++r) {
    if (from[static_cast<size_t>(r) - 1] == cursor.row() + 1) {
      g->table->setCurrentIndex(g->model->index(r - 1, std::max(cursor.column(), 0)));
    }
  }
}

int grid_cursor_row(GridRef grid) {
  GridData* g = find_grid(grid, "grid_cursor_row");
  if (!g) return 0;
  const int r = g->table->currentIndex().row();
  return r >= 0 && r < g->rows ? r + 1 : 0;
}

void grid_colour_cell(GridRef grid, int column, int row, std::optional<Rgb> text, std::optional<Rgb> background) {
  GridData* g = find_grid(grid, "grid_colour_cell");
  if (!g || !cell_ok(*g, column, row, "grid_colour_cell")) return;
  g->cell_colours[{column, row}] = {text, background};
  g->model->changed();
}

// ---------------------------------------------------------------------------------------------------------
// Grid windows

namespace {

// Tab-separated text: captions first, then the cells row by row, CR LF line ends, Latin-1.
QByteArray grid_tsv(const GridData& g) {
  QByteArray out;
  for (size_t c = 0; c < g.columns.size(); ++c) {
    if (c) out += '\t';
    out += QByteArray::fromStdString(g.columns[c].caption);
  }
  out += "\r\n";
  for (int r = 1; r <= g.rows; ++r) {
    for (int c = 1; c <= static_cast<int>(g.columns.size()); ++c) {
      if (c > 1) out += '\t';
      out += QByteArray::fromStdString(g.model->at(c, r).text);
    }
    out += "\r\n";
  }
  return out;
}

bool save_grid(int window) {
  State& s = state();
  auto it = s.grid_windows.find(window);
  if (it == s.grid_windows.end()) return false;
  const auto path = save_file_dialog("Save", "Text File|*.TXT|", "txt");
  if (!path) return false;
  QSaveFile f(QString::fromStdString(*path));
  if (!f.open(QIODevice::WriteOnly)) {
    message_box("The table could not be written to " + *path, "Save", Buttons::ok, Icon::stop);
    return false;
  }
  f.write(grid_tsv(*it->second.grid));
  if (!f.commit()) {
    message_box("The table could not be written to " + *path, "Save", Buttons::ok, Icon::stop);
    return false;
  }
  return true;
}

QString html_escape(const QString& s) { return s.toHtmlEscaped(); }

bool print_grid(int window) {
  State& s = state();
  auto it = s.grid_windows.find(window);
  if (it == s.grid_windows.end()) return false;
  if (!ask_print_options()) return false;
  QPrinter* p = internal::printer_for_job(it->second.title);
  if (!p) return false;
  const GridData& g = *it->second.grid;
  QString html = "<html><body><h3>" + html_escape(QString::fromStdString(it->second.title)) +
                 "</h3><table border=1 cellspacing=0 cellpadding=2><tr>";
  for (const auto& c : g.columns) html += "<th>" + html_escape(internal::from_latin1(c.caption)) + "</th>";
  html += "</tr>";
  for (int r = 1; r <= g.rows; ++r) {
    html += "<tr>";
    for (int c = 1; c <= static_cast<int>(g.columns.size()); ++c) {
      const std::optional<Rgb> back = grid_cell_colours(g, c, r).second;
      const QString bg = back ? " bgcolor=\"" + qcolor(*back).name() + "\"" : QString();
      html += "<td" + bg + ">" + html_escape(internal::from_latin1(g.model->at(c, r).text)) + "</td>";
    }
    html += "</tr>";
  }
  html += "</table></body></html>";
  QTextDocument doc;
  doc.setHtml(html);
  doc.setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(it->second.title));
  doc.print(p);
  return true;
}

}  // namespace

int open_grid_window(int dialog, int grid, const std::string& title, Size size) {
  State& s = state();
  GridData* src = find_grid(GridRef::field(dialog, grid), "open_grid_window");
  if (!src) return 0;
  const int id = s.next_window_id++;
  // A semi-modeless dialog blocks every window but its own: a table opened while one shows (a result
  // dialog's table) is that dialog's child, so the user can scroll, save and print it beside the dialog.
  // It stays when the dialog hides and goes back to the main window when the dialog is unloaded.
  QWidget* parent = s.main;
  if (auto* modal = dynamic_cast<DialogWidget*>(QApplication::activeModalWidget())) parent = modal;
  auto* w = new ChildWindow(id, parent);
  w->setObjectName(QString::number(id));
  w->setWindowTitle(QString::fromStdString(title));
  auto* lay = new QVBoxLayout(w);
  auto data = std::make_shared<GridData>();
  data->row_template = src->row_template;
  data->columns = src->columns;
  data->rows = src->rows;
  data->row_colours = src->row_colours;
  data->cell_colours = src->cell_colours;
  // The viewer is read-only: cells keep their text, colours and ticks, but the user can neither tick
  // nor type. The cells are copied before the view sees them.
  data->model = std::make_unique<GridModel>(*data, true);
  data->model->set_on_flush([grid = data.get()] { fit_grid_columns(*grid); });
  data->model->copy_cells(*src->model);
  data->table = new_grid_view(*data, w);
  data->table->setAccessibleName(QString::fromStdString(title));
  for (int c = 0; c < static_cast<int>(data->columns.size()); ++c)
    data->table->setColumnWidth(c, du_x(data->columns[static_cast<size_t>(c)].width_du));
  fit_grid_columns(*data);
  lay->addWidget(data->table, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("&Save..."), w);
  auto* print = new QPushButton(QStringLiteral("&Print..."), w);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(print);
  lay->addLayout(buttons);
  QObject::connect(save, &QPushButton::clicked, w, [id] { save_grid(id); });
  QObject::connect(print, &QPushButton::clicked, w, [id] { print_grid(id); });
  s.grid_windows[id] = GridWindow{w, data, title};
  set_window_geometry(id, {0, 0, std::max(1, size.width), std::max(1, size.height)});
  w->show();
  data->window = w;
  return id;
}

namespace detail {

void adopt_child_windows(QWidget* dialog_widget) {
  State& s = state();
  if (!dialog_widget || !s.main) return;
  auto adopt = [&](QWidget* w) {
    if (!w || w->parentWidget() != dialog_widget) return;
    const QRect g = w->geometry();
    const bool shown = w->isVisible();
    w->setParent(s.main, Qt::Window);
    w->setGeometry(g);
    if (shown) w->show();
  };
  for (auto& [id, gw] : s.grid_windows) adopt(gw.window);
  for (auto& [id, ew] : s.editor_windows) adopt(ew.window);
}

}  // namespace detail

namespace testing {

std::string grid_caption(GridRef grid, int column) {
  GridData* g = find_grid(grid, "grid_caption");
  if (!g || column < 1 || column > static_cast<int>(g->columns.size())) return {};
  return g->columns[static_cast<size_t>(column) - 1].caption;
}

int grid_column_width_px(GridRef grid, int column) {
  GridData* g = find_grid(grid, "grid_column_width_px");
  if (!g || column < 1 || column > static_cast<int>(g->columns.size())) return 0;
  return g->table->columnWidth(column - 1);
}

int grid_hidden_width_px(GridRef grid) {
  GridData* g = find_grid(grid, "grid_hidden_width_px");
  if (!g) return 0;
  int columns = 0;
  for (int c = 0; c < g->model->columnCount(); ++c) columns += g->table->columnWidth(c);
  return std::max(0, columns - g->table->viewport()->width());
}

int grid_caption_text_width_px(GridRef grid, int column) {
  GridData* g = find_grid(grid, "grid_caption_text_width_px");
  if (!g || column < 1 || column > static_cast<int>(g->columns.size())) return 0;
  const QFontMetrics fm(g->table->horizontalHeader()->font());
  return fm.horizontalAdvance(internal::from_latin1(g->columns[static_cast<size_t>(column) - 1].caption));
}

int grid_cell_text_width_px(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_cell_text_width_px");
  if (!g || !cell_ok(*g, column, row, "grid_cell_text_width_px")) return 0;
  return QFontMetrics(g->table->font()).horizontalAdvance(internal::from_latin1(g->model->at(column, row).text));
}

std::string grid_cell_tooltip(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_cell_tooltip");
  if (!g || !cell_ok(*g, column, row, "grid_cell_tooltip")) return {};
  return internal::to_latin1(g->model->data(g->model->index(row - 1, column - 1), Qt::ToolTipRole).toString());
}

namespace {
// The colours a cell shows: (text, background).
std::pair<std::optional<Rgb>, std::optional<Rgb>> shown_colours(GridRef grid, int column, int row, const char* op) {
  GridData* g = find_grid(grid, op);
  if (!g || column < 1 || column > static_cast<int>(g->columns.size()) || row < 1 || row > g->rows) return {};
  return grid_cell_colours(*g, column, row);
}
}  // namespace

std::optional<Rgb> grid_cell_background(GridRef grid, int column, int row) {
  return shown_colours(grid, column, row, "grid_cell_background").second;
}

std::optional<Rgb> grid_cell_text_colour(GridRef grid, int column, int row) {
  return shown_colours(grid, column, row, "grid_cell_text_colour").first;
}

namespace {
// The grid field of a cell that a user could edit: shown, enabled, its column editable.
GridData* user_grid(GridRef grid, int column, int row, const char* kind) {
  if (grid.is_window()) return nullptr;
  auto& ds = state().dialogs;
  auto d = ds.find(grid.dialog());
  if (d == ds.end() || !d->second.widget) return nullptr;
  auto f = d->second.fields.find(grid.field_id());
  if (f == d->second.fields.end() || f->second.kind != FieldKind::grid || !f->second.grid) return nullptr;
  GridData& g = *f->second.grid;
  if (!g.table || g.table->isHidden() || !g.table->isEnabled()) return nullptr;
  if (column < 1 || column > static_cast<int>(g.columns.size()) || row < 1 || row > g.rows) return nullptr;
  const GridTemplate* t = column_template(g, column);
  if (!t->editable() || t->kind != kind) return nullptr;
  return &g;
}
}  // namespace

bool edit_cell(GridRef grid, int column, int row, const std::string& text) {
  GridData* g = user_grid(grid, column, row, "double");
  if (!g) return false;
  g->model->cell(column, row).text = text;
  return true;
}

bool choose_cell(GridRef grid, int column, int row, int position) {
  GridData* g = user_grid(grid, column, row, "drop_list");
  if (!g) return false;
  if (position < 1 || position > static_cast<int>(g->columns[static_cast<size_t>(column) - 1].list_items.size()))
    return false;
  show_list_choice(*g, column, row, position);
  return true;
}

bool set_grid_cursor(GridRef grid, int row) {
  if (grid.is_window()) return false;
  GridData* g = find_grid(grid, "set_grid_cursor");
  if (!g || row < 1 || row > g->rows || g->columns.empty()) return false;
  g->table->setCurrentIndex(g->model->index(row - 1, 0));
  return true;
}

std::string grid_row_label(GridRef grid, int row) {
  GridData* g = find_grid(grid, "grid_row_label");
  if (!g || row < 1 || row > g->rows) return {};
  const std::optional<QString>& label = g->model->row_label(row);
  return label ? internal::to_latin1(*label) : std::to_string(row);
}

bool grid_window_save(int window) { return save_grid(window); }
bool grid_window_print(int window) { return print_grid(window); }

}  // namespace testing
}  // namespace borvane::kit
