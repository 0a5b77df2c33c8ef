#pragma once

// Test seam of the kit: scripted answers to questions, events driven through the real widgets, and
// read-backs of everything shown. Only meaningful after kit::init(Mode::test).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace borvane::kit::testing {

// --- Questions ------------------------------------------------------------------------------------------

enum class QuestionKind { message_box, colour, open_file, save_file, print_options };

// One question as it was asked.
struct Question {
  QuestionKind kind = QuestionKind::message_box;
  std::string title;    // caption or dialog title
  std::string text;     // message text; the filter for file dialogs
  Buttons buttons = Buttons::ok;
  Icon icon = Icon::none;
  int default_button = 1;
  std::string suffix;   // save dialog
  Rgb colour;           // colour dialog: the initial colour
};

// Scripted answers, consumed in order per kind.
void answer_message_box(Answer answer);
void answer_colour(std::optional<Rgb> colour);            // nullopt = Cancel
void answer_open_file(std::optional<std::string> path);   // nullopt = Cancel; goes through the dialog's checks
void answer_save_file(std::optional<std::string> path);   // nullopt = Cancel
void answer_print_options(bool confirm);

std::vector<Question> questions();  // every question asked since init or clear_questions
void clear_questions();

// A question without a scripted answer gets the cancelling answer and calls this handler (tests install
// one that fails the test); the default handler prints to stderr.
void set_unscripted_handler(std::function<void(const Question&)> handler);
int unscripted_count();

// Defines (or replaces) a dialog resource for this test run, as JSON text in the resource format. Returns
// false when the text is not a JSON object.
bool define_dialog(int dialog, const std::string& json);

// --- Events ---------------------------------------------------------------------------------------------

void inject_event(const Event& event);
// Processes pending window-system events, then takes the next kit event if there is one.
bool try_read_event(Event& event);
void process_events();
int queued_event_count();

// User actions through the real widgets. Each returns false when the target does not exist or cannot take
// the action (hidden, disabled).
bool type_into(int dialog, int field, const std::string& text);  // replaces the text by key presses
bool click(int dialog, int field);                              // button, check or radio button
bool choose(int dialog, int field, int position);               // list or drop list, 1-based
bool choose_tab(int dialog, int tab, int page);
// A tree item by its id, or a heading (or item) by its text, as a click on it.
bool choose_tree_item(int dialog, int field, int item);
bool choose_tree_item(int dialog, int field, const std::string& text);
bool press_escape(int dialog);
bool close_box(int dialog);   // the title-bar close of a dialog
bool trigger(int command);    // the QAction of that id (menu item or toolbar button)
bool request_close(int window);  // title-bar close of the main (0), a grid or an editor window
bool press_surface(int window, int x, int y);         // pixel position on the surface (window 2 or 0)
bool double_click_surface(int window, int x, int y);
bool resize_surface(int window, Size size);

// --- Read-backs -----------------------------------------------------------------------------------------

std::string window_title(int window);
Size window_client_size(int window);
// The whole frame of the main (0), a grid or an editor window, or of a loaded dialog, title bar and
// borders included, as the window system reports it (the client area alone before it is framed).
Geometry window_frame(int window);
Geometry dialog_frame(int dialog);
// Maximises the main (0), a grid or an editor window as its title bar's button does.
bool maximise_window(int window);
// Pixels of pane 1's dialog beyond what the pane shows across, as laid out now (0 when the dialog shows
// whole across without sideways scrolling).
int pane_hidden_width_px();
bool window_exists(int window);
std::vector<int> open_windows();  // grid and editor windows
std::string dialog_title(int dialog);
Size dialog_size(int dialog);
// The least size that shows every control of a loaded dialog whole: its layout's minimum (a dialog laid
// out in rows) or the box round its shown controls (a fixed layout); and a field's place in its dialog
// (x, y from the dialog's top-left corner).
Size dialog_minimum_size(int dialog);
Geometry field_geometry(int dialog, int field);
// The ids of every compiled-in dialog resource, ascending; the ids of a loaded dialog's fields of a kind.
std::vector<int> dialog_ids();
std::vector<int> field_ids(int dialog, FieldKind kind);
std::string field_text(int dialog, int field);  // what the field shows (Latin-1)
struct FieldFont {
  std::string family;
  double points = 0.0;
  bool bold = false;
  bool wraps = false;  // a label that wraps at blanks
};
FieldFont field_font(int dialog, int field);
bool field_visible(int dialog, int field);      // hidden-by-state fields are false
bool field_enabled(int dialog, int field);
std::optional<Rgb> field_background(int dialog, int field);
std::optional<Rgb> field_text_colour(int dialog, int field);
int progress_value(int dialog, int field);
std::vector<std::string> list_items(int dialog, int field);
bool tab_enabled(int dialog, int tab, int page);
// The texts of a tree's entries, depth first, a heading's items indented by two blanks each level.
std::vector<std::string> tree_texts(int dialog, int field);

