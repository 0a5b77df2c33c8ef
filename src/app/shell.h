#pragma once

// The one instance of the program's data, owned by the main program and handed to every handler:
// the project, its results, the program state and the services the handlers use.

#include <functional>
#include <memory>
#include <string>

#include "app/profile_hooks.h"
#include "engine/axial_run.h"
#include "engine/settlement.h"
#include "model/new_project.h"
#include "model/program_state.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::app {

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

struct Shell {
  model::Project project;
  std::unique_ptr<model::Results> results = std::make_unique<model::Results>();
  model::ProgramState state;
  // The "Results Table" toggle of dialogs 140 and 144: 0 collapsed, 1 expanded.
  int results_table_toggle = 0;
  // The text of status-bar part 3 (the path last shown by Open or Save); a workspace set-up, which
  // defines the parts anew, puts it back.
  std::string status_path;
  ShellServices services;
};

// True once a project has been started or opened.
inline bool project_is_current(const Shell& shell) { return !shell.state.file_names.file_path.empty(); }

}  // namespace borvane::app
