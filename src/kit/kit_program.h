#pragma once

// Basic values of the kit (colours, sizes, events, field reads) and the program: start, events, end. Part of the kit (kit/kit.h);
// the conventions there apply: ids, texts, unknown ids.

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

// Window or dialog placement in logical pixels: left and top of the window's frame (its title bar's
// corner), width and height of its client area.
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

}  // namespace borvane::kit