bool command_exists(int id);
bool command_enabled(int id);
bool command_checked(int id);
std::string command_text(int id);
int main_menu_id();
std::vector<int> toolbar_commands(int toolbar);  // ids shown, 0 for a separator
// How a toolbar button looks: whether it shows an icon, where the icon came from ("theme", "standard",
// "glyph"), its tooltip and the accessible name of its button. All empty when the button does not exist.
struct ToolbarButtonLook {
  bool has_icon = false;
  std::string icon_source;
  std::string tooltip;
  std::string accessible_name;
};
ToolbarButtonLook toolbar_button_look(int toolbar, int id);
// The desktop icon theme in force for toolbars built from now on: search_path is put first in the theme
// search paths (when not empty); an empty theme name means no theme, so the fallbacks show.
void set_icon_theme(const std::string& search_path, const std::string& theme);
std::vector<int> status_widths();
std::string status_text(int part);
Rgb main_background();
double split_ratio();  // pane 1 share of the split, 0..1; 0 when not split

std::string grid_caption(GridRef grid, int column);
int grid_column_width_px(GridRef grid, int column);
// Pixels of the grid's columns that lie beyond what it shows across (0 when every column shows whole
// without sideways scrolling), as laid out now.
int grid_hidden_width_px(GridRef grid);
// Widths in pixels of a column's caption in the grid's header font and of a cell's text in the grid's
// font (the texts alone, without the margins round them).
int grid_caption_text_width_px(GridRef grid, int column);
int grid_cell_text_width_px(GridRef grid, int column, int row);
// The tooltip a cell shows ("" none).
std::string grid_cell_tooltip(GridRef grid, int column, int row);
std::optional<Rgb> grid_cell_background(GridRef grid, int column, int row);
std::optional<Rgb> grid_cell_text_colour(GridRef grid, int column, int row);
// A user's edit of a grid field's cell: typing into a number column, choosing item `position` of a
// drop-list column, moving the cursor to a row. False when the cell cannot take it.
bool edit_cell(GridRef grid, int column, int row, const std::string& text);
bool choose_cell(GridRef grid, int column, int row, int position);
bool set_grid_cursor(GridRef grid, int row);
std::string grid_row_label(GridRef grid, int row);
// Presses the grid window's Save (the save dialog is a question: script it) and Print (the print-options
// question, then a PDF). Return what the window's own buttons report.
bool grid_window_save(int window);
bool grid_window_print(int window);
// Clicks a push button of a grid or editor window (its text without "&", e.g. "Save...") through the
// window system's input path, as a user's click: a window that a modal dialog blocks does not get it.
// False when the window or the button does not exist or is hidden.
bool click_window_button(int window, const std::string& text);

// Ticks or clears a check cell of a grid field as the user does: a click on the cell's check indicator
// through the window system's input path (the row is scrolled into view first). False for a grid window,
// an unknown or hidden grid, or a cell that is not a check the user may tick.
bool click_grid_check(GridRef grid, int column, int row);

// Pictures for the review tools: a grid or editor window, or a loaded dialog (shown or not), as the user
// would see it, written as PNG. False when the target does not exist or the file cannot be written.
bool save_window_png(int window, const std::string& path);
bool save_dialog_png(int dialog, const std::string& path);

// Editor read-backs: the character format at a position (1-based).
TextFormat editor_format_at(int window, int pos);
std::string editor_font_family(int window);
bool editor_read_only(int window);

std::vector<std::string> opened_documents();
std::vector<std::string> opened_urls();
std::vector<std::string> debug_lines();   // lines written to the debug output while it was on
std::vector<std::string> kit_faults();    // the "kit:" lines (unknown ids, wrong kinds, bad resources)
void clear_records();                     // documents, URLs, debug lines, faults
// Whether open_document finds a viewer for a document that exists (as if none were set up when false);
// true after init. A missing document never opens.
void set_document_viewer(bool available);

// Debug output on/off for tests (as if Qt's logging rules had switched "borvane.debug" on).
void set_debug_output(bool on);

// Overrides the available screen size (an area from 0, 0), or the available area itself (as where a
// desktop's panel takes the top or the left of the screen); nullopt: the screen's own again.
void set_screen_size(std::optional<Size> size);
void set_available_geometry(std::optional<Geometry> area);
Geometry available_geometry();
// The temporary folder that holds the test settings (user and system scope files).
std::string settings_folder();
// Writes a system-scope value (read-only for the program).
void put_system_setting(const std::string& name, const std::string& value);

// Print jobs: each job to a PDF in a temporary folder.
struct PrintJob {
  std::string title;
  std::string pdf_path;
};
std::vector<PrintJob> print_jobs();

}  // namespace borvane::kit::testing
