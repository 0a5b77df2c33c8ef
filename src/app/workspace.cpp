#include "app/workspace.h"

#include <filesystem>
#include <system_error>

#include "app/command_states.h"
#include "app/project_paths.h"
#include "app/project_store.h"
#include "app/recent_files_menu.h"
#include "app/result_invalidation.h"
#include "input/pile_page.h"
#include "kit/kit.h"

namespace borvane::app {
namespace {

// Dialogs loaded at every set-up (pane 1's dialog 124 comes with the split).
constexpr int kWorkspaceDialogs[] = {119, 120, 110, 104, 103, 143, 105, 101, 131, 127, 136, 137, 126, 133, 144, 130};

std::string current_directory() {
  std::error_code ec;
  const auto dir = std::filesystem::current_path(ec);
  return ec ? std::string(".") : dir.string();
}

bool new_file_may_be_written(const std::string& directory) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::path(directory) / kNewProjectFile, ec)) return true;
  const kit::Answer answer =
      kit::message_box("NewFile.BVN already exists in this folder. Do you want to replace it?",
                       "New Model Initialization", kit::Buttons::yes_no, kit::Icon::question, 2);
  return answer == kit::Answer::yes;
}

void recreate_bitmaps(Shell& shell) {
  auto& b = shell.state.plot_bitmaps;
  const auto& hooks = shell.services.profile;
  hooks.recreate_bitmap(dlg::kProfileSizeModel, fld::kProfilePicture, b.profile_bitmap);
  hooks.recreate_bitmap(dlg::kTzCurves, 1200, b.tz_plot_bitmap);
  hooks.recreate_bitmap(dlg::kQwCurve, 1221, b.toe_plot_bitmap);
  hooks.recreate_bitmap(dlg::kLoadSettlement, 1181, b.settlement_plot_bitmap);
  hooks.recreate_bitmap(dlg::kPileLength, 1141, b.pile_length_sketch_bitmap);
}

}  // namespace

bool init_project_workspace(Shell& shell, int mode, std::string& path) {
  const std::string directory = current_directory();
  // A new project replaces NewFile.BVN only with the user's consent, asked before anything changes.
  if (mode == kNewProjectMode && !new_file_may_be_written(directory)) return false;

  auto& state = shell.state;
  state.current_layer = 1;
  // The method panel stays loaded from the last project: what it shows is laid out for none of this one.
  state.method_panel = {};

  kit::select_window(kMainWindow);
  kit::SplitSpec split;
  split.ratio = 2210;
  // Pane 1 embeds the pile-and-load panel; while its resource is not there, the pane stays empty.
  split.pane1_dialog = kit::dialog_load(dlg::kPilePanel) ? dlg::kPilePanel : 0;
  split.pane2_toolbars = {30102, 30103};
  split.pane1_title = "Analysis Input";
  split.pane2_title = "Rock layer profile with input parameters and analysis results";
  kit::split_main_window(split);

  kit::select_window(kMainWindow);
  kit::define_status_bar({1650, 2500, 5000});
  kit::set_status_text(2, "Borvane 2.1");
  // The status bar's path part (index 3) keeps the path it showed: only Open and Save change it.
  if (!shell.status_path.empty()) kit::set_status_text(3, shell.status_path);

  shell.result_commands.apply(all_result_commands_grey());
  refresh_command_states(shell);

  for (int dialog : kWorkspaceDialogs) kit::dialog_load(dialog);

  kit::select_window(kMainWindow);
  kit::set_field_state(dlg::kPilePanel, fld::kPanelRun, kit::kEnabled);

  refresh_recent_files_menu(shell);
  recreate_bitmaps(shell);

  bool commands_enabled = false;
  if (mode == kNewProjectMode) {
    model::init_new_project_defaults(shell.project, state.results_state, *shell.services.clock);
    state.file_names.file_name = kNewProjectFile;
    const std::string project_path = (std::filesystem::path(directory) / kNewProjectFile).string();
    const std::string twin = (std::filesystem::path(directory) / kNewTwinFile).string();
    state.file_names.data_file_path = twin;
    kit::set_window_title(kMainWindow, project_window_title(project_path));
    path = project_path;
    state.file_names.file_path = project_path;
    // A failed write is reported; the project stays set up so that the user can Save As elsewhere.
    save_pair_reporting(shell, project_path, twin);
  } else {
    state.file_names.file_name = path;
    if (project_extension(path) != "BVN") {
      kit::message_box("Only BVN file can be opened by Borvane", "Opening File", kit::Buttons::ok,
                       kit::Icon::information);
    } else {
      const auto states = stored_result_command_states(state.results_state, shell.project.options.socket_method);
      shell.result_commands.apply(states);
      for (const auto& s : states) commands_enabled = commands_enabled || s.enabled;
    }
  }

  kit::select_window(kMainWindow);
  refresh_command_states(shell);
  kit::select_window(kPilePane);
  kit::raise_window(kPilePane);
  input::fill_pile_page(shell.project);
  input::setup_section_page(shell.project);

  // The curves are drawn only while the result commands are enabled (a stored project whose results
  // cannot be shown draws without them).
  state.result_commands_enabled = (state.results_state == 1 && commands_enabled) ? 1 : 0;
  redraw_profile(shell);
  kit::select_window(kMainWindow);
  return true;
}

void show_status_path(Shell& shell, const std::string& path) {
  shell.status_path = path;
  kit::set_status_text(3, path);
}

}  // namespace borvane::app
