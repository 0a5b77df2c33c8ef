// Grid fields and grid windows (read-only tables with Save and Print).

#include <QApplication>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <charconv>
#include <cmath>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "kit/kit_format.h"
#include "kit/kit_state.h"

namespace borvane::kit {
namespace detail {

namespace {

// Roles of an editable cell: the exact number last put and the text shown for it, or the list position.
constexpr int kValueRole = Qt::UserRole;
constexpr int kShownRole = Qt::UserRole + 1;
constexpr int kPositionRole = Qt::UserRole + 2;

const GridTemplate* column_template(const GridData& g, int column) {
  if (column < 1 || column > static_cast<int>(g.columns.size())) return nullptr;
  return &g.columns[static_cast<size_t>(column) - 1].tmpl;
}

// A burst of cell changes (a table being filled) runs with the view's updates and the model's
// signals held: the view takes the whole burst in once, when control is back in the event loop (or
// before the table's rows or columns change), where it would redraw and re-measure after each cell.
void resume_view(QTableWidget* table) {
  if (!table || !table->model()->signalsBlocked()) return;
  QAbstractItemModel* model = table->model();
  model->blockSignals(false);
  if (model->rowCount() > 0 && model->columnCount() > 0) {
    emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
  }
  table->setUpdatesEnabled(true);
}

void hold_view(GridData& g) {
  QTableWidget* table = g.table;
  if (table->model()->signalsBlocked()) return;
  table->setUpdatesEnabled(false);
  table->model()->blockSignals(true);
  QTimer::singleShot(0, table, [table] { resume_view(table); });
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
      combo->setCurrentIndex(index.data(kPositionRole).toInt() - 1);
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      model->setData(index, combo->currentIndex() + 1, kPositionRole);
      model->setData(index, combo->currentText(), Qt::DisplayRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  std::weak_ptr<GridData> grid_;
};

// The cell's colours: its own over its row's over its column's.
std::pair<QVariant, QVariant> cell_colours(const GridData& g, int column, int row) {
  const GridColumnState& c = g.columns[static_cast<size_t>(column) - 1];
  std::optional<Rgb> text = c.text;
  std::optional<Rgb> back = c.background;
  if (auto it = g.row_colours.find(row); it != g.row_colours.end()) {
    if (it->second.first) text = it->second.first;
    if (it->second.second) back = it->second.second;
  }
  if (auto it = g.cell_colours.find({column, row}); it != g.cell_colours.end()) {
    if (it->second.first) text = it->second.first;
    if (it->second.second) back = it->second.second;
  }
  return {text ? QVariant(qcolor(*text)) : QVariant(), back ? QVariant(qcolor(*back)) : QVariant()};
}

// A new cell carries its colours (and text) before it joins the table: one change for the view to
// take in, where setting them one by one on a cell in the table would be three. Cells of a grid field
// with editable columns can be typed into or chosen from.
QTableWidgetItem* new_cell(const GridData& g, int column, int row) {
  auto* it = new QTableWidgetItem;
  const GridTemplate* t = column_template(g, column);
  const bool editable = g.editable_cells && t && t->editable();
  it->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                        : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  auto [text, back] = cell_colours(g, column, row);
  if (back.isValid()) it->setData(Qt::BackgroundRole, back);
  if (text.isValid()) it->setData(Qt::ForegroundRole, text);
  return it;
}

QTableWidgetItem* cell(GridData& g, int column, int row) {
  hold_view(g);
  QTableWidgetItem* it = g.table->item(row - 1, column - 1);
  if (!it) {
    it = new_cell(g, column, row);
    g.table->setItem(row - 1, column - 1, it);
  }
  return it;
}

void colour_cell(GridData& g, int column, int row) {
  hold_view(g);
  QTableWidgetItem* item = g.table->item(row - 1, column - 1);
  if (!item) {
    g.table->setItem(row - 1, column - 1, new_cell(g, column, row));
    return;
  }
  // Both roles in one change; an invalid value takes a colour off.
  auto [text, back] = cell_colours(g, column, row);
  QAbstractItemModel* model = g.table->model();
  model->setItemData(model->index(row - 1, column - 1),
                     {{Qt::BackgroundRole, back}, {Qt::ForegroundRole, text}});
}

bool cell_ok(GridData& g, int column, int row, const char* op) {
  if (column < 1 || column > static_cast<int>(g.columns.size()) || row < 1 || row > g.rows) {
    internal::fault(std::string("kit: ") + op + ": cell (" + std::to_string(column) + ", " + std::to_string(row) +
                    ") out of range");
    return false;
  }
  return true;
}

void apply_column(GridData& g, int column) {
  resume_view(g.table);
  const GridColumnState& c = g.columns[static_cast<size_t>(column) - 1];
  auto* h = g.table->horizontalHeaderItem(column - 1);
  if (!h) {
    h = new QTableWidgetItem;
    g.table->setHorizontalHeaderItem(column - 1, h);
  }
  h->setText(internal::from_latin1(c.caption));
  g.table->setColumnWidth(column - 1, du_x(c.width_du));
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
    g->editable_cells = g->editable_cells || tmpl.editable();
    g->row_template.push_back(tmpl);
  }
  g->table = new QTableWidget(parent);
  if (g->editable_cells) {
    g->table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    g->table->setItemDelegate(new ListCellDelegate(g, g->table));
  } else {
    g->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  g->table->verticalHeader()->setDefaultSectionSize(20);
  // Counts from the resource are checked against the kit's limits (a broken resource is a fault, not hours
  // of building a table nobody can use).
  int columns = control["columns"].toInt(static_cast<int>(g->row_template.size()));
  if (columns < 0 || columns > kMaxGridColumns) {
    internal::fault("kit: grid resource: bad column count " + std::to_string(columns));
    columns = std::clamp(columns, 0, kMaxGridColumns);
  }
  std::vector<GridColumn> cols;
  for (int i = 1; i <= columns; ++i) {
    const int t = std::min<int>(i, std::max<int>(1, static_cast<int>(g->row_template.size())));
    const bool has = t <= static_cast<int>(g->row_template.size());
    cols.push_back({t, has ? g->row_template[static_cast<size_t>(t) - 1].width_du : 60,
                    has ? g->row_template[static_cast<size_t>(t) - 1].caption : ""});
  }
  g->table->setColumnCount(static_cast<int>(cols.size()));
  for (size_t i = 0; i < cols.size(); ++i) {
    GridColumnState c;
    if (!g->row_template.empty()) c.tmpl = g->row_template[static_cast<size_t>(cols[i].template_index) - 1];
    c.width_du = cols[i].width_du;
    c.caption = cols[i].caption;
    g->columns.push_back(c);
    apply_column(*g, static_cast<int>(i) + 1);
  }
  g->rows = control["rows"].toInt();
  if (g->rows < 0 || g->rows > kMaxGridRows) {
    internal::fault("kit: grid resource: bad row count " + std::to_string(g->rows));
    g->rows = std::clamp(g->rows, 0, kMaxGridRows);
  }
  g->table->setRowCount(g->rows);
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

QString grid_format_cell(const GridColumnState& c, double value, std::optional<std::string_view> descriptor) {
  std::string desc = descriptor ? std::string(*descriptor) : c.tmpl.format;
  if (desc.empty()) desc = c.tmpl.kind == "integer" ? "(I11)" : "(G15.5E2)";
  auto t = kit_convert(value, desc);
  if (!t) {
    internal::fault("kit: grid: bad descriptor " + desc);
    t = kit_convert(value, "(G15.5E2)");
  }
  return internal::from_latin1(trim_right(trim_left(*t)));
}

void grid_refresh_colours(GridData& g) {
  for (int r = 1; r <= g.rows; ++r)
    for (int c = 1; c <= static_cast<int>(g.columns.size()); ++c) colour_cell(g, c, r);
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
  resume_view(g->table);
  g->table->setRowCount(rows);
  for (auto it = g->row_colours.begin(); it != g->row_colours.end();)
    it = it->first > rows ? g->row_colours.erase(it) : std::next(it);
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
  g->columns.clear();
  resume_view(g->table);
  g->table->setColumnCount(static_cast<int>(columns.size()));
  for (size_t i = 0; i < columns.size(); ++i) {
    GridColumnState c;
    c.tmpl = g->row_template[static_cast<size_t>(columns[i].template_index) - 1];
    c.width_du = columns[i].width_du;
    c.caption = columns[i].caption.empty() ? c.tmpl.caption : columns[i].caption;
    g->columns.push_back(c);
    apply_column(*g, static_cast<int>(i) + 1);
  }
}

void grid_set_caption(GridRef grid, int column, const std::string& caption) {
  GridData* g = find_grid(grid, "grid_set_caption");
  if (!g) return;
  if (column < 1 || column > static_cast<int>(g->columns.size())) {
    internal::fault("kit: grid_set_caption: no column " + std::to_string(column));
    return;
  }
  g->columns[static_cast<size_t>(column) - 1].caption = caption;
  apply_column(*g, column);
}

int grid_rows(GridRef grid) {
  GridData* g = find_grid(grid, "grid_rows");
  return g ? g->rows : 0;
}

int grid_columns(GridRef grid) {
  GridData* g = find_grid(grid, "grid_columns");
  return g ? static_cast<int>(g->columns.size()) : 0;
}

namespace {
void put_text(GridData& g, int column, int row, const QString& text) {
  hold_view(g);
  if (QTableWidgetItem* it = g.table->item(row - 1, column - 1)) {
    it->setText(text);
    return;
  }
  // A new cell takes its text and colours with it.
  QTableWidgetItem* it = new_cell(g, column, row);
  it->setText(text);
  g.table->setItem(row - 1, column - 1, it);
}
}  // namespace

void grid_put_integer(GridRef grid, int column, int row, int value) {
  GridData* g = find_grid(grid, "grid_put_integer");
  if (!g || !cell_ok(*g, column, row, "grid_put_integer")) return;
  put_text(*g, column, row, QString::number(value));
}

void grid_put_string(GridRef grid, int column, int row, const std::string& text) {
  GridData* g = find_grid(grid, "grid_put_string");
  if (!g || !cell_ok(*g, column, row, "grid_put_string")) return;
  put_text(*g, column, row, internal::from_latin1(text));
}

void grid_put_double(GridRef grid, int column, int row, double value, std::optional<std::string_view> descriptor) {
  GridData* g = find_grid(grid, "grid_put_double");
  if (!g || !cell_ok(*g, column, row, "grid_put_double")) return;
  const QString text = grid_format_cell(g->columns[static_cast<size_t>(column) - 1], value, descriptor);
  put_text(*g, column, row, text);
  QTableWidgetItem* it = cell(*g, column, row);
  it->setData(kValueRole, value);
  it->setData(kShownRole, text);
}

void grid_put_column(GridRef grid, int column, const std::vector<double>& values,
                     std::optional<std::string_view> descriptor) {
  GridData* g = find_grid(grid, "grid_put_column");
  if (!g) return;
  const int n = std::min<int>(static_cast<int>(values.size()), g->rows);
  if (n < static_cast<int>(values.size())) internal::fault("kit: grid_put_column: more values than rows");
  for (int r = 1; r <= n; ++r) {
    if (!cell_ok(*g, column, r, "grid_put_column")) return;
    put_text(*g, column, r,
             grid_format_cell(g->columns[static_cast<size_t>(column) - 1], values[static_cast<size_t>(r) - 1], descriptor));
  }
}

void grid_put_check(GridRef grid, int column, int row, bool on) {
  GridData* g = find_grid(grid, "grid_put_check");
  if (!g || !cell_ok(*g, column, row, "grid_put_check")) return;
  QTableWidgetItem* it = cell(*g, column, row);
  // A grid field's check cells are the user's to tick; a grid window only shows them.
  it->setFlags(grid.is_window() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool grid_get_check(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_get_check");
  if (!g || !cell_ok(*g, column, row, "grid_get_check")) return false;
  QTableWidgetItem* it = g->table->item(row - 1, column - 1);
  return it && it->checkState() == Qt::Checked;
}

std::string grid_cell_text(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_cell_text");
  if (!g || !cell_ok(*g, column, row, "grid_cell_text")) return {};
  QTableWidgetItem* it = g->table->item(row - 1, column - 1);
  return it ? internal::to_latin1(it->text()) : std::string();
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
  for (int r = 1; r <= g->rows; ++r) colour_cell(*g, column, r);
}

void grid_colour_row(GridRef grid, int row, std::optional<Rgb> text, std::optional<Rgb> background) {
  GridData* g = find_grid(grid, "grid_colour_row");
  if (!g) return;
  if (row < 1 || row > g->rows) {
    internal::fault("kit: grid_colour_row: no row " + std::to_string(row));
    return;
  }
  g->row_colours[row] = {text, background};
  for (int c = 1; c <= static_cast<int>(g->columns.size()); ++c) colour_cell(*g, c, row);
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
  QTableWidgetItem* it = cell(g, column, row);
  it->setData(kPositionRole, chosen ? position : 0);
  it->setText(chosen ? internal::from_latin1(items[static_cast<size_t>(position) - 1]) : QString());
}

// A typed cell text as a number: blanks, a leading "+" and Fortran's "d" exponent allowed, as in fields.
std::optional<double> parse_number(QString text) {
  std::string t = internal::to_latin1(text.trimmed());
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
  const QTableWidgetItem* it = g.table->item(row - 1, column - 1);
  if (column_template(g, column)->kind == "drop_list") {
    const int pos = it ? it->data(kPositionRole).toInt() : 0;
    return pos > 0 ? pos : HUGE_VAL;
  }
  const Read<double> r = grid_get_double(grid, column, row);
  return it && r.ok() ? r.value : HUGE_VAL;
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
  for (int r = 1; r <= g->rows; ++r)
    if (const QTableWidgetItem* it = g->table->item(r - 1, column - 1))
      show_list_choice(*g, column, r, it->data(kPositionRole).toInt());
}

void grid_select_list(GridRef grid, int column, int row, int position) {
  if (GridData* g = list_column(grid, column, row, "grid_select_list")) show_list_choice(*g, column, row, position);
}

int grid_get_list(GridRef grid, int column, int row) {
  GridData* g = list_column(grid, column, row, "grid_get_list");
  if (!g) return 0;
  const QTableWidgetItem* it = g->table->item(row - 1, column - 1);
  return it ? it->data(kPositionRole).toInt() : 0;
}

Read<double> grid_get_double(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_get_double");
  if (!g || !cell_ok(*g, column, row, "grid_get_double")) return {0.0, ReadStatus::unreadable};
  const QTableWidgetItem* it = g->table->item(row - 1, column - 1);
  if (!it) return {0.0, ReadStatus::unreadable};
  const double last = it->data(kValueRole).toDouble();
  // The text the kit showed for the value, untouched: the exact value.
  if (it->data(kShownRole).isValid() && it->text() == it->data(kShownRole).toString()) return {last, ReadStatus::ok};
  const auto v = parse_number(it->text());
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
  g->table->setVerticalHeaderItem(row - 1, new QTableWidgetItem(internal::from_latin1(label)));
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
  const int columns = static_cast<int>(g->columns.size());
  std::vector<std::vector<QTableWidgetItem*>> taken(static_cast<size_t>(g->rows));
  for (int r = 0; r < g->rows; ++r)
    for (int c = 0; c < columns; ++c) taken[static_cast<size_t>(r)].push_back(g->table->takeItem(r, c));
  std::map<std::pair<int, int>, std::pair<std::optional<Rgb>, std::optional<Rgb>>> colours;
  for (int r = 1; r <= g->rows; ++r) {
    const int from = keys[static_cast<size_t>(r) - 1].second;
    for (int c = 1; c <= columns; ++c) {
      if (QTableWidgetItem* it = taken[static_cast<size_t>(from) - 1][static_cast<size_t>(c) - 1])
        g->table->setItem(r - 1, c - 1, it);
      if (auto cc = g->cell_colours.find({c, from}); cc != g->cell_colours.end()) colours[{c, r}] = cc->second;
    }
  }
  g->cell_colours = colours;
  grid_refresh_colours(*g);
}

int grid_cursor_row(GridRef grid) {
  GridData* g = find_grid(grid, "grid_cursor_row");
  if (!g) return 0;
  const int r = g->table->currentRow();
  return r >= 0 && r < g->rows ? r + 1 : 0;
}

void grid_colour_cell(GridRef grid, int column, int row, std::optional<Rgb> text, std::optional<Rgb> background) {
  GridData* g = find_grid(grid, "grid_colour_cell");
  if (!g || !cell_ok(*g, column, row, "grid_colour_cell")) return;
  g->cell_colours[{column, row}] = {text, background};
  colour_cell(*g, column, row);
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
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < static_cast<int>(g.columns.size()); ++c) {
      if (c) out += '\t';
      const QTableWidgetItem* it = g.table->item(r, c);
      if (it) out += QByteArray::fromStdString(internal::to_latin1(it->text()));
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
  for (int r = 0; r < g.rows; ++r) {
    html += "<tr>";
    for (int c = 0; c < static_cast<int>(g.columns.size()); ++c) {
      const QTableWidgetItem* item = g.table->item(r, c);
      QString bg;
      if (item && item->data(Qt::BackgroundRole).isValid())
        bg = " bgcolor=\"" + item->data(Qt::BackgroundRole).value<QColor>().name() + "\"";
      html += "<td" + bg + ">" + (item ? html_escape(item->text()) : QString()) + "</td>";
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
  data->table = new QTableWidget(w);
  data->table->setAccessibleName(QString::fromStdString(title));
  data->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  data->table->verticalHeader()->setDefaultSectionSize(20);
  data->table->setColumnCount(static_cast<int>(data->columns.size()));
  data->table->setRowCount(data->rows);
  for (int c = 1; c <= static_cast<int>(data->columns.size()); ++c) apply_column(*data, c);
  // The viewer is read-only: cells keep their text, colours and ticks, but the user cannot tick them.
  for (int r = 0; r < data->rows; ++r)
    for (int c = 0; c < static_cast<int>(data->columns.size()); ++c)
      if (const QTableWidgetItem* it = src->table->item(r, c)) {
        QTableWidgetItem* copy = it->clone();
        copy->setFlags(copy->flags() & ~Qt::ItemIsUserCheckable & ~Qt::ItemIsEditable);
        data->table->setItem(r, c, copy);
      }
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

std::optional<Rgb> grid_cell_background(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_cell_background");
  if (!g || column < 1 || column > static_cast<int>(g->columns.size()) || row < 1 || row > g->rows) return std::nullopt;
  const QTableWidgetItem* it = g->table->item(row - 1, column - 1);
  if (!it || !it->data(Qt::BackgroundRole).isValid()) return std::nullopt;
  const QColor c = it->data(Qt::BackgroundRole).value<QColor>();
  return Rgb{c.red(), c.green(), c.blue()};
}

std::optional<Rgb> grid_cell_text_colour(GridRef grid, int column, int row) {
  GridData* g = find_grid(grid, "grid_cell_text_colour");
  if (!g || column < 1 || column > static_cast<int>(g->columns.size()) || row < 1 || row > g->rows) return std::nullopt;
  const QTableWidgetItem* it = g->table->item(row - 1, column - 1);
  if (!it || !it->data(Qt::ForegroundRole).isValid()) return std::nullopt;
  const QColor c = it->data(Qt::ForegroundRole).value<QColor>();
  return Rgb{c.red(), c.green(), c.blue()};
}

namespace {
// The cell of a grid field that a user could edit: shown, enabled, its column editable.
QTableWidgetItem* user_cell(GridRef grid, int column, int row, const char* kind) {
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
  if (!g.editable_cells || t->kind != kind) return nullptr;
  return cell(g, column, row);
}
}  // namespace

bool edit_cell(GridRef grid, int column, int row, const std::string& text) {
  QTableWidgetItem* it = user_cell(grid, column, row, "double");
  if (!it) return false;
  it->setText(internal::from_latin1(text));
  return true;
}

bool choose_cell(GridRef grid, int column, int row, int position) {
  QTableWidgetItem* it = user_cell(grid, column, row, "drop_list");
  if (!it) return false;
  GridData* g = find_grid(grid, "choose_cell");
  if (position < 1 || position > static_cast<int>(g->columns[static_cast<size_t>(column) - 1].list_items.size()))
    return false;
  show_list_choice(*g, column, row, position);
  return true;
}

bool set_grid_cursor(GridRef grid, int row) {
  if (grid.is_window()) return false;
  GridData* g = find_grid(grid, "set_grid_cursor");
  if (!g || row < 1 || row > g->rows || g->columns.empty()) return false;
  g->table->setCurrentCell(row - 1, 0);
  return true;
}

std::string grid_row_label(GridRef grid, int row) {
  GridData* g = find_grid(grid, "grid_row_label");
  if (!g || row < 1 || row > g->rows) return {};
  const QTableWidgetItem* h = g->table->verticalHeaderItem(row - 1);
  return h ? internal::to_latin1(h->text()) : std::to_string(row);
}

bool grid_window_save(int window) { return save_grid(window); }
bool grid_window_print(int window) { return print_grid(window); }

}  // namespace testing
}  // namespace borvane::kit
