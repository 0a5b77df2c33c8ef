#pragma once

// The kit core's private state: widgets and records behind the numeric ids. Only the kit's own .cpp files
// include this.

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QButtonGroup>
#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

#include "kit/editor_document.h"
#include "kit/kit_grid_model.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/testing.h"

namespace borvane::kit::detail {

constexpr double kDuX = 1.5;    // pixels per horizontal dialog unit
constexpr double kDuY = 1.625;  // pixels per vertical dialog unit

// Dialog units to pixels, kept within what a widget can take (a wild size from a caller or a resource
// must not overflow the conversion).
constexpr double kMaxPixels = 16777215.0;  // Qt's largest widget size
inline int du_px(double v, double per_unit) {
  const double px = v * per_unit + 0.5;
  if (px != px) return 0;  // NaN
  return static_cast<int>(std::clamp(px, -kMaxPixels, kMaxPixels));
}
inline int du_x(double v) { return du_px(v, kDuX); }
inline int du_y(double v) { return du_px(v, kDuY); }

// A drawing surface with a backing image: a window pane or a dialog picture field.
class Surface : public QWidget {
 public:
  Surface(int window_id, int dialog, int field, QWidget* parent);
  QImage image;
  int window_id = 0;  // for a window surface
  int dialog = 0;     // for a picture field
  int field = 0;
  bool drawn = false;
  bool expose_sent = false;
  std::optional<internal::PlotMapping> mapping;
  void ensure_image(QSize size);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
};

// Largest grids the kit builds (the program's largest: 301 rows, 602 columns).
constexpr int kMaxGridRows = 100000;
constexpr int kMaxGridColumns = 10000;
constexpr int kMaxGridColumnWidthDu = 2000;

// Row template control of a grid: the cell kind and descriptor of the columns that name it.
struct GridTemplate {
  std::string caption;
  std::string kind;  // "integer", "real", "double", "text", "check"
  std::string format;
  int width_du = 60;  // width of the columns the resource builds from this control
  // Editable grid fields: columns marked "editable" in the resource take typed numbers ("double",
  // checked against this range when read) or choose one of their items ("drop_list"). Other columns,
  // and every column of a grid without such a mark, show what the program puts.
  std::optional<double> min;
  std::optional<double> max;
  bool user_edits = false;
  bool editable() const { return user_edits && (kind == "double" || kind == "drop_list"); }
};

struct GridColumnState {
  GridTemplate tmpl;
  int width_du = 60;
  std::string caption;
  std::optional<Rgb> text;
  std::optional<Rgb> background;
  std::vector<std::string> list_items;  // a drop-list column's choices
};

struct GridData {
  std::vector<GridTemplate> row_template;
  std::vector<GridColumnState> columns;
  int rows = 0;
  std::map<int, std::pair<std::optional<Rgb>, std::optional<Rgb>>> row_colours;  // row -> text, background
  // (column, row) -> text, background; a cell's own colour overrides its row's and column's.
  std::map<std::pair<int, int>, std::pair<std::optional<Rgb>, std::optional<Rgb>>> cell_colours;
  bool editable_cells = false;  // a grid field with columns a user edits
  std::unique_ptr<GridModel> model;  // the cells; the view falls back to no cells if this goes first
  QPointer<QTableView> table;
  // A grid window's window, widened (within the screen) where its columns need more room than it has.
  QPointer<QWidget> window;
};

struct Field {
  int id = 0;
  FieldKind kind = FieldKind::label;
  QPointer<QWidget> widget;
  int state = kEnabled;
  std::optional<Rgb> text_colour;
  std::optional<Rgb> background;
  // Numeric fields: the exact value last put (or last good edit) and whether the user edited the text.
  int int_value = 0;
  float real_value = 0.0f;
  double double_value = 0.0;
  bool edited = false;
  bool placeholder = false;  // shows a text in place of a number (put_placeholder) until a number comes
  QString shown;       // the text the kit last showed for the value
  QString put_text;    // the text of the last put (value or placeholder): typing back to it is no edit
  std::string format;  // the field's descriptor ("(F9.2)"), empty for the default
  std::optional<double> min;
  std::optional<double> max;
  bool range_set = false;
  // Radio buttons: the group's first button id and the members in order (stored on every member).
  int radio_first = 0;
  std::vector<int> radio_members;
  // Tab fields: page dialog ids in order.
  std::vector<int> pages;
  // Grid fields.
  std::shared_ptr<GridData> grid;
  // Picture fields.
  QPointer<Surface> surface;
};

class DialogWidget;

struct Dialog {
  int id = 0;
  QJsonObject resource;
  QPointer<DialogWidget> widget;
  std::map<int, Field> fields;
  int parent_dialog = 0;  // a tab page: the dialog holding its tab field
  bool embedded = false;  // pane 1 or a tab page
  bool fixed_layout = false;
  bool placed = false;    // shown at least once: later showings keep the position the user left it at
};

class DialogWidget : public QDialog {
 public:
  DialogWidget(int id, QWidget* parent);
  int dialog_id;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

class MainWindow : public QMainWindow {
 public:
  MainWindow();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;  // the status-bar parts follow the width
};

// Sets the status-bar parts to their shares of the main window's width.
void layout_status_parts();

// A grid or editor window.
class ChildWindow : public QWidget {
 public:
  ChildWindow(int id, QWidget* parent);
  int window_id;

