#pragma once

// What a command handler outside app/ may use of the running program: the data it edits and the few
// application routines it calls (redraws, the change test, saving with report, the command states).
// The application's shell (app::Shell) is the one implementation; handlers in input/, results/ and the
// ui/ folders take a Services& and never include app/.

#include <memory>
#include <string>

#include "gui/profile_hooks.h"
#include "model/program_state.h"
#include "model/project.h"
#include "model/results.h"
#include "projectfile/file_status.h"

namespace borvane::gui {

class Services {
 public:
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  virtual ~Services() = default;

  // The one instance of the program's data.
  model::Project project;
  std::unique_ptr<model::Results> results = std::make_unique<model::Results>();
  model::ProgramState state;
  // The "Results Table" toggle of dialogs 140 and 144: 0 collapsed, 1 expanded.
  int results_table_toggle = 0;

  // True once a project has been started or opened.
  [[nodiscard]] bool project_is_current() const { return !state.file_names.file_path.empty(); }

  // The profile pane by the redraw rule: with the resistance curves while ResultCommandsEnabled is not 0,
  // else plain; `layer` marked (0 none).
  virtual void redraw_profile_marking(int layer) = 0;
  // The same with no layer marked.
  void redraw_profile() { redraw_profile_marking(0); }
  // The profile pane without resistance curves, no layer marked.
  virtual void draw_profile_plain() = 0;
  // Compares the model with the project file at file_path and greys the result commands on a
  // difference. Returns the comparison code (0 no difference, also while no project is current).
  virtual int run_change_test() = 0;
  // Writes the project file (with results while ResultsState is 1) to path; a failure is shown with
  // show_write_failure. True on success.
  virtual bool save_project_reporting(const std::string& path) = 0;
  // The write-failure message for path.
  virtual void show_write_failure(const std::string& path, const projectfile::FileStatus& status) = 0;
  // Sets every command of the main window and the profile pane by its enable rule.
  virtual void refresh_command_states() = 0;
  // The drawing hooks of the profile and the picture fields.
  [[nodiscard]] virtual const ProfileHooks& profile_hooks() const = 0;

 protected:
  Services() = default;
};

// A command or push-button handler: arg is its row's argument (a quantity, a dialog, an index).
using Handler = void (*)(Services& services, int arg);
// A handler without argument (a close box, a picture repaint).
using Action = void (*)(Services& services);

// Loads a dialog and shows it semi-modeless.
void show_dialog(int dialog);
// The handler of a button that only hides its dialog (arg: the dialog).
void hide_dialog_handler(Services& services, int dialog);

}  // namespace borvane::gui
