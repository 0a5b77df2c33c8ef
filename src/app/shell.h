#pragma once

// The one instance of the program's data, owned by the main program and handed to every handler:
// the project, its results, the program state (all in gui::Services, which the shell implements for
// the handlers outside app/) and the services the application itself uses.

#include <functional>
#include <memory>
#include <string>

#include "app/command_states.h"
#include "app/profile_hooks.h"
#include "engine/axial_run.h"
#include "engine/settlement.h"
#include "gui/command_ids.h"
#include "gui/services.h"
#include "model/new_project.h"

namespace borvane::app {

// The identifiers are the GUI's, shared with input/ and results/.
namespace cmd = gui::cmd;
namespace dlg = gui::dlg;
namespace fld = gui::fld;
using gui::kMainWindow;
using gui::kPilePane;
using gui::kProfilePane;
using gui::kResultMenuItems;
using gui::kResultToolbarButtons;

// The analysis core: reads the model, writes the live results, reports each load step.
using RunCore = std::function<engine::RunOutcome(const model::Project&, model::Results&,
                                                 const engine::LoadStepProgress&)>;

// The real core (engine::compute_axial_analysis).
RunCore default_run_core();

struct ShellServices {
  RunCore run_core = default_run_core();
  std::shared_ptr<const model::Clock> clock = std::make_shared<model::SystemClock>();
  ProfileHooks profile = default_profile_hooks();
  int start_dialog_delay = 50;  // hundredths of a second before the start dialog shows
};

struct Shell final : gui::Services {
  // The text of status-bar part 3 (the path last shown by Open or Save); a workspace set-up, which
  // defines the parts anew, puts it back.
  std::string status_path;
  // The twenty result commands as the last start-up, open, run or edit left them.
  ResultCommandSwitches result_commands;
  // Whether the recent-file list has been read from the settings (the first workspace set-up reads
  // it); until then the Recent Files submenu keeps its resource state: enabled, its items "Empty".
  bool recent_files_read = false;
  ShellServices services;

  void redraw_profile_marking(int layer) override;
  void draw_profile_plain() override;
  int run_change_test() override;
  bool save_project_reporting(const std::string& path) override;
  void show_write_failure(const std::string& path, const projectfile::FileStatus& status) override;
  void refresh_command_states() override;
  const ProfileHooks& profile_hooks() const override { return services.profile; }
};

// The shell behind the services a row handler receives (the dispatcher hands every handler its shell).
inline Shell& shell_of(gui::Services& services) { return static_cast<Shell&>(services); }

// True once a project has been started or opened.
inline bool project_is_current(const Shell& shell) { return shell.project_is_current(); }

}  // namespace borvane::app
