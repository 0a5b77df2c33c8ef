#pragma once

// The program's entry: start-up, the main window, the start dialog and the event loop.

#include <functional>

#include "app/shell.h"
#include "kit/kit.h"

namespace borvane::app {

struct MainProgramOptions {
  kit::Mode kit_mode = kit::Mode::normal;
  // Called once after start-up, just before the event loop (a test's script of user actions).
  std::function<void(Shell&)> before_event_loop;
  // Replaces the services of the shell when set (a test's run core, clock or drawing hooks).
  std::function<void(ShellServices&)> configure_services;
};

// Starts the kit, opens the main window, shows the start dialog and reads events until Exit. Returns
// the exit status (0 after Exit; 1 when the window system cannot start).
int run_main_program();
int run_main_program(const MainProgramOptions& options);

// Start-up after the kit is running: program state, main window, start dialog, command states, event
// types. The shell's services must be set.
void start_up(Shell& shell);

// Reads and dispatches events until Exit; returns the exit status.
int run_event_loop(Shell& shell);

}  // namespace borvane::app