 protected:
  void closeEvent(QCloseEvent* e) override;
};

struct GridWindow {
  QPointer<ChildWindow> window;
  std::shared_ptr<GridData> grid;
  std::string title;
};

struct EditorWindow {
  QPointer<ChildWindow> window;
  QPointer<QTextEdit> view;
  EditorDocument doc;
  EditorOptions options;
  Rgb background;
};

struct Command {
  QPointer<QAction> action;
  QPointer<QMenu> submenu;  // for a submenu (40020)
  int window_id = 0;        // 0 main toolbar and menu, 2 pane toolbars
  std::string icon_source;  // toolbar buttons: where the icon came from (see toolbar_icon)
};

struct State {
  Mode mode = Mode::normal;
  bool initialised = false;
  bool ended = false;
  int exit_status = 0;
  std::deque<Event> queue;
  bool report_field_changes = false;
  bool report_tab_changes = false;
  bool report_double_clicks = false;
  bool suppress_events = false;  // while the kit itself changes widgets

  QPointer<MainWindow> main;
  int menu_id = 0;
  std::map<int, Command> commands;
  std::map<int, std::vector<int>> toolbar_ids;
  std::vector<QPointer<QToolBar>> main_toolbars;
  Rgb main_background{239, 239, 239};
  QPointer<Surface> main_surface;
  QPointer<QSplitter> splitter;
  QPointer<Surface> pane_surface;
  QPointer<QWidget> pane1;
  QPointer<QScrollArea> pane1_scroll;  // holds pane 1's dialog: scroll bars when the pane is narrower
  QPointer<QWidget> pane2;
  int split_ratio = 0;
  std::vector<int> status_widths;
  std::vector<QPointer<QLabel>> status_labels;
  int selected_window = 0;

  std::map<int, Dialog> dialogs;
  int focus_dialog = 0;  // the field last given the focus by focus_field
  int focus_field = 0;
  std::map<int, GridWindow> grid_windows;
  std::map<int, EditorWindow> editor_windows;
  int next_window_id = 1000;

