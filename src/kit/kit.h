#pragma once

// The GUI kit: the only door from the program's GUI code to the window system.
//
// Everything is addressed by numeric id: windows (0 main, 1 and 2 the panes of the split main window,
// 1000 and up grid and editor windows), dialogs (their resource id), fields (their id inside a dialog),
// commands (menu items and toolbar buttons, each with its own id).
//
// Texts: UTF-8 for titles, status texts, menu texts, message boxes, paths, URLs and settings; single-byte
// Latin-1 (the model's encoding) for field, grid and editor texts.
//
// An operation on an unknown dialog, field, window, grid or command, or on a field of another kind, does
// nothing and returns a neutral value (0, "", false, std::nullopt); it writes a "kit:" debug line and, in
// test mode, is recorded (testing::kit_faults()). Nothing here throws or ends the process.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/event_message.h"

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Basic values

// A colour by its components, 0..255 each; packed as r + 256 g + 65536 b.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;

  constexpr int packed() const { return r + 256 * g + 65536 * b; }
  static constexpr Rgb from_packed(int v) { return Rgb{v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF}; }
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Window or dialog placement in logical pixels: left, top, width, height of the frame's client area.
struct Geometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const Geometry&, const Geometry&) = default;
};

// Event types returned by read_event.
enum EventType : int {
  kCommand = 2,        // menu item or toolbar button; value1 = the action's id; window_id 0 (2 for pane toolbars)
  kPushButton = 3,     // value1 = button id (2 = Esc or the title-bar close box); window_id = dialog
  kMouseButton = 4,    // press on a window surface; graphics_x/y in the surface's plot units
  kExpose = 7,         // a surface shown undrawn; value4 = picture field (0 for a window)
  kResize = 8,         // a surface changed size; value4 = picture field (0 for a window)
  kCloseRequest = 9,   // title-bar close of the main window (0), a grid or an editor window
  kFieldChanged = 10,  // the user clicked a radio, check, list or drop list; value2 = field; window_id = dialog
  kTabChanged = 11,    // the user chose a tab page; value2 = the page's dialog id; window_id = dialog
  kDoubleClick = 16,   // double click on a window surface
};

struct Event {
  int type = 0;
  model::EventMessage message;
};

// Status of a numeric field read.
enum class ReadStatus {
  ok,            // the value last put, or the user's valid edit
  unreadable,    // the user's text does not parse; value is the last good value
  out_of_range,  // the user's text parses but lies outside the field's range; value is the last good value
};

template <class T>
struct Read {
  T value{};
  ReadStatus status = ReadStatus::ok;
  bool ok() const { return status == ReadStatus::ok; }
};

// Field states: 0 disabled, 1 enabled, 2 read-only (edit field; other controls: disabled), 3 hidden
// (the field keeps its value and its space).
enum FieldState : int { kDisabled = 0, kEnabled = 1, kReadOnly = 2, kHidden = 3 };

// ---------------------------------------------------------------------------------------------------------
// Program

enum class Mode {
  normal,  // the real program
  test,    // headless tests: scripted questions, settings in a temporary folder, PDF printing, no opening of
           // documents or URLs; calling init(Mode::test) again resets the kit (closes everything)
};

// Creates the QApplication when none exists (argc/argv are copied). Returns false when Qt cannot start.
bool init(Mode mode = Mode::normal, int argc = 0, char** argv = nullptr);

// Available screen size in logical pixels (a test override applies).
Size screen_size();

// Switches reporting of event types 10, 11 and 16 on or off (the others are always reported).
void enable_event_types(const std::vector<int>& types, bool on = true);

// Blocks until the next event and fills it. Returns false once end_program has been called.
bool read_event(Event& event);

// Ends the event loop: read_event returns false from now on. The status is kept for main's return.
void end_program(int status);
int exit_status();

// Waits n hundredths of a second; keeps windows painted but takes no user input and queues no event.
void wait_hundredths(int n);

// ---------------------------------------------------------------------------------------------------------
// Windows

struct MainWindowSpec {
  Size size;                    // client size in pixels; placement is the system's, clamped to the screen
  int menu = 30001;             // menu resource (0 none)
  int toolbar = 30101;          // toolbar resource (0 none)
  Rgb background{239, 239, 239};
  std::string title;
};
bool open_main_window(const MainWindowSpec& spec);

void set_window_title(int window, const std::string& title);

