#pragma once

// Windows of the kit: the main window and its split, child windows, commands and the status bar. Part of the kit (kit/kit.h);
// the conventions there apply: ids, texts, unknown ids.

#include <string>
#include <vector>

#include "kit/kit_program.h"

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Windows

struct MainWindowSpec {
  Size size;                    // client size in pixels; the frame centred on the screen and kept on it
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
// Grid and editor windows (and the main window): x, y where the frame's top-left corner goes, as
// window_geometry reports it; width, height the client area. The whole frame, as the window manager
// draws it, stays on the available screen: moved only as far as needed, the client area no larger than
// the screen less the frame.
void set_window_geometry(int window, const Geometry& geometry);

// ---------------------------------------------------------------------------------------------------------
// Commands (menu items, submenu 40020, toolbar buttons) and the status bar

void enable_command(int id, bool on);
void check_command(int id, bool on);
void set_command_text(int id, const std::string& text);  // "&" marks a mnemonic, "&&" a literal "&"

// Status bar parts by widths in ten-thousandths of the window width (e.g. {1650, 2500, 5000}).
void define_status_bar(const std::vector<int>& widths);
void set_status_text(int part, const std::string& text);  // part 1..n

}  // namespace borvane::kit