  // Test seam.
  std::optional<Geometry> screen_override;  // the available area, in place of the screen's
  std::deque<Answer> message_answers;
  std::deque<std::optional<Rgb>> colour_answers;
  std::deque<std::optional<std::string>> open_answers;
  std::deque<std::optional<std::string>> save_answers;
  std::deque<bool> print_answers;
  std::vector<testing::Question> questions;
  std::function<void(const testing::Question&)> unscripted_handler;
  int unscripted = 0;
  std::vector<std::string> documents;
  bool document_viewer = true;  // test mode: whether a viewer would take a document that exists
  std::vector<std::string> urls;
  std::vector<std::string> debug_lines;
  std::vector<std::string> faults;
  bool debug_override = false;
  std::vector<testing::PrintJob> print_jobs;
  std::string temp_root;  // test mode: settings and PDFs
  int pdf_counter = 0;
  std::map<int, QByteArray> test_dialogs;  // dialog resources defined by tests
};

State& state();

// Queues an event unless the kit is changing widgets itself.
void push_event(int type, int window_id, int value1 = 0, int value2 = 0, int value4 = 0, float gx = 0.0f,
                float gy = 0.0f);

// Lookups that log a fault when missing.
Dialog* find_dialog(int dialog, const char* op);
Field* find_field(int dialog, int field, const char* op);
Field* find_field_of(int dialog, int field, std::initializer_list<FieldKind> kinds, const char* op);

// Resources (kit_resources.cpp). load_resource: a compiled-in JSON object, nullopt when missing or broken
// (a broken one is a fault). dialog_resource: a test-defined dialog first, else the compiled-in one.
// command_menu_text: a command's menu text, else its string-table text. string_table_text: "" when none.
std::optional<QJsonObject> load_resource(const QString& path);
std::optional<QJsonObject> dialog_resource(int dialog);
QString command_menu_text(int id);
QString string_table_text(int id);

// A toolbar button's icon (kit_icons.cpp): the desktop theme's icon named by the button's "theme" when the
// theme has it, else Qt's standard pixmap named by "standard", else the glyph resource named by "glyph".
// source says which ("theme", "standard", "glyph"; "" with a null icon and a fault when none gives one).
struct ToolbarIcon {
  QIcon icon;
  std::string source;
};
ToolbarIcon toolbar_icon(const QJsonObject& button);

// A kit colour as Qt's.
inline QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Destroys every dialog, window and record (test-mode re-init).
void reset_windows();
// Placement on the screen (kit_windows.cpp). The available area: the primary screen's less its panels
// (or the test seam's).
QRect available_area();
// The frame the window system draws round top-level window w (title bar and borders): its own once it
// is framed; before that, another shown window's of the program (a window manager frames them alike),
// none where shown windows have none (no window manager), else an allowance for a title bar and borders.
QMargins frame_margins(const QWidget* w);
// Where w's frame has its top-left corner, as far as it is known (for a window shown but not framed yet,
// its client area less the frame margins above).
QPoint frame_position(const QWidget* w);
// Sizes and moves top-level window w so that its whole frame lies on the available area: the client
// area `client` (or less: at most the area less the frame; with `keep_size`, `client` whole, as a dialog
// of a resource size keeps it), the frame's top-left at `at` (the frame's present place when nullopt),
// moved only as far as the area needs (a frame larger than the area from the area's top-left corner, so
// that its title bar shows). A window the window manager frames otherwise than was allowed for is placed
// again by the same rule once (on its first move or resize with a frame).
void place_window(QWidget* w, std::optional<QPoint> at, QSize client, bool keep_size = false);

// Builds (or re-creates) the widgets of a loaded dialog.
bool build_dialog(Dialog& d);

// Grid helpers shared by grid fields and grid windows.
GridData* find_grid(GridRef g, const char* op);
// A number as a grid cell shows it (Latin-1, no blanks around it).
std::string grid_format_cell(const GridColumnState& c, double value, std::optional<std::string_view> descriptor);
// Widens every column of the grid narrower than its caption or its widest cell in the view's font (a cell
// up to kMaxFittedCellWidth pixels), and a grid window too narrow to show all its columns (within the
// screen).
inline constexpr int kMaxFittedCellWidth = 480;
void fit_grid_columns(GridData& g);
std::shared_ptr<GridData> make_grid(const QJsonObject& control, QWidget* parent);
// A tree view of dialog `dialog` listing the items and submenus of the menu resource named by the
// control's "menu" key (kit_tree.cpp).
QWidget* make_tree(const QJsonObject& control, int dialog, int field, QWidget* parent);
// Grid and editor windows opened as children of `dialog_widget` (beside a semi-modeless dialog) go back
// to the main window, where they stay open: called before the dialog's widget is destroyed.
void adopt_child_windows(QWidget* dialog_widget);

std::string trim_left(const std::string& s);
std::string trim_right(const std::string& s);

// A question: returns the scripted answer in test mode, or records an unscripted one.
void record_question(const testing::Question& q);
void unscripted(const testing::Question& q);

QWidget* field_focus_widget(Field& f);

// A label's text as a name: without the mnemonic markers ("&Load" -> "Load", "&&" -> "&").
QString plain_caption(const QString& text);

}  // namespace borvane::kit::detail