struct SplitSpec {
  int ratio = 2210;                 // pane 1's share of the main window's width, in ten-thousandths
  int pane1_dialog = 0;             // dialog embedded in pane 1 (loaded if needed)
  std::vector<int> pane2_toolbars;  // toolbar resources above the pane-2 surface (e.g. 30102, 30103)
  std::string pane1_title;
  std::string pane2_title;
};
// Splits the main window into pane 1 (a dialog) and pane 2 (a drawing surface). Splitting again replaces
// the panes. Panes have no close box.
bool split_main_window(const SplitSpec& spec);
bool is_split();

// Closes a window: a grid or editor window, or the panes (1 or 2: the main window becomes unsplit).
// Closing the main window (0) closes everything.
void close_window(int window);
void close_all_windows();  // all grid and editor windows

// The current window (target of the graphics calls when "the current window" is meant).
void select_window(int window);
int selected_window();
void raise_window(int window);

Geometry window_geometry(int window);
// Child windows: size in pixels; the placement is clamped to the available screen.
void set_window_geometry(int window, const Geometry& geometry);

// ---------------------------------------------------------------------------------------------------------
// Commands (menu items, submenu 40020, toolbar buttons) and the status bar

void enable_command(int id, bool on);
void check_command(int id, bool on);
void set_command_text(int id, const std::string& text);  // "&" marks a mnemonic, "&&" a literal "&"

// Status bar parts by widths in ten-thousandths of the window width (e.g. {1650, 2500, 5000}).
void define_status_bar(const std::vector<int>& widths);
void set_status_text(int part, const std::string& text);  // part 1..n

// ---------------------------------------------------------------------------------------------------------
// Dialogs

enum class ShowMode {
  modeless,       // the other windows stay usable
  semi_modeless,  // application-modal but the call returns at once; events come through read_event
};

bool dialog_load(int dialog);    // idempotent: a loaded dialog keeps its field contents
bool dialog_reload(int dialog);  // back to the resource's contents (unloads first)
void dialog_unload(int dialog);
bool dialog_is_loaded(int dialog);
bool dialog_show(int dialog, ShowMode mode = ShowMode::semi_modeless);  // loads if needed
void dialog_hide(int dialog);
bool dialog_is_shown(int dialog);
void set_dialog_title(int dialog, const std::string& title);
// Width in dialog units (1.5 px each); narrowing cuts off what lies beyond.
void set_dialog_width_du(int dialog, int width_du);
Geometry dialog_geometry(int dialog);

// ---------------------------------------------------------------------------------------------------------
// Fields

// Edit text (Latin-1), or the caption of a label, button, check, radio button or group.
void put_string(int dialog, int field, const std::string& text);
std::string get_string(int dialog, int field);

// Numeric fields keep the exact value last put and return it unless the user edited the text. They show
// the kit conversion of the value (the field's descriptor, or the one given) without leading blanks.
void put_integer(int dialog, int field, int value);
Read<int> get_integer(int dialog, int field);
void put_real(int dialog, int field, float value, std::optional<std::string_view> descriptor = std::nullopt);
Read<float> get_real(int dialog, int field);
void put_double(int dialog, int field, double value,
                std::optional<std::string_view> descriptor = std::nullopt);
Read<double> get_double(int dialog, int field);

void put_check(int dialog, int field, bool on);
bool get_check(int dialog, int field);

// Ranges check typed input only; a put is never clamped. min > max means no check.
void set_range_integer(int dialog, int field, int min, int max);
void set_range_real(int dialog, int field, float min, std::optional<float> max);
void set_range_double(int dialog, int field, double min, std::optional<double> max);

void set_field_state(int dialog, int field, int state);  // FieldState values
int field_state(int dialog, int field);

void set_text_colour(int dialog, int field, std::optional<Rgb> colour);  // nullopt = default
void set_background(int dialog, int field, std::optional<Rgb> colour);   // nullopt = default

void put_progress(int dialog, int field, int value);
// Picture field size in pixels.
Size picture_size(int dialog, int field);

// ---------------------------------------------------------------------------------------------------------
// Choices. A radio group is named by its first button; positions are 1..n, 0 none.

void select_radio(int dialog, int member);
int get_radio(int dialog, int first);

void put_list(int dialog, int field, const std::vector<std::string>& items, int selected = 0);
void select_list(int dialog, int field, int position);
int get_list(int dialog, int field);

void put_drop_list(int dialog, int field, const std::vector<std::string>& items, int selected = 0);
void select_drop_list(int dialog, int field, int position);
int get_drop_list(int dialog, int field);

// Tab fields: pages are dialog ids.
void select_tab(int dialog, int tab, int page);
int get_tab(int dialog, int tab);
void enable_tab(int dialog, int tab, int page, bool on);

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

// Opens a grid window (a child of the main window) with a copy of grid `grid` of dialog `dialog`
// (columns, captions, rows, cells, colours). Returns the window id (1000 and up), 0 on failure.
int open_grid_window(int dialog, int grid, const std::string& title, Size size);

// ---------------------------------------------------------------------------------------------------------
// Editor windows: read-only rich text. Positions are 1-based and count every character, CR and LF included;
// lines are text lines (CR LF, or a lone LF, ends one), never wrapped display lines.

struct EditorOptions {
  int font_code = 3;      // 3 "Arial", 4 "Courier New"
  int font_points = 8;
  bool wrap = true;
  bool semi_modeless = false;
};

int open_editor_window(const std::string& title, Size size, Rgb background, const EditorOptions& options = {});
bool editor_load_file(int window, const std::string& path);  // Latin-1 file; false when unreadable
void editor_put_text(int window, const std::string& text);   // replaces the whole text (Latin-1)
std::string editor_text(int window);
// Position of the first character of `line` (1-based); past the end = the last line.
int editor_line_position(int window, int line);
// Line that holds position `pos`; past the end = the last line.
int editor_position_line(int window, int pos);
void editor_insert_text(int window, int pos, const std::string& text);

// Unset attributes stay as they are.
struct TextFormat {
  std::optional<bool> bold;
  std::optional<bool> underline;
  std::optional<Rgb> colour;
  std::optional<Rgb> background;
};
// Formats positions first..last (inclusive, clipped to the text). On an empty range (first beyond the text)
// the format applies to the next insertion at `first`.
void editor_format(int window, int first, int last, const TextFormat& format);

// ---------------------------------------------------------------------------------------------------------
// Questions

enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel, retry_cancel };
enum class Icon { none, information, question, stop };
enum class Answer { ok, cancel, yes, no, retry };

// default_button: 1-based position among the buttons.
Answer message_box(const std::string& text, const std::string& caption, Buttons buttons = Buttons::ok,
                   Icon icon = Icon::none, int default_button = 1);
std::optional<Rgb> choose_colour(const std::string& title, Rgb initial);
// Filter "Name|*.EXT|" (several pairs allowed); extensions match either letter case. Only existing files.
// A confirmed choice makes the chosen file's folder the current directory.
std::optional<std::string> open_file_dialog(const std::string& title, const std::string& filter);
// Adds the default suffix (e.g. "BVN") when the name has none; asks before overwriting.
std::optional<std::string> save_file_dialog(const std::string& title, const std::string& filter,
                                            const std::string& suffix);
// The print-options dialog; true when the user confirms (the run's printer is then set up).
bool ask_print_options();

// ---------------------------------------------------------------------------------------------------------
// Services

enum class SettingsScope {
  user,    // QSettings("QRL", "Borvane")
  system,  // QSettings("Brindmoor", "Borvane"), read only
};
// Missing is std::nullopt, distinct from "".
std::optional<std::string> settings_get(SettingsScope scope, const std::string& name);
bool settings_put(const std::string& name, const std::string& value);  // user scope

bool open_document(const std::string& path);  // with the system's viewer
bool open_url(const std::string& url);

// Debug output (category "borvane.debug", off unless Qt's logging rules switch it on).
bool log_enabled();
void log_text(const std::string& text);
// "caption=value": caption without trailing blanks, value without leading blanks.
void log_integer(const std::string& caption, int value);                     // "(I11)"
void log_real(const std::string& caption, float value,                       // "(G15.5E2)" by default
              std::optional<std::string_view> descriptor = std::nullopt);
void log_double(const std::string& caption, double value,
                std::optional<std::string_view> descriptor = std::nullopt);

// ---------------------------------------------------------------------------------------------------------
// Resource checks: each GUI module lists the fields and commands it uses, and a test checks them against
// the compiled-in resources.

enum class FieldKind {
  label, button, text, integer, real, double_value, check, radio, list, drop_list, tab, picture, progress,
  grid, group,
  command,  // a menu item or toolbar button: dialog = 0, field = command id
};

struct FieldUse {
  int dialog = 0;
  int field = 0;
  FieldKind kind = FieldKind::label;
};

// The uses of the kit's own resources (dialogs 139, 146 and the command ids of the menu and toolbars).
const std::vector<FieldUse>& kit_field_uses();

// Returns one line per problem (missing dialog or field, wrong kind); empty when all resolve.
std::vector<std::string> check_field_uses(const std::vector<FieldUse>& uses);

// Menu text of a command (menu item) or toolbar text (string table), "" when unknown.
std::string resource_command_text(int id);

}  // namespace borvane::kit
